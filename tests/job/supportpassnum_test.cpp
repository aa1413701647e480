/*
 * Checks how pass numbers follow from the requested resolution: each base pass is multiplied by an
 * X factor and a Y factor, both whole numbers. Prepare sets the three inputs, which live in
 * separate shared objects: the base passes, the head's Y resolution and the current X fire
 * resolution. The tests then change one input at a time to reach the failures, and finish with the
 * list getter and the sample printer.
 */
#include <limits>

#include "quorvel/job/quorvel_o_supportpassnum.h"
#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

/// Base passes 1, 2, 3, 4 unless given, a head of 600 dpi in Y, and a current X fire resolution of 600.
void Prepare(const std::string& basePasses = "1,2,3,4") {
    ASSERT_TRUE(Load(*QV_BNOption(), "<BasePass_SupportList>" + basePasses + "</BasePass_SupportList>"));
    // 4 units of 150 dpi each give the head its 600 dpi in Y.
    ASSERT_TRUE(QV_CartInfo()->CartHeadBaseInfo_Set({4, 192, 150}));
    ASSERT_TRUE(QV_Resolution().XFireResolution_Max_Set(600));
}

TEST(SupportPassNum, MultipliesTheBasePassesByWholeFactors) {
    Prepare();
    // The factors round down: 1799 / 600 = 2 in X and 900 / 600 = 1 in Y. An X request below the
    // fire resolution, such as 300, counts as factor 1.
    const struct {
        int x, y;
        std::vector<int> passes;
    } cases[] = {
        {1200, 1200, {4, 8, 12, 16}},
        {1200, 900, {2, 4, 6, 8}},
        {300, 1200, {2, 4, 6, 8}},
        {1799, 600, {2, 4, 6, 8}},
    };
    for (const auto& c : cases) {
        // The 99 must be gone afterwards, since the result replaces the contents.
        std::vector<int> passes{99};
        EXPECT_TRUE(QV_SupportPassNumVector_Get(c.x, c.y, passes)) << c.x << " " << c.y;
        EXPECT_EQ(passes, c.passes) << c.x << " " << c.y;
    }
}

// Unlike X, a Y factor below 1 is a failure: 300 / 600 = 0. The vector then holds the unmultiplied
// base passes.
TEST(SupportPassNum, FailsWhereNoFactorCanBeHad) {
    Prepare();
    LogCapture log;
    std::vector<int> passes;
    EXPECT_FALSE(QV_SupportPassNumVector_Get(1200, 300, passes));
    EXPECT_EQ(passes, std::vector<int>({1, 2, 3, 4}));
    EXPECT_FALSE(QV_SupportPassNumVector_Get(1200, -600, passes));
    ASSERT_TRUE(QV_Resolution().XFireResolution_Max_Set(0));
    EXPECT_FALSE(QV_SupportPassNumVector_Get(1200, 1200, passes));
    EXPECT_EQ(passes, std::vector<int>({1, 2, 3, 4}));
    ASSERT_TRUE(QV_Resolution().XFireResolution_Max_Set(-1));
    // The smallest int divided by -1 has no int result.
    EXPECT_FALSE(QV_SupportPassNumVector_Get(std::numeric_limits<int>::min(), 1200, passes));
    ASSERT_TRUE(QV_CartInfo()->CartHeadBaseInfo_Set({0, 192, 150}));
    EXPECT_FALSE(QV_SupportPassNumVector_Get(1200, 1200, passes));
    EXPECT_EQ(log.Take(), Failures(5));
}

TEST(SupportPassNum, APassNumberThatOverflowsIsAFailure) {
    // Factor 2 gives 2147483646, one below the int limit; factor 4 would give 4294967292. The
    // failure hands back the base list, with no entry multiplied.
    Prepare("0,1,1073741823");
    LogCapture log;
    std::vector<int> passes;
    EXPECT_TRUE(QV_SupportPassNumVector_Get(600, 1200, passes));
    EXPECT_EQ(passes, std::vector<int>({0, 2, 2147483646}));
    EXPECT_FALSE(QV_SupportPassNumVector_Get(600, 2400, passes));
    EXPECT_EQ(passes, std::vector<int>({0, 1, 1073741823}));
    EXPECT_EQ(log.Take(), Failures(1));
}

TEST(SupportPassNum, AnEmptyBaseListIsAFailure) {
    Prepare("");
    std::vector<int> passes{1};
    LogCapture log;
    EXPECT_FALSE(QV_SupportPassNumVector_Get(600, 600, passes));
    EXPECT_THAT(passes, IsEmpty());
    int count = 3;
    EXPECT_FALSE(QV_SupportPassNumList_Get(600, 600, nullptr, count));
    EXPECT_EQ(count, 3);
    // One record from the vector call and two from the list call, which leaves count untouched.
    EXPECT_EQ(log.Take(), Failures(3));
}

TEST(SupportPassNum, CopiesThePassNumbersOut) {
    Prepare();
    int count = 0;
    ASSERT_TRUE(QV_SupportPassNumList_Get(1200, 600, nullptr, count));
    EXPECT_EQ(count, 4);
    int passes[4]{};
    // Too small for the 4 numbers: the call fails but writes the needed count, which the last call
    // then passes on.
    count = 3;
    LogCapture log;
    EXPECT_FALSE(QV_SupportPassNumList_Get(1200, 600, passes, count));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(log.Take(), Failures(1));
    ASSERT_TRUE(QV_SupportPassNumList_Get(1200, 600, passes, count));
    EXPECT_THAT(passes, ElementsAre(2, 4, 6, 8));
}

TEST(SupportPassNum, TheSamplePrinter) {
    std::vector<int> passes;
    LogCapture log;
    EXPECT_FALSE(QV_SupportPassNumVector_Get(720, 600, passes));
    EXPECT_EQ(log.Take(), Failures(1));
    // Start-up has to come first, as the call above fails without it.
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_TRUE(QV_SupportPassNumVector_Get(720, 600, passes));
    EXPECT_EQ(passes, std::vector<int>({2, 4, 6, 8, 12, 16}));
    ASSERT_TRUE(QV_SupportPassNumVector_Get(1440, 300, passes));
    EXPECT_EQ(passes, std::vector<int>({2, 4, 6, 8, 12, 16}));
}

}  // namespace
}  // namespace test
