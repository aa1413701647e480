/*
 * Checks that os::File_Replace swaps a file's content as a whole: after success, a failed write or
 * a kill, the name holds either the old bytes or the new ones. The call returns an error code, so
 * EXPECT_FALSE on it means that it succeeded. The tests use relative names, and the folder
 * listings count on a working folder that holds nothing else.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "os/file.h"
#include "support/test.h"

namespace test {
namespace {

TEST(FileReplace, NeverWritesIntoTheOldFileAndKeepsItsPermissions) {
    WriteFile("a.xml", "old");
    fs::permissions("a.xml", fs::perms{0640});
    // The second name shares the old file's inode, so writing in place would show "new" there too.
    fs::create_hard_link("a.xml", "same-inode");
    EXPECT_FALSE(os::File_Replace("a.xml", "new"));
    EXPECT_EQ(ReadFile("a.xml"), "new");
    EXPECT_EQ(ReadFile("same-inode"), "old");
    EXPECT_EQ(fs::status("a.xml").permissions(), fs::perms{0640});
}

TEST(FileReplace, WritesThroughLinks) {
    WriteFile("store/real.xml", "old");
    fs::create_symlink("real.xml", "store/near.xml");
    fs::create_symlink("store/near.xml", "far.xml");
    fs::create_symlink("store/new.xml", "dangling.xml");
    fs::create_symlink("loop.xml", "loop.xml");
    EXPECT_FALSE(os::File_Replace("far.xml", "new"));
    EXPECT_FALSE(os::File_Replace("dangling.xml", "made"));
    EXPECT_TRUE(os::File_Replace("loop.xml", "never"));
    EXPECT_TRUE(fs::is_symlink("far.xml"));
    EXPECT_EQ(ReadFile("store/real.xml"), "new");
    EXPECT_EQ(ReadFile("store/new.xml"), "made");
}

TEST(FileReplace, AKilledSaveLeavesTheOldOrTheNewFileAndNothingNamedLikeIt) {
    const std::string old(1 << 20, 'o');
    const std::string fresh(1 << 20, 'n');
    WriteFile("a.xml", old);
    const pid_t child = fork();
    if (child == 0) {
        for (;;) {
            (void)os::File_Replace("a.xml", fresh);
            (void)os::File_Replace("a.xml", old);
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);

    const std::string bytes = ReadFile("a.xml");
    EXPECT_TRUE(bytes == old || bytes == fresh);
    // A killed save may leave a temporary file behind, but its name must not contain the target's.
    for (const std::string& name : ListFolder(".")) {
        EXPECT_TRUE(name == "a.xml" || name.find("a.xml") == std::string::npos) << name;
    }
}

TEST(FileReplace, AFullDiskLeavesTheOldFileAndNoOther) {
    WriteFile("a.xml", "old");
    // Going over the size limit raises SIGXFSZ, which ends the process by default; once ignored,
    // the write fails with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit small{100, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const std::error_code error = os::File_Replace("a.xml", std::string(1000, 'x'));
    // The limit holds for the whole process, so it is lifted before the checks write any output.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(ReadFile("a.xml"), "old");
    EXPECT_THAT(ListFolder("."), ElementsAre("a.xml"));
}

TEST(FileReplace, LeavesProtectedFilesAndPipesAlone) {
    WriteFile("a.xml", "old");
    fs::permissions("a.xml", fs::perms{0444});
    // Renaming over a file needs write permission on the folder only, so the file's own mode has
    // to be checked separately.
    EXPECT_EQ(os::File_Replace("a.xml", "new"), std::errc::permission_denied);
    EXPECT_EQ(ReadFile("a.xml"), "old");

    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    std::string bytes;
    // Nobody holds the other end of the pipe, so an ordinary blocking open would hang here.
    EXPECT_TRUE(os::File_Read("pipe", bytes));
    EXPECT_TRUE(os::File_Replace("pipe", "new"));
    EXPECT_TRUE(fs::is_fifo("pipe"));
}

}  // namespace
}  // namespace test
