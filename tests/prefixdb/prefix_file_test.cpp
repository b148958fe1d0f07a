#include "prefixdb/prefix_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/temp_directory.h"

namespace {
// n records whose prefix is P1, P2, ... and whose stored numbers run backwards.
std::string FileOf(int n) {
  std::string bytes;
  std::string one;
  for (int i = 1; i <= n; ++i) {
    PrefixRecord record;
    record.recordNumber = static_cast<std::int16_t>(n + 1 - i);
    record.prefix = "P" + std::to_string(i);
    record.latitude = static_cast<float>(i % 90);
    EncodePrefixRecord(record, "line " + std::to_string(i), one);
    bytes += one;
  }
  return bytes;
}

class RefusingLayer : public FileLayer {
 public:
  int Open(const char*, int, mode_t) override {
    errno = EACCES;
    return -1;
  }
};
}  // namespace

TEST(DecodePrefixFile, TakesWholeRecordsOnlyAndCopiesStoredNumbers) {
  const struct {
    int records;
    int extraBytes;
  } cases[] = {{0, 0}, {0, 133}, {1, 0}, {3, 1}, {3, 133}, {450, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.records) + " records + " + std::to_string(c.extraBytes));
    PrefixTable table;
    PrefixFileReport report;
    DecodePrefixFile(FileOf(c.records) + std::string(static_cast<std::size_t>(c.extraBytes), 'z'), table, report);
    EXPECT_EQ(table.recordCount, c.records);
    EXPECT_EQ(report.droppedBytes, c.extraBytes);
    EXPECT_FALSE(report.truncated);
    if (c.records > 0) {
      EXPECT_EQ(table.records(1).recordNumber, c.records);  // unchanged, not replaced by 1
      EXPECT_EQ(table.records(c.records).prefix, FixedWidthText("P" + std::to_string(c.records), 4));
      EXPECT_EQ(table.DisplayLines(c.records), FixedWidthText("line " + std::to_string(c.records), 80));
    }
  }
}

TEST(DecodePrefixFile, MoreThan450RecordsLoadsTheFirst450) {
  PrefixTable table;
  PrefixFileReport report;
  DecodePrefixFile(FileOf(452), table, report);
  EXPECT_TRUE(report.truncated);
  EXPECT_EQ(report.recordsInFile, 452);
  EXPECT_EQ(table.recordCount, 450);
  EXPECT_EQ(table.records(450).prefix, "P450");
}

TEST(EncodePrefixFile, WritesRecordKWithNumberKAndDropsNothingElse) {
  PrefixTable table;
  PrefixFileReport report;
  DecodePrefixFile(FileOf(3) + "tail", table, report);
  std::string bytes;
  EncodePrefixFile(table, bytes);
  ASSERT_EQ(bytes.size(), 3u * 134u);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(static_cast<unsigned char>(bytes[static_cast<std::size_t>(k - 1) * 134]), k);
    EXPECT_EQ(bytes.substr(static_cast<std::size_t>(k - 1) * 134 + 2, 132), FileOf(3).substr((k - 1) * 134 + 2, 132));
  }
}

TEST(ReadPrefixFile, BadFilesGiveAMessageAnEmptyTableAndNoSaving) {
  TempDirectory dir;
  dir.WorkInside();
  std::filesystem::create_directory("Dx.dat");
  PrefixTable table;
  table.recordCount = 5;
  std::string message;
  ReadPrefixFile("Dx.dat", table, message);
  EXPECT_EQ(message, "Dx.dat is a directory");
  EXPECT_EQ(table.recordCount, 0);
  EXPECT_EQ(table.saveRefusal, "Dx.dat could not be read at start-up");

  std::filesystem::remove("Dx.dat");
  dir.Write("Dx.dat", FileOf(2));
  RefusingLayer refusing;
  ReadPrefixFile("Dx.dat", table, message, refusing);
  EXPECT_EQ(message, "Dx.dat: Permission denied");
  EXPECT_EQ(table.recordCount, 0);
  EXPECT_FALSE(table.saveRefusal.empty());

  ReadPrefixFile("Dx.dat", table, message);
  EXPECT_EQ(message, "");
  EXPECT_EQ(table.recordCount, 2);
  EXPECT_EQ(table.saveRefusal, "");
}

TEST(ReadPrefixFile, AnOversizedFileSaysSoAndRefusesToBeReplaced) {
  TempDirectory dir;
  dir.WorkInside();
  dir.Write("Dx.dat", FileOf(500));
  PrefixTable table;
  std::string message;
  ReadPrefixFile("Dx.dat", table, message);
  EXPECT_EQ(message, "Dx.dat: 500 records, first 450 loaded");
  EXPECT_EQ(table.recordCount, 450);
  EXPECT_EQ(table.saveRefusal, "only 450 of 500 records were loaded");
}

// A sparse "Dx.dat" of 1 GiB: the load reads what the table takes, in a child process whose
// peak memory shows it (reading the whole file would add 1 GiB).
TEST(ReadPrefixFile, AHugeFileIsReadInLittleMemory) {
  TempDirectory dir;
  dir.Write("Dx.dat", FileOf(3));
  const int fd = open(dir.Path("Dx.dat").c_str(), O_WRONLY);
  ASSERT_EQ(ftruncate(fd, off_t{1} << 30), 0);
  close(fd);
  int results[2];
  ASSERT_EQ(pipe(results), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    static PrefixTable table;
    struct rusage before {
    }, after{};
    getrusage(RUSAGE_SELF, &before);
    std::string message;
    ReadPrefixFile(dir.Path("Dx.dat"), table, message);
    getrusage(RUSAGE_SELF, &after);
    const std::string report = std::to_string(after.ru_maxrss - before.ru_maxrss) + " " +
                               std::to_string(table.recordCount) + " " + table.saveRefusal;
    [[maybe_unused]] ssize_t ignored = write(results[1], report.data(), report.size());
    _exit(0);
  }
  close(results[1]);
  std::string report;
  char buffer[256];
  for (ssize_t got; (got = read(results[0], buffer, sizeof buffer)) > 0;)
    report.append(buffer, static_cast<std::size_t>(got));
  close(results[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  long grownKilobytes = -1;
  int records = -1;
  char refusal[128] = {};
  ASSERT_EQ(std::sscanf(report.c_str(), "%ld %d %127[^\n]", &grownKilobytes, &records, refusal), 3) << report;
  EXPECT_LT(grownKilobytes, 16 * 1024) << "kilobytes more at the peak";
  EXPECT_EQ(records, 450);
  EXPECT_EQ(std::string(refusal), "only 450 of 8012998 records were loaded");
}
