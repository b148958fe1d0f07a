#pragma once
// Runs code in a child process whose terminal is a fresh 80 x 25 pseudo-terminal, and lets the
// test read what it sends to the terminal and type at it. For tests of the real terminal layer:
// what reaches the terminal, and when.
#include <sys/types.h>

#include <functional>
#include <map>
#include <string>

class PseudoTerminal {
 public:
  // The child runs in directory with these environment variables set (TERM among them) and
  // ends with the status its code returns; an exception ends it with 99.
  PseudoTerminal(const std::string& directory, const std::map<std::string, std::string>& environment,
                 const std::function<int()>& code);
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
  // Everything the child has sent so far.
  const std::string& Output() const { return output_; }

  void Type(const std::string& bytes);
  // The child's process id, for a test that sends it a signal.
  pid_t Pid() const { return child_; }
  // Waits for the child's end; its exit status, or -1 when it did not end within the time.
  int Wait(double seconds = 10);

 private:
  // Reads what is there within the time; false at quiet or at the end of the output.
  bool ReadSome(double seconds);

  int master_ = -1;
  pid_t child_ = -1;
  std::string output_;
};

// The environment of a child on a test terminal: an xterm whose terminfo entry, compiled into
// terminfoDirectory, asks for cursor shapes (Ss, Se) or lacks them. Neither repeats characters
// (rep), so every text shown arrives as it stands.
std::map<std::string, std::string> TestTerminal(const std::string& terminfoDirectory, bool cursorShapes);

// Runs the built program in the pseudo-terminal.
int RunTarvolinProgram();

// Bytes with the escape and control characters written out, for messages of failed checks.
std::string Visible(const std::string& bytes);
