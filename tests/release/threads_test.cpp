// Calls that may come from several threads at once. scripts/test thread runs every test suite named Threads under
// ThreadSanitizer.
#include <latch>
#include <thread>

#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

TEST(Threads, OfTwoStartUpsAtOnceOneLoadsTheConfiguration) {
    InstallSamplePrinter();
    LogCapture log;
    bool started[2] = {};
    {
        std::latch ready(2);
        const auto start = [&](bool& result) {
            ready.arrive_and_wait();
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

}  // namespace
}  // namespace test
