#pragma once
// What /proc tells about a running process: its counters and whether it is waiting for input.
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

struct ProcessCounters {
  std::uint64_t bytesRead = 0;       // rchar of /proc/<pid>/io: every byte read() returned
  std::uint64_t bytesWritten = 0;    // wchar: every byte write() took, to any file
  long cpuTicks = 0;                 // utime + stime of /proc/<pid>/stat, in clock ticks
  std::uint64_t cpuNanoseconds = 0;  // time on a CPU, /proc/<pid>/schedstat
  long voluntarySwitches = 0;        // one each time the process went to sleep (a wake-up ends each)
  long involuntarySwitches = 0;
  long minorFaults = 0;     // pages mapped in without reading the disk
  long peakResidentKb = 0;  // VmHWM
};

// Sums the counters over the process's threads; nothing when the process has gone.
std::optional<ProcessCounters> ReadProcessCounters(pid_t pid);

// True once the process has ended (also when it is a zombie not yet waited for).
bool HasEnded(pid_t pid);

// True while the process sleeps in a wait for input without a time limit: read() on its
// standard input, or poll/ppoll/select/pselect6/epoll_wait with no timeout, as
// /proc/<pid>/syscall shows it. A timed wait (a key decoder waiting for the rest of an escape
// sequence, a pause) is still work in progress, not a wait for the operator.
bool WaitsForInput(pid_t pid);
