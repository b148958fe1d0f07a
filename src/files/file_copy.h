#pragma once
// Finding and copying the data files.
#include <string>

// True when the file can be opened for reading.
bool FileExists(const std::string& name);
// Copies source to destination in 4096-byte blocks and gives the copy the source's
// modification time. 0 on success; -1 when the destination cannot be created or a write
// falls short; the errno (positive, 2 for a missing file) when the source cannot be opened.
int CopyFileKeepingDate(const std::string& source, const std::string& destination);
