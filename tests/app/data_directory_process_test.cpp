// Both built programs as a user runs them without a terminal: --help, --version and bad options
// leave nothing behind; the data directory comes from --dir, TARVOLIN_DIR, the current directory
// in use or the user's data directory, which the first start gives the starter database.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_directory.h"
#include "tarvolin_version.h"

namespace {

const std::string kTarvolin = std::string(TARVOLIN_BINARY_DIR) + "/tarvolin";
const std::string kCalc = std::string(TARVOLIN_BINARY_DIR) + "/tarvolin-calc";
const std::string kStarter = std::string(TARVOLIN_BINARY_DIR) + "/starter/Dx.dat";

std::string ConfigAt(int latitude) {
  return "\"" + std::to_string(latitude) + ".00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n";
}

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// A user's machine in a temporary directory: the home directory home/, and the current
// directory work/ the programs start in; stdin is /dev/null and the output goes to files.
class UserMachine {
 public:
  UserMachine() {
    std::filesystem::create_directory(root.Path("home"));
    std::filesystem::create_directory(root.Path("work"));
    std::filesystem::create_directory(root.Path("output"));
  }
  std::string Home() const { return root.Path("home"); }
  std::string Work() const { return root.Path("work"); }
  std::string UserData() const { return root.Path("home/.local/share/tarvolin"); }

  // Runs the program with HOME and the given further environment (NAME=VALUE), and nothing else
  // of the test's environment. `prefix` runs it through another command (unshare ...).
  Outcome Start(const std::string& program, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment = {}, const std::vector<std::string>& prefix = {}) const {
    const std::string out = root.Path("output/out");
    const std::string err = root.Path("output/err");
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(Work().c_str()) != 0) _exit(127);
      const int in = open("/dev/null", O_RDONLY);
      const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(in, 0);
      dup2(o, 1);
      dup2(e, 2);
      std::vector<std::string> words = prefix;
      words.push_back(program);
      words.insert(words.end(), arguments.begin(), arguments.end());
      std::vector<std::string> env = {"HOME=" + Home(), "PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C"};
      env.insert(env.end(), environment.begin(), environment.end());
      std::vector<char*> argv, envp;
      for (std::string& w : words) argv.push_back(w.data());
      for (std::string& v : env) envp.push_back(v.data());
      argv.push_back(nullptr);
      envp.push_back(nullptr);
      execvpe(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    int raw = 0;
    waitpid(pid, &raw, 0);
    Outcome run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = root.Read("output/out");
    run.err = root.Read("output/err");
    return run;
  }

  // Every file and directory under home/ and work/, for "nothing was written".
  std::vector<std::string> Contents() const {
    std::vector<std::string> names;
    for (const std::string& top : {Home(), Work()}) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) names.push_back(entry.path());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDirectory root;
};

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(ProgramsWithoutTerminal, HelpVersionAndABadOptionLeaveNothingBehind) {
  struct Case {
    std::string program;
    std::vector<std::string> arguments;
    int status;
    std::string outStart;  // the start of stdout; for status 2, of the one line on stderr
  };
  const Case cases[] = {
      {kTarvolin, {"--help"}, 0, "Usage: tarvolin [OPTION]..."},
      {kTarvolin, {"-h"}, 0, "Usage: tarvolin [OPTION]..."},
      {kTarvolin, {"--version"}, 0, std::string("tarvolin ") + kProgramVersion + "\n"},
      {kTarvolin, {"--bogus"}, 2, "tarvolin: unknown option \"--bogus\""},
      {kTarvolin, {"--dir", "elsewhere", "extra"}, 2, "tarvolin: unexpected argument \"extra\""},
      {kCalc, {"--help"}, 0, "Bearings, sun tables"},
      {kCalc, {"--version"}, 0, std::string("tarvolin-calc ") + kProgramVersion + "\n"},
      {kCalc, {"--bogus", "bearing", "FN20", "JO01"}, 2, "tarvolin-calc: "},
  };
  for (const Case& c : cases) {
    UserMachine machine;
    const std::string shown = c.program.substr(c.program.rfind('/') + 1) + " " + c.arguments[0];
    const Outcome run = machine.Start(c.program, c.arguments, {"TARVOLIN_DIR=" + machine.root.Path("data")});
    EXPECT_EQ(run.status, c.status) << shown << run.err;
    if (c.status == 0) {
      EXPECT_EQ(run.out.substr(0, c.outStart.size()), c.outStart) << shown;
      EXPECT_EQ(run.err, "") << shown;
    } else {
      EXPECT_EQ(run.out, "") << shown;
      EXPECT_EQ(run.err.substr(0, c.outStart.size()), c.outStart) << shown;
      EXPECT_EQ(Lines(run.err), 1) << shown << run.err;
    }
    EXPECT_EQ(machine.Contents(), std::vector<std::string>{}) << shown;
    EXPECT_FALSE(machine.root.Exists("data")) << shown;
  }
}

// tarvolin --cty: a file that is no country file is one line and status 2 before the terminal is
// touched, and the installed file does not stand in for it.
TEST(ProgramsWithoutTerminal, TarvolinRefusesACountryFileItCannotUse) {
  UserMachine machine;
  machine.root.Write("work/empty.dat", "");
  constexpr char kBinary[] =
      "\x7f"
      "ELF\x02\x01\x01\0\0\0:\0\0\0:";  // an executable's start, colons and all
  machine.root.Write("work/binary.dat", std::string(kBinary, sizeof kBinary - 1));
  const struct {
    const char* file;
    const char* says;
  } cases[] = {
      {"missing.dat", "tarvolin: --cty: missing.dat: "},
      {"empty.dat", "tarvolin: --cty: expected a country file, found no entries in empty.dat\n"},
      {"binary.dat", "tarvolin: --cty: expected a country file, found no entries in binary.dat\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = machine.Start(kTarvolin, {"--cty", c.file}, {"TARVOLIN_DIR=" + machine.root.Path("data")});
    EXPECT_EQ(run.status, 2) << c.file << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(c.says, 0), 0u) << run.err;
    EXPECT_EQ(Lines(run.err), 1) << run.err;
  }
}

// The uid and gid of the user "nobody" on Debian, who owns nothing the tests make.
constexpr const char* kNobody = "65534";

// A way to run `program` with `directory` (below `root`) unwritable for it, as `prefix`; empty
// `why` when there is one. Not as root, the directory's write permissions are taken away. Root,
// whom missing permissions do not stop, gets a read-only bind mount in a mount namespace of the
// program's own; where that is refused (a chroot refuses a private mount namespace) the program
// runs as nobody, to whom the root-owned directory is closed. `why` says why neither can be.
std::string MakeUnwritable(const std::string& root, const std::string& directory, const std::string& program,
                           std::vector<std::string>& prefix) {
  if (geteuid() != 0) {
    chmod(directory.c_str(), 0555);
    return "";
  }
  const std::string bind = "mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\"";
  const std::string probe =
      "unshare --mount --propagation private sh -c '" + bind + "' '" + directory + "' >/dev/null 2>&1";
  if (std::system(probe.c_str()) == 0) {
    prefix = {"unshare", "--mount", "--propagation", "private", "sh", "-c", bind + " && shift && exec \"$@\"",
              directory, "run"};
    return "";
  }
  // Nobody must reach the machine's folders (mkdtemp makes them the owner's alone) and run the
  // program, but not write in the directory.
  chmod(root.c_str(), 0755);
  prefix = {"setpriv", std::string("--reuid=") + kNobody, std::string("--regid=") + kNobody, "--clear-groups"};
  std::string asNobody;
  for (const std::string& word : prefix) asNobody += word + " ";
  const std::string nobodyProbe =
      asNobody + "sh -c 'test -x \"$1\" && ! touch \"$0/probe\"' '" + directory + "' '" + program + "' >/dev/null 2>&1";
  if (std::system(nobodyProbe.c_str()) == 0) return "";
  prefix.clear();
  return "no mount namespace here, and the user nobody (setpriv) cannot run " + program +
         " (a folder on its way closed to other users?) or can write in " + directory;
}

TEST(ProgramsWithoutTerminal, ADataDirectoryThatCannotBeUsedIsOneLineAndStatusOne) {
  struct Case {
    std::string what;
    std::string directory;  // below the machine's root
    std::string reason;     // the end of the line
  };
  const Case cases[] = {
      {"a file", "file", " is not a directory"},
      {"below a file", "file/sub", " cannot be used: Not a directory"},
      {"cannot be made", "/proc/tarvolin-data", " cannot be made: No such file or directory"},
      {"unwritable", "locked", " cannot be written: "},
  };
  for (const std::string& program : {kTarvolin, kCalc}) {
    for (const bool fromEnvironment : {false, true}) {
      for (const Case& c : cases) {
        UserMachine machine;
        machine.root.Write("file", "x");
        const std::string directory = c.directory[0] == '/' ? c.directory : machine.root.Path(c.directory);
        std::vector<std::string> prefix;
        if (c.what == "unwritable") {
          std::filesystem::create_directory(directory);
          const std::string why = MakeUnwritable(machine.root.Path(""), directory, program, prefix);
          if (!why.empty()) GTEST_SKIP() << why;
        }
        std::vector<std::string> arguments = {"bearing", "home", "FN20"};
        if (program == kTarvolin) arguments.clear();
        std::vector<std::string> environment;
        if (fromEnvironment) {
          environment.push_back("TARVOLIN_DIR=" + directory);
        } else {
          arguments.insert(arguments.begin(), {"--dir", directory});
        }
        const std::string shown =
            program.substr(program.rfind('/') + 1) + (fromEnvironment ? " TARVOLIN_DIR " : " --dir ") + c.what;
        const Outcome run = machine.Start(program, arguments, environment, prefix);
        EXPECT_EQ(run.status, 1) << shown << ": " << run.err;
        const std::string name = program == kTarvolin ? "tarvolin" : "tarvolin-calc";
        EXPECT_EQ(run.err.substr(0, run.err.find(c.reason)), name + ": data directory " + directory) << shown;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << shown << ": " << run.err;
        EXPECT_EQ(Lines(run.err), 1) << shown << ": " << run.err;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_EQ(machine.Contents(), std::vector<std::string>{}) << shown << ": nothing written elsewhere";
        if (c.what == "unwritable") {
          EXPECT_TRUE(std::filesystem::is_empty(directory)) << shown;
          chmod(directory.c_str(), 0755);
        }
      }
    }
  }
  EXPECT_FALSE(std::filesystem::exists("/proc/tarvolin-data"));
}

TEST(ProgramsWithoutTerminal, TheFirstStartInTheUserDataDirectoryGetsTheStarterDatabase) {
  ASSERT_TRUE(std::filesystem::exists(kStarter)) << "the build makes " << kStarter;
  UserMachine machine;
  // Without a terminal the program ends after the data directory, before the lock and the screen.
  Outcome run = machine.Start(kTarvolin, {}, {"TARVOLIN_DIR="});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tarvolin: Tarvolin needs a terminal: its input and output must not be redirected\n");
  std::ifstream in(kStarter, std::ios::binary);
  const std::string starterBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string seeded = machine.root.Read("home/.local/share/tarvolin/Dx.dat");
  EXPECT_EQ(seeded.size(), starterBytes.size());
  EXPECT_TRUE(seeded == starterBytes) << "the copy is the starter database";
  EXPECT_EQ(machine.Contents(), (std::vector<std::string>{machine.Home() + "/.local", machine.Home() + "/.local/share",
                                                          machine.UserData(), machine.UserData() + "/Dx.dat"}))
      << "no lock file, nothing in the current directory";
  struct stat info {};
  stat(machine.UserData().c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  // Later starts keep the operator's database; a backup alone (in any case) is not replaced either.
  machine.root.Write("home/.local/share/tarvolin/Dx.dat", "mine");
  machine.Start(kCalc, {"grayline", "FN20"});
  EXPECT_EQ(machine.root.Read("home/.local/share/tarvolin/Dx.dat"), "mine");
  std::filesystem::remove(machine.UserData() + "/Dx.dat");
  machine.root.Write("home/.local/share/tarvolin/dx.bak", "backup");
  machine.Start(kCalc, {"grayline", "FN20"});
  EXPECT_FALSE(machine.root.Exists("home/.local/share/tarvolin/Dx.dat"));

  // tarvolin-calc makes and fills the directory the same way, on the first command that needs it.
  UserMachine other;
  run = other.Start(kCalc, {"bearing", "FN20", "JO01"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(other.Contents(), std::vector<std::string>{}) << "a command without data files looks for none";
  run = other.Start(kCalc, {"bearing", "FN20", "@G"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("To: England"), std::string::npos) << run.out;
  EXPECT_TRUE(other.root.Read("home/.local/share/tarvolin/Dx.dat") == starterBytes);

  // A directory of --dir or TARVOLIN_DIR gets the starter database only when it is made now; an
  // existing one stays as it is (the program's recovery then asks for the file).
  UserMachine trip;
  std::filesystem::create_directory(trip.root.Path("empty"));
  for (const std::string name : {"empty", "new/trip"}) {
    const bool made = name != "empty";
    for (const bool fromEnvironment : {false, true}) {
      std::vector<std::string> arguments = {"bearing", "FN20", "@G"};
      std::vector<std::string> environment;
      const std::string directory = trip.root.Path(name + (fromEnvironment ? "-env" : ""));
      if (name == "empty") std::filesystem::create_directories(directory);
      if (fromEnvironment) {
        environment.push_back("TARVOLIN_DIR=" + directory);
      } else {
        arguments.insert(arguments.begin(), {"--dir", directory});
      }
      run = trip.Start(kCalc, arguments, environment);
      EXPECT_EQ(run.status, made ? 0 : 2) << directory << ": " << run.err;
      EXPECT_EQ(std::filesystem::exists(directory + "/Dx.dat"), made) << directory;
    }
  }
  EXPECT_EQ(trip.Contents(), std::vector<std::string>{}) << "nothing in the home or the current directory";
}

TEST(ProgramsWithoutTerminal, TarvolinCalcHomeFollowsTheDataDirectoryRule) {
  // Four directories, each with the home station at its own latitude; each way of the rule
  // picks its own.
  struct Case {
    std::string what;
    bool option;
    std::string environment;  // "<dir>" for the directory of TARVOLIN_DIR
    std::string fileInWork;   // the configuration's name in the current directory; empty: none
    int latitude;
  };
  const Case cases[] = {
      {"--dir over all", true, "<dir>", "Config.dat", 10},
      {"TARVOLIN_DIR over the current directory", false, "<dir>", "Config.dat", 20},
      {"empty TARVOLIN_DIR: the current directory in use, config.dat", false, "", "config.dat", 30},
      {"unset TARVOLIN_DIR: the current directory in use, CONFIG.DAT", false, "-", "CONFIG.DAT", 30},
      {"unset TARVOLIN_DIR, nothing here: the user's data directory", false, "-", "", 40},
  };
  for (const Case& c : cases) {
    UserMachine machine;
    std::filesystem::create_directories(machine.root.Path("option"));
    std::filesystem::create_directories(machine.root.Path("environment"));
    std::filesystem::create_directories(machine.UserData());
    machine.root.Write("option/Config.dat", ConfigAt(10));
    machine.root.Write("environment/Config.dat", ConfigAt(20));
    machine.root.Write("home/.local/share/tarvolin/Config.dat", ConfigAt(40));
    if (!c.fileInWork.empty()) machine.root.Write("work/" + c.fileInWork, ConfigAt(30));
    std::vector<std::string> arguments = {"bearing", "home", "FN20"};
    if (c.option) arguments.insert(arguments.begin(), {"--dir", machine.root.Path("option")});
    std::vector<std::string> environment;
    if (c.environment == "<dir>") environment.push_back("TARVOLIN_DIR=" + machine.root.Path("environment"));
    if (c.environment.empty()) environment.push_back("TARVOLIN_DIR=");
    const Outcome run = machine.Start(kCalc, arguments, environment);
    EXPECT_EQ(run.status, 0) << c.what << ": " << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "From: " + std::to_string(c.latitude) + ".00 N., 75.00 W.")
        << c.what;
  }
}

}  // namespace
