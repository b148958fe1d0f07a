// Both built programs against a data directory another user prepared: refused before anything
// is read or written there.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_directory.h"

namespace {

const std::string kTarvolin = std::string(TARVOLIN_BINARY_DIR) + "/tarvolin";
const std::string kCalc = std::string(TARVOLIN_BINARY_DIR) + "/tarvolin-calc";

struct Outcome {
  int status = -1;
  std::string err;
};

// Runs the program with only HOME, XDG_DATA_HOME and PATH set, stdin /dev/null, stdout thrown
// away and stderr kept.
Outcome RunProgram(const TempDirectory& root, const std::vector<std::string>& words) {
  const std::string err = root.Path("err");
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(root.Path("").c_str()) != 0) _exit(127);
    const int null = open("/dev/null", O_RDWR);
    const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(null, 0);
    dup2(null, 1);
    dup2(e, 2);
    std::vector<std::string> env = {"HOME=" + root.Path("home"), "XDG_DATA_HOME=" + root.Path("home/share"),
                                    "PATH=/usr/sbin:/usr/bin:/sbin:/bin"};
    std::vector<std::string> argv = words;
    std::vector<char*> a, e2;
    for (std::string& w : argv) a.push_back(w.data());
    for (std::string& v : env) e2.push_back(v.data());
    a.push_back(nullptr);
    e2.push_back(nullptr);
    execve(a[0], a.data(), e2.data());
    _exit(127);
  }
  int raw = 0;
  waitpid(pid, &raw, 0);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, root.Read("err")};
}

// Runs a shell command as the user nobody.
bool AsNobody(const std::string& command) {
  return std::system(("setpriv --reuid=nobody --regid=nogroup --clear-groups sh -c '" + command + "'").c_str()) == 0;
}

// The case of the review: another user made root's XDG data directory 0777 and linked
// Printer.txt to root's 0600 file. Root's programs now refuse the directory, in one line that
// says how to mend it, with status 1; once root's own, it is still refused while others can
// write in it.
TEST(DataDirectorySafety, AnotherUsersDirectoryIsRefusedByBothPrograms) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to prepare the directory as another user (nobody)";
  if (std::system("setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null") != 0) {
    GTEST_SKIP() << "setpriv cannot run a command as nobody here";
  }
  TempDirectory root;
  chmod(root.Path("").c_str(), 0755);
  std::filesystem::create_directories(root.Path("home/share"));
  ASSERT_EQ(chown(root.Path("home/share").c_str(), 65534, 65534), 0);
  root.Write("secret", "root's own");
  chmod(root.Path("secret").c_str(), 0600);
  const std::string data = root.Path("home/share/tarvolin");
  ASSERT_TRUE(AsNobody("mkdir -m 0777 " + data + " && ln -s " + root.Path("secret") + " " + data + "/Printer.txt"));

  struct Case {
    std::string what;
    uid_t owner;
    std::string reason;
  };
  const Case cases[] = {
      {"nobody's, 0777", 65534,
       " belongs to another user (uid 65534): use a directory of your own (--dir DIR), or make it yours with chown"},
      {"root's, 0777", 0, " can be written by others: make it yours alone with chmod go-w " + data},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(chown(data.c_str(), c.owner, c.owner), 0);
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{kTarvolin}, std::vector<std::string>{kCalc, "bearing", "home", "FN20"},
          std::vector<std::string>{kCalc, "--dir", data, "bearing", "@G", "FN20"}}) {
      SCOPED_TRACE(c.what + " " + words.back());
      const Outcome run = RunProgram(root, words);
      EXPECT_EQ(run.status, 1);
      const std::string name = words[0] == kTarvolin ? "tarvolin" : "tarvolin-calc";
      EXPECT_EQ(run.err, name + ": data directory " + data + c.reason + "\n");
    }
  }
  EXPECT_EQ(root.Read("secret"), "root's own");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(data)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"Printer.txt"}) << "nothing was written there";
}

// A full disk under a new --dir once gave status 2 and "Could not copy Dx.dat to Dx.dat: No
// space left on device". Now status 1, and the line names the starter and the target. The disk
// is a tmpfs too small for the starter, in a mount namespace of the program's own.
TEST(DataDirectorySafety, AFullDiskUnderANewDirectoryIsStatusOneNamingBothFiles) {
  TempDirectory root;
  std::filesystem::create_directories(root.Path("home/share"));
  const std::string disk = root.Path("disk");
  std::filesystem::create_directory(disk);
  const std::string mount = "mount -t tmpfs -o size=16k none \"$0\"";
  if (std::system(("unshare --mount --propagation private sh -c '" + mount + "' '" + disk + "' 2>/dev/null").c_str()) !=
      0) {
    GTEST_SKIP() << "no mount namespace with a tmpfs here; OpenDataDirectory.AStarterThatCannotBeCopiedEndsTheStart"
                    "NamingBothFiles makes the disk full through the file layer instead";
  }
  const std::string starter = std::filesystem::canonical(std::string(TARVOLIN_BINARY_DIR) + "/starter/Dx.dat");
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{kTarvolin, "--dir", disk + "/new"},
        std::vector<std::string>{kCalc, "--dir", disk + "/new", "bearing", "FN20", "@G"}}) {
    SCOPED_TRACE(words[0]);
    std::vector<std::string> inNamespace = {"/usr/bin/unshare",
                                            "--mount",
                                            "--propagation",
                                            "private",
                                            "sh",
                                            "-c",
                                            mount + " && shift && exec \"$@\"",
                                            disk,
                                            "run"};
    inNamespace.insert(inNamespace.end(), words.begin(), words.end());
    const Outcome run = RunProgram(root, inNamespace);
    EXPECT_EQ(run.status, 1);
    const std::string name = words[0] == kTarvolin ? "tarvolin" : "tarvolin-calc";
    EXPECT_EQ(run.err, name + ": could not copy the starter database " + starter + " to " + disk +
                           "/new/Dx.dat: No space left on device\n");
  }
}

}  // namespace
