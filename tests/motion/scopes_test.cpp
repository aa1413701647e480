/*
 * Makes calls fail in several settings classes and checks which functions the "failure" records
 * are attributed to. Each table row pairs a call with parts of function names in logging order.
 * The loop runs the call under its own LogCapture, keeps the records whose message is exactly
 * "failure" and compares their functions with the row; other messages are ignored.
 */
#include <functional>
#include <string>
#include <vector>

#include "quorvel/motion/motorparamstorage.h"
#include "quorvel/motion/quorvel_o_lcdconfig.h"
#include "quorvel/motion/quorvel_o_movecommonparam.h"
#include "quorvel/motion/serialize_inksensor_subtank.h"
#include "quorvel/motion/serialize_ricohwave.h"
#include "quorvel/motion/serialize_voltageratio.h"
#include "support/test.h"

namespace test {
namespace {

/// A failing call and the functions in whose names its "failure" records stand, in order.
struct Case {
    const char* what;
    std::function<void()> call;
    // Each text need only be contained in the recorded function. The opening parenthesis ends the
    // name, so a function with a longer name does not match. An empty list means that no "failure"
    // record may appear.
    std::vector<std::string> scopes;
};

TEST(MotionScopes, EachFailureIsLoggedInTheFunctionThatFails) {
    const Case cases[] = {
        {"a ratio that is not a number",
         [] {
             CSerialize_VoltageRatio ratios;
             EXPECT_FALSE(
                 Load(ratios, "<VoltageRatio_Array><SubItem><Ratio>two</Ratio></SubItem></VoltageRatio_Array>"));
         },
         {}},  // the converter's records alone
        {"a sensor index that is not a number",
         [] {
             EXPECT_FALSE(
                 Load(*QV_InkSensor_SubTank(), "<InkTankParam_Array><SubItem SensorIndex='-'/></InkTankParam_Array>"));
         },
         {}},
        {"a parameter set that is not stored",
         [] {
             // Two records are expected: the inner lookup logs first, then the storage function,
             // so the innermost function comes first.
             SMotorParam param{};
             EXPECT_FALSE(CMotorParamStorage::MotorParam_Get(EMotorParamType::Y, param));
         },
         {"CSerialize_MoveCommonParam::MotorMoveParam_Get(", "CMotorParamStorage::MotorParam_Get("}},
        {"a segment outside the list",
         [] { EXPECT_FALSE(QV_RicohWave()->WaveData_Remove(5)); },
         {"CSerialize_RicohWave::WaveData_Remove("}},
        {"a panel mode outside its table",
         [] { EXPECT_FALSE(QV_LCDConfig_LcdMode_Set(static_cast<ELcdMode>(7))); },
         {"CSerialize_LCDConfig::LcdMode_Set("}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each row keeps the records of one call out of the next row's
        // comparison.
        LogCapture log;
        c.call();
        std::vector<std::string> scopes;
        for (const Record& record : log.TakeRecords()) {
            if (record.message == "failure") scopes.push_back(record.function);
        }
        // A difference in length must stop the test here, because the loop below uses one index
        // for both vectors.
        ASSERT_EQ(scopes.size(), c.scopes.size());
        for (std::size_t i = 0; i < scopes.size(); ++i) EXPECT_THAT(scopes[i], HasSubstr(c.scopes[i])) << i;
    }
}

}  // namespace
}  // namespace test
