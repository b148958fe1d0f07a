#pragma once
// The built program in tmux, a real terminal emulator. Each TmuxTerminal has a tmux server of
// its own (a socket in the test's directory, so a user's tmux is never touched) with one
// window of the given size. Its pane runs a small shell script in the data directory that notes
// the terminal's settings (stty -g) before and after the program, its process id and its exit
// status, and then stays, so the test can look at the terminal the program left behind.
// Keys go in with send-keys, as tmux's terminal sends them; the screen comes back with
// capture-pane, with its colours where asked.
#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// One character cell of the terminal as tmux shows it. Colours are terminal colour numbers
// (0 black, 1 red, 4 blue, 7 light grey, 15 bright white); -1 is the terminal's default.
struct TerminalCell {
  std::string text = " ";  // the character, UTF-8
  int foreground = -1;
  int background = -1;
};

class TmuxTerminal {
 public:
  // Starts the program in directory, at a fixed date and hour (2024-03-16 15:00 UTC through
  // libfaketime), with TERM=tmux-256color and a UTF-8 locale; environment adds variables.
  // command is the built tarvolin unless given: a launcher that ends by executing the program
  // keeps its process id (unshare, setpriv).
  TmuxTerminal(const std::string& directory, int columns = 80, int rows = 25,
               const std::map<std::string, std::string>& environment = {},
               const std::vector<std::string>& command = {});
  ~TmuxTerminal();  // ends the tmux server and everything in it
  TmuxTerminal(const TmuxTerminal&) = delete;
  TmuxTerminal& operator=(const TmuxTerminal&) = delete;

  // Keys by tmux's names ("Up", "NPage", "F10", "M-y", "C-c", "Escape", "Enter", "a"); all of
  // one call reach the program in one write, as one burst of typing.
  void Keys(const std::vector<std::string>& keys);
  // Text typed as it stands.
  void Type(const std::string& text);

  // The screen, one UTF-8 line per row, each as wide as the pane.
  std::vector<std::string> Lines();
  // The screen as one text, rows joined by '\n', for failure messages.
  std::string Screen();
  // The screen with colours, row by row, cell by cell.
  std::vector<std::vector<TerminalCell>> Cells();
  // Row and column are 1-based screen positions of the pane.
  static std::string TextAt(const std::vector<std::string>& lines, int row, int column, std::size_t length);

  // Polls the screen until it holds text, or until done(lines) holds; false after the timeout.
  bool WaitFor(const std::string& text, double seconds = 10);
  bool WaitUntil(const std::function<bool(const std::vector<std::string>&)>& done, double seconds = 10);

  // A tmux format of the pane: "#{cursor_flag}", "#{alternate_on}", "#{pane_width}".
  std::string Format(const std::string& format);
  // Resizes the window, as the operator dragging the terminal's edge.
  void Resize(int columns, int rows);
  // The number of bells the program has rung so far.
  int Bells();
  // Waits until the bell count is above `count` (bells are reported shortly after they ring).
  bool WaitForBellsAbove(int count, double seconds = 5);

  // The program's process id (0 until it has started) and, once it has ended, its exit status
  // as the shell gives it (128 + n for a signal n); -1 while it runs or after the timeout.
  pid_t ProgramPid(double seconds = 10);
  int WaitForExit(double seconds = 10);
  // The terminal settings the script noted before and after the program (stty -g).
  std::string SettingsBefore() const;
  std::string SettingsAfter();

 private:
  // Runs tmux with these arguments on this test's server; its standard output.
  std::string Tmux(const std::vector<std::string>& arguments, int* status = nullptr) const;
  std::string FileText(const std::string& name) const;

  std::string directory_;  // the data directory the program runs in
  std::string harness_;    // the socket, the configuration, the script and what it notes
  std::string socket_;
};

// The built program, as operators run it. It is linked statically, so libfaketime cannot reach
// it: it runs on the machine's clock.
std::string TarvolinProgram();
// The same program with the C library shared, in which libfaketime fixes the date and hour
// (2024-03-16 15:00 UTC), for the tests whose screens show the date.
std::string PreloadableTarvolinProgram();

// What the last WaitFor saw, for messages: "screen was:\n...".
std::string ScreenMessage(TmuxTerminal& terminal);
