#pragma once
// Reading a plain file safely: never a pipe or a device, never more than a limit, never a file
// that changed while it was read.
#include <cstddef>
#include <string>

#include "files/file_identity.h"
#include "files/file_layer.h"

// The most ReadWholeFile takes: larger files are refused rather than read into memory.
inline constexpr std::size_t kReadLimitBytes = 64u << 20;

// Reads at most `limit` bytes from the start of a plain file, and notes its identity (its
// length is identity.size). False with a message ("Dx.dat is a directory", "Dx.dat is not a
// plain file", "...: Permission denied", "Dx.dat changed while it was read") when those bytes
// cannot be read. A pipe or device under the name is refused without waiting on it.
bool ReadFileStart(const std::string& name, std::size_t limit, std::string& contents, FileIdentity& identity,
                   std::string& message, FileLayer& files = SystemFileLayer());

// Reads a whole plain file of at most `limit` bytes; a larger one is refused ("cty.dat is
// larger than 64 MiB"), and so is anything ReadFileStart refuses.
bool ReadWholeFile(const std::string& name, std::string& contents, std::string& message,
                   FileLayer& files = SystemFileLayer(), std::size_t limit = kReadLimitBytes);
