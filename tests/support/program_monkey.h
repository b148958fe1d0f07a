#pragma once
// Whole-program runs on the scripted terminal driven by a stream of keys, for the monkey test
// and the key-stream fuzz target. The program is started, run until it quits and started again
// in the same directory until the keys run out. At every key read (and every screen shown) the
// run checks that nothing was drawn off the 80 x 25 screen, that no "nan" or "inf" is shown
// and that "Dx.dat", "Dx.BAK", "Config.dat" and "Config.BAK" are each absent or complete.
// The keys reach every menu item by themselves: nothing here names a screen.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/screen.h"

// Where the data directory stands when a run series begins.
enum class StartState {
  kNoFiles,            // first start: the recovery leads to the set-up dialog, then Dx.dat is missing
  kPrinterDatabase,    // printer (form feed 12), US summer time, 4-character squares, 30 entries
  kNoPrinterSixDigit,  // no printer, European summer time, 6-character squares, backups there
  kBackupsOnly,        // Config.dat and Dx.dat missing, their backups there to restore
  kFullDatabase,       // 450 entries: the table is full
  kEmptyDatabase,      // Dx.dat with no record, no summer time
  kDamagedFiles,       // Config.dat with three fields, one off the globe, and junk; Dx.dat of 460
                       // records and stray bytes
};
inline constexpr int kStartStateCount = 7;

// Empties the current directory and writes the files of the state.
void PrepareStartState(StartState state);

// Where the keys and the run's few choices come from.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // The next key text; nothing when the keys have run out.
  virtual std::optional<std::string> NextKey() = 0;
  // A key already waiting when the program looks without waiting; nothing when none is.
  virtual std::optional<std::string> PolledKey() = 0;
  // A number below count (count > 0), for the date, hour and display of each start.
  virtual unsigned Choose(unsigned count) = 0;
};

// The keys a byte stands for: 256 entries weighted towards the keys menus and fields take
// (Enter, Esc, arrows, digits, letters), with the other keys of the keyboard among them, a few
// entries that type a whole value and Enter (a number, a grid square, a prefix), and a few that
// stand for an extended key whose scan code comes from the byte after them.
std::vector<std::string> KeysOfByte(std::uint8_t byte, std::uint8_t scanByte);
bool ByteTakesScanCode(std::uint8_t byte);

// Keys from a seeded generator, as many as asked.
class RandomKeySource : public KeySource {
 public:
  RandomKeySource(std::uint64_t seed, std::uint64_t keys);
  std::optional<std::string> NextKey() override;
  std::optional<std::string> PolledKey() override;
  unsigned Choose(unsigned count) override;

 private:
  std::uint64_t Next();
  std::uint64_t state_;
  std::uint64_t keysLeft_;
  std::deque<std::string> pending_;  // the rest of a typed value
};

// Keys and choices read from fuzz input bytes; the keys end with the bytes.
class ByteKeySource : public KeySource {
 public:
  ByteKeySource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::optional<std::string> NextKey() override;
  std::optional<std::string> PolledKey() override { return std::nullopt; }
  unsigned Choose(unsigned count) override;

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  std::deque<std::string> pending_;
};

struct MonkeyResult {
  std::string failure;         // empty when every check held
  std::uint64_t keysRead = 0;  // keys handed to the program, polled ones included
  int programRuns = 0;         // starts of the program
  int quits = 0;               // runs that ended through the quit question
};

// Prepares the start state in the current directory and runs the program until the source
// has no keys left or a check fails. Leaves the program's shared state as a fresh start has it.
MonkeyResult RunProgramMonkey(KeySource& source, StartState start);

// The faults a shown screen has: "nan" or "inf" on it, a text on the bottom row (an 80 x 24
// terminal leaves it out), a cursor off the screen; empty when none.
std::string ScreenFaults(const Screen& screen);
