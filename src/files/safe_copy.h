#pragma once
// Copying a file safely: through a temporary file, complete or not at all.
#include <cstdint>
#include <string>

#include "files/file_layer.h"
#include "files/safe_save.h"

inline constexpr std::uint64_t kWholeFile = UINT64_MAX;

// The largest file a copy takes: the program reads no more than 60 KiB of a data file, so a
// longer one is not worth the time and the disk its copy would cost.
inline constexpr std::uint64_t kLargestCopyBytes = 64u << 20;

// How much of its source a copy takes.
struct CopyLimits {
  std::uint64_t startBytes = kWholeFile;            // only this much of the start is copied
  std::uint64_t largestSource = kLargestCopyBytes;  // a longer source is refused, nothing written
};

// Copies source (at most limits.startBytes of its start) to destination through a temporary
// file, giving the copy the source's permissions, date and time. Holes in the source stay
// holes (the file system's clone where it has one, otherwise only the parts that hold data
// are copied). The destination appears complete or not at all (no partial copy is left
// behind, not even when the program is killed). Meant for a destination with no file yet (a
// missing backup, a missing data file): a failure after the copy took its name removes it
// again. A source longer than limits.largestSource is refused: "Could not copy Dx.dat to
// Dx.BAK: Dx.dat is larger than 64 MiB".
void CopyFileSafely(const std::string& source, const std::string& destination, SaveOutcome& outcome,
                    FileLayer& files = SystemFileLayer(), CopyLimits limits = {});
