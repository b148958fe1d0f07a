#include "files/file_names.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/temp_directory.h"

TEST(BackupName, EndsAfterTheFirstPoint) {
  EXPECT_EQ(BackupName("Dx.dat", "BAK"), "Dx.BAK");
  EXPECT_EQ(BackupName("Config.dat", "Bak"), "Config.Bak");
  EXPECT_EQ(BackupName("a.b.c", "BAK"), "a.BAK");
  EXPECT_EQ(BackupName("Printer", "BAK"), "Printer.BAK");
}

TEST(ResolveFileName, FindsAnExistingFileWithoutRegardToCase) {
  TempDirectory dir;
  EXPECT_EQ(ResolveFileName("Dx.BAK", dir.Path("")), "Dx.BAK");  // nothing there: the name as given
  dir.Write("dx.bak", "backup");
  EXPECT_EQ(ResolveFileName("Dx.BAK", dir.Path("")), "dx.bak");
  EXPECT_EQ(BackupFileName("Dx.dat", dir.Path("")), "dx.bak");
  dir.Write("Dx.BAK", "other");
  EXPECT_EQ(ResolveFileName("Dx.BAK", dir.Path("")), "Dx.BAK");  // an exact match wins
  EXPECT_EQ(ResolveFileName("Dx.BA", dir.Path("")), "Dx.BA");    // a shorter name is no match
}

// A linked data file is saved where the link leads, with the backup beside that file, in the
// spelling of a backup already there.
TEST(SaveTargetOf, FollowsLinksToTheFileAndPutsTheBackupBesideIt) {
  TempDirectory dir;
  dir.WorkInside();
  std::filesystem::create_directories("data/deeper");
  dir.Write("data/deeper/real.dat", "table");
  dir.Write("data/deeper/REAL.bak", "older");
  std::filesystem::create_symlink("deeper/real.dat", "data/hop.dat");  // relative to the link's own directory
  std::filesystem::create_symlink("data/hop.dat", "Dx.dat");
  std::filesystem::create_symlink(dir.Path("data/deeper/real.dat"), "absolute.dat");

  const SaveTarget chained = SaveTargetOf("Dx.dat");
  EXPECT_EQ(chained.file, "data/deeper/real.dat");
  EXPECT_EQ(chained.backup, "data/deeper/REAL.bak");
  const SaveTarget absolute = SaveTargetOf("absolute.dat");
  EXPECT_EQ(absolute.file, dir.Path("data/deeper/real.dat"));
  EXPECT_EQ(absolute.backup, dir.Path("data/deeper/REAL.bak"));

  const SaveTarget plain = SaveTargetOf("Config.dat");  // no file, no link: the names as they are
  EXPECT_EQ(plain.file, "Config.dat");
  EXPECT_EQ(plain.backup, "Config.BAK");
  std::filesystem::create_symlink("loop.dat", "loop.dat");
  EXPECT_EQ(SaveTargetOf("loop.dat").file, "loop.dat");  // a link to itself ends the walk
}
