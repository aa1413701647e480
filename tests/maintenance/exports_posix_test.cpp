/*
 * Checks the library's maintenance functions from the outside: under which symbol names they can
 * be found, and that simple getters do their work without side effects. The first test looks up
 * names only and calls none of the functions. It expects the plain name where a function has C
 * linkage and the decorated C++ name where it has not. The second starts the sample printer and
 * runs a chain of getters under observation. The decorated names follow the Itanium C++ ABI, so
 * they hold for compilers that use it.
 */
#include <string>
#include <utility>

#include "quorvel/maintenance/maintenance.h"
#include "support/posix.h"
#include "support/test.h"

namespace test {
namespace {

// Callers that bind by name depend on this list: a function that is renamed or loses its C linkage
// can no longer be found by them.
TEST(MaintenanceExports, FlatFunctionsHaveTheirLinkage) {
    // clang-format off
    for (const char* item : {
             "PWCConfigTool", "PWCConfigTool_ShowUI", "PWCConfigTool_AdjustHeadHeight",
             "PWCConfigTool_AvailableOperationList_Get", "PWCConfigTool_NameKey_2_Index", "PWCConfigTool_NameKey_Get",
             "PWCConfigTool_NameKey_Update", "PWCConfigTool_CleanParam_Exist", "PWCConfigTool_CleanParam_Remove",
             "PWCConfigTool_CleanParam_MoveUp", "PWCConfigTool_CleanParam_MoveDown", "PWCConfigTool_CleanParam_Add",
             "PWCConfigTool_CleanParam_Copy", "PWCConfigTool_CleanParam_Count", "PWCConfigTool_OperationParam_Count",
             "PWCConfigTool_OperationParam_Get", "PWCConfigTool_OperationParam_Set", "PWCConfigTool_OperationParam_Add",
             "PWCConfigTool_OperationParam_Remove", "PWCConfigTool_OperationParam_MoveUp",
             "PWCConfigTool_OperationParam_MoveDown",
             "GeneralConfigTool_AvailableOperationList_Get", "GeneralConfigTool_NameKey_Get",
             "GeneralConfigTool_NameKey_Update", "GeneralConfigTool_CleanParam_Exist",
             "GeneralConfigTool_CleanParam_Remove", "GeneralConfigTool_CleanParam_MoveUp",
             "GeneralConfigTool_CleanParam_MoveDown", "GeneralConfigTool_CleanParam_Add",
             "GeneralConfigTool_CleanParam_Copy", "GeneralConfigTool_CleanParam_Count",
             "GeneralConfigTool_OperationParam_Count", "GeneralConfigTool_OperationParam_Get",
             "GeneralConfigTool_OperationParam_Set", "GeneralConfigTool_OperationParam_Add",
             "GeneralConfigTool_OperationParam_Remove", "GeneralConfigTool_OperationParam_MoveUp",
             "GeneralConfigTool_OperationParam_MoveDown",
             "PWCAutoClean", "PWCAutoClean_AutoCleanParam_BeforePrint_Get",
             "PWCAutoClean_AutoCleanParam_BeforePrint_Set", "PWCAutoClean_AutoCleanParam_WhenPrint_Get",
             "PWCAutoClean_AutoCleanParam_WhenPrint_Set",
             "PurgeInk", "PurgeInk_ColorCodeList_Get", "PurgeInk_PurgeInfo_Update", "PurgeInk_ControlDeviceIndex_Get",
             "PurgeInk_ColorCode_Get", "PurgeInk_DisplayName_Get",
             "SpitModeInfo", "SpitModeInfo_ColorCodeList_Get", "SpitModeInfo_SpitModeInfo_Update",
             "SpitModeInfo_SpitModeIndex_Get", "SpitModeInfo_ColorCode_Get", "SpitModeInfo_DisplayName_Get",
             "PWCControllerParam", "PWCControllerParam_HeadProtectParam_Get", "PWCControllerParam_HeadProtectParam_Set",
             "PWCControllerParam_ShowUI_HeadProtect_Get", "PWCControllerParam_ShowUI_HeadProtect_Set",
             "PWCControllerParam_RunAutoHeadProtectProcessor_Get",
             "PWCControllerParam_RunAutoHeadProtectProcessor_Set",
             "InkStripeParam_Get", "InkStripeParam_Set", "SpitSlotParam_Get", "SpitSlotParam_Set"}) {
        // clang-format on
        const std::string name = std::string("QV_") + item;
        // A plain name says nothing about parameters, so this check passes even if a function's
        // parameters change; such a change has to be looked for elsewhere.
        EXPECT_TRUE(IsExported(name.c_str())) << name;
    }
    // These take or give a list, a step or a reference, and keep their C++ names.
    for (const auto& [plain, decorated] :
         {std::pair{"QV_PWCConfigTool_CleanParam_Get_2",
                    "_Z33QV_PWCConfigTool_CleanParam_Get_2B5cxx1119EPWCConfigCleanTypei"},
          std::pair{"QV_PWCConfigTool_OperationParam_Get_2",
                    "_Z37QV_PWCConfigTool_OperationParam_Get_219EPWCConfigCleanTypeii"},
          std::pair{"QV_GeneralConfigTool_OperationParam_Get_2",
                    "_Z41QV_GeneralConfigTool_OperationParam_Get_2PKc19EPWCConfigCleanTypeiiR21CPWCSubOperationParam"},
          std::pair{"QV_InkStripeConfig", "_Z18QV_InkStripeConfigv"}}) {
        // A decorated name holds the length of the function's name, the name and the parameter
        // types. In the first, 33 is the length, "19EPWCConfigCleanType" is the enum and "i" an
        // int; a further int would add another "i" and fail here. "B5cxx11" is a tag from the
        // standard library for the returned list, as the return type itself is not part of the
        // name.
        EXPECT_TRUE(IsExported(decorated)) << decorated;
        // Fails if one of these functions is given C linkage, since its plain name would then
        // appear.
        EXPECT_FALSE(IsExported(plain)) << plain;
    }
}

TEST(MaintenanceExports, ScalarGettersNeitherAllocateNorCallTheSystem) {
    // Stands outside the observed call, because loading the sample reads files and allocates.
    ASSERT_TRUE(StartSamplePrinter());
    // An empty text means that nothing was noticed during the call.
    EXPECT_EQ(Disturbance([] {
                  // Local structures that the getters fill in place, so the results need no memory
                  // from the heap.
                  SHeadProtectParam protect{};
                  SAutoCleanParam_WhenPrint clean{};
                  SInkStripeParam stripe{};
                  SSpitSlotParam slot{};
                  // Joined with && so that each value is checked as well. The chain ends at the
                  // first wrong one and the getters after it are not run. The order matters at the
                  // end, where the slot's width is read after the call that fills it.
                  return QV_PWCConfigTool_ShowUI() &&
                         QV_PWCConfigTool_CleanParam_Count(EPWCConfigCleanType::Manual) == 3 &&
                         QV_PWCConfigTool_OperationParam_Count(EPWCConfigCleanType::Manual, 0) == 9 &&
                         QV_PurgeInk_ControlDeviceIndex_Get(EColorCode::K) == 3 &&
                         QV_PurgeInk_ColorCode_Get(4) == EColorCode::W &&
                         QV_SpitModeInfo_SpitModeIndex_Get(EColorCode::C) == 2 &&
                         QV_SpitModeInfo_ColorCode_Get(1) == EColorCode::M &&
                         !QV_PWCControllerParam_ShowUI_HeadProtect_Get() &&
                         QV_PWCControllerParam_RunAutoHeadProtectProcessor_Get() &&
                         QV_PWCControllerParam_HeadProtectParam_Get(protect) &&
                         QV_PWCAutoClean_AutoCleanParam_WhenPrint_Get(clean) && QV_InkStripeParam_Get(stripe) &&
                         QV_SpitSlotParam_Get(slot) && slot.Width_mm == 12;
              }),
              "");
}

}  // namespace
}  // namespace test
