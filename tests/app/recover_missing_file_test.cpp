#include "app/recover_missing_file.h"

#include <unistd.h>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "app/startup.h"
#include "files/safe_save.h"
#include "prefixdb/prefix_file.h"
#include "screens/prefixdb/load_prefix_table.h"
#include "support/dialog_fixture.h"

namespace {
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
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}
bool Has(const std::string& row, const std::string& text) { return row.find(text) != std::string::npos; }
}  // namespace

TEST(RecoverMissingFile, RestoresFromABackupOfAnyCaseWithItsDate) {
  const std::string twoRecords(2 * kPrefixRecordBytes, 'r');
  const struct {
    const char* name;
    const char* backup;
    bool titleShown;
    int row;
    std::string contents;
  } cases[] = {{"Config.dat", "config.bak", false, 10, "saved contents"},
               {"Dx.dat", "Dx.BAK", true, 16, twoRecords},
               {"Dx.dat", "DX.Bak", true, 16, twoRecords}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.backup);
    DialogFixture f;
    ScriptedPlatform platform;
    SetPlatform(&platform);
    f.dir.Write(c.backup, c.contents);
    f.dir.SetModifiedTime(c.backup, 1234567890);
    RecoverMissingFile(c.name, c.titleShown);

    const Screen& shown = platform.ShownBetweenKeys().at(0);  // the screen during the wait
    EXPECT_TRUE(Has(Row(shown, c.row), std::string(" File ") + c.name + " Not Found "));
    EXPECT_TRUE(Has(Row(shown, c.row + 1), " Trying Backup... "));
    EXPECT_EQ(platform.BeepCount(), 1);
    EXPECT_EQ(f.dir.Read(c.name), c.contents);
    EXPECT_TRUE(SameTime(f.dir.ModifiedTime(c.name), f.dir.ModifiedTime(c.backup)));
    EXPECT_EQ(f.dir.Names().size(), 2u);
    // The database also says what it restored, for three more seconds.
    EXPECT_EQ(platform.ShownBetweenKeys().size(), c.titleShown ? 2u : 1u);
    EXPECT_NEAR(platform.SleptSeconds(), c.titleShown ? 6.0 : 3.0, 0.1);
  }
}

// A backup of 400 records is restored whole; one of 30 and a half records gives its 30 whole
// records, says that the rest was dropped, and keeps the backup as it was.
TEST(RecoverMissingFile, TellsHowManyRecordsItRestored) {
  const struct {
    int records;
    int extraBytes;
    const char* firstLine;
    const char* secondLine;
    int beeps;
  } cases[] = {{400, 0, " 400 Records Restored from Dx.BAK ", "", 1},
               {30, 67, " 30 Records Restored from Dx.BAK ", " Part Record of 67 Bytes Dropped ", 2},
               {1, 0, " 1 Record Restored from Dx.BAK ", "", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.records);
    DialogFixture f;
    ScriptedPlatform platform;
    SetPlatform(&platform);
    std::string backup;
    for (int i = 0; i < c.records; ++i) backup += std::string(kPrefixRecordBytes, static_cast<char>('a' + i % 26));
    backup += std::string(static_cast<std::size_t>(c.extraBytes), 'z');
    f.dir.Write("Dx.BAK", backup);
    f.dir.SetModifiedTime("Dx.BAK", 1234567890);
    RecoverMissingFile("Dx.dat", true);

    ASSERT_EQ(platform.ShownBetweenKeys().size(), 2u);
    const Screen& told = platform.ShownBetweenKeys().at(1);
    EXPECT_EQ(Trimmed(Row(told, 16).substr(19, 41)), Trimmed(c.firstLine));
    EXPECT_EQ(Trimmed(Row(told, 17).substr(19, 41)), Trimmed(c.secondLine));
    EXPECT_EQ(platform.BeepCount(), c.beeps);
    EXPECT_EQ(f.dir.Read("Dx.dat"), backup.substr(0, static_cast<std::size_t>(c.records) * kPrefixRecordBytes));
    EXPECT_EQ(f.dir.Read("Dx.BAK"), backup);
    EXPECT_EQ(f.dir.ModifiedTime("Dx.dat").tv_sec, 1234567890);
  }
}

// A "Dx.dat" link whose file has gone is restored through, from the backup the saves keep
// beside that file.
TEST(RecoverMissingFile, RestoresTheFileALinkLeadsTo) {
  DialogFixture f;
  std::filesystem::create_directory("data");
  const std::string backup(2 * kPrefixRecordBytes, 'b');
  f.dir.Write("data/prefixes.BAK", backup);
  std::filesystem::create_symlink("data/prefixes.dat", "Dx.dat");
  RecoverMissingFile("Dx.dat", true);
  EXPECT_TRUE(std::filesystem::is_symlink("Dx.dat"));
  EXPECT_EQ(f.dir.Read("data/prefixes.dat"), backup);
  EXPECT_TRUE(Has(Row(f.session.platform.LastShown(), 16), " 2 Records Restored from prefixes.BAK "));
}

// Both database files missing: the operator declines to quit, puts a backup in place, and the
// recovery tries again and finds it.
TEST(RecoverMissingFile, DatabaseWithoutBackupAsksToQuitAndTriesAgain) {
  DialogFixture f;
  WaitRecordingPlatform platform;
  platform.AddKey("N");
  const std::string restored(kPrefixRecordBytes, 'r');
  platform.change = [&] { f.dir.Write("Dx.BAK", restored); };
  SetPlatform(&platform);
  RecoverMissingFile("Dx.dat", true);

  const Screen& atQuestion = platform.KeyScreens().at(0);
  EXPECT_TRUE(Has(Row(atQuestion, 16), " File Dx.BAK Not Found "));
  EXPECT_TRUE(Has(Row(atQuestion, 24), " Confirm Quit...(Y)es or (N)o "));
  EXPECT_EQ(f.dir.Read("Dx.dat"), restored);
  ASSERT_EQ(platform.waitScreens.size(), 3u);  // two tries and the restored count
  EXPECT_NEAR(platform.SleptSeconds(), 9.0, 0.1);
  // The second try does not go on under the question answered with N.
  EXPECT_EQ(platform.waitScreens[1].cells[23], platform.waitScreens[0].cells[23]);
}

TEST(RecoverMissingFile, DatabaseWithoutBackupEndsOnYes) {
  DialogFixture f;
  f.session.platform.AddKey("Y");
  EXPECT_THROW(RecoverMissingFile("Dx.dat", true), ProgramEnd);
  EXPECT_FALSE(f.dir.Exists("Dx.dat"));
}

// A backup that cannot be copied is reported and the recovery never returns as if it had worked:
// here one far larger than the program reads, which would cost its size on the disk again.
TEST(RecoverMissingFile, ABackupThatCannotBeCopiedIsReported) {
  DialogFixture f;
  const std::string goodCopy(kPrefixRecordBytes, 'g');
  f.dir.Write("Dx.BAK", goodCopy);
  ASSERT_EQ(truncate("Dx.BAK", static_cast<off_t>(kLargestCopyBytes + kPrefixRecordBytes)), 0);
  FileChangingPlatform platform;
  platform.AddKey("N");
  platform.change = [&] { ASSERT_EQ(truncate("Dx.BAK", kPrefixRecordBytes), 0); };
  SetPlatform(&platform);
  RecoverMissingFile("Dx.dat", true);
  EXPECT_TRUE(Has(Row(platform.KeyScreens().at(0), 16), " Could not restore Dx.dat "));
  EXPECT_TRUE(Has(Row(platform.KeyScreens().at(0), 17), "Dx.BAK is larger than 64 MiB"));
  EXPECT_FALSE(Has(Row(platform.KeyScreens().at(0), 16), " Not Found "));
  EXPECT_EQ(f.dir.Read("Dx.dat"), goodCopy);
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

TEST(RecoverMissingPrefixFile, RestoresAMissingDatabaseBeforeTheLoad) {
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

  RecoverMissingPrefixFile();
  LoadPrefixTable();
  EXPECT_EQ(table.recordCount, 2);
  EXPECT_EQ(table.records(2).prefix, "VE  ");
  EXPECT_EQ(f.dir.Read("Dx.dat"), bytes);
  table = saved;
}
