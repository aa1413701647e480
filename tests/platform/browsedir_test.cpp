/*
 * Tests the directory walk and the thread class CustomThreadBase by overriding their virtual
 * methods and recording the calls. The overrides run on the worker thread. Recorder has no lock
 * around its sets, so they are read only after Wait_Exit, whereas Counter is read while it runs
 * and therefore uses atomics.
 */
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "support/test.h"
#include "tamcommon/browsedir.h"

namespace test {
namespace {

/// Records what the walker reports, and fails every file whose name begins with "bad".
class Recorder : public CBrowseDir {
public:
    // Stopping and waiting here keeps the thread from calling the overrides or filling the sets
    // once this part of the object is gone.
    ~Recorder() override {
        Stop();
        Wait_Exit(kInfinite);
    }

    std::set<std::string> files;
    std::set<std::string> folders;
    std::set<std::thread::id> threads;

protected:
    bool ProcessFile(std::string path) override {
        threads.insert(std::this_thread::get_id());
        files.insert(PathOf(path).generic_string());
        // A file can fail in two ways, by an exception that is not a std::exception or by a false
        // result. The walk has to go on after either.
        if (PathOf(path).filename().string().starts_with("badthrow")) throw 1;
        return !PathOf(path).filename().string().starts_with("bad");
    }

    bool ProcessDir(std::string path) override {
        folders.insert(PathOf(path).generic_string());
        return CBrowseDir::ProcessDir(path);
    }
};

TEST(BrowseDir, EntersEverySubDirectoryOnItsOwnThreadAndGoesOnAfterAFailure) {
    for (const char* name :
         {"top/a.xml", "top/bad.xml", "top/badthrow.xml", "top/one/b.xml", "top/one/two/three/c.txt", "top/z/d.xml"}) {
        WriteFile(name, "x");
    }
    fs::create_directories("top/empty");
    Recorder walk;
    ASSERT_TRUE(walk.Create({"top"}, "*"));
    EXPECT_TRUE(walk.Wait_Exit(CustomThreadBase::kInfinite));
    EXPECT_THAT(walk.files, ElementsAre("top/a.xml", "top/bad.xml", "top/badthrow.xml", "top/one/b.xml",
                                        "top/one/two/three/c.txt", "top/z/d.xml"));
    // The start folder top is not reported itself, while a folder without files is.
    EXPECT_THAT(walk.folders, ElementsAre("top/empty", "top/one", "top/one/two", "top/one/two/three", "top/z"));
    EXPECT_THAT(walk.threads, Not(Contains(std::this_thread::get_id())));

    Recorder filtered;
    // The question mark stands for one character: b.xml and d.xml fit the pattern, but c.txt does
    // not because its extension begins with t. One walk covers both start folders.
    ASSERT_TRUE(filtered.Create({"top/one", "top/z"}, "?.x*"));
    filtered.Wait_Exit(CustomThreadBase::kInfinite);
    EXPECT_THAT(filtered.files, ElementsAre("top/one/b.xml", "top/z/d.xml"));
}

TEST(BrowseDir, StartsOnlyOnDirectories) {
    WriteFile("file.xml", "x");
    fs::create_directory("folder");
    Recorder walk;
    // One missing start path refuses the whole call, even next to a valid folder.
    EXPECT_FALSE(walk.Create({"folder", "missing"}, "*"));
    EXPECT_FALSE(walk.Create({"file.xml"}, "*"));
    // The refused calls left no thread running, so a wait of 0 succeeds, and the same object can
    // still be started on a valid folder.
    EXPECT_TRUE(walk.Wait_Exit(0));
    EXPECT_TRUE(walk.Create({"folder"}, "*"));
}

/// Counts its steps until it is stopped.
class Counter : public CustomThreadBase {
public:
    ~Counter() override {
        Stop();
        Wait_Exit(kInfinite);
    }

    std::atomic<int> steps = 0;
    std::atomic<bool> finished = false;

protected:
    bool OneLoop() override {
        ++steps;
        std::this_thread::yield();
        return true;
    }
    void Finally() override { finished = true; }
};

TEST(CustomThread, PausesResumesAndStops) {
    Counter counter;
    // Before Start there is no preparation to wait for, so the wait returns false.
    EXPECT_FALSE(counter.Wait_PrepareComplete());
    ASSERT_TRUE(counter.Start("counter"));
    EXPECT_FALSE(counter.Start("again"));
    EXPECT_TRUE(counter.Wait_PrepareComplete());
    counter.Pause();
    EXPECT_TRUE(counter.Wait_Paused());
    // The count is read only after Wait_Paused has confirmed the pause. Pause alone could leave a
    // step still under way.
    const int paused = counter.steps;
    // A paused thread does not exit, so this wait has to run out. It also gives a stray step time
    // to show in the next comparison.
    EXPECT_FALSE(counter.Wait_Exit(20));
    EXPECT_EQ(counter.steps, paused);
    counter.Resume();
    while (counter.steps == paused) std::this_thread::yield();
    counter.Stop();
    EXPECT_TRUE(counter.Wait_Exit(CustomThreadBase::kInfinite));
    // Finally has already run on the worker thread when Wait_Exit returns true.
    EXPECT_TRUE(counter.finished);
}

}  // namespace
}  // namespace test
