/*
 * Checks how the directory walk treats symbolic links: a link to a file is reported, while links
 * to directories and links without a target are not. The walk fills the set on its own thread, so
 * the test reads it only after Wait_Exit.
 */
#include <set>

#include "support/test.h"
#include "tamcommon/browsedir.h"

namespace test {
namespace {

class Recorder : public CBrowseDir {
public:
    // The thread must end here: it calls the overrides below and writes to reported, which is
    // destroyed before the base destructor runs.
    ~Recorder() override {
        Stop();
        Wait_Exit(kInfinite);
    }

    std::set<std::string> reported;

protected:
    bool ProcessFile(std::string path) override {
        reported.insert(path);
        return true;
    }
    bool ProcessDir(std::string path) override {
        reported.insert(path + "/");
        return CBrowseDir::ProcessDir(path);
    }
};

TEST(BrowseDir, FollowsNoDirectoryLink) {
    WriteFile("outside/o.xml", "x");
    WriteFile("top/sub/a.xml", "x");
    // This link leads back to top, so a walk that followed it would enter the same folders again
    // and again.
    fs::create_directory_symlink("..", "top/sub/up");
    fs::create_directory_symlink("../outside", "top/out");
    fs::create_symlink("sub/a.xml", "top/link.xml");
    fs::create_symlink("nowhere", "top/dangling.xml");
    Recorder walk;
    ASSERT_TRUE(walk.Create({"top"}, "*"));
    walk.Wait_Exit(CustomThreadBase::kInfinite);
    EXPECT_THAT(walk.reported, ElementsAre("top/link.xml", "top/sub/", "top/sub/a.xml"));
}

}  // namespace
}  // namespace test
