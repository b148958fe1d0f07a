#include "files/file_names.h"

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
