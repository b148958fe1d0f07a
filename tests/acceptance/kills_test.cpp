// kill -9 at random moments while the built program saves the database and while the quit
// makes its backups, many times over from a seeded random source: every time, the data file or
// its backup holds every record, complete and readable, and the program starts again after it.
// The program runs on a pseudo-terminal here, which lets the kill follow the key closely.
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <thread>

#include "acceptance/acceptance_fixture.h"
#include "support/pseudo_terminal.h"

namespace {
constexpr int kKills = 50;
constexpr const char* kUp = "\x1bOA";  // the cursor keys of an xterm in keypad mode
constexpr const char* kDown = "\x1bOB";

// TARVOLIN_FAULT_SEED gives another seed; the failure messages name the one used.
unsigned Seed() {
  const char* seed = std::getenv("TARVOLIN_FAULT_SEED");
  return seed != nullptr ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 14u;
}

using Clock = std::chrono::steady_clock;

class Kills : public ::testing::Test {
 protected:
  Kills() : environment(TestTerminal(terminfo.Path(""), false)), random(Seed()) {}

  std::unique_ptr<PseudoTerminal> Start() {
    return std::make_unique<PseudoTerminal>(data.Path(""), environment, RunTarvolinProgram);
  }

  // Waits for text sent after the first `from` bytes of the output.
  static bool WaitAfter(PseudoTerminal& program, std::size_t from, const std::string& text) {
    return program.ReadUntil([&](const std::string& output) { return output.find(text, from) != std::string::npos; });
  }

  // Kills the program after a delay drawn from 0 to `window`, and waits for its end.
  void KillWithin(PseudoTerminal& program, Clock::duration window) {
    std::uniform_int_distribution<long long> delay(
        0, std::chrono::duration_cast<std::chrono::microseconds>(window).count());
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    kill(program.Pid(), SIGKILL);
    program.Wait();
  }

  TempDirectory data;
  TempDirectory terminfo;
  std::map<std::string, std::string> environment;
  std::mt19937 random;
};

// Starts the program and walks to the question whether record 1 is to be deleted.
#define WALK_TO_DELETE_QUESTION(program)                                                       \
  do {                                                                                         \
    ASSERT_TRUE((program).ReadUntil("MAIN MENU")) << Visible((program).Output());              \
    std::size_t from = (program).Output().size();                                              \
    (program).Type(std::string(kUp) + "\r");                                                   \
    ASSERT_TRUE(WaitAfter((program), from, "FILE UTILITIES")) << Visible((program).Output());  \
    from = (program).Output().size();                                                          \
    (program).Type(std::string(kDown) + "\r");                                                 \
    ASSERT_TRUE(WaitAfter((program), from, "Pfx")) << Visible((program).Output());             \
    from = (program).Output().size();                                                          \
    (program).Type("\r");                                                                      \
    ASSERT_TRUE(WaitAfter((program), from, "(D)elete Record")) << Visible((program).Output()); \
    from = (program).Output().size();                                                          \
    (program).Type("D");                                                                       \
    ASSERT_TRUE(WaitAfter((program), from, "(Y)es or (N)o")) << Visible((program).Output());   \
  } while (false)
}  // namespace

TEST_F(Kills, DuringSavesNeverLoseARecord) {
  SCOPED_TRACE("seed " + std::to_string(Seed()) + " (TARVOLIN_FAULT_SEED)");
  data.Write("Config.dat", kPrinterConfig);
  data.Write("Dx.dat", StarterDatabase());
  data.Write("Dx.BAK", StarterDatabase());
  std::set<std::string> databases = {StarterDatabase()};  // every table the directory has held

  // One save without a kill: how long it takes from the key to the new file in place.
  Clock::duration save{};
  {
    const std::string before = data.Read("Dx.dat");
    auto program = Start();
    WALK_TO_DELETE_QUESTION(*program);
    const auto start = Clock::now();
    program->Type("Y");
    while (data.Read("Dx.dat") == before && Clock::now() - start < std::chrono::seconds(10))
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    save = Clock::now() - start;
    ASSERT_EQ(data.Read("Dx.dat"), WithoutRecord(before, 1));
    databases.insert(data.Read("Dx.dat"));
    program->Type("\x1b");
  }
  const Clock::duration window = save * 3 / 2 + std::chrono::milliseconds(1);

  int unchanged = 0, saved = 0, temporaryLeft = 0;
  for (int kill = 1; kill <= kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const std::string before = data.Read("Dx.dat");
    const std::string after = WithoutRecord(before, 1);
    auto program = Start();  // also shows that the last kill left nothing in its way
    WALK_TO_DELETE_QUESTION(*program);
    EXPECT_EQ(data.NamesEndingWith(".new"), std::set<std::string>{}) << "the start left a killed save's file";
    program->Type("Y");
    KillWithin(*program, window);

    const std::string file = data.Read("Dx.dat");
    const std::string backup = data.Read("Dx.BAK");
    ASSERT_TRUE(file == before || file == after)
        << "Dx.dat is neither the table before nor after the save (" << file.size() << " bytes)";
    ASSERT_TRUE(databases.count(backup) == 1 || backup == before)
        << "Dx.BAK is no whole table (" << backup.size() << " bytes)";
    if (file == after) {
      EXPECT_EQ(backup, before) << "the saved table's backup is not the table before it";
      ++saved;
    } else {
      ++unchanged;
    }
    temporaryLeft += data.NamesEndingWith(".new").empty() ? 0 : 1;
    databases.insert(file);
  }
  std::cout << "kill -9 during " << kKills << " saves (within "
            << std::chrono::duration<double, std::milli>(window).count() << " ms of the key): Dx.dat unchanged "
            << unchanged << ", saved " << saved << ", a temporary file left " << temporaryLeft << "; records lost 0\n";
  RecordProperty("unchanged", unchanged);
  RecordProperty("saved", saved);
}

TEST_F(Kills, DuringTheQuitsBackupsLeaveEachBackupWholeOrAbsent) {
  SCOPED_TRACE("seed " + std::to_string(Seed()) + " (TARVOLIN_FAULT_SEED)");
  const std::string starter = StarterDatabase();
  data.Write("Config.dat", kPrinterConfig);
  data.Write("Dx.dat", starter);
  data.SetModifiedTime("Dx.dat", 1'500'000'000);

  // One quit without a kill: how long it takes from the Y to the program's end.
  Clock::duration quit{};
  {
    auto program = Start();
    ASSERT_TRUE(program->ReadUntil("MAIN MENU")) << Visible(program->Output());
    const std::size_t from = program->Output().size();
    program->Type("\x1b");
    ASSERT_TRUE(WaitAfter(*program, from, "Confirm Quit")) << Visible(program->Output());
    const auto start = Clock::now();
    program->Type("y");
    ASSERT_EQ(program->Wait(), 0);
    quit = Clock::now() - start;
    ASSERT_EQ(data.Read("Dx.BAK"), starter);
  }
  const Clock::duration window = quit * 3 / 2 + std::chrono::milliseconds(1);

  int none = 0, databaseOnly = 0, both = 0;
  for (int kill = 1; kill <= kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    for (const char* backup : {"Dx.BAK", "Config.BAK"}) std::remove(data.Path(backup).c_str());
    auto program = Start();
    ASSERT_TRUE(program->ReadUntil("MAIN MENU")) << Visible(program->Output());
    const std::size_t from = program->Output().size();
    program->Type("\x1b");  // alone: the question comes once the Esc has stood alone for 50 ms
    ASSERT_TRUE(WaitAfter(*program, from, "Confirm Quit")) << Visible(program->Output());
    program->Type("y");
    KillWithin(*program, window);

    ASSERT_EQ(data.Read("Dx.dat"), starter);
    ASSERT_EQ(data.Read("Config.dat"), kPrinterConfig);
    const bool database = data.Exists("Dx.BAK");
    const bool config = data.Exists("Config.BAK");
    if (database) {
      ASSERT_EQ(data.Read("Dx.BAK"), starter) << "a partial Dx.BAK";
      EXPECT_EQ(data.ModifiedTime("Dx.BAK").tv_sec, 1'500'000'000);
    }
    if (config) {
      ASSERT_EQ(data.Read("Config.BAK"), kPrinterConfig) << "a partial Config.BAK";
    }
    ASSERT_FALSE(config && !database) << "the configuration's backup is made after the database's";
    if (!database) {
      ++none;
    } else if (!config) {
      ++databaseOnly;
    } else {
      ++both;
    }
  }
  std::cout << "kill -9 during " << kKills << " quits (within "
            << std::chrono::duration<double, std::milli>(window).count() << " ms of the Y): no backup yet " << none
            << ", Dx.BAK only " << databaseOnly << ", both " << both << "; partial backups 0\n";
  RecordProperty("none", none);
  RecordProperty("both", both);
}
