/*
 * Checks under which symbol names the flat functions are exported, and that the simple getters run
 * without disturbing the process once a printer is started.
 */
#include "quorvel/quorvel.h"
#include "support/posix.h"
#include "support/test.h"

namespace test {
namespace {

TEST(Exports, FlatFunctionsHaveTheirLinkage) {
    for (const char* name :
         {"QV_Initialize", "QV_UnInitialize", "QV_TestFunc", "_Z20QV_HeadBoardType_Getv", "QV_PrinterProperty",
          "QV_PrinterProperty_PrinterSubType_Current_Get", "QV_PrinterProperty_PrinterSubType_Current_Set",
          "QV_PrinterProperty_PrinterSubType_SupportCount_Get", "QV_PrinterProperty_PrinterSubType_Support_Get"}) {
        EXPECT_TRUE(IsExported(name)) << name;
    }
    // This getter has C++ linkage, so it is found only under the mangled name in the list above,
    // where 20 is the length of its name.
    EXPECT_FALSE(IsExported("QV_HeadBoardType_Get"));
}

TEST(Exports, ScalarGettersNeitherAllocateNorCallTheSystem) {
    ASSERT_TRUE(StartSamplePrinter());
    // The printer is started before the measured lambda, so the cost of loading it does not count.
    EXPECT_EQ(Disturbance([] {
                  return QV_HeadBoardType_Get() == kSampleHeadBoard &&
                         QV_PrinterProperty_PrinterSubType_SupportCount_Get() == 1 && QV_TestFunc() &&
                         QV_UnInitialize();
              }),
              "");
}

}  // namespace
}  // namespace test
