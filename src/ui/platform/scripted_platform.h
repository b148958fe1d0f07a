#pragma once
// A platform for tests: keys come from a list, every screen shown at a key read is kept,
// beeps, printed output and sleeps are recorded, and date, hour, timer and adapter are set
// by the test. When the keys run out the run ends with ProgramEnd{kKeysRanOutStatus}.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "ui/platform/platform.h"

// Exit status of a run that ended because the scripted keys ran out.
constexpr int kKeysRanOutStatus = 3;

// Key texts as the platform delivers them.
inline const std::string kEnterKey = "\r";
inline const std::string kEscapeKey = "\x1b";
inline const std::string kBackspaceKey = "\x08";
// Character 0 followed by the scan code, as an extended key arrives.
std::string ExtendedKeyText(int scanCode);
// One key text per character of the text: TypedKeys("12") gives "1", "2".
std::vector<std::string> TypedKeys(const std::string& text);

// One thing sent to the printer: a line, or the page-break text at the end of a page.
struct PrintedItem {
  bool pageBreak = false;
  std::string text;
};

class ScriptedPlatform : public Platform {
 public:
  ScriptedPlatform() = default;
  explicit ScriptedPlatform(std::vector<std::string> keys);

  // Appends keys to the script; each must be a non-empty key text.
  void AddKeys(const std::vector<std::string>& keys);
  void AddKey(const std::string& key);
  void AddTyped(const std::string& text);  // one key per character
  std::size_t KeysLeft() const { return keys_.size() - nextKey_; }
  // What the next looks for a waiting key find, one entry each, in order: "" when no key is
  // waiting at that look. After the last entry no key is ever waiting.
  void AddPolledKeys(const std::vector<std::string>& keys);
  int PollCount() const { return pollCount_; }
  // Dropping the waiting keys takes every polled key not looked at yet; this counts the keys
  // (not the "" entries) dropped so.
  int DroppedKeyCount() const { return droppedKeyCount_; }
  bool RanOutOfKeys() const { return ranOutOfKeys_; }

  // Screens kept at every key read, in order; the last one is the screen of the read that
  // found no key left when the run ended that way.
  const std::vector<Screen>& KeyScreens() const { return keyScreens_; }
  const Screen& LastShown() const { return lastShown_; }
  // Screens shown between key reads (a wait message before long work), in order.
  const std::vector<Screen>& ShownBetweenKeys() const { return shownBetweenKeys_; }
  int ShowCount() const { return showCount_; }

  int BeepCount() const { return beepCount_; }

  const std::vector<PrintedItem>& Printed() const { return printed_; }
  std::vector<std::string> PrintedLines() const;  // the lines only, page breaks left out
  int PageBreakCount() const;
  // From now on every printer write fails with this message (empty message: writes succeed).
  void SetPrinterFailure(const std::string& message) { printerFailure_ = message; }

  void SetToday(CalendarDate date) { today_ = date; }
  void SetUtcClockHour(int hour) { utcClockHour_ = hour; }
  void SetMonotonicSeconds(double seconds) { timer_ = seconds; }
  const std::vector<double>& Sleeps() const { return sleeps_; }
  double SleptSeconds() const;

  void SetMonochrome(bool monochrome) { monochrome_ = monochrome; }

  void Show(const Screen& screen) override;
  std::string WaitForKey(const Screen& screen) override;
  std::string PollKey() override;
  void DropWaitingKeys() override;
  void Beep() override { ++beepCount_; }
  CalendarDate Today() override { return today_; }
  int UtcClockHour() override { return utcClockHour_; }
  double MonotonicSeconds() override { return timer_; }
  void Sleep(double seconds) override;  // advances the timer at once
  bool IsMonochrome() override { return monochrome_; }
  PrintResult PrintLine(const std::string& line) override;
  PrintResult PrintPageBreak(const std::string& pageBreak) override;

 private:
  PrintResult Print(bool pageBreak, const std::string& text);

  std::vector<std::string> keys_;
  std::size_t nextKey_ = 0;
  bool ranOutOfKeys_ = false;
  std::vector<std::string> polledKeys_;
  std::size_t nextPolledKey_ = 0;
  int pollCount_ = 0;
  int droppedKeyCount_ = 0;
  std::vector<Screen> keyScreens_;
  Screen lastShown_;
  std::vector<Screen> shownBetweenKeys_;
  int showCount_ = 0;
  int beepCount_ = 0;
  std::vector<PrintedItem> printed_;
  std::string printerFailure_;
  CalendarDate today_{1, 1, 2000};
  int utcClockHour_ = 12;
  double timer_ = 0;
  std::vector<double> sleeps_;
  bool monochrome_ = false;
};
