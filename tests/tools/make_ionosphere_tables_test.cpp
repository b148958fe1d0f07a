// The build-time converter of the ionospheric data: the maps' field model is read line by line
// in its order, and a damaged file ends the build without a table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_directory.h"

namespace {

// A copy of data/ionosphere with its ccir-field.txt replaced by `field`, converted; the
// converter's exit status.
int ConvertWithField(const TempDirectory& dir, const std::string& field) {
  const std::filesystem::path data = std::filesystem::path(TARVOLIN_SOURCE_DIR) / "data/ionosphere";
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    std::filesystem::copy_file(entry.path(), dir.Path(entry.path().filename().string()),
                               std::filesystem::copy_options::overwrite_existing);
  }
  dir.Write("ccir-field.txt", field);
  const std::string tool = std::string(TARVOLIN_BINARY_DIR) + "/src/propagation/make_ionosphere_tables";
  return std::system((tool + " " + dir.Path("") + " " + dir.Path("tables.cpp") + " 2>/dev/null").c_str());
}

TEST(MakeIonosphereTables, TakesTheFieldModelInItsOrderAndRefusesADamagedOne) {
  TempDirectory dir;
  std::ifstream in(std::string(TARVOLIN_SOURCE_DIR) + "/data/ionosphere/ccir-field.txt");
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(ConvertWithField(dir, good), 0);
  const std::string tables = dir.Read("tables.cpp");
  EXPECT_NE(tables.find("kCcirFieldGauss = {{\n0.304112, 0.021474, -0.057989, 0.024035,"), std::string::npos);

  // Two lines swapped, a line left out, a line that is not four numbers: no table at all.
  const std::string swapped = [&] {
    std::string text = good;
    const std::string a = "2 1 -0.051253  0.033124\n", b = "2 2 -0.013381 -0.001579\n";
    text.replace(text.find(a), a.size(), "@");
    text.replace(text.find(b), b.size(), a);
    text.replace(text.find('@'), 1, b);
    return text;
  }();
  const std::string missing = good.substr(0, good.find("6 6 "));
  const std::string garbled = good + "7 0 x\n";
  for (const std::string& damaged : {swapped, missing, garbled}) {
    std::filesystem::remove(dir.Path("tables.cpp"));
    EXPECT_NE(ConvertWithField(dir, damaged), 0);
    EXPECT_FALSE(dir.Exists("tables.cpp"));
    EXPECT_FALSE(dir.Exists("tables.cpp.part"));
  }
}

}  // namespace
