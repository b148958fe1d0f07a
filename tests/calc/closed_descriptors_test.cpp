// Both programs started with standard input, output or error closed, as `prog <&-`, `>&-` and
// `2>&-` start them: the descriptor is /dev/null, never a file or socket opened later.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_directory.h"

namespace {

const std::string kCalc = std::string(TARVOLIN_BINARY_DIR) + "/tarvolin-calc";
const std::string kProgram = std::string(TARVOLIN_BINARY_DIR) + "/tarvolin";

// A program started with `closed` closed; its standard input is the read end of a pipe the test
// holds (unless that is the one closed) and its output and error go to files in the directory.
class ChildWithoutDescriptor {
 public:
  ChildWithoutDescriptor(const TempDirectory& directory, int closed, const std::vector<std::string>& arguments) {
    int input[2];
    if (pipe(input) != 0) throw std::runtime_error("no pipe");
    const std::string out = directory.Path("out");
    const std::string err = directory.Path("err");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(input[0], STDIN_FILENO);
      close(input[0]);
      close(input[1]);
      const int outFile = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(outFile, STDOUT_FILENO);
      dup2(errFile, STDERR_FILENO);
      close(outFile);
      close(errFile);
      close(closed);
      std::vector<char*> argv;
      for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(input[0]);
    writeEnd_ = input[1];
  }
  ~ChildWithoutDescriptor() {
    if (writeEnd_ >= 0) close(writeEnd_);
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  // What the child's descriptor is ("/dev/null", "socket:[1234]") once the program waits on its
  // input: it runs the program, and has slept in three looks in a row 10 ms apart.
  std::string Descriptor(int descriptor, const std::string& program) const {
    const std::string process = "/proc/" + std::to_string(pid_);
    std::error_code error;
    int asleep = 0;
    for (int look = 0; look < 1000 && asleep < 3; ++look) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      const bool running = std::filesystem::read_symlink(process + "/exe", error).filename() == program;
      std::ifstream stat(process + "/stat");
      std::string pid, name, state;
      stat >> pid >> name >> state;
      asleep = running && state == "S" ? asleep + 1 : 0;
    }
    return std::filesystem::read_symlink(process + "/fd/" + std::to_string(descriptor), error).string();
  }

  // Ends the input and waits up to 20 s: the exit status, or -1 when the child had not ended.
  int EndInputAndWait() {
    close(writeEnd_);
    writeEnd_ = -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ended_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t pid_ = -1;
  int writeEnd_ = -1;
  bool ended_ = false;
};

}  // namespace

// A closed standard input reads as empty: `call -`, `solar -` and `spots` end at once.
TEST(ClosedDescriptors, AClosedInputIsEmpty) {
  TempDirectory directory;
  directory.Write("Config.dat", "\"40.00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n");
  directory.Write("cty.dat", "Japan:  25:  45:  AS:   36.40:  -138.38:    -9.0:  JA:\n    JA,JE;\n");
  const std::string dir = directory.Path("");
  const struct {
    std::vector<std::string> arguments;
    int status;
  } runs[] = {
      {{kCalc, "--dir", dir, "--cty", directory.Path("cty.dat"), "call", "-"}, 0},
      {{kCalc, "--dir", dir, "--cty", directory.Path("cty.dat"), "spots", "--flux", "150"}, 0},
      {{kCalc, "--dir", dir, "solar", "-"}, 2},  // no bulletin in an empty input
  };
  for (const auto& run : runs) {
    ChildWithoutDescriptor child(directory, STDIN_FILENO, run.arguments);
    EXPECT_EQ(child.EndInputAndWait(), run.status) << run.arguments[5] << ": " << directory.Read("err");
  }
}

// A closed output or error is /dev/null while the program runs, and the run ends as usual.
TEST(ClosedDescriptors, AClosedOutputOrErrorIsDevNull) {
  TempDirectory directory;
  directory.Write("cty.dat", "Japan:  25:  45:  AS:   36.40:  -138.38:    -9.0:  JA:\n    JA,JE;\n");
  for (const int closed : {STDOUT_FILENO, STDERR_FILENO}) {
    ChildWithoutDescriptor child(directory, closed, {kCalc, "--cty", directory.Path("cty.dat"), "call", "-"});
    EXPECT_EQ(child.Descriptor(closed, "tarvolin-calc"), "/dev/null") << closed;
    EXPECT_EQ(child.EndInputAndWait(), 0) << closed << ": " << directory.Read("err");
  }
  // The full-screen program's help goes to /dev/null as to any other output: written, status 0.
  ChildWithoutDescriptor help(directory, STDOUT_FILENO, {kProgram, "--help"});
  EXPECT_EQ(help.EndInputAndWait(), 0);
  EXPECT_EQ(directory.Read("err"), "");
}
