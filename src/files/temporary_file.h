#pragma once
// The temporary files a save writes beside the file it replaces: each one under a name made
// for it ("Dx.dat.k3J9aZ.new"), created new, so that nothing planted under a name known in
// advance (a link to a file elsewhere) is ever opened or written. A temporary file is locked
// (flock) while it is written, so that what a killed program left can be told from the work of
// a program that is running.
#include <string>

#include "files/file_layer.h"

// Creates a file beside `name` under a new name of its own, exclusively and without following a
// link, with the permissions mode (less the umask), locked as in use. Its descriptor, or -1
// with errno set; temporary is its name.
int CreateTemporaryFile(FileLayer& files, const std::string& name, mode_t mode, std::string& temporary);

// Gives the file `existing` a second name of its own beside `name`, as above. False with errno
// set.
bool LinkUnderTemporaryName(FileLayer& files, const std::string& existing, const std::string& name,
                            std::string& temporary);

// Removes what saves of `name` that were killed left beside it: plain files of this user under
// the names above that no running program holds. With oldName also "name.new", the single name
// that earlier versions of the program used.
void RemoveLeftoverTemporaries(const std::string& name, bool oldName = false);
