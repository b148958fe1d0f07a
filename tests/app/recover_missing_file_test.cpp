#include "app/recover_missing_file.h"

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "app/startup.h"
#include "support/dialog_fixture.h"
#include "prefixdb/load_prefix_table.h"
#include "prefixdb/prefix_file.h"

namespace {
// A scripted platform that changes the files when the key of a given read is taken, as an
// operator who puts a backup in place before answering the quit question.
class FileChangingPlatform : public ScriptedPlatform {
 public:
  std::size_t atRead = 0;
  std::function<void()> change;
  std::string WaitForKey(const Screen& screen) override {
    if (reads_++ == atRead && change) change();
    return ScriptedPlatform::WaitForKey(screen);
  }

 private:
  std::size_t reads_ = 0;
};

// Keeps the screen shown at every timed wait: what the operator reads while a backup is tried.
class WaitRecordingPlatform : public FileChangingPlatform {
 public:
  std::vector<Screen> waitScreens;
  void Sleep(double seconds) override {
    waitScreens.push_back(LastShown());
    ScriptedPlatform::Sleep(seconds);
  }
};

std::string Row(const Screen& screen, int row) { return RowText(screen, row); }
bool Has(const std::string& row, const std::string& text) { return row.find(text) != std::string::npos; }
}  // namespace

TEST(RecoverMissingFile, RestoresFromABackupOfAnyCaseWithItsDate) {
  const struct {
    const char* name;
    const char* backup;
    bool titleShown;
    int row;
  } cases[] = {{"Config.dat", "config.bak", false, 10}, {"Dx.dat", "Dx.BAK", true, 16}, {"Dx.dat", "DX.Bak", true, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.backup);
    DialogFixture f;
    f.dir.Write(c.backup, "saved contents");
    f.dir.SetModifiedTime(c.backup, 1234567890);
    RecoverMissingFile(c.name, c.titleShown);

    const Screen& shown = f.session.platform.LastShown();  // the screen during the wait
    EXPECT_TRUE(Has(Row(shown, c.row), std::string(" File ") + c.name + " Not Found "));
    EXPECT_TRUE(Has(Row(shown, c.row + 1), " Trying Backup... "));
    EXPECT_NEAR(f.session.platform.SleptSeconds(), 3.0, 0.05);
    EXPECT_EQ(f.session.platform.BeepCount(), 1);
    EXPECT_EQ(f.dir.Read(c.name), "saved contents");
    EXPECT_TRUE(SameTime(f.dir.ModifiedTime(c.name), f.dir.ModifiedTime(c.backup)));
    EXPECT_EQ(f.dir.Names().size(), 2u);
  }
}

// Both database files missing: the operator declines to quit, puts a backup in place, and the
// recovery tries again and finds it.
TEST(RecoverMissingFile, DatabaseWithoutBackupAsksToQuitAndTriesAgain) {
  DialogFixture f;
  WaitRecordingPlatform platform;
  platform.AddKey("N");
  platform.change = [&] { f.dir.Write("Dx.BAK", "restored"); };
  SetPlatform(&platform);
  RecoverMissingFile("Dx.dat", true);

  const Screen& atQuestion = platform.KeyScreens().at(0);
  EXPECT_TRUE(Has(Row(atQuestion, 16), " File Dx.BAK Not Found "));
  EXPECT_TRUE(Has(Row(atQuestion, 24), " Confirm Quit...(Y)es or (N)o "));
  EXPECT_EQ(f.dir.Read("Dx.dat"), "restored");
  ASSERT_EQ(platform.waitScreens.size(), 2u);  // two tries
  EXPECT_NEAR(platform.SleptSeconds(), 6.0, 0.1);
  // The second try does not go on under the question answered with N.
  EXPECT_EQ(platform.waitScreens[1].cells[23], platform.waitScreens[0].cells[23]);
}

TEST(RecoverMissingFile, DatabaseWithoutBackupEndsOnYes) {
  DialogFixture f;
  f.session.platform.AddKey("Y");
  EXPECT_THROW(RecoverMissingFile("Dx.dat", true), ProgramEnd);
  EXPECT_FALSE(f.dir.Exists("Dx.dat"));
}

// A backup that cannot be copied is reported and the recovery never returns as if it had worked.
TEST(RecoverMissingFile, ABackupThatCannotBeCopiedIsReported) {
  DialogFixture f;
  f.dir.Write("Dx.BAK", "good copy");
  std::filesystem::create_directory("Dx.dat.new");  // where the copy would be made
  FileChangingPlatform platform;
  platform.AddKey("N");
  platform.change = [&] { std::filesystem::remove("Dx.dat.new"); };
  SetPlatform(&platform);
  RecoverMissingFile("Dx.dat", true);
  EXPECT_TRUE(Has(Row(platform.KeyScreens().at(0), 16), " Could not restore Dx.dat "));
  EXPECT_TRUE(Has(Row(platform.KeyScreens().at(0), 17), "Is a directory"));
  EXPECT_FALSE(Has(Row(platform.KeyScreens().at(0), 16), " Not Found "));
  EXPECT_EQ(f.dir.Read("Dx.dat"), "good copy");
}

TEST(RecoverMissingFile, ConfigurationWithoutBackupLeadsToTheSetupDialog) {
  DialogFixture f;
  f.session.platform.AddKeys({"X", kEscapeKey, "N", "c"});
  f.session.platform.AddKeys({"1", kEnterKey, "2", kEnterKey, "N", "N", "4", kEnterKey});
  RecoverMissingFile("Config.dat", false);

  const Screen& explained = f.session.platform.KeyScreens().at(0);
  EXPECT_TRUE(Has(Row(explained, 10), " You must first create a Config. file "));
  EXPECT_TRUE(Has(Row(explained, 12), "You will need to know the latitude"));
  EXPECT_TRUE(Has(Row(explained, 13), "and longitude of your station"));
  EXPECT_TRUE(Has(Row(explained, 14), "as well as the formfeed code for"));
  EXPECT_TRUE(Has(Row(explained, 15), "your printer if you have one."));
  EXPECT_TRUE(Has(Row(explained, 24), "(C)ontinue  < ESC > to Exit "));
  EXPECT_TRUE(Has(Row(f.session.platform.KeyScreens().at(2), 24), " Confirm Quit...(Y)es or (N)o "));
  // N: the keys of the explanation are on the status line again.
  EXPECT_TRUE(Has(Row(f.session.platform.KeyScreens().at(3), 24), "(C)ontinue  < ESC > to Exit "));
  EXPECT_EQ(f.session.platform.BeepCount(), 2);  // the missing file, then X
  EXPECT_EQ(f.dir.Read("Config.dat"), "\"1.00 N.\",\"2.00 W.\",\"N\",\"\",\"4\"\r\n");
  EXPECT_EQ(f.dir.Read("Config.BAK"), f.dir.Read("Config.dat"));
}

// Esc at a question of the set-up dialog during the first start: the recovery starts again on a
// screen as clean as the first time, with nothing of the question's window around its own.
TEST(RecoverMissingFile, StartsAgainOnACleanScreenAfterEscAtASetupQuestion) {
  const struct {
    const char* question;
    std::vector<std::string> answers;
  } cases[] = {{"printer", {}}, {"summer time", {"N"}}, {"grid squares", {"N", "N"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    DialogFixture f;
    WaitRecordingPlatform platform;
    platform.AddKeys({"C", "1", kEnterKey, "2", kEnterKey});
    platform.AddKeys(c.answers);
    platform.AddKey(kEscapeKey);
    SetPlatform(&platform);
    EXPECT_THROW(StartProgram(), ProgramEnd);  // the keys run out at the second explanation
    ASSERT_EQ(platform.waitScreens.size(), 2u);
    EXPECT_EQ(platform.waitScreens[1].cells, platform.waitScreens[0].cells);
    EXPECT_EQ(platform.KeyScreens().back().cells, platform.KeyScreens().front().cells);
    EXPECT_FALSE(f.dir.Exists("Config.dat"));
  }
}

TEST(LoadPrefixTable, RunsTheRecoveryForAMissingDatabase) {
  DialogFixture f;
  PrefixTable& table = ThePrefixTable();
  const PrefixTable saved = table;
  std::string bytes;
  PrefixTable two;
  two.recordCount = 2;
  two.records(1).prefix = "K";
  two.records(2).prefix = "VE";
  EncodePrefixFile(two, bytes);
  f.dir.Write("Dx.BAK", bytes);

  SetMissingFileRecovery(RecoverMissingFile);
  LoadPrefixTable();
  SetMissingFileRecovery(nullptr);
  EXPECT_EQ(table.recordCount, 2);
  EXPECT_EQ(table.records(2).prefix, "VE  ");
  EXPECT_EQ(f.dir.Read("Dx.dat"), bytes);
  table = saved;
}
