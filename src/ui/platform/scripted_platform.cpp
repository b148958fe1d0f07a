#include "ui/platform/scripted_platform.h"

#include <stdexcept>

std::string ExtendedKeyText(int scanCode) {
  std::string text(1, '\0');
  text.push_back(static_cast<char>(scanCode));
  return text;
}

std::vector<std::string> TypedKeys(const std::string& text) {
  std::vector<std::string> keys;
  for (char c : text) keys.emplace_back(1, c);
  return keys;
}

ScriptedPlatform::ScriptedPlatform(std::vector<std::string> keys) { AddKeys(keys); }

void ScriptedPlatform::AddKeys(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) AddKey(key);
}

void ScriptedPlatform::AddKey(const std::string& key) {
  // A real keyboard never delivers nothing or more than a character and a scan code.
  if (key.empty() || key.size() > 2) throw std::invalid_argument("scripted key must be 1 or 2 characters");
  keys_.push_back(key);
}

void ScriptedPlatform::AddTyped(const std::string& text) { AddKeys(TypedKeys(text)); }

std::vector<std::string> ScriptedPlatform::PrintedLines() const {
  std::vector<std::string> lines;
  for (const PrintedItem& item : printed_)
    if (!item.pageBreak) lines.push_back(item.text);
  return lines;
}

int ScriptedPlatform::PageBreakCount() const {
  int count = 0;
  for (const PrintedItem& item : printed_) count += item.pageBreak ? 1 : 0;
  return count;
}

double ScriptedPlatform::SleptSeconds() const {
  double total = 0;
  for (double s : sleeps_) total += s;
  return total;
}

void ScriptedPlatform::Show(const Screen& screen) {
  lastShown_ = screen;
  ++showCount_;
  shownBetweenKeys_.push_back(screen);
}

std::string ScriptedPlatform::WaitForKey(const Screen& screen) {
  lastShown_ = screen;
  ++showCount_;
  keyScreens_.push_back(screen);
  if (nextKey_ >= keys_.size()) {
    ranOutOfKeys_ = true;
    throw ProgramEnd{kKeysRanOutStatus};
  }
  return keys_[nextKey_++];
}

void ScriptedPlatform::AddPolledKeys(const std::vector<std::string>& keys) {
  polledKeys_.insert(polledKeys_.end(), keys.begin(), keys.end());
}

std::string ScriptedPlatform::PollKey() {
  ++pollCount_;
  if (nextPolledKey_ >= polledKeys_.size()) return {};
  return polledKeys_[nextPolledKey_++];
}

void ScriptedPlatform::DropWaitingKeys() {
  for (; nextPolledKey_ < polledKeys_.size(); ++nextPolledKey_) {
    if (!polledKeys_[nextPolledKey_].empty()) ++droppedKeyCount_;
  }
}

void ScriptedPlatform::Sleep(double seconds) {
  sleeps_.push_back(seconds);
  if (seconds > 0) timer_ += seconds;
}

PrintResult ScriptedPlatform::PrintLine(const std::string& line) { return Print(false, line); }

PrintResult ScriptedPlatform::PrintPageBreak(const std::string& pageBreak) { return Print(true, pageBreak); }

PrintResult ScriptedPlatform::Print(bool pageBreak, const std::string& text) {
  if (!printerFailure_.empty()) return PrintResult{false, printerFailure_};
  printed_.push_back(PrintedItem{pageBreak, text});
  return PrintResult{};
}
