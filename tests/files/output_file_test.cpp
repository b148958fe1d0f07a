#include "files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "support/temp_directory.h"

namespace {
bool IsLink(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

mode_t TypeOf(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}
}  // namespace

// A link given as the output is written through to its file (through a chain of links, to a
// file not there yet) and stays a link; nothing else is made beside either.
TEST(WriteOutputFile, ALinkIsWrittenThroughAndStaysALink) {
  TempDirectory dir;
  TempDirectory elsewhere;
  elsewhere.Write("chart.svg", "old chart");
  ASSERT_EQ(symlink(elsewhere.Path("chart.svg").c_str(), dir.Path("out.svg").c_str()), 0);
  ASSERT_EQ(symlink("out.svg", dir.Path("again.svg").c_str()), 0);                             // relative, to a link
  ASSERT_EQ(symlink(elsewhere.Path("new.svg").c_str(), dir.Path("dangling.svg").c_str()), 0);  // to no file yet
  const struct {
    const char* name;
    const char* file;
  } cases[] = {{"out.svg", "chart.svg"}, {"again.svg", "chart.svg"}, {"dangling.svg", "new.svg"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceOfOutput(dir.Path(c.name)), OutputPlace::kFile);
    std::ostringstream standardOutput;
    SaveTarget target;
    SaveOutcome outcome;
    EXPECT_EQ(WriteOutputFile(dir.Path(c.name), std::string("new by ") + c.name, OutputRule::kReplace, standardOutput,
                              target, outcome),
              OutputWrite::kWritten)
        << outcome.message;
    EXPECT_TRUE(IsLink(dir.Path(c.name)));
    EXPECT_EQ(elsewhere.Read(c.file), std::string("new by ") + c.name);
    EXPECT_EQ(standardOutput.str(), "");
  }
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"out.svg", "again.svg", "dangling.svg"}));
  EXPECT_EQ(elsewhere.Names(), (std::set<std::string>{"chart.svg", "new.svg"}));
}

// "-", and a name of the standard output itself, go to the standard output; /dev/stdout stays
// the link it is (run as root, it was once replaced by a file).
TEST(WriteOutputFile, TheStandardOutputByDashOrByName) {
  TempDirectory dir;
  const int saved = dup(STDOUT_FILENO);
  const int file = open(dir.Path("captured").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(file, 0);
  ASSERT_EQ(dup2(file, STDOUT_FILENO), STDOUT_FILENO);  // fd 1 is now a plain file, as after "> captured"
  std::vector<OutputPlace> places;
  std::vector<OutputWrite> writes;
  std::ostringstream standardOutput;
  for (const std::string& name :
       {std::string("-"), std::string("/dev/stdout"), std::string("/dev/fd/1"), dir.Path("captured")}) {
    places.push_back(PlaceOfOutput(name));
    SaveTarget target;
    SaveOutcome outcome;
    writes.push_back(WriteOutputFile(name, "<" + name + ">", OutputRule::kNewOnly, standardOutput, target, outcome));
  }
  dup2(saved, STDOUT_FILENO);
  close(saved);
  close(file);
  for (std::size_t i = 0; i < places.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(places[i], OutputPlace::kStandardOutput);
    EXPECT_EQ(writes[i], OutputWrite::kToStandardOutput);
  }
  EXPECT_EQ(standardOutput.str(), "<-></dev/stdout></dev/fd/1><" + dir.Path("captured") + ">");
  EXPECT_EQ(dir.Read("captured"), "");  // written by the caller's stream, not behind its back
  EXPECT_TRUE(IsLink("/dev/stdout"));
  EXPECT_EQ(dir.Names(), std::set<std::string>{"captured"});
}

// A device or a pipe is written as it stands, never replaced by a file.
TEST(WriteOutputFile, ADeviceOrAPipeIsWrittenInPlace) {
  TempDirectory dir;
  std::ostringstream standardOutput;
  SaveTarget target;
  SaveOutcome outcome;
  EXPECT_EQ(PlaceOfOutput("/dev/null"), OutputPlace::kAsItStands);
  EXPECT_EQ(WriteOutputFile("/dev/null", "nothing", OutputRule::kNewOnly, standardOutput, target, outcome),
            OutputWrite::kWritten)
      << outcome.message;
  EXPECT_EQ(TypeOf("/dev/null"), static_cast<mode_t>(S_IFCHR));

  EXPECT_EQ(WriteOutputFile("/dev/full", "more", OutputRule::kReplace, standardOutput, target, outcome),
            OutputWrite::kFailed);
  EXPECT_EQ(outcome.message, "Could not write /dev/full: No space left on device");

  ASSERT_EQ(mkfifo(dir.Path("pipe.svg").c_str(), 0644), 0);
  std::string received;
  std::thread reader([&] {
    const int fd = open(dir.Path("pipe.svg").c_str(), O_RDONLY);
    char buffer[256];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
      received.append(buffer, static_cast<std::size_t>(got));
    close(fd);
  });
  EXPECT_EQ(WriteOutputFile(dir.Path("pipe.svg"), "<svg/>", OutputRule::kReplace, standardOutput, target, outcome),
            OutputWrite::kWritten)
      << outcome.message;
  reader.join();
  EXPECT_EQ(received, "<svg/>");
  EXPECT_EQ(TypeOf(dir.Path("pipe.svg")), static_cast<mode_t>(S_IFIFO));
  EXPECT_EQ(dir.Names(), std::set<std::string>{"pipe.svg"});
  EXPECT_EQ(standardOutput.str(), "");
}

// The converter's rules for a plain file: left alone unless asked, then kept as the backup.
TEST(WriteOutputFile, AnExistingFileIsReplacedOnlyWhenTheRuleSaysSo) {
  TempDirectory dir;
  dir.Write("Dx.dat", "old table");
  std::ostringstream standardOutput;
  SaveTarget target;
  SaveOutcome outcome;
  EXPECT_EQ(WriteOutputFile(dir.Path("Dx.dat"), "new", OutputRule::kNewOnly, standardOutput, target, outcome),
            OutputWrite::kExists);
  EXPECT_EQ(dir.Read("Dx.dat"), "old table");
  EXPECT_EQ(target.backup, dir.Path("Dx.BAK"));
  EXPECT_EQ(
      WriteOutputFile(dir.Path("Dx.dat"), "new", OutputRule::kReplaceKeepingBackup, standardOutput, target, outcome),
      OutputWrite::kWritten);
  EXPECT_EQ(dir.Read("Dx.BAK"), "old table");
  EXPECT_EQ(WriteOutputFile(dir.Path("Dx.dat"), "newer", OutputRule::kReplace, standardOutput, target, outcome),
            OutputWrite::kWritten);
  EXPECT_EQ(dir.Read("Dx.dat"), "newer");
  EXPECT_EQ(dir.Read("Dx.BAK"), "old table");
}
