#include "numtext/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct TextCase {
  double value;
  std::string text;
};

TEST(NumberText, PlainDecimalForm) {
  // clang-format off
  const std::vector<TextCase> cases = {
      {0, "0"},           {-0.0, "0"},           {45, "45"},          {-3, "-3"},
      {.5, ".5"},         {-.5, "-.5"},          {45.5, "45.5"},      {-33.9, "-33.9"},
      {122.6789, "122.6789"}, {1.0 / 3, ".3333333"}, {2.0 / 3, ".6666667"},
      {45.499996, "45.5"},  // round-trip noise disappears at 7 digits
      {static_cast<double>(0.1f), ".1"},  // a stored float shows its short form
      {9999999, "9999999"}, {-9999999.4, "-9999999"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberText, SevenDigitTiesGoToEven) {
  // clang-format off
  const std::vector<TextCase> cases = {
      {1234567.5, "1234568"}, {1234568.5, "1234568"}, {-1234566.5, "-1234566"},
      {123456.25, "123456.2"}, {123456.75, "123456.8"},
      {9999998.5, "9999998"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberText, ExponentFormFromTenMillionAfterRounding) {
  // clang-format off
  const std::vector<TextCase> cases = {
      {9999999.5, "1E+07"},  // the tie rounds up to 10 000 000
      {10000000, "1E+07"},  {12345678, "1.234568E+07"}, {-12345678, "-1.234568E+07"},
      {12000000, "1.2E+07"}, {1e20, "1E+20"}, {1.5e100, "1.5E+100"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberText, SmallMagnitudesPlainDownToOneTenMillionth) {
  // clang-format off
  const std::vector<TextCase> cases = {
      {.01, ".01"},
      {.001234567, ".001234567"},
      {.000001, ".000001"},
      {1e-7, ".0000001"},
      {1.234567e-7, ".0000001234567"},
      {9.9999999e-8, ".0000001"},  // rounds up into the plain range
      {9.999999e-8, "9.999999E-08"},
      {-5e-9, "-5E-09"},
      {1e-300, "1E-300"},
      {std::numeric_limits<double>::denorm_min(), "4.940656E-324"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberText, NotANumberAndInfinities) {
  EXPECT_EQ(NumberText(kNaN), "NaN");
  EXPECT_EQ(NumberText(kInf), "Inf");
  EXPECT_EQ(NumberText(-kInf), "-Inf");
}

TEST(ShownNumber, BlankBeforeNonNegativeAndAfterEvery) {
  EXPECT_EQ(ShownNumber(45), " 45 ");
  EXPECT_EQ(ShownNumber(-3), "-3 ");
  EXPECT_EQ(ShownNumber(0), " 0 ");
  EXPECT_EQ(ShownNumber(-0.0), " 0 ");
  EXPECT_EQ(ShownNumber(.5), " .5 ");
  EXPECT_EQ(ShownNumber(-1e8), "-1E+08 ");
}

struct PatternCase {
  std::string pattern;
  double value;
  std::string text;
};

TEST(PatternNumber, RightAlignedRoundedHalvesToEven) {
  // clang-format off
  const std::vector<PatternCase> cases = {
      {"###", 45, " 45"},        {"###", 360, "360"},       {"###", 359.6, "360"},
      {"###", 2.5, "  2"},       {"###", 3.5, "  4"},       {"###", -5, " -5"},
      {"###", -99, "-99"},       {"###", -.4, "  0"},       {"###", 0, "  0"},
      {"#####,", 3534, " 3,534"}, {"#####,", 21339, "21,339"}, {"#####,", 6, "     6"},
      {"#####,", 999, "   999"}, {"#####,", 1000, " 1,000"}, {"#####,", 24867.5, "24,868"},
      {"#####,", -1234, "-1,234"},
      {"###.#", 12.34, " 12.3"}, {"###.#", .25, "  0.2"},   {"###.#", .75, "  0.8"},
      {"###.#", .35, "  0.3"},   // the double lies just below .35
      {"###.#", 999.94, "999.9"}, {"###.#", -12.3, "-12.3"}, {"###.#", -.04, "  0.0"},
      {"###.#", 7, "  7.0"},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(PatternNumber(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
  }
}

TEST(PatternNumber, TooWideIsPercentAndNumberTextOfRoundedValue) {
  // clang-format off
  const std::vector<PatternCase> cases = {
      {"###", 999.5, "%1000"},   {"###", 1234, "%1234"},       {"###", -100, "%-100"},
      {"#####,", 123456, "%123456"}, {"#####,", -12345, "%-12345"},
      {"#####,", 1e9, "%1E+09"},
      {"###.#", 999.96, "%1000"}, {"###.#", 1234.56, "%1234.6"}, {"###.#", -100, "%-100"},
      {"###.#", 1e300, "%1E+300"},
      {"###", kNaN, "%NaN"},     {"###.#", kInf, "%Inf"},       {"#####,", -kInf, "%-Inf"},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(PatternNumber(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
  }
}

TEST(PatternText, PlacesTextUnchanged) {
  EXPECT_EQ(PatternText(" 12.50 N. "), " 12.50 N. ");
  EXPECT_EQ(PatternText(""), "");
}

TEST(Rounding, HalfEvenFloorAndCut) {
  struct Case {
    double value, halfEven, floor, cut;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {.5, 0, 0, 0},     {1.5, 2, 1, 1},      {2.5, 2, 2, 2},    {2.4999999, 2, 2, 2},
      {2.5000001, 3, 2, 2}, {-.5, 0, -1, 0},  {-1.5, -2, -2, -1}, {-2.5, -2, -3, -2},
      {-2.7, -3, -3, -2}, {4503599627370497.0, 4503599627370497.0, 4503599627370497.0,
                           4503599627370497.0},  // odd whole double stays as it is
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.halfEven) << c.value;
    EXPECT_EQ(FloorValue(c.value), c.floor) << c.value;
    EXPECT_EQ(CutValue(c.value), c.cut) << c.value;
  }
  EXPECT_TRUE(std::isnan(RoundHalfEven(kNaN)));
  EXPECT_EQ(RoundHalfEven(-kInf), -kInf);
}

TEST(Rounding, ToInt16HalvesToEvenAndClamps) {
  EXPECT_EQ(RoundToInt16(12.5), 12);
  EXPECT_EQ(RoundToInt16(13.5), 14);
  EXPECT_EQ(RoundToInt16(-2.5), -2);
  EXPECT_EQ(RoundToInt16(32767.4), 32767);
  EXPECT_EQ(RoundToInt16(32767.5), 32767);  // 32768 is out of range
  EXPECT_EQ(RoundToInt16(-32768.5), -32768);
  EXPECT_EQ(RoundToInt16(40000), 32767);
  EXPECT_EQ(RoundToInt16(-1e30), -32768);
  EXPECT_EQ(RoundToInt16(kInf), 32767);
  EXPECT_EQ(RoundToInt16(kNaN), 0);
}

TEST(NumericValue, NumberAtTheStartOfTheText) {
  struct Case {
    std::string text;
    double value;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"45.5", 45.5},  {"90", 90},       {"-33.9", -33.9}, {"1.2.3", 1.2},
      {"12-5", 12},    {"-", 0},         {".", 0},         {"-.", 0},
      {"", 0},         {"   ", 0},       {"  -151.2", -151.2}, {".5", .5},
      {"-.5", -.5},    {"12.", 12},      {"5.25 N.", 5.25}, {"abc", 0},
      {"--5", 0},      {"+5", 0},        {"90.01", 90.01}, {"0012", 12},
      {std::string(400, '9'), kInf},    {"-." + std::string(400, '0') + "1", 0},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
  EXPECT_FALSE(std::signbit(NumericValue("-0")));
}

}  // namespace
