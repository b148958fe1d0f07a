// Which country file the programs read and what its version says.
#include "prefixdb/country_file_choice.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "prefixdb/search_country_file.h"
#include "support/temp_directory.h"

namespace {

TEST(CountryFileChoice, NamedThenTheDataDirectorysThenTheInstalledOne) {
  TempDirectory directory;
  EXPECT_EQ(ChooseCountryFile("mine.dat", directory.Path("")), "mine.dat");
  EXPECT_EQ(ChooseCountryFile("", directory.Path("")), kDefaultCtyPath);
  EXPECT_EQ(ChooseCountryFile("", ""), kDefaultCtyPath);
  std::filesystem::create_directory(directory.Path("cty.dat"));  // a directory is no file
  EXPECT_EQ(ChooseCountryFile("", directory.Path("")), kDefaultCtyPath);
  std::filesystem::remove(directory.Path("cty.dat"));
  directory.Write("Cty.Dat", "x");
  EXPECT_EQ(std::filesystem::path(ChooseCountryFile("", directory.Path(""))).filename(), "Cty.Dat");
}

TEST(CountryFileChoice, TheVersionEntry) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"    CF,CG,=VE2EM/M,=VER20230502,\n", "VER20230502"},
      {"=VER20230502;", "VER20230502"},
      {"VER20230502,", "no version entry"},          // a prefix, not the exact call
      {"=VER2023050,", "no version entry"},          // seven digits
      {"=VER202305021,", "no version entry"},        // nine
      {"=VER20231302,=VER20240101", "VER20240101"},  // no 13th month: the next one
      {"", "no version entry"},
  };
  for (const auto& c : cases) EXPECT_EQ(CountryFileVersionText(CountryFileVersion(c.text)), c.shown) << c.text;
}

TEST(CountryFileChoice, TheFullScreenProgramsFileIsFoundBeforeItLeavesItsDirectory) {
  TempDirectory directory;
  std::string message;
  ASSERT_TRUE(PrepareSearchCountryFile("", directory.Path(""), message));
  EXPECT_EQ(TheSearchCountryFile().path, kDefaultCtyPath);
  directory.Write("cty.dat", "Bouvet:  38:  67:  AF:  -54.42:  -3.38:  -1.0:  3Y/b:\n    =3Y0K;\n");
  ASSERT_TRUE(PrepareSearchCountryFile("", directory.Path(""), message));
  EXPECT_TRUE(std::filesystem::path(TheSearchCountryFile().path).is_absolute());
  EXPECT_TRUE(std::filesystem::equivalent(TheSearchCountryFile().path, directory.Path("cty.dat")));
  EXPECT_FALSE(TheSearchCountryFile().read);  // read when a call sign is first typed
  // A named file is read at once.
  ASSERT_TRUE(PrepareSearchCountryFile(directory.Path("cty.dat"), "", message)) << message;
  EXPECT_TRUE(TheSearchCountryFile().read);
  EXPECT_EQ(TheSearchCountryFile().table.entities.size(), 1u);
  directory.Write("empty.dat", "");
  EXPECT_FALSE(PrepareSearchCountryFile(directory.Path("empty.dat"), "", message));
  EXPECT_EQ(message, "--cty: expected a country file, found no entries in " + directory.Path("empty.dat"));
  PrepareSearchCountryFile("", "", message);  // as the other tests expect it
}

}  // namespace
