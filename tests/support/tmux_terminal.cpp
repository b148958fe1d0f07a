#include "support/tmux_terminal.h"

#include <fcntl.h>
#include <glob.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/terminal_sequences.h"

namespace {
constexpr const char* kFixedMoment = "@2024-03-16 15:00:00";
constexpr auto kPollInterval = std::chrono::milliseconds(20);

// A text in single quotes for the shell.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string FakeTimeLibrary() {
  for (const char* pattern : {"/usr/lib/*/faketime/libfaketime.so.1", "/usr/lib/faketime/libfaketime.so.1",
                              "/usr/lib64/faketime/libfaketime.so.1"}) {
    glob_t found{};
    const bool any = glob(pattern, 0, nullptr, &found) == 0 && found.gl_pathc > 0;
    const std::string path = any ? found.gl_pathv[0] : "";
    globfree(&found);
    if (any) return path;
  }
  throw std::runtime_error("libfaketime is not installed (Debian package faketime); run tools/install-deps.sh");
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

// The program's own variables: the fixed moment, the locale and the zone. The sanitizers'
// runtime must come first among the libraries, which libfaketime in LD_PRELOAD upsets: the
// sanitizer build is told to accept that.
std::map<std::string, std::string> ProgramEnvironment(const std::map<std::string, std::string>& extra) {
  std::map<std::string, std::string> variables = {
      {"LD_PRELOAD", FakeTimeLibrary()},
      {"FAKETIME", kFixedMoment},
      {"FAKETIME_DONT_FAKE_MONOTONIC", "1"},  // waits and the Esc timing run on the real clock
      {"NO_FAKE_STAT", "1"},                  // file dates stay as the file system has them
      {"TZ", "UTC"},
      {"LANG", "C.UTF-8"},
      {"LC_ALL", "C.UTF-8"},
  };
#if defined(__SANITIZE_ADDRESS__)
  const char* asan = std::getenv("ASAN_OPTIONS");
  variables["ASAN_OPTIONS"] = std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0";
#endif
  for (const auto& [name, value] : extra) variables[name] = value;
  return variables;
}

// The pane's script: the terminal's settings before and after the program, the program's
// process id and exit status, and then a wait that keeps the pane as the program left it.
// Ctrl-C reaches the whole foreground group: the script notes it and goes on.
std::string PaneScript(const std::string& directory, const std::string& harness,
                       const std::vector<std::string>& command, const std::map<std::string, std::string>& environment) {
  std::string variables;
  for (const auto& [name, value] : environment) variables += " " + Quoted(name + "=" + value);
  std::string words;
  for (const std::string& word : command) words += " " + Quoted(word);
  return "trap : INT QUIT\n"
         "ulimit -c 0\n"
         "cd " +
         Quoted(directory) +
         " || exit 1\n"
         "stty -g > " +
         Quoted(harness + "/stty.before") +
         "\n"
         "env -u XDG_DATA_HOME -u TARVOLIN_DIR HOME=" +
         Quoted(harness + "/home") + variables + " sh -c 'echo $$ > \"$0\"; exec \"$@\"' " +
         Quoted(harness + "/program.pid") + words +
         "\n"
         "status=$?\n"
         "stty -g > " +
         Quoted(harness + "/stty.after") +
         "\n"
         "echo $status > " +
         Quoted(harness + "/status.new") +
         "\n"
         "mv " +
         Quoted(harness + "/status.new") + " " + Quoted(harness + "/status") +
         "\n"
         "read ignored\n";
}

// Decodes one UTF-8 character starting at bytes[i]; advances i past it.
std::string NextCharacter(const std::string& bytes, std::size_t& i) {
  const std::size_t length = std::min(Utf8Length(static_cast<unsigned char>(bytes[i])), bytes.size() - i);
  const std::string character = bytes.substr(i, length);
  i += length;
  return character;
}

// One line of capture-pane -e; the colours carry on from line to line.
std::vector<TerminalCell> DecodeColouredLine(const std::string& line, CellColours& colours) {
  std::vector<TerminalCell> cells;
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == '\x1b' && i + 1 < line.size() && line[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < line.size() && !(line[end] >= 0x40 && line[end] <= 0x7e)) ++end;
      if (end < line.size() && line[end] == 'm')
        ApplyGraphicRendition(ControlValues(line.substr(i + 2, end - i - 2)), colours);
      i = end + 1;
      continue;
    }
    TerminalCell cell;
    cell.text = NextCharacter(line, i);
    cell.foreground = colours.foreground;
    cell.background = colours.background;
    cells.push_back(cell);
  }
  return cells;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream stream(text);
  std::string line;
  while (std::getline(stream, line)) lines.push_back(line);
  return lines;
}
}  // namespace

TmuxTerminal::TmuxTerminal(const std::string& directory, int columns, int rows,
                           const std::map<std::string, std::string>& environment,
                           const std::vector<std::string>& command)
    : directory_(directory) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvolin-tmux-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  harness_ = pattern;
  socket_ = harness_ + "/socket";
  const std::string configuration = harness_ + "/tmux.conf";
  // No status line: the pane is the whole window. Bells are counted through a hook.
  WriteFile(configuration,
            "set -g status off\n"
            "set -g remain-on-exit on\n"
            "set -g history-limit 0\n"
            "set -g default-terminal tmux-256color\n"
            "set -g monitor-bell on\n"
            "set -g bell-action any\n"
            "set-hook -g alert-bell 'run-shell \"echo >> " +
                harness_ + "/bells\"'\n");
  const std::string script = harness_ + "/run.sh";
  WriteFile(script,
            PaneScript(directory, harness_, command.empty() ? std::vector<std::string>{TarvolinProgram()} : command,
                       ProgramEnvironment(environment)));
  int status = 0;
  Tmux({"-f", configuration, "new-session", "-d", "-s", "main", "-x", std::to_string(columns), "-y",
        std::to_string(rows), "sh " + Quoted(script)},
       &status);
  if (status != 0) throw std::runtime_error("tmux could not start (is the Debian package tmux installed?)");
}

TmuxTerminal::~TmuxTerminal() {
  Tmux({"kill-server"});
  std::error_code ignored;
  std::filesystem::remove_all(harness_, ignored);
}

std::string TmuxTerminal::Tmux(const std::vector<std::string>& arguments, int* status) const {
  std::vector<std::string> argv = {"tmux", "-S", socket_};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    unsetenv("TMUX");  // tests run inside a tmux of the operator's still get a server of their own
    std::vector<char*> pointers;
    for (const std::string& argument : argv) pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    execvp("tmux", pointers.data());
    _exit(127);
  }
  close(out[1]);
  std::string output;
  char buffer[8192];
  for (;;) {
    const ssize_t got = read(out[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    output.append(buffer, static_cast<std::size_t>(got));
  }
  close(out[0]);
  int raw = 0;
  while (waitpid(child, &raw, 0) < 0 && errno == EINTR) {
  }
  if (status != nullptr) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return output;
}

void TmuxTerminal::Keys(const std::vector<std::string>& keys) {
  std::vector<std::string> arguments = {"send-keys", "-t", "main"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  Tmux(arguments);
}

void TmuxTerminal::Type(const std::string& text) { Tmux({"send-keys", "-t", "main", "-l", "--", text}); }

std::vector<std::string> TmuxTerminal::Lines() { return SplitLines(Tmux({"capture-pane", "-p", "-N", "-t", "main"})); }

std::string TmuxTerminal::Screen() {
  std::string text;
  for (const std::string& line : Lines()) text += line + "\n";
  return text;
}

std::vector<std::vector<TerminalCell>> TmuxTerminal::Cells() {
  std::vector<std::vector<TerminalCell>> rows;
  const std::vector<std::string> lines = SplitLines(Tmux({"capture-pane", "-p", "-e", "-N", "-t", "main"}));
  CellColours colours;
  for (const std::string& line : lines) rows.push_back(DecodeColouredLine(line, colours));
  return rows;
}

std::string TmuxTerminal::TextAt(const std::vector<std::string>& lines, int row, int column, std::size_t length) {
  if (row < 1 || static_cast<std::size_t>(row) > lines.size()) return "";
  const std::string& line = lines[static_cast<std::size_t>(row - 1)];
  std::string text;
  std::size_t i = 0;
  for (int c = 1; i < line.size() && text.size() < 4 * length; ++c) {
    const std::string character = NextCharacter(line, i);
    if (c >= column && c < column + static_cast<int>(length)) text += character;
  }
  return text;
}

bool TmuxTerminal::WaitFor(const std::string& text, double seconds) {
  return WaitUntil(
      [&](const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
          if (line.find(text) != std::string::npos) return true;
        return false;
      },
      seconds);
}

bool TmuxTerminal::WaitUntil(const std::function<bool(const std::vector<std::string>&)>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    if (done(Lines())) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
}

std::string TmuxTerminal::Format(const std::string& format) {
  std::string value = Tmux({"display-message", "-p", "-t", "main", format});
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

void TmuxTerminal::Resize(int columns, int rows) {
  Tmux({"resize-window", "-t", "main", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

int TmuxTerminal::Bells() {
  const std::string bells = FileText("bells");
  return static_cast<int>(std::count(bells.begin(), bells.end(), '\n'));
}

bool TmuxTerminal::WaitForBellsAbove(int count, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (Bells() <= count) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

std::string TmuxTerminal::FileText(const std::string& name) const {
  std::ifstream in(harness_ + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

pid_t TmuxTerminal::ProgramPid(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    const std::string text = FileText("program.pid");
    if (!text.empty() && text.back() == '\n') return static_cast<pid_t>(std::atol(text.c_str()));
    if (std::chrono::steady_clock::now() > end) return 0;
    std::this_thread::sleep_for(kPollInterval);
  }
}

int TmuxTerminal::WaitForExit(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    const std::string text = FileText("status");
    if (!text.empty()) return std::atoi(text.c_str());
    if (std::chrono::steady_clock::now() > end) return -1;
    std::this_thread::sleep_for(kPollInterval);
  }
}

std::string TmuxTerminal::SettingsBefore() const { return FileText("stty.before"); }

std::string TmuxTerminal::SettingsAfter() { return FileText("stty.after"); }

std::string TarvolinProgram() { return std::string(TARVOLIN_BINARY_DIR) + "/tarvolin"; }
std::string PreloadableTarvolinProgram() { return std::string(TARVOLIN_BINARY_DIR) + "/tarvolin-preloadable"; }

std::string ScreenMessage(TmuxTerminal& terminal) { return "the screen was:\n" + terminal.Screen(); }
