// tarvolin-calc's writers of the data directory as processes: several at once lose nothing,
// and none writes beside a running tarvolin.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/directory_lock.h"
#include "support/pseudo_terminal.h"
#include "support/station_files.h"
#include "support/temp_directory.h"

namespace {

const std::string kCalc = std::string(TARVOLIN_BINARY_DIR) + "/tarvolin-calc";

// The flux, A and K index of 14 June.
const std::string kAlert =
    ":Product: Geophysical Alert Message wwv.txt\n"
    ":Issued: 2023 Jun 14 2105 UTC\n"
    "Solar-terrestrial indices for 14 June follow.\n"
    "Solar flux 163 and estimated planetary A-index 12.\n"
    "The estimated planetary K-index at 2100 UTC on 14 June was 2.67.\n";

// The flux alone, of 15 June: later than the alert's, so it is the one kept in either order.
const std::string kDailyData =
    ":Product: Daily Solar Data            DSD.txt\n"
    ":Issued: 0225 UT 16 Jun 2023\n"
    "#  Date     10.7cm Number  Hemis. Regions Field  Flux   C  M  X  S  1  2  3\n"
    "2023 06 15  170    131     1100      1     -999   C1.2   5  1  0  6  0  0  0\n";

const std::string kBoth =
    "\"flux\",\"170\",\"2023-06-15\"\r\n\"a\",\"12\",\"2023-06-14\"\r\n\"k\",\"2.67\",\"2023-06-14\"\r\n";

// Starts tarvolin-calc with the arguments, stdin from /dev/null, stdout thrown away and stderr
// into errFile; its pid.
pid_t Start(const std::vector<std::string>& arguments, const std::string& errFile) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open("/dev/null", O_RDWR);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(in, 1);
    dup2(err, 2);
    std::vector<std::string> words = {kCalc};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(kCalc.c_str(), argv.data());
    _exit(127);
  }
  return pid;
}

int Wait(pid_t pid) {
  int raw = 0;
  waitpid(pid, &raw, 0);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Once, 200 times over, the alert and the daily data read at the same moment kept only one of
// the two (the A and K index lost, both with status 0); four writers at once failed "Could not
// save Solar.dat: No such file or directory".
TEST(CalcWriters, TwoSolarRunsAtOnceLoseNothing) {
  TempDirectory root;
  root.Write("wwv.txt", kAlert);
  root.Write("DSD.txt", kDailyData);
  constexpr int kPairs = 200;
  constexpr int kPairsAtOnce = 8;
  int lost = 0;
  for (int first = 0; first < kPairs; first += kPairsAtOnce) {
    std::vector<pid_t> runs;
    for (int pair = first; pair < first + kPairsAtOnce; ++pair) {
      const std::string directory = root.Path("pair" + std::to_string(pair));
      mkdir(directory.c_str(), 0700);
      for (const std::string bulletin : {"wwv.txt", "DSD.txt"}) {
        runs.push_back(Start({"--dir", directory, "solar", root.Path(bulletin)}, directory + "/err-" + bulletin));
      }
    }
    for (std::size_t run = 0; run < runs.size(); ++run) {
      const int pair = first + static_cast<int>(run / 2);
      const std::string directory = "pair" + std::to_string(pair);
      const std::string bulletin = run % 2 == 0 ? "wwv.txt" : "DSD.txt";
      EXPECT_EQ(Wait(runs[run]), 0) << directory << " " << bulletin << ": "
                                    << root.Read(directory + "/err-" + bulletin);
    }
    for (int pair = first; pair < first + kPairsAtOnce; ++pair) {
      if (root.Read("pair" + std::to_string(pair) + "/Solar.dat") != kBoth) ++lost;
    }
  }
  EXPECT_EQ(lost, 0) << "pairs of " << kPairs << " that lost a value";

  // Four writers in one directory, each reading both bulletins in turn.
  const std::string shared = root.Path("shared");
  mkdir(shared.c_str(), 0700);
  std::vector<pid_t> writers;
  for (int writer = 0; writer < 4; ++writer) {
    const pid_t pid = fork();
    if (pid == 0) {
      int failures = 0;
      for (int run = 0; run < 20; ++run) {
        const std::string bulletin = root.Path(run % 2 == 0 ? "wwv.txt" : "DSD.txt");
        const std::string err = shared + "/err" + std::to_string(writer);
        if (Wait(Start({"--dir", shared, "solar", bulletin}, err)) != 0) ++failures;
      }
      _exit(failures);
    }
    writers.push_back(pid);
  }
  for (const pid_t writer : writers) EXPECT_EQ(Wait(writer), 0) << "failed runs of a writer";
  EXPECT_EQ(root.Read("shared/Solar.dat"), kBoth);
  EXPECT_TRUE(root.NamesEndingWith(".new").empty());
}

// import-cty --force once replaced Dx.dat under a running tarvolin (whose next save was then
// refused); solar wrote Solar.dat beside it. Both are refused now, with the lock named, and
// change nothing.
TEST(CalcWriters, WritersAreRefusedBesideARunningProgram) {
  TempDirectory data;
  data.Write("Dx.dat", "the operator's table");
  DirectoryLock program;  // as a running tarvolin holds it
  std::string message;
  ASSERT_TRUE(program.Take(data.Path(""), message)) << message;
  data.Write("wwv.txt", kAlert);
  TempDirectory elsewhere;  // a database the directory reaches through a link
  elsewhere.Write("Dx.dat", "kept elsewhere");
  std::filesystem::create_symlink(elsewhere.Path("Dx.dat"), data.Path("linked.dat"));
  const std::string countryFile = std::string(TARVOLIN_SOURCE_DIR) + "/tests/support/small_cty.dat";
  const std::vector<std::vector<std::string>> writers = {
      {"import-cty", "--force", countryFile, data.Path("Dx.dat")},
      {"import-cty", "--force", countryFile, data.Path("dx.dat")},
      {"import-cty", "--force", countryFile, data.Path("linked.dat")},
      {"--dir", data.Path(""), "solar", data.Path("wwv.txt")},
  };
  TempDirectory streams;
  const std::string directory = std::filesystem::path(data.Path("")).parent_path().string();
  for (const std::vector<std::string>& writer : writers) {
    SCOPED_TRACE(writer[0] + " " + writer.back());
    EXPECT_EQ(Wait(Start(writer, streams.Path("err"))), 1);
    const std::string named = writer[0] == "--dir" ? data.Path("") : directory;
    const std::string err = streams.Read("err");  // after import-cty's notes on the country file
    EXPECT_EQ(err.substr(err.rfind('\n', err.size() - 2) + 1),
              "tarvolin-calc: another Tarvolin is using the data files in " + named + " (" +
                  std::filesystem::canonical(directory).string() + " is locked)\n");
  }
  EXPECT_EQ(data.Names(), (std::set<std::string>{"Dx.dat", "linked.dat", "wwv.txt", kLockFileName}));
  EXPECT_EQ(data.Read("Dx.dat"), "the operator's table");
  EXPECT_EQ(elsewhere.Names(), std::set<std::string>{"Dx.dat"});
  EXPECT_EQ(elsewhere.Read("Dx.dat"), "kept elsewhere");

  // Without the program, the same import goes through.
  program.Release();
  EXPECT_EQ(Wait(Start(writers[0], streams.Path("err"))), 0) << streams.Read("err");
  EXPECT_EQ(data.Read("Dx.BAK"), "the operator's table");
}

// The same beside the built tarvolin itself, at its main menu on a pseudo-terminal; once it has
// quit, the import goes through.
TEST(CalcWriters, ImportCtyBesideTheRunningProgramIsRefused) {
  TempDirectory data;
  data.Write("Config.dat", kPrinterConfig);
  data.Write("Dx.dat", std::string(3 * 134, 'r'));
  const std::string program = std::string(TARVOLIN_BINARY_DIR) + "/tarvolin";
  PseudoTerminal terminal(data.Path(""), {{"TERM", "xterm-256color"}, {"LANG", "C.UTF-8"}, {"TARVOLIN_DIR", ""}}, [&] {
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    return 127;
  });
  ASSERT_TRUE(terminal.ReadUntil("MAIN MENU")) << terminal.Output();
  const std::string countryFile = std::string(TARVOLIN_SOURCE_DIR) + "/tests/support/small_cty.dat";
  const std::vector<std::string> import = {"import-cty", "--force", countryFile, data.Path("Dx.dat")};
  TempDirectory streams;
  EXPECT_EQ(Wait(Start(import, streams.Path("err"))), 1);
  EXPECT_NE(streams.Read("err").find("tarvolin-calc: another Tarvolin is using the data files in "), std::string::npos)
      << streams.Read("err");
  EXPECT_EQ(data.Read("Dx.dat"), std::string(3 * 134, 'r'));

  kill(terminal.Pid(), SIGTERM);  // the program makes its missing backups and ends
  EXPECT_EQ(terminal.Wait(), 128 + SIGTERM);
  EXPECT_EQ(Wait(Start(import, streams.Path("err"))), 0) << streams.Read("err");
  EXPECT_NE(data.Read("Dx.dat"), std::string(3 * 134, 'r'));
}

}  // namespace
