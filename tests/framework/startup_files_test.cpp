// What each file that start-up loads does to it when it is missing or damaged, one row per file.
#include <algorithm>

#include "quorvel/calibration/quorvel_o_caliinfo_vertical.h"
#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

enum class Outcome {
    Loads,     ///< Start-up succeeds, and the file is left as it is.
    Stops,     ///< Start-up fails at this file.
    Rewrites,  ///< The file is written anew from memory, a damaged one kept beside it, and start-up goes on.
};

// One row of the table below, with the outcome expected for each of the two ways a file can be
// spoilt.
struct SStartUpFile {
    // Counts from 1. The static_assert below ties it to the row, and the test uses it to recognise
    // the last file.
    int Member;        ///< Its place in the order of loading.
    const char* Path;  ///< Below AssemblyData/Variable.
    Outcome IfAbsent;
    Outcome IfDamaged;
};

// In the order of loading.
constexpr SStartUpFile kStartUpFiles[] = {
    {1, "00A4/PrinterProperty.xml", Outcome::Stops, Outcome::Stops},
    {2, "00A4/Roll160/FeatherOption.xml", Outcome::Rewrites, Outcome::Rewrites},
    {3, "00A4/Roll160/HeadSubTypeVsSpeed.xml", Outcome::Stops, Outcome::Stops},
    {4, "00A4/Roll160/BNOption.xml", Outcome::Stops, Outcome::Stops},
    {5, "00A4/Roll160/ResolutionOption.xml", Outcome::Stops, Outcome::Stops},
    {6, "Cali_OverlapInfo.xml", Outcome::Loads, Outcome::Stops},
    {7, "00A4/Roll160/CartUnitInfo.xml", Outcome::Stops, Outcome::Stops},
    {8, "00A4/Roll160/ColorGroupInfo.xml", Outcome::Stops, Outcome::Stops},
    {9, "00A4/Roll160/PrintWayInfo.xml", Outcome::Stops, Outcome::Stops},
    {10, "00A4/Roll160/MoveCommonParam.xml", Outcome::Stops, Outcome::Stops},
    {11, "00A4/Roll160/PWCControllerParam.xml", Outcome::Stops, Outcome::Stops},
    {12, "00A4/Roll160/JobDataControllerParam.xml", Outcome::Stops, Outcome::Stops},
    {13, "00A4/Roll160/ColorDensityParam.xml", Outcome::Stops, Outcome::Stops},
    {14, "00A4/Roll160/HeadLayoutInfo.xml", Outcome::Stops, Outcome::Stops},
    {15, "00A4/Roll160/GlobalBasicConfig.xml", Outcome::Rewrites, Outcome::Rewrites},
    {16, "00A4/Roll160/AutoAdjustVoltageParam.xml", Outcome::Stops, Outcome::Stops},
    {17, "00A4/Roll160/PWCConfigTool.xml", Outcome::Loads, Outcome::Stops},
    {18, "00A4/Roll160/Wave_Ricoh.xml", Outcome::Loads, Outcome::Stops},
    {19, "00A4/Roll160/ActualHeadLayoutInfo.xml", Outcome::Loads, Outcome::Stops},
    {20, "00A4/Roll160/SensorConfig.xml", Outcome::Stops, Outcome::Stops},
    {21, "00A4/Roll160/PurgeInk.xml", Outcome::Loads, Outcome::Stops},
    {22, "00A4/Roll160/DeviceDriveParam.xml", Outcome::Loads, Outcome::Stops},
    {23, "00A4/Roll160/PreviewFilePath.xml", Outcome::Loads, Outcome::Rewrites},
    {24, "00A4/Roll160/InkSensor_SubTank.xml", Outcome::Loads, Outcome::Stops},
    {25, "00A4/Roll160/PWCAutoClean.xml", Outcome::Loads, Outcome::Stops},
    {26, "00A4/Roll160/SpitModeInfo.xml", Outcome::Loads, Outcome::Stops},
    {27, "00A4/Roll160/BNConfig.xml", Outcome::Loads, Outcome::Stops},
    {28, "00A4/Roll160/CaliConfig_Step.xml", Outcome::Stops, Outcome::Stops},
    {29, "00A4/Roll160/CaliInfo_Step.xml", Outcome::Loads, Outcome::Stops},
    {30, "00A4/Roll160/CaliConfig_NozzleAbandon.xml", Outcome::Stops, Outcome::Stops},
    {31, "00A4/Roll160/ConfigType.xml", Outcome::Loads, Outcome::Stops},
    {32, "00A4/Roll160/CaliInfo_Horizon.xml", Outcome::Loads, Outcome::Stops},
    {33, "00A4/Roll160/LCDConfig.xml", Outcome::Loads, Outcome::Stops},
    {34, "00A4/Roll160/ZAxisParam.xml", Outcome::Loads, Outcome::Stops},
    {35, "00A4/Roll160/CaliConfig_Pattern.xml", Outcome::Rewrites, Outcome::Rewrites},
    {36, "00A4/Roll160/PrintHistory.xml", Outcome::Loads, Outcome::Rewrites},
    {37, "00A4/Roll160/InkStripeConfig.xml", Outcome::Stops, Outcome::Stops},
    {38, "00A4/Roll160/CaliConfig_Horizon.xml", Outcome::Stops, Outcome::Stops},
    {39, "00A4/Roll160/CaliInfo_Vertical.xml", Outcome::Loads, Outcome::Stops},
};

// Stops the build when a row is missing, doubled or out of place: row 0 must hold member 1 and row
// 38 member 39. A further file needs its row at its place in the loading order, the later members
// renumbered, and both counts of 39 raised.
static_assert(std::size(kStartUpFiles) == 39 && [] {
    for (int row = 0; row < 39; ++row) {
        if (kStartUpFiles[row].Member != row + 1) return false;
    }
    return true;
}());

// Breaks off right after an opening bracket, so it is not well-formed XML. It still begins with a
// proper declaration, which matters where a rewritten file is told from a damaged one.
constexpr const char* kDamaged = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config Version=\"1\">\n  <";

struct SCase {
    SStartUpFile File;
    bool Damaged;
};

// Gives two cases for each row, first missing and then damaged, so 39 rows make 78 cases.
std::vector<SCase> Cases() {
    std::vector<SCase> cases;
    for (const SStartUpFile& file : kStartUpFiles) {
        cases.push_back({file, false});
        cases.push_back({file, true});
    }
    return cases;
}

// Holds no state and only carries the parameter type. QV_Initialize cannot be repeated, whether it
// succeeded or failed, so each case needs a library that has not been started yet.
class StartUpFile : public testing::TestWithParam<SCase> {};

TEST_P(StartUpFile, MissingOrDamaged) {
    const SCase& each = GetParam();
    InstallSamplePrinter();
    const fs::path file = fs::current_path() / "AssemblyData" / "Variable" / each.File.Path;
    // Replaces the extension instead of adding to it: GlobalBasicConfig.xml is kept as
    // GlobalBasicConfig.damaged.
    const fs::path kept = fs::path(file).replace_extension(".damaged");
    // Catches a wrong path in the table. fs::remove does not complain about a file that is not
    // there, so the case would otherwise run with nothing actually missing.
    ASSERT_TRUE(fs::exists(file)) << "the sample printer lacks " << file;
    if (each.Damaged) {
        WriteFile(file, kDamaged);
    } else {
        fs::remove(file);
    }

    LogCapture log;
    const bool started = QV_Initialize(kSampleHeadBoard);
    Texts errors;
    for (const Record& record : log.TakeRecords()) {
        // Severity 2 marks the errors. A good start also logs the printer type with severity 1,
        // which must not count here.
        if (record.severity == 2) errors.push_back(record.message);
    }
    const auto namesTheFile = HasSubstr(TextOf(file.filename()));
    // The last member to load holds the sample's results only if start-up went on to read it.
    const bool lastMemberRead = QV_CaliInfo_Vertical_YOffset_F2B_mm_Get(10) != 0.0;
    // When the last file itself is missing, start-up succeeds but its offset stays 0, so the check
    // that it was read has to be waived for that one case.
    const bool isLastMember = each.File.Member == static_cast<int>(std::size(kStartUpFiles));
    switch (each.Damaged ? each.File.IfDamaged : each.File.IfAbsent) {
        case Outcome::Loads:
            EXPECT_TRUE(started);
            EXPECT_TRUE(lastMemberRead || isLastMember);
            EXPECT_THAT(errors, IsEmpty());
            // A missing file must not be created by loading it.
            EXPECT_EQ(fs::exists(file), each.Damaged);
            break;
        case Outcome::Stops:
            EXPECT_FALSE(started);
            EXPECT_FALSE(lastMemberRead);
            // Three are needed so that the load error in front is not itself one of the two
            // closing failures. The count also keeps front() and end() - 2 within the vector.
            ASSERT_GE(errors.size(), 3U);
            EXPECT_THAT(errors.front(), AllOf(StartsWith("can not load "), namesTheFile));
            // Further records may lie between the first error and these two, so only both ends of
            // the list are checked.
            EXPECT_THAT(Texts(errors.end() - 2, errors.end()), Failures(2));
            break;
        case Outcome::Rewrites:
            EXPECT_TRUE(started);
            EXPECT_TRUE(lastMemberRead);
            // Exactly one error: the failed load is reported, but start-up adds no failure of its
            // own.
            EXPECT_THAT(errors, ElementsAre(AllOf(StartsWith("can not load "), namesTheFile)));
            EXPECT_THAT(ReadFile(file), StartsWith("<?xml"));
            // The damaged text begins with the same declaration, so the check before this one
            // cannot tell whether the file was rewritten.
            EXPECT_NE(ReadFile(file), kDamaged);
            // The kept file must hold the damaged text unchanged.
            EXPECT_EQ(ReadFile(kept), each.Damaged ? kDamaged : "");
            break;
    }
}

// Builds names such as Member2_FeatherOption_Damaged. The test framework needs them unique, which
// the member number and the ending ensure, and made of letters, digits and underscores, which the
// replacement ensures for the file's stem.
std::string CaseName(const testing::TestParamInfo<SCase>& info) {
    std::string name = fs::path(info.param.File.Path).stem().string();
    // The cast is needed because std::isalnum is undefined for negative values other than EOF, and
    // a plain char may be negative.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return "Member" + std::to_string(info.param.File.Member) + "_" + name +
           (info.param.Damaged ? "_Damaged" : "_Missing");
}

INSTANTIATE_TEST_SUITE_P(EachFile, StartUpFile, testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace test
