#pragma once
// The small steps the safe file operations share (saving, reading and copying): closing,
// removing and renaming without losing an earlier errno, writing all of a buffer, keeping
// permissions, making renames durable, opening a plain file for reading and reading it whole.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <string>

#include "files/file_layer.h"
#include "files/safe_save.h"

namespace file_steps {

// Closes fd, unlinks path or renames from to, keeping the errno of an earlier failure.
void CloseQuietly(FileLayer& files, int fd);
void UnlinkQuietly(FileLayer& files, const std::string& path);
void RenameQuietly(FileLayer& files, const std::string& from, const std::string& to);

// Writes all of contents, continuing after short writes. A write that makes no progress
// counts as a full disk.
bool WriteAll(FileLayer& files, int fd, const char* bytes, std::size_t count);

// Gives the new file the previous one's permissions. A file system that keeps none (it
// refuses the change) still takes the file.
void KeepMode(FileLayer& files, int fd, mode_t mode);

// Lets go of a temporary file once it is in place or removed. Its data were flushed before, so
// what the close says changes nothing.
void CloseTemporary(FileLayer& files, int fd);

// Makes the renames in the directory durable.
bool SyncDirectory(FileLayer& files, const std::string& directory);

// The outcome of a failed step: "what: reason", the reason errno's text for Fail.
void FailWith(SaveOutcome& outcome, const std::string& what, const std::string& reason);
void Fail(SaveOutcome& outcome, const std::string& what);

// "Dx.dat: Permission denied".
std::string Describe(const std::string& name, int error);

// Why a file could not be opened as a plain file for reading.
struct OpenFailure {
  enum Kind { kNone, kSystem, kDirectory, kNotPlain } kind = kNone;
  int error = 0;  // errno, for kSystem
};

// The failure as a sentence about the file: "Dx.dat: Permission denied", "Dx.dat is a directory".
std::string Sentence(const std::string& name, const OpenFailure& failure);

// Opens a plain file for reading and notes what it is. A pipe would keep the open waiting for
// a writer, so the open does not wait; a plain file reads the same either way. -1 on failure.
int OpenPlainFile(FileLayer& files, const std::string& name, struct stat& info, OpenFailure& failure);

// Reads up to count bytes, continuing after interruptions and short reads; fewer only at the
// end of the file. -1 on a read error (errno set).
ssize_t ReadUpTo(FileLayer& files, int fd, char* buffer, std::size_t count);

// True when the open file still has the length it had when it was opened.
bool Unchanged(FileLayer& files, int fd, const struct stat& before);

std::uint64_t LengthOf(const struct stat& info);

// "64 MiB", or "1000 bytes" for a size that is no whole number of MiB.
std::string SizeText(std::size_t bytes);

}  // namespace file_steps
