#pragma once
// Runs code in a child process whose terminal is a fresh pseudo-terminal (80 x 25 unless
// told), and lets the test read what it sends to the terminal and type at it. For tests of the
// real terminal layer (what reaches the terminal, and when), the programs the acceptance tests
// end by force, and the benchmark's figures of the program on a terminal.
#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

class PseudoTerminal {
 public:
  // The child runs in directory with these environment variables set (TERM among them) and
  // ends with the status its code returns; an exception ends it with 99.
  PseudoTerminal(const std::string& directory, const std::map<std::string, std::string>& environment,
                 const std::function<int()>& code, int rows = 25, int columns = 80);
  // Kills the child if it is still running.
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // Reads until the text has arrived (true), or nothing more came for quietSeconds or the
  // child ended (false).
  bool ReadUntil(const std::string& text, double quietSeconds = 10);
  // Reads until done(Output()) holds (true), or as ReadUntil gives up (false).
  bool ReadUntil(const std::function<bool(const std::string&)>& done, double quietSeconds = 10);
  // Reads until nothing more comes for quietSeconds.
  void ReadUntilQuiet(double quietSeconds);
  // Reads what comes within the time into Output(); false at quiet or at the end of the output.
  bool ReadSome(double seconds);
  // Everything the child has sent so far.
  const std::string& Output() const { return output_; }
  // Moves what has arrived, waiting up to the time for its first bytes, to the end of into
  // instead of Output(); the number of bytes moved.
  std::size_t TakeArrived(std::string& into, int waitMicroseconds);

  // Writes the bytes as typed at the terminal; false when they did not all go.
  bool TypeSome(const std::string& bytes);
  // The same; a failed write throws.
  void Type(const std::string& bytes);
  // Gives the terminal a new size (the child gets SIGWINCH); false when the terminal refused.
  bool Resize(int rows, int columns);
  // The child's side of the terminal, opened here once and kept open until the end: what is
  // written to it arrives behind everything the child has written, and its settings stay
  // readable after the child has ended. Once it is open, the child's end no longer ends the
  // output: a read waits out its time.
  int ChildSide();

  // The child's process id, for a test that sends it a signal; -1 once it has ended.
  pid_t Pid() const { return child_; }
  // The child's status as waitpid gives it once it has ended; nothing while it runs. Does not wait.
  std::optional<int> EndStatus();
  // Waits for the child's end; its exit status, or -1 when it did not end within the time.
  int Wait(double seconds = 10);

 private:
  int master_ = -1;
  int childSide_ = -1;
  pid_t child_ = -1;
  std::optional<int> endStatus_;
  std::string output_;
};

// The exit status of a status waitpid gave: the code it exited with, or 128 + the signal that
// ended it.
int ExitStatusOf(int waitStatus);

// The environment of a child on a test terminal: an xterm whose terminfo entry, compiled into
// terminfoDirectory, asks for cursor shapes (Ss, Se) or lacks them. Neither repeats characters
// (rep), so every text shown arrives as it stands.
std::map<std::string, std::string> TestTerminal(const std::string& terminfoDirectory, bool cursorShapes);

// Runs the built program in the pseudo-terminal.
int RunTarvolinProgram();

// Bytes with the escape and control characters written out, for messages of failed checks.
std::string Visible(const std::string& bytes);
