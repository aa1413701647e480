/*
 * Tests the sensor settings: a list of sensor indices, a list of entries per motor and position,
 * and several single blocks. Local objects serve for defaults and loading, while the free
 * QV_SensorConfig_ functions work on the shared object from QV_SensorConfig(). The list getters
 * take a count that is the room on entry and the number of entries on return. The setters and the
 * update of an existing entry write the file at once, so those tests read the result back from the
 * file.
 */
#include <vector>

#include "quorvel/motion/quorvel_o_sensorconfig.h"
#include "support/test.h"

namespace test {
namespace {

TEST(SensorConfig, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_SensorConfig());
}

TEST(SensorConfig, Defaults) {
    ASSERT_TRUE(CSerialize_SensorConfig().Serialize("defaults.xml"));
    // Nothing has been loaded, so this is the state a new object starts with. A block or member
    // missing from a file keeps these values; the loading test below relies on that for the signal
    // type High and the minimum width 5669.
    EXPECT_EQ(
        ReadXml("defaults.xml"),
        "<SensorIndexList/><SensorConfigParamList/>"
        "<SensorParam_BoardIni><BottomSensorIndex>11</BottomSensorIndex><SensorSignalType>High</SensorSignalType>"
        "</SensorParam_BoardIni>"
        "<SensorParam_ExistMedia><BottomSensorIndex>3</BottomSensorIndex><SensorSignalType>None</SensorSignalType>"
        "</SensorParam_ExistMedia>"
        "<SensorParam_PrintStart><BottomSensorIndex>0</BottomSensorIndex><SensorSignalType>None</SensorSignalType>"
        "</SensorParam_PrintStart>"
        "<SensorParam_ExistInk><BottomSensorIndex>0</BottomSensorIndex><SensorSignalType>None</SensorSignalType>"
        "</SensorParam_ExistInk>"
        "<SensorParam_Emergency><BottomSensorIndex>0</BottomSensorIndex><SensorSignalType>None</SensorSignalType>"
        "</SensorParam_Emergency>"
        "<AutoMediaPositionParam><SensorSignalType>None</SensorSignalType><MediaWidth_pixel>0</MediaWidth_pixel>"
        "<MediaWidth_pixel_Minimum>5669</MediaWidth_pixel_Minimum></AutoMediaPositionParam>");
}

// The first and third entries agree in motor X, position Origin and sensor 4 and differ only in
// trigger type, Low and then High, so the trigger type shows which one a lookup took. The entry
// between them has no known member. The elements a to f are unknown, and the second sensor index
// has a leading blank.
constexpr const char* kTwoOrigins =
    "<a/><SensorIndexList><SubItem>4</SubItem><b/><SubItem> 2</SubItem></SensorIndexList>"
    "<SensorConfigParamList><c/>"
    "<SubItem><MotorId>X</MotorId><PositionType>Origin</PositionType><TriggerType>Low</TriggerType>"
    "<SensorIndex>4</SensorIndex></SubItem>"
    "<SubItem><d/></SubItem>"
    "<SubItem><MotorId>X</MotorId><PositionType>Origin</PositionType><TriggerType>High</TriggerType>"
    "<SensorIndex>4</SensorIndex></SubItem>"
    "</SensorConfigParamList>"
    "<SensorParam_BoardIni><e/><BottomSensorIndex>12</BottomSensorIndex></SensorParam_BoardIni>"
    "<AutoMediaPositionParam><f/><MediaWidth_pixel>100</MediaWidth_pixel></AutoMediaPositionParam>";

TEST(SensorConfig, LoadingReplacesBothLists) {
    CSerialize_SensorConfig config;
    LogCapture log;
    ASSERT_TRUE(Load(config, kTwoOrigins));
    // Only a, b and d leave a record; c, e and f are skipped silently. None of them makes the load
    // fail.
    EXPECT_THAT(log.Take(), ElementsAre("node name = a", "elementName =b", "elementName =d"));
    // Loading the same file again replaces both lists, so the counts below are 2 and 3 and not 4
    // and 6.
    ASSERT_TRUE(config.Deserialize());

    std::vector<int> indices(3, -1);
    int count = 3;
    ASSERT_TRUE(config.SensorIndex_Get(indices.data(), count));
    EXPECT_EQ(count, 2);
    // The buffer has room for three but only two indices exist. The last slot keeps its -1, so
    // nothing is written past the returned count. The text " 2" is read as 2.
    EXPECT_THAT(indices, ElementsAre(4, 2, -1));
    std::vector<SSensorConfigParam> entries(3);
    count = 3;
    ASSERT_TRUE(config.SensorConfigParam_Get(entries.data(), count));
    ASSERT_EQ(count, 3);
    // An entry without known members is kept with None and 0 as its values, so the entries after
    // it keep their positions.
    EXPECT_EQ(entries[1].MotorId, EMotorIdType::None);
    EXPECT_EQ(entries[1].SensorIndex, 0);
    EXPECT_EQ(entries[2].TriggerType, ESensorTriggerType::High);

    EXPECT_EQ(config.SensorParam_BoardIni_Get().BottomSensorIndex, 12);
    // The file gives only the index 12 for this block; High is the default, which a partial block
    // leaves alone.
    EXPECT_EQ(config.SensorParam_BoardIni_Get().SensorSignalType, ESensorTriggerType::High);
    EXPECT_EQ(config.AutoMediaPositionParam_Get().MediaWidth_pixel, 100);
    EXPECT_EQ(config.AutoMediaPositionParam_Get().MediaWidth_pixel_Minimum, 5669);

    ASSERT_TRUE(config.Serialize("again.xml"));
    // Saving writes the parsed numbers, so the leading blank of the second index is gone.
    EXPECT_THAT(ReadXml("again.xml"), HasSubstr("<SensorIndexList><SubItem>4</SubItem><SubItem>2</SubItem>"
                                                "</SensorIndexList>"));
    // The empty entry is written back with all its members, and its unknown child is lost.
    EXPECT_THAT(ReadXml("again.xml"),
                HasSubstr("<SubItem><MotorId>None</MotorId><PositionType>None</PositionType>"
                          "<TriggerType>None</TriggerType><SensorIndex>0</SensorIndex></SubItem>"));
    EXPECT_THAT(ReadXml("again.xml"), HasSubstr("<SensorParam_BoardIni><BottomSensorIndex>12<"));
}

TEST(SensorConfig, LookupsAndTheUpdateTakeTheFirstEntry) {
    ASSERT_TRUE(Load(QV_SensorConfig(), kTwoOrigins));
    const fs::path file = FileOf(QV_SensorConfig());
    LogCapture log;
    SSensorConfigParam found{};
    // Both lookups, by motor with position and by sensor index, fit the first and third entries.
    // Low shows that the first one is returned.
    ASSERT_TRUE(QV_SensorConfig().SensorConfigParam_Get(EMotorIdType::X, ESensorPositionType::Origin, found));
    EXPECT_EQ(found.TriggerType, ESensorTriggerType::Low);
    ASSERT_TRUE(QV_SensorConfig_SensorConfigParam_Get_Single(4, found));
    EXPECT_EQ(found.TriggerType, ESensorTriggerType::Low);
    // These values differ from the loaded entries, so a write to the output would show. A lookup
    // without a match returns false, logs nothing and leaves the output alone: SensorIndex is
    // still 3.
    found = {EMotorIdType::Z, ESensorPositionType::Limit, ESensorTriggerType::Low, 3};
    EXPECT_FALSE(QV_SensorConfig().SensorConfigParam_Get(EMotorIdType::X, ESensorPositionType::Limit, found));
    EXPECT_FALSE(QV_SensorConfig_SensorConfigParam_Get_Single(7, found));
    EXPECT_EQ(found.SensorIndex, 3);
    EXPECT_THAT(log.Take(), IsEmpty());

    // The entry to change is found by motor and position, and its trigger type and sensor index
    // are replaced. The first entry goes from Low and 4 to High and 9, and the file has the change
    // at once.
    ASSERT_TRUE(QV_SensorConfig_SensorConfigParam_Update(
        {EMotorIdType::X, ESensorPositionType::Origin, ESensorTriggerType::High, 9}));
    EXPECT_THAT(ReadXml(file), HasSubstr("<SensorConfigParamList><SubItem><MotorId>X</MotorId><PositionType>Origin"
                                         "</PositionType><TriggerType>High</TriggerType><SensorIndex>9</SensorIndex>"
                                         "</SubItem><SubItem><MotorId>None"));
    // The third entry has the same motor and position but must keep sensor index 4, since only the
    // first match is updated.
    EXPECT_THAT(ReadXml(file), HasSubstr("<TriggerType>High</TriggerType><SensorIndex>4</SensorIndex>"));

    // Motion modules rely on an update of an absent entry being true; it writes nothing.
    const std::string before = ReadFile(file);
    // With the file gone, a save would show by creating it again.
    fs::remove(file);
    EXPECT_TRUE(QV_SensorConfig_SensorConfigParam_Update(
        {EMotorIdType::Y, ESensorPositionType::Limit, ESensorTriggerType::High, 1}));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST(SensorConfig, FlatListGettersLogATooSmallBuffer) {
    ASSERT_TRUE(Load(QV_SensorConfig(), kTwoOrigins));
    LogCapture log;
    int count = 0;
    ASSERT_TRUE(QV_SensorConfig_SensorIndex_Get(nullptr, count));
    EXPECT_EQ(count, 2);
    int index = 0;
    count = 1;
    // The member function reports a short buffer only through its result, while the free function
    // called next also logs a failure.
    EXPECT_FALSE(QV_SensorConfig().SensorIndex_Get(&index, count));
    EXPECT_THAT(log.Take(), IsEmpty());
    // The count is overwritten by each call, so it must be set to the buffer's room again before
    // the next one.
    count = 1;
    EXPECT_FALSE(QV_SensorConfig_SensorIndex_Get(&index, count));
    EXPECT_EQ(count, 2);
    // A buffer that is too small is left untouched: the first index, 4, would have fitted but is
    // not copied.
    EXPECT_EQ(index, 0);
    SSensorConfigParam entry{};
    count = 2;
    EXPECT_FALSE(QV_SensorConfig_SensorConfigParam_Get(&entry, count));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(log.Take(), Failures(2));
}

TEST(SensorConfig, SingleSensorsAreSavedAtOnce) {
    // The checks below read SensorConfig.xml among the sample printer's files, so that printer
    // must be started before the first setter runs.
    ASSERT_TRUE(StartSamplePrinter());
    // The four sensors share one parameter type, so a setter joined to the wrong block would still
    // compile. Expecting the element name directly before the values catches that, both in memory
    // and in the file.
    const auto check = [](auto set, auto get, const char* element) {
        SCOPED_TRACE(element);
        ASSERT_TRUE(set({21, ESensorTriggerType::High}));
        SCertainSensorParam param{};
        ASSERT_TRUE(get(param));
        EXPECT_EQ(param.BottomSensorIndex, 21);
        EXPECT_THAT(ReadXml(SampleFile("SensorConfig.xml")), HasSubstr(std::string("<") + element +
                                                                       "><BottomSensorIndex>21</BottomSensorIndex>"
                                                                       "<SensorSignalType>High</SensorSignalType>"));
    };
    check(QV_SensorConfig_SensorParam_ExistMedia_Set, QV_SensorConfig_SensorParam_ExistMedia_Get,
          "SensorParam_ExistMedia");
    check(QV_SensorConfig_SensorParam_PrintStart_Set, QV_SensorConfig_SensorParam_PrintStart_Get,
          "SensorParam_PrintStart");
    check(QV_SensorConfig_SensorParam_ExistInk_Set, QV_SensorConfig_SensorParam_ExistInk_Get, "SensorParam_ExistInk");
    check(QV_SensorConfig_SensorParam_Emergency_Set, QV_SensorConfig_SensorParam_Emergency_Get,
          "SensorParam_Emergency");

    // The members come in the order signal type, width, minimum width, so the 2 must come back as
    // the minimum.
    ASSERT_TRUE(QV_SensorConfig_AutoMediaPositionParam_Set({ESensorTriggerType::Low, 1, 2}));
    SAutoMediaPositionParam media{};
    ASSERT_TRUE(QV_SensorConfig_AutoMediaPositionParam_Get(media));
    EXPECT_EQ(media.MediaWidth_pixel_Minimum, 2);
    EXPECT_THAT(ReadXml(SampleFile("SensorConfig.xml")),
                HasSubstr("<AutoMediaPositionParam><SensorSignalType>Low</SensorSignalType><MediaWidth_pixel>1<"));
}

TEST(SensorConfig, FailuresOfLoadAndSave) {
    CSerialize_SensorConfig config;
    LogCapture log;
    // Text that is not a number fails the load. So does 1.5 for a sensor index below: a fraction
    // is refused, not cut to 1.
    EXPECT_FALSE(
        Load(config, "<SensorParam_Emergency><BottomSensorIndex>x</BottomSensorIndex></SensorParam_Emergency>"));
    EXPECT_FALSE(Load(config, "<SensorIndexList><SubItem>1.5</SubItem></SensorIndexList>"));
    // The records of the two failed loads are dropped so that the next check sees only those of
    // the save.
    log.Take();

    BlockSaves(QV_SensorConfig());
    EXPECT_FALSE(QV_SensorConfig_SensorParam_ExistInk_Set({5, ESensorTriggerType::Low}));
    // The save logs its own error first, then the failure of the setter follows.
    EXPECT_THAT(log.Take(), ElementsAre(CannotSave(), "failure"));
    // The setter stores the value before it saves and does not take it back. After a false result
    // the memory holds 5 although the file was not written.
    EXPECT_EQ(QV_SensorConfig().SensorParam_ExistInk_Get().BottomSensorIndex, 5);
}

}  // namespace
}  // namespace test
