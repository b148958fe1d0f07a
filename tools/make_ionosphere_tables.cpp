// Build-time converter: the CCIR coefficient files and the two geomagnetic field models of
// data/ionosphere become one C++ source of constant tables, so that the program reads nothing
// at run time.
//
// make_ionosphere_tables DATA_DIR OUTPUT.cpp
//   DATA_DIR/ccir11.asc ... ccir22.asc  January ... December, 2,858 numbers each
//   DATA_DIR/igrf2020.dat, igrf2020s.dat main field and its yearly change
//   DATA_DIR/ccir-field.txt             the maps' own field model, lines "n m g h" in gauss
//   DATA_DIR/p372-noise01.txt ... 12       the atmospheric-noise coefficients of each month:
//                                         fakp, fakabp, dud and fam, each after its name line
// Any file that cannot be read or holds another count of numbers ends the build with a line
// on stderr and status 1.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kCcirNumbers = 2858;       // 13 x 76 x 2 foF2, then 9 x 49 x 2 M(3000)F2
constexpr int kFieldCoefficients = 195;  // degree 13: n = 1 ... 13, 2n + 1 numbers each
constexpr int kCcirFieldDegree = 6;
constexpr int kCcirFieldCoefficients = kCcirFieldDegree * (kCcirFieldDegree + 2);

// The blocks of a month's noise file, in order, with the count of numbers each holds.
struct NoiseBlock {
  const char* name;
  std::size_t count;
};
constexpr NoiseBlock kNoiseBlocks[] = {{"fakp", 29 * 16 * 6}, {"fakabp", 2 * 6}, {"dud", 5 * 12 * 5}, {"fam", 14 * 12}};

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "make_ionosphere_tables: %s\n", message.c_str());
  std::exit(1);
}

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) Fail(path + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every number of the text in order. E15.8 fields can run together ("0.1E+01-0.2E+01"), so the
// numbers are read one after another where each ends, not split at blanks.
std::vector<double> ReadNumbers(const std::string& path, const std::string& text) {
  std::vector<double> numbers;
  const char* at = text.c_str();
  for (;;) {
    while (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t') ++at;
    if (*at == '\0') break;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(at, &end);
    if (end == at || errno != 0) Fail(path + ": not a number at \"" + std::string(at).substr(0, 20) + "\"");
    numbers.push_back(value);
    at = end;
  }
  return numbers;
}

// The coefficients of a field file after its name line and its "nmax radius epoch" line, padded
// with zeros to degree 13 (the yearly change is given to degree 8 only).
struct FieldFile {
  double radius = 0;
  double epoch = 0;
  std::vector<double> coefficients;
};

FieldFile ReadFieldFile(const std::string& path) {
  const std::string text = ReadWhole(path);
  const std::size_t nameEnd = text.find('\n');
  if (nameEnd == std::string::npos) Fail(path + ": no name line");
  const std::vector<double> numbers = ReadNumbers(path, text.substr(nameEnd + 1));
  if (numbers.size() < 3) Fail(path + ": no \"nmax radius epoch\" line");
  const int degree = static_cast<int>(numbers[0]);
  const std::size_t count = static_cast<std::size_t>(degree * (degree + 2));
  if (degree < 1 || degree > 13 || numbers.size() < 3 + count)
    Fail(path + ": fewer coefficients than its degree needs");
  FieldFile file;
  file.radius = numbers[1];
  file.epoch = numbers[2];
  file.coefficients.assign(numbers.begin() + 3, numbers.begin() + 3 + static_cast<std::ptrdiff_t>(count));
  file.coefficients.resize(kFieldCoefficients, 0.0);
  return file;
}

// The numbers of a noise file, block by block: each block starts at a line "name(dimensions)".
std::vector<double> ReadNoiseFile(const std::string& path) {
  const std::string text = ReadWhole(path);
  std::vector<double> numbers;
  std::size_t at = 0;
  for (const NoiseBlock& block : kNoiseBlocks) {
    const std::string heading = std::string(block.name) + "(";
    const std::size_t start = text.find(heading, at);
    if (start == std::string::npos || (start > 0 && text[start - 1] != '\n')) Fail(path + ": no block " + block.name);
    const std::size_t bodyStart = text.find('\n', start);
    if (bodyStart == std::string::npos) Fail(path + ": block " + std::string(block.name) + " is empty");
    // The block ends where a line begins with a letter (the next block's name) or at the end.
    std::size_t bodyEnd = bodyStart;
    while (bodyEnd < text.size() && !(text[bodyEnd] == '\n' && bodyEnd + 1 < text.size() &&
                                      std::isalpha(static_cast<unsigned char>(text[bodyEnd + 1])))) {
      ++bodyEnd;
    }
    const std::vector<double> values =
        ReadNumbers(path, text.substr(bodyStart + 1, bodyEnd - std::min(bodyEnd, bodyStart + 1)));
    if (values.size() != block.count) {
      Fail(path + ": block " + block.name + " holds " + std::to_string(values.size()) + " numbers, expected " +
           std::to_string(block.count));
    }
    numbers.insert(numbers.end(), values.begin(), values.end());
    at = bodyEnd;
  }
  return numbers;
}

// The maps' field model: after "#" comment lines, one line "n m g h" for n = 1 ... 6 and
// m = 0 ... n in that order, gauss. Kept as g(n, m), then h(n, m) when m > 0, the order of the
// other field model.
std::vector<double> ReadCcirField(const std::string& path) {
  std::istringstream lines(ReadWhole(path));
  std::vector<double> coefficients;
  int expectedN = 1, expectedM = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#' || line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::istringstream fields(line);
    int n = 0, m = 0;
    double g = 0, h = 0;
    if (!(fields >> n >> m >> g >> h)) Fail(path + ": not a line \"n m g h\": \"" + line + "\"");
    if (n != expectedN || m != expectedM) Fail(path + ": coefficients out of order at \"" + line + "\"");
    coefficients.push_back(g);
    if (m > 0) coefficients.push_back(h);
    if (++expectedM > expectedN) {
      ++expectedN;
      expectedM = 0;
    }
  }
  if (coefficients.size() != kCcirFieldCoefficients) {
    Fail(path + ": " + std::to_string(coefficients.size()) + " coefficients, expected " +
         std::to_string(kCcirFieldCoefficients));
  }
  return coefficients;
}

void WriteList(std::ostream& out, const std::vector<double>& values, const char* suffix) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    out << values[i] << suffix << (i + 1 < values.size() ? "," : "") << ((i % 6 == 5) ? "\n" : " ");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) Fail("usage: make_ionosphere_tables DATA_DIR OUTPUT.cpp");
  const std::string directory = argv[1];
  std::ostringstream out;
  out.precision(9);
  out << "// Made at build time by tools/make_ionosphere_tables.cpp from data/ionosphere; do not edit.\n"
         "#include \"propagation/ionosphere_tables.h\"\n\nnamespace ionosphere {\n\n"
         "const std::array<std::array<float, kCcirNumbersPerMonth>, 12> CcirCoefficients = {{\n";
  for (int month = 1; month <= 12; ++month) {
    const std::string path = directory + "/ccir" + std::to_string(month + 10) + ".asc";
    const std::vector<double> numbers = ReadNumbers(path, ReadWhole(path));
    if (numbers.size() != kCcirNumbers) {
      Fail(path + ": " + std::to_string(numbers.size()) + " numbers, expected " + std::to_string(kCcirNumbers));
    }
    out << "{{ // month " << month << "\n";
    WriteList(out, numbers, "f");
    out << "}},\n";
  }
  out << "}};\n\n";

  const FieldFile main = ReadFieldFile(directory + "/igrf2020.dat");
  const FieldFile change = ReadFieldFile(directory + "/igrf2020s.dat");
  out << "const double FieldReferenceRadius = " << main.radius << ";\n";
  out << "const double FieldEpoch = " << main.epoch << ";\n";
  out << "const double FieldChangeValidUntil = " << change.epoch << ";\n";
  out << "const std::array<double, kFieldCoefficients> FieldMain = {{\n";
  WriteList(out, main.coefficients, "");
  out << "}};\n\nconst std::array<double, kFieldCoefficients> FieldYearlyChange = {{\n";
  WriteList(out, change.coefficients, "");
  out << "}};\n\nconst std::array<double, kCcirFieldCoefficients> kCcirFieldGauss = {{\n";
  WriteList(out, ReadCcirField(directory + "/ccir-field.txt"), "");
  out << "}};\n\n";

  out << "const std::array<std::array<float, kNoiseNumbersPerMonth>, 12> kNoiseCoefficients = {{\n";
  for (int month = 1; month <= 12; ++month) {
    const std::string path = directory + "/p372-noise" + (month < 10 ? "0" : "") + std::to_string(month) + ".txt";
    out << "{{ // month " << month << "\n";
    WriteList(out, ReadNoiseFile(path), "f");
    out << "}},\n";
  }
  out << "}};\n\n}  // namespace ionosphere\n";

  // Written whole under another name and renamed, so an interrupted build leaves no half table.
  const std::string output = argv[2];
  const std::string partial = output + ".part";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file.flush()) Fail(partial + ": cannot be written");
  }
  if (std::rename(partial.c_str(), output.c_str()) != 0) Fail(output + ": cannot be written");
  return 0;
}
