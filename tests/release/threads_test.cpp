// Calls that may come from several threads at once. scripts/test thread runs every test suite named Threads under
// ThreadSanitizer.
#include <atomic>
#include <latch>
#include <set>
#include <thread>
#include <utility>

#include "quorvel/quorvel.h"
#include "support/test.h"
#include "tamcommon/browsedir.h"

namespace test {
namespace {

TEST(Threads, OfTwoStartUpsAtOnceOneLoadsTheConfiguration) {
    InstallSamplePrinter();
    LogCapture log;
    bool started[2] = {};
    {
        std::latch ready(2);
        const auto start = [&](bool& result) {
            // Not arrive_and_wait, whose wake-up MinGW's GCC 12 now and then loses on Windows.
            ready.count_down();
            while (!ready.try_wait()) std::this_thread::yield();
            result = QV_Initialize(kSampleHeadBoard);
        };
        const std::jthread first(start, std::ref(started[0]));
        const std::jthread second(start, std::ref(started[1]));
    }
    EXPECT_NE(started[0], started[1]);
    EXPECT_EQ(QV_HeadBoardType_Get(), kSampleHeadBoard);
    EXPECT_EQ(FileOf(*QV_BasicConfig()), SampleFile("GlobalBasicConfig.xml"));
    EXPECT_THAT(log.Take(), Contains("failure"));
}

/// Keeps the names of the files that it meets, which only its worker touches while it walks. With `hold`, it waits
/// after the first file until `held` is cleared. That flag orders nothing else, so that what the walker itself must
/// order shows.
class Walker : public CBrowseDir {
public:
    ~Walker() override {
        Stop();
        Wait_Exit(kInfinite);
    }

    std::set<std::string> files;
    bool hold = false;
    std::atomic<bool> held = false;

protected:
    bool ProcessFile(std::string path) override {
        files.insert(PathOf(path).filename().string());
        if (std::exchange(hold, false)) {
            held.store(true, std::memory_order_relaxed);
            while (held.load(std::memory_order_relaxed)) std::this_thread::yield();
        }
        return true;
    }
};

TEST(Threads, TheDirectoryWalkerPausesStopsAndStartsAgainWhileItWalks) {
    std::set<std::string> all;
    std::set<std::string> some;  // below tree/0 and tree/1, and named 1...
    for (int folder = 0; folder < 40; ++folder) {
        for (int file = 0; file < 5; ++file) {
            const std::string name = std::to_string(folder) + "-" + std::to_string(file) + ".xml";
            WriteFile(fs::path("tree") / std::to_string(folder % 4) / std::to_string(folder) / name, "x");
            all.insert(name);
            if (folder % 4 < 2 && name.starts_with('1')) some.insert(name);
        }
    }
    // Paused halfway: what the worker has met so far is the caller's to read.
    Walker walker;
    walker.hold = true;
    ASSERT_TRUE(walker.Create({"tree"}, "*.xml"));
    while (!walker.held.load(std::memory_order_relaxed)) std::this_thread::yield();
    walker.Pause();
    walker.held.store(false, std::memory_order_relaxed);
    EXPECT_TRUE(walker.Wait_Paused());
    EXPECT_LT(walker.files.size(), all.size());
    walker.Resume();
    EXPECT_TRUE(walker.Wait_Exit(CustomThreadBase::kInfinite));
    EXPECT_EQ(walker.files, all);

    // Stopped halfway, and started again at once on the same walker, and another walking beside it.
    walker.files.clear();
    ASSERT_TRUE(walker.Create({"tree"}, "*.xml"));
    walker.Stop();
    EXPECT_TRUE(walker.Wait_Exit(CustomThreadBase::kInfinite));
    walker.files.clear();
    Walker beside;
    ASSERT_TRUE(beside.Create({"tree/0", "tree/1"}, "1*"));
    ASSERT_TRUE(walker.Create({"tree"}, "*.xml"));
    EXPECT_TRUE(walker.Wait_Exit(CustomThreadBase::kInfinite));
    EXPECT_TRUE(beside.Wait_Exit(CustomThreadBase::kInfinite));
    EXPECT_EQ(walker.files, all);
    EXPECT_EQ(beside.files, some);
}

}  // namespace
}  // namespace test
