/*
 * Shows that a calibration override replaces the saved horizontal offset as soon as it exceeds 0.1
 * mm.
 */
#include <limits>

#include "quorvel/job/quorvel_o_basicconfig.h"
#include "support/test.h"

namespace test {
namespace {

TEST(XOffset, TheOverrideCountsAboveATenthOfAMillimetreAndIsNeverSaved) {
    ASSERT_TRUE(StartSamplePrinter());
    LogCapture log;
    for (const float ignored : {0.1F, 0.0F, -5.0F, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_TRUE(QV_BasicConfig_XOffset_mm_4Calibration_Set(ignored));
        EXPECT_EQ(QV_BasicConfig_XOffset_mm_Get(), 12.7F);
    }
    EXPECT_TRUE(QV_BasicConfig_XOffset_mm_4Calibration_Set(0.2F));
    // The setter succeeds and saves its 1, but the getter goes on returning the override; the
    // saved value shows up in the file alone.
    EXPECT_TRUE(QV_BasicConfig_XOffset_mm_Set(1));
    EXPECT_EQ(QV_BasicConfig_XOffset_mm_Get(), 0.2F);
    EXPECT_THAT(log.Take(), ElementsAre("ms_xOffset_mm_4Calibration = 0.2"));
    EXPECT_THAT(ReadXml(SampleFile("GlobalBasicConfig.xml")), HasSubstr("<XOffset_mm>1<"));
}

}  // namespace
}  // namespace test
