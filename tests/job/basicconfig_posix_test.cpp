/*
 * Checks two properties of the flat BasicConfig functions: that they can be found by their plain
 * names, and that reading a value neither allocates nor calls the system.
 */
#include "quorvel/job/quorvel_o_basicconfig.h"
#include "support/posix.h"
#include "support/test.h"

namespace test {
namespace {

TEST(BasicConfig, FlatFunctionsHaveTheirLinkage) {
    // Twelve items with two suffixes make 24 names. They are looked up as text, so a function that
    // is not exported shows up as a failed check with its name.
    for (const char* item : {"AddJobHeight_Head_mm", "AddJobHeight_Tail_mm", "BasicCommonParam", "EnableUV",
                             "OriginParam_Y", "PrintSpeedMode", "SimulatePrint_Step", "UseRipFileSetting",
                             "XOffset_mm_4Calibration", "XOffset_mm", "XOrigin_mm", "XScanMode"}) {
        for (const char* suffix : {"_Get", "_Set"}) {
            const std::string name = std::string("QV_BasicConfig_") + item + suffix;
            EXPECT_TRUE(IsExported(name.c_str())) << name;
        }
    }
    EXPECT_TRUE(IsExported("QV_BasicConfig"));
}

TEST(BasicConfig, ScalarGettersNeitherAllocateNorCallTheSystem) {
    // Has to happen outside the measured lambda, because loading the files both allocates and
    // calls the system.
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_EQ(Disturbance([] {
                  // Starts with the opposite of the sample's values, so a getter that returned
                  // true without filling the structure would be noticed.
                  SBasicCommonParam common{true, false};
                  SOriginParam_Y origin{};
                  // The chain stops at the first mismatch, so a getter is measured only if those
                  // before it gave the sample's values.
                  return QV_BasicConfig_BasicCommonParam_Get(common) && !common.JumpWhite_X && common.JumpWhite_Y &&
                         QV_BasicConfig_OriginParam_Y_Get(origin) && origin.Exist &&
                         QV_BasicConfig_PrintSpeedMode_Get() == EPrintSpeedMode::Middle &&
                         QV_BasicConfig_XOrigin_mm_Get() == 412.5F && QV_BasicConfig_XOffset_mm_Get() == 12.7F &&
                         QV_BasicConfig_XOffset_mm_4Calibration_Get() == 0 &&
                         QV_BasicConfig_XScanMode_Get() == EScanMode_X::Bidirection &&
                         QV_BasicConfig_SimulatePrint_Step_Get() == 0 &&
                         QV_BasicConfig_AddJobHeight_Head_mm_Get() == 5 &&
                         QV_BasicConfig_AddJobHeight_Tail_mm_Get() == 10 && QV_BasicConfig_EnableUV_Get() &&
                         !QV_BasicConfig_UseRipFileSetting_Get();
              }),
              "");
}

}  // namespace
}  // namespace test
