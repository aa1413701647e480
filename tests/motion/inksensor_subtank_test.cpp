/*
 * Checks the ink tank sensor list through its free functions and the XML file behind it. Setting a
 * list replaces the one in memory and saves it, while loading rebuilds it from the file, so the
 * two extra values, which the file does not hold, last only until the next load. Refused calls are
 * checked against both memory and file.
 */
#include <vector>

#include "quorvel/motion/quorvel_o_inksensor_subtank.h"
#include "support/test.h"

namespace test {
namespace {

TEST(InkSensorSubTank, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_InkSensor_SubTank());
}

// Asks for the count with a null buffer, then fills a vector of that size. A failed call also
// gives an empty vector, so callers cannot tell it from an empty list.
std::vector<SInkTankParam> Records() {
    int count = 0;
    if (!QV_InkSensor_SubTank_InkTankParamList_Get(nullptr, count)) return {};
    std::vector<SInkTankParam> records(static_cast<std::size_t>(count));
    if (!QV_InkSensor_SubTank_InkTankParamList_Get(records.data(), count)) return {};
    return records;
}

TEST(InkSensorSubTank, TheExtraValuesAreNotStored) {
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_EQ(Records().size(), 5U);
    EXPECT_EQ(Records()[4].ColorCode, EColorCode::W);
    EXPECT_EQ(Records()[4].ExtraValue2, 20);

    const SInkTankParam records[] = {{EColorCode::Lc, 3, 7, 8}, {EColorCode::Lm, 4, 7, 9}};
    ASSERT_TRUE(QV_InkSensor_SubTank_InkTankParamList_Set(records, 2));
    ASSERT_EQ(Records().size(), 2U);
    EXPECT_EQ(Records()[1].ExtraValue1, 7);
    EXPECT_EQ(Records()[1].ExtraValue2, 9);
    EXPECT_EQ(ReadXml(SampleFile("InkSensor_SubTank.xml")),
              "<InkTankParam_Array><SubItem ColorCode=\"Lc\" SensorIndex=\"3\"/>"
              "<SubItem ColorCode=\"Lm\" SensorIndex=\"4\"/></InkTankParam_Array>");
    // Loading gives the extra values 14 and 20 in place of the 7 and 9 just set, since the file
    // has only the colour and the index.
    ASSERT_TRUE(QV_InkSensor_SubTank()->Deserialize());
    EXPECT_EQ(Records()[1].SensorIndex, 4);
    EXPECT_EQ(Records()[1].ExtraValue1, 14);
    EXPECT_EQ(Records()[1].ExtraValue2, 20);

    // A list may be set from itself.
    const SBufferData<SInkTankParam>& held = QV_InkSensor_SubTank()->InkTankParamList_Get();
    // The source lies inside the stored list, so the setter must take its copy before it releases
    // or overwrites that storage.
    ASSERT_TRUE(QV_InkSensor_SubTank_InkTankParamList_Set(held.buffer + 1, 1));
    EXPECT_EQ(Records()[0].ColorCode, EColorCode::Lm);

    ASSERT_TRUE(QV_InkSensor_SubTank_InkTankParamList_Set(nullptr, 0));
    EXPECT_TRUE(Records().empty());
    EXPECT_EQ(ReadXml(SampleFile("InkSensor_SubTank.xml")), "<InkTankParam_Array/>");
}

// Refused input used to leave the list empty in memory.
TEST(InkSensorSubTank, RefusedInputChangesNothing) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string before = ReadFile(SampleFile("InkSensor_SubTank.xml"));
    const SInkTankParam record{EColorCode::K, 1, 0, 0};
    LogCapture log;
    // A null pointer is accepted with a count of 0, but here it comes with 2.
    EXPECT_FALSE(QV_InkSensor_SubTank_InkTankParamList_Set(nullptr, 2));
    EXPECT_FALSE(QV_InkSensor_SubTank_InkTankParamList_Set(&record, -1));
    EXPECT_EQ(log.Take(), Failures(2));
    EXPECT_EQ(Records().size(), 5U);
    EXPECT_EQ(ReadFile(SampleFile("InkSensor_SubTank.xml")), before);

    SInkTankParam small[4];
    int count = 4;
    EXPECT_FALSE(QV_InkSensor_SubTank_InkTankParamList_Get(small, count));
    EXPECT_EQ(count, 5);
    EXPECT_EQ(log.Take(), Failures(1));
}

TEST(InkSensorSubTank, Reading) {
    LogCapture log;
    ASSERT_TRUE(Load(*QV_InkSensor_SubTank(),
                     "<a/><InkTankParam_Array><b/>"
                     "<SubItem ColorCode=\"Blue\" SensorIndex=\"2\" c=\"\"/>"
                     "<SubItem ColorCode=\"Y\"/></InkTankParam_Array>"));
    // The element b inside the array is skipped without a log line.
    EXPECT_THAT(log.Take(), ElementsAre("node name = a", "can not match the enum string : Blue", "attribute name = c"));
    ASSERT_EQ(Records().size(), 2U);
    // An unknown colour does not drop the record, which stays with None as its code.
    EXPECT_EQ(Records()[0].ColorCode, EColorCode::None);
    EXPECT_EQ(Records()[0].SensorIndex, 2);
    EXPECT_EQ(Records()[1].SensorIndex, 0);
    EXPECT_EQ(Records()[1].ExtraValue1, 14);

    ASSERT_TRUE(QV_InkSensor_SubTank()->Deserialize());
    EXPECT_EQ(Records().size(), 2U);
    EXPECT_FALSE(
        Load(*QV_InkSensor_SubTank(), "<InkTankParam_Array><SubItem SensorIndex=\"-\"/></InkTankParam_Array>"));
}

}  // namespace
}  // namespace test
