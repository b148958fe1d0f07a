// Runs the real program, and Debian's dialog showing a menu of seven items as the peer, each on
// an 80 x 25 pseudo-terminal in a temporary data directory with a 450-entry database, and
// prints their figures side by side as a Markdown table: start to the main menu, the time
// from each key to its finished screen, the bytes sent, the CPU and wake-ups while idle at the
// menu, and the peak resident memory. A figure that could not be measured (a screen that was
// not reached, an answer that did not come) stops the run with status 1; it is never printed.
// Usage: tarvolin_terminal_figures [--runs N] [--starts N] [--idle SECONDS] [--program PATH]
//                                  [--peer PATH]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "figures_directory.h"
#include "pty_program.h"

namespace {

// The keys as xterm sends them with the keypad in application mode, as curses puts it.
const std::string kDown = "\x1bOB";
const std::string kUp = "\x1bOA";
const std::string kEnter = "\r";
const std::string kEscape = "\x1b";
const std::string kPageDown = "\x1b[6~";

const std::vector<std::string> kMenuItems = {"Bearing-Distance",     "Propagation Forecast", "Gray Line",
                                             "Sunrise-Sunset Table", "Beam Heading Table",   "Grid Locator",
                                             "File Utilities"};

struct Options {
  int runs = 15;
  int starts = 21;
  double idleSeconds = 5;
  std::string program = TARVOLIN_PROGRAM;
  std::string peer = "/usr/bin/dialog";
};

struct FigureError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const PtyProgram& program, const std::string& what) {
  throw FigureError(program.Name() + ", " + what + "\nThe screen at that moment:\n" + program.Screen().Text());
}

Response Expect(const std::optional<Response>& response, const PtyProgram& program, const std::string& what) {
  if (!response && HasEnded(program.Pid())) Fail(program, what + ": the program has ended");
  if (!response) Fail(program, what + ": no answer (the program did not wait for input again within the time)");
  return *response;
}

void ExpectShown(const PtyProgram& program, const std::string& text, const std::string& what) {
  if (!program.Screen().Shows(text)) Fail(program, what + ": \"" + text + "\" is not on the screen");
}

// One figure: its samples, one per run.
struct Figure {
  std::string name;
  std::string unit;
  std::vector<double> samples;
};

class Figures {
 public:
  void Add(const std::string& name, const std::string& unit, double value) {
    for (Figure& figure : figures_) {
      if (figure.name == name) {
        figure.samples.push_back(value);
        return;
      }
    }
    figures_.push_back(Figure{name, unit, {value}});
  }
  const Figure* Find(const std::string& name) const {
    for (const Figure& figure : figures_) {
      if (figure.name == name) return &figure;
    }
    return nullptr;
  }
  const std::vector<Figure>& All() const { return figures_; }

 private:
  std::vector<Figure> figures_;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The looks of a menu's bar and of an item without it, learned from the menu as it starts.
struct MenuLooks {
  long bar = -1;
  long plain = -1;
};

MenuLooks LearnMenuLooks(const PtyProgram& program) {
  for (const std::string& item : kMenuItems) ExpectShown(program, item, "the menu");
  const MenuLooks looks{program.Screen().LookOf(kMenuItems[0]), program.Screen().LookOf(kMenuItems[1])};
  if (looks.bar == looks.plain) Fail(program, "the menu: the bar cannot be told from the other items");
  return looks;
}

void ExpectBarOn(const PtyProgram& program, const MenuLooks& looks, int item, int other, const std::string& what) {
  const TerminalScreen& screen = program.Screen();
  if (screen.LookOf(kMenuItems[item]) != looks.bar || screen.LookOf(kMenuItems[other]) != looks.plain)
    Fail(program, what + ": the bar is not on \"" + kMenuItems[item] + "\"");
}

// A program measured: how it is started and how it quits.
struct Subject {
  std::vector<std::string> command;
  std::function<void(PtyProgram&)> quit;  // from the menu with the bar on the first item
};

std::optional<int> QuitTarvolin(PtyProgram& program) {
  Expect(program.Press(kEscape), program, "Esc at the main menu");
  ExpectShown(program, "Confirm Quit", "Esc at the main menu");
  if (!program.Type("y")) return std::nullopt;
  return program.AwaitEnd();
}

Subject Tarvolin(const Options& options) {
  return Subject{{options.program}, [](PtyProgram& program) {
                   const std::optional<int> status = QuitTarvolin(program);
                   if (status != 0) Fail(program, "the quit: the program did not end with status 0");
                 }};
}

Subject Dialog(const Options& options) {
  std::vector<std::string> command = {options.peer, "--menu", "MAIN MENU", "19", "42", "7"};
  for (std::size_t i = 0; i < kMenuItems.size(); ++i) {
    command.push_back(std::to_string(i + 1));
    command.push_back(kMenuItems[i]);
  }
  return Subject{command, [](PtyProgram& program) {
                   if (!program.Type(kEnter) || program.AwaitEnd() != 0)
                     Fail(program, "the quit: dialog did not end with status 0 after Enter");
                 }};
}

// Starts the program and waits for its menu; the start's figures go to figures.
MenuLooks Start(PtyProgram& program, Figures& figures) {
  const Response start = Expect(program.AwaitStart(10), program, "the start");
  const MenuLooks looks = LearnMenuLooks(program);
  const std::optional<ProcessCounters> counters = ReadProcessCounters(program.Pid());
  if (!counters) Fail(program, "the start: the program's counters could not be read");
  figures.Add("start to the menu drawn", "ms", start.milliseconds);
  figures.Add("CPU time from the start to the menu", "ms", static_cast<double>(counters->cpuNanoseconds) / 1e6);
  figures.Add("page faults from the start to the menu", "", static_cast<double>(counters->minorFaults));
  figures.Add("bytes from the start to the menu", "bytes", static_cast<double>(start.bytes));
  figures.Add("peak resident memory at the menu after the start (VmHWM)", "kB",
              static_cast<double>(counters->peakResidentKb));
  return looks;
}

void MeasureStarts(const Subject& subject, const std::string& directory, Figures& figures) {
  PtyProgram program(subject.command, directory);
  Start(program, figures);
  subject.quit(program);
}

void MeasureIdle(PtyProgram& program, double seconds, Figures& figures) {
  const std::optional<ProcessCounters> before = ReadProcessCounters(program.Pid());
  const std::size_t receivedBefore = program.BytesReceived();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const std::optional<ProcessCounters> after = ReadProcessCounters(program.Pid());
  if (!before || !after || !WaitsForInput(program.Pid()))
    Fail(program, "idle at the menu: the program stopped waiting");
  if (program.BytesReceived() != receivedBefore) Fail(program, "idle at the menu: the program wrote to the terminal");
  char span[64];
  std::snprintf(span, sizeof span, " while idle at the menu (%g s)", seconds);
  figures.Add(std::string("CPU time") + span, "ms",
              static_cast<double>(after->cpuNanoseconds - before->cpuNanoseconds) / 1e6);
  figures.Add(std::string("CPU clock ticks (utime + stime)") + span, "ticks",
              static_cast<double>(after->cpuTicks - before->cpuTicks));
  figures.Add(std::string("wake-ups (voluntary context switches)") + span, "",
              static_cast<double>(after->voluntarySwitches - before->voluntarySwitches));
}

void MeasureMenuMoves(PtyProgram& program, const MenuLooks& looks, int runs, Figures& figures) {
  for (int run = 0; run < runs; ++run) {
    const Response down = Expect(program.Press(kDown), program, "Down in the menu");
    ExpectBarOn(program, looks, 1, 0, "Down in the menu");
    const Response up = Expect(program.Press(kUp), program, "Up in the menu");
    ExpectBarOn(program, looks, 0, 1, "Up in the menu");
    figures.Add("a menu move (Down, Up)", "ms", down.milliseconds);
    figures.Add("a menu move (Down, Up)", "ms", up.milliseconds);
    figures.Add("bytes for a menu move", "bytes", static_cast<double>(down.bytes));
  }
}

// One key measured on the program's own screens: the keys that lead to it from the main
// menu, the key, the text its screen shows, and the keys back to the main menu.
struct Scenario {
  std::string name;
  std::vector<std::string> leading;
  std::string key;
  std::string shows;
  std::vector<std::string> back;
  bool prints = false;  // the key prints a report to Printer.txt
};

std::vector<Scenario> Scenarios() {
  return {
      {"open the record browser", {kUp, kEnter, kDown}, kEnter, FiguresDirectory::CountryOf(1), {kEscape, kEscape}},
      {"a page down in the browser",
       {kUp, kEnter, kDown, kEnter},
       kPageDown,
       FiguresDirectory::CountryOf(21),
       {kEscape, kEscape}},
      {"the Bearing-Distance result",
       {kEnter, kEnter, kDown, kDown, kEnter, "51.5", kEnter, ".1"},
       kEnter,
       "S/P Bearing =",
       {kEscape}},
      {"a 24-hour path forecast",
       {kDown, kEnter, kEnter, "150", kEnter, kEnter, kEnter, kDown, kDown, kEnter, "51.5", kEnter, ".1"},
       kEnter,
       "Hop Length is",
       {kEscape}},
      {"a radial forecast",
       {kDown, kEnter, kDown, kDown, kEnter, "150", kEnter, kEnter, kEnter, kEnter, "2.5"},
       kEnter,
       "Hop Radial MUF",
       {kEscape}},
      {"both gray-line lists over the database", {kDown, kDown, kEnter, kEnter}, kEnter, " GRAY LINE ", {kEscape}},
      {"a month's sunrise table", {kDown, kDown, kDown, kEnter}, kEnter, "Sunrise(UTC)", {kEscape}},
      {"the beam-heading chart, 450 entries printed",
       {kDown, kDown, kDown, kDown, kEnter},
       kEnter,
       " MAIN MENU ",
       {},
       true},
  };
}

std::uintmax_t PrintedBytes(const std::string& directory) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(directory + "/Printer.txt", error);
  return error ? 0 : size;
}

void MeasureScenario(PtyProgram& program, const MenuLooks& looks, const Scenario& scenario,
                     const std::string& directory, Figures& figures) {
  for (const std::string& key : scenario.leading) Expect(program.Press(key), program, scenario.name + ", on the way");
  const std::uintmax_t printedBefore = PrintedBytes(directory);
  const Response answer = Expect(program.Press(scenario.key), program, scenario.name);
  ExpectShown(program, scenario.shows, scenario.name);
  if (scenario.prints && PrintedBytes(directory) <= printedBefore)
    Fail(program, scenario.name + ": nothing was printed");
  figures.Add(scenario.name, "ms", answer.milliseconds);
  if (scenario.key == kPageDown) figures.Add("bytes for a browser page", "bytes", static_cast<double>(answer.bytes));
  for (const std::string& key : scenario.back) Expect(program.Press(key), program, scenario.name + ", on the way back");
  ExpectBarOn(program, looks, 0, 1, scenario.name + ", back at the main menu");
}

// The whole screen drawn again: the terminal grows by a line and comes back to 80 x 25, and
// the program redraws its screen; the model of the screen starts blank, so every cell of the
// menu must arrive.
void MeasureRedraw(PtyProgram& program, const MenuLooks& looks, Figures& figures) {
  Expect(program.Resize(26, 80), program, "the terminal grown to 80 x 26");
  program.ForgetScreen();
  const Response redraw = Expect(program.Resize(25, 80), program, "the terminal back to 80 x 25");
  LearnMenuLooks(program);
  ExpectBarOn(program, looks, 0, 1, "the redrawn menu");
  for (const char* text : {"MAIN MENU", "< Enter >", "Release 1.33", "╒", "╛"})
    ExpectShown(program, text, "the redraw");
  figures.Add("bytes for a full redraw", "bytes", static_cast<double>(redraw.bytes));
  figures.Add("a full redraw (after a change of size)", "ms", redraw.milliseconds);
}

void MeasurePeak(const PtyProgram& program, Figures& figures) {
  const std::optional<ProcessCounters> counters = ReadProcessCounters(program.Pid());
  if (!counters || counters->peakResidentKb <= 0) Fail(program, "the peak resident memory could not be read");
  figures.Add("peak resident memory after all the keys (VmHWM)", "kB", static_cast<double>(counters->peakResidentKb));
}

void MeasureTarvolinSession(const Subject& tarvolin, const Options& options, const std::string& directory,
                            Figures& figures) {
  PtyProgram program(tarvolin.command, directory);
  Figures startFigures;  // the starts are measured on their own
  const MenuLooks looks = Start(program, startFigures);
  MeasureIdle(program, options.idleSeconds, figures);
  MeasureMenuMoves(program, looks, options.runs, figures);
  const std::vector<Scenario> scenarios = Scenarios();
  for (int run = 0; run < options.runs; ++run) {
    for (const Scenario& scenario : scenarios) MeasureScenario(program, looks, scenario, directory, figures);
    MeasureRedraw(program, looks, figures);
  }
  MeasurePeak(program, figures);
  tarvolin.quit(program);
}

void MeasurePeerSession(const Subject& peer, const Options& options, const std::string& directory, Figures& figures) {
  PtyProgram program(peer.command, directory);
  Figures startFigures;
  const MenuLooks looks = Start(program, startFigures);
  MeasureIdle(program, options.idleSeconds, figures);
  MeasureMenuMoves(program, looks, options.runs, figures);
  MeasurePeak(program, figures);
  peer.quit(program);
}

std::string Shown(const Figure& figure) {
  const bool whole = figure.unit != "ms";
  char text[96];
  const double median = Median(figure.samples);
  const auto [low, high] = std::minmax_element(figure.samples.begin(), figure.samples.end());
  if (figure.samples.size() == 1 || *low == *high) {
    std::snprintf(text, sizeof text, whole ? "%.0f" : "%.2f", median);
  } else {
    std::snprintf(text, sizeof text, whole ? "%.0f (%.0f-%.0f)" : "%.2f (%.2f-%.2f)", median, *low, *high);
  }
  return text;
}

std::string Ratio(const Figure& ours, const Figure* peer) {
  if (peer == nullptr) return "";
  const double theirs = Median(peer->samples);
  const double mine = Median(ours.samples);
  if (theirs == 0) return mine == 0 ? "both 0" : "";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", mine / theirs);
  return text;
}

std::string FirstLine(const std::string& command) {
  std::string line;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    if (std::fgets(buffer, sizeof buffer, pipe) != nullptr) line = buffer;
    pclose(pipe);
  }
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one;
  file >> one;
  return one;
}

void PrintTable(const Options& options, const Figures& ours, const Figures& peer, const std::string& loadBefore) {
  const std::string peerVersion = FirstLine(options.peer + " --version 2>&1");
  std::printf(
      "80 x 25 pseudo-terminal, TERM=xterm-256color, LANG=C.UTF-8; database of %d entries; %d starts and "
      "%d runs of each key; median (smallest-largest)\n",
      FiguresDirectory::kEntries, options.starts, options.runs);
  std::printf("%ld cores online; load average (1 min) %s before, %s after; peer: dialog %s\n\n",
              sysconf(_SC_NPROCESSORS_ONLN), loadBefore.c_str(), LoadAverage().c_str(), peerVersion.c_str());
  std::printf("| figure | unit | Tarvolin | dialog | Tarvolin / dialog |\n|---|---|---|---|---|\n");
  for (const Figure& figure : ours.All()) {
    const Figure* theirs = peer.Find(figure.name);
    std::printf("| %s | %s | %s | %s | %s |\n", figure.name.c_str(), figure.unit.c_str(), Shown(figure).c_str(),
                theirs != nullptr ? Shown(*theirs).c_str() : "", Ratio(figure, theirs).c_str());
  }
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) throw std::invalid_argument("option " + option + " needs a value");
    const std::string value = argv[++i];
    if (option == "--runs")
      options.runs = std::stoi(value);
    else if (option == "--starts")
      options.starts = std::stoi(value);
    else if (option == "--idle")
      options.idleSeconds = std::stod(value);
    else if (option == "--program")
      options.program = value;
    else if (option == "--peer")
      options.peer = value;
    else
      throw std::invalid_argument("unknown option " + option);
  }
  if (options.runs < 1 || options.starts < 1 || options.idleSeconds <= 0)
    throw std::invalid_argument("--runs, --starts and --idle must be positive");
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = ParseOptions(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tarvolin_terminal_figures: %s\n", error.what());
    return 2;
  }
  if (access(options.peer.c_str(), X_OK) != 0) {
    std::fprintf(stderr,
                 "tarvolin_terminal_figures: the peer %s is not there; it is Debian's package dialog "
                 "(apt-get install dialog). Without it there is nothing to compare with.\n",
                 options.peer.c_str());
    return 1;
  }
  const std::string loadBefore = LoadAverage();
  try {
    FiguresDirectory directory;
    Figures ours;
    Figures peer;
    // The starts alternate, so that both programs meet the same load on the machine.
    const Subject tarvolin = Tarvolin(options);
    const Subject dialog = Dialog(options);
    for (int start = 0; start < options.starts; ++start) {
      MeasureStarts(tarvolin, directory.Path(), ours);
      MeasureStarts(dialog, directory.Path(), peer);
    }
    MeasureTarvolinSession(tarvolin, options, directory.Path(), ours);
    MeasurePeerSession(dialog, options, directory.Path(), peer);
    PrintTable(options, ours, peer, loadBefore);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tarvolin_terminal_figures: not measured: %s\n", error.what());
    return 1;
  }
  return 0;
}
