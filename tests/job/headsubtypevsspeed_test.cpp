/*
 * Checks the table of print speeds per head sub-type: which sub-type is selected, which speed each
 * print mode has, and how both are stored. Speeds are written in encoded form unless the file's
 * IsDebug is true, and entries outside debug mode are checked against the minimum in force when
 * they are read. The job's speed combines two settings objects, the selected sub-type here and the
 * print mode from the basic configuration, so the tests change both.
 */
#include "quorvel/job/quorvel_o_basicconfig.h"
#include "quorvel/job/quorvel_o_headsubtypevsspeed.h"
#include "support/test.h"

namespace test {
namespace {

// The text that a file outside debug mode holds for a speed.
std::string Encoded(int value) {
    return std::to_string(CRapidXmlSerialize_Base::Encrypt_Int32(value));
}

// Takes the speeds as finished XML, so that a caller can slip in items that Speed() cannot build,
// such as one without a PrintSpeedMode.
std::string SubType(bool selected, const std::string& name, const std::string& speeds) {
    return "<SubItem><Selected>" + std::string(selected ? "true" : "false") + "</Selected><SubTypeName>" + name +
           "</SubTypeName><SpeedModeVsSpeed_Array>" + speeds + "</SpeedModeVsSpeed_Array></SubItem>";
}

// Takes the value as text because a debug file holds it plain and other files hold it encoded.
std::string Speed(const char* mode, const std::string& value) {
    return "<SubItem><PrintSpeedMode>" + std::string(mode) + "</PrintSpeedMode><SpeedValue>" + value +
           "</SpeedValue></SubItem>";
}

TEST(HeadSubTypeVsSpeed, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_HeadSubTypeVsSpeed());
}

TEST(HeadSubTypeVsSpeed, ServesTheSelectedSubTypeAndTheJobsMode) {
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_EQ(QV_SpeedValue_SpeedMin_Get(), 10000);
    EXPECT_EQ(QV_SpeedValue_SpeedMax_Get(), 1000000);
    EXPECT_EQ(QV_HeadSubType_Count_Get(), 2);
    EXPECT_EQ(QV_HeadSubType_SelectedIndex_Get(), 0);
    EXPECT_EQ(QV_SpeedValue_Selected_Get(EPrintSpeedMode::High), 60000);
    EXPECT_EQ(QV_SpeedValue_Selected_Get(EPrintSpeedMode::None), 0);
    EXPECT_EQ(QV_SpeedValue_Selected_Job(), 45000);
    // Only the basic configuration changes here, yet the job's speed follows at once, from the
    // sample's 45000 for Middle to 30000 for Low.
    ASSERT_TRUE(QV_BasicConfig_PrintSpeedMode_Set(EPrintSpeedMode::Low));
    EXPECT_EQ(QV_SpeedValue_Selected_Job(), 30000);

    // With the mode still Low, selecting the second sub-type moves the job's speed from 30000 to
    // 20000. Two sub-types exist, so 2 and -1 are the nearest indexes that must be refused.
    ASSERT_TRUE(QV_HeadSubType_SelectedIndex_Set(1));
    EXPECT_EQ(QV_SpeedValue_Selected_Job(), 20000);
    ASSERT_TRUE(QV_SpeedValue_Selected_Set(EPrintSpeedMode::High, 41000));
    EXPECT_FALSE(QV_HeadSubType_SelectedIndex_Set(2));
    EXPECT_FALSE(QV_HeadSubType_SelectedIndex_Set(-1));

    CSerialize_HeadSubTypeVsSpeed reloaded;
    ASSERT_TRUE(reloaded.Deserialize());
    EXPECT_EQ(reloaded.HeadSubType_SelectedIndex_Get(), 1);
    EXPECT_EQ(reloaded.SpeedValue_Selected_Get(EPrintSpeedMode::High), 41000);
    EXPECT_THAT(ReadXml(SampleFile("HeadSubTypeVsSpeed.xml")), HasSubstr("<SpeedValue>" + Encoded(41000) + "<"));
}

TEST(HeadSubTypeVsSpeed, LoadsBySpeedMinAndSpeedMax) {
    CSerialize_HeadSubTypeVsSpeed speeds;
    LogCapture log;
    // The list stands before SpeedMin, so the default 10000 judges it; and the first of two selected sub-types counts.
    ASSERT_TRUE(Load(speeds, "<HeadSubTypeParam_Array>" +
                                 SubType(true, "A",
                                         Speed("Low", Encoded(12000)) + Speed("High", Encoded(9999)) +
                                             "<SubItem><SpeedValue>" + Encoded(50000) + "</SpeedValue><x/></SubItem>") +
                                 "<y/>" + SubType(true, "B", Speed("High", Encoded(70000))) +
                                 "</HeadSubTypeParam_Array><SpeedMin>" + Encoded(20000) + "</SpeedMin><z/>"));
    // One line for the speed 9999, which is just under the minimum of 10000 and is dropped, and
    // one for y. The unknown x and z leave no trace in the log.
    EXPECT_THAT(log.Take(), ElementsAre("failure", "node name : y"));
    EXPECT_EQ(speeds.SpeedMin_Get(), 20000);
    // 12000 lies below the final minimum of 20000 but was accepted under the earlier one, and
    // later limits do not remove it.
    EXPECT_EQ(speeds.SpeedValue_Selected_Get(EPrintSpeedMode::Low), 12000);
    EXPECT_EQ(speeds.SpeedValue_Selected_Get(EPrintSpeedMode::High), 0);
    // The item without a PrintSpeedMode is filed under None.
    EXPECT_EQ(speeds.SpeedValue_Selected_Get(EPrintSpeedMode::None), 50000);
    // The High entry was dropped on loading. The setter changes existing entries and does not add
    // one, so it refuses even the valid speed 30000, without logging.
    EXPECT_FALSE(speeds.SpeedValue_Selected_Set(EPrintSpeedMode::High, 30000));
    EXPECT_THAT(log.Take(), IsEmpty());

    // The smallest SpeedMax that loads is 8000, even though the default SpeedMin is 10000; one
    // less fails the whole load.
    const struct {
        int speedMax;
        bool loads;
    } cases[] = {{7999, false}, {8000, true}};
    for (const auto& c : cases) {
        CSerialize_HeadSubTypeVsSpeed bounded;
        EXPECT_EQ(Load(bounded, "<SpeedMax>" + Encoded(c.speedMax) + "</SpeedMax>"), c.loads) << c.speedMax;
    }
    EXPECT_FALSE(Load(speeds, "<SpeedMin>10k</SpeedMin>"));
}

TEST(HeadSubTypeVsSpeed, InDebugSpeedsArePlain) {
    CSerialize_HeadSubTypeVsSpeed speeds;
    LogCapture log;
    // IsDebug stands before the list, so its speeds are read as plain numbers. 500 is far below
    // the default minimum and is still accepted without a log line.
    ASSERT_TRUE(Load(speeds, "<IsDebug>true</IsDebug><HeadSubTypeParam_Array>" +
                                 SubType(true, "A", Speed("Low", "500")) + "</HeadSubTypeParam_Array>"));
    EXPECT_EQ(speeds.SpeedValue_Selected_Get(EPrintSpeedMode::Low), 500);
    ASSERT_TRUE(speeds.SpeedValue_Selected_Set(EPrintSpeedMode::Low, 600));
    EXPECT_THAT(ReadXml(FileOf(speeds)), HasSubstr("<SpeedValue>600</SpeedValue>"));
    // Debug mode leaves the limits encoded; just the speeds in the list are written plain.
    EXPECT_THAT(ReadXml(FileOf(speeds)), HasSubstr("<SpeedMin>" + Encoded(10000) + "</SpeedMin>"));
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST(HeadSubTypeVsSpeed, RefusesASpeedThatTheNextLoadWouldDrop) {
    ASSERT_TRUE(StartSamplePrinter());
    // The file is kept as text so that the refused set can be shown to change neither the stored
    // value nor the disk. The limit itself is allowed: 9999 is refused and 10000 is taken.
    const std::string before = ReadFile(SampleFile("HeadSubTypeVsSpeed.xml"));
    LogCapture log;
    EXPECT_FALSE(QV_SpeedValue_Selected_Set(EPrintSpeedMode::High, 9999));
    EXPECT_EQ(log.Take(), Failures(1));
    EXPECT_EQ(QV_SpeedValue_Selected_Get(EPrintSpeedMode::High), 60000);
    EXPECT_EQ(ReadFile(SampleFile("HeadSubTypeVsSpeed.xml")), before);
    EXPECT_TRUE(QV_SpeedValue_Selected_Set(EPrintSpeedMode::High, 10000));
}

TEST(HeadSubTypeVsSpeed, CopiesANameOut) {
    ASSERT_TRUE(StartSamplePrinter());
    int length = 0;
    // A null buffer asks for the size: 13, the characters of HighViscosity without a terminating
    // null.
    ASSERT_TRUE(QV_HeadSubType_Name_Get(1, nullptr, length));
    EXPECT_EQ(length, 13);
    char name[20];
    length = 20;
    ASSERT_TRUE(QV_HeadSubType_Name_Get(1, name, length));
    // With a real buffer, length is left as the caller gave it, whether the copy fits (20) or is
    // refused (12), so the size has to be asked for with a null buffer first.
    EXPECT_EQ(length, 20);
    EXPECT_EQ(std::string(name, 13), "HighViscosity");
    length = 12;
    LogCapture log;
    EXPECT_FALSE(QV_HeadSubType_Name_Get(1, name, length));
    EXPECT_EQ(length, 12);
    // An index past the end fails without logging; the single line below comes from the short
    // buffer.
    EXPECT_FALSE(QV_HeadSubType_Name_Get(2, nullptr, length));
    EXPECT_THAT(log.Take(), ElementsAre("buffer is too small."));
}

TEST(HeadSubTypeVsSpeed, ACopyOwnsItsSubTypes) {
    ASSERT_TRUE(StartSamplePrinter());
    CSerialize_HeadSubTypeVsSpeed copy(*QV_HeadSubTypeVsSpeed());
    // Changing the selection in the copy must not reach the shared instance, which would happen if
    // both used the same sub-type objects. The assignment below then brings the copy back to index
    // 0.
    ASSERT_TRUE(copy.HeadSubType_SelectedIndex_Set(1));
    EXPECT_EQ(QV_HeadSubType_SelectedIndex_Get(), 0);
    copy = *QV_HeadSubTypeVsSpeed();
    EXPECT_EQ(copy.HeadSubType_SelectedIndex_Get(), 0);
    EXPECT_EQ(copy.SpeedValue_Selected_Get(EPrintSpeedMode::Middle), 45000);
}

}  // namespace
}  // namespace test
