/*
 * Tests the table that maps temperatures to voltage ratios: the lookup by nearest temperature, the
 * reading of incomplete or unknown elements, and copies of a filled object. Each load replaces the
 * table, so one object can serve for several documents in turn.
 */
#include "quorvel/motion/serialize_voltageratio.h"
#include "support/test.h"

namespace test {
namespace {

TEST(VoltageRatio, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_VoltageRatio());
}

TEST(VoltageRatio, TheNearestEntryAnswers) {
    CSerialize_VoltageRatio ratios;
    // With an empty table the lookup answers 1.0, both before any load and after loading with no
    // file present.
    EXPECT_EQ(ratios.GetRatioByTemperature(25), 1.0F);
    ASSERT_TRUE(ratios.Deserialize());
    EXPECT_EQ(ratios.GetRatioByTemperature(25), 1.0F);

    ASSERT_TRUE(Load(ratios,
                     "<VoltageRatio_Array>"
                     "<SubItem><Temperature>20</Temperature><Ratio>0.9</Ratio></SubItem>"
                     "<SubItem><Temperature>30</Temperature><Ratio>1.1</Ratio></SubItem>"
                     "<SubItem><Temperature>30</Temperature><Ratio>1.3</Ratio></SubItem>"
                     "</VoltageRatio_Array>"));
    // The nearest entry answers without interpolation: 24 is 4 away from 20 and 6 from 30, giving
    // 0.9. On a tie the earlier entry wins, so 25 gives 0.9, and 30 gives 1.1 and not 1.3. Beyond
    // the ends the outermost temperature answers.
    const std::pair<float, float> cases[] = {{24, 0.9F}, {26, 1.1F}, {25, 0.9F}, {-100, 0.9F}, {100, 1.1F}, {30, 1.1F}};
    for (auto [temperature, ratio] : cases) EXPECT_EQ(ratios.GetRatioByTemperature(temperature), ratio) << temperature;

    ASSERT_TRUE(Load(ratios, "<VoltageRatio_Array/>"));
    EXPECT_EQ(ratios.VoltageRatioList_Get().count, 0);
    EXPECT_EQ(ratios.GetRatioByTemperature(20), 1.0F);
}

TEST(VoltageRatio, Reading) {
    CSerialize_VoltageRatio ratios;
    LogCapture log;
    ASSERT_TRUE(Load(ratios,
                     "<a/><VoltageRatio_Array><b/><SubItem><Temperature>40</Temperature><c/></SubItem>"
                     "</VoltageRatio_Array>"));
    // The unknown element a at the top level leaves no record, while b and c do. None of them
    // fails the load.
    EXPECT_THAT(log.Take(), ElementsAre("node name : b", "node name = c"));
    ASSERT_TRUE(Load(ratios,
                     "<VoltageRatio_Array><SubItem><Temperature>45</Temperature></SubItem>"
                     "<SubItem><Ratio>2</Ratio></SubItem></VoltageRatio_Array>"));
    ASSERT_EQ(ratios.VoltageRatioList_Get().count, 2);
    EXPECT_EQ(ratios.VoltageRatioList_Get().buffer[0].Temperature, 45);
    // A missing Ratio is stored as 0, not as the 1.0 that an empty table answers with.
    EXPECT_EQ(ratios.VoltageRatioList_Get().buffer[0].Ratio, 0);
    ASSERT_TRUE(ratios.Serialize("again.xml"));
    EXPECT_EQ(ReadXml("again.xml"),
              "<VoltageRatio_Array><SubItem><Temperature>45</Temperature><Ratio>0</Ratio>"
              "</SubItem><SubItem><Temperature>0</Temperature><Ratio>2</Ratio></SubItem>"
              "</VoltageRatio_Array>");

    // The copy must own its entries. The source then goes through a failing load, and the copy
    // must still hold both.
    const CSerialize_VoltageRatio copy = ratios;
    EXPECT_FALSE(Load(ratios, "<VoltageRatio_Array><SubItem><Ratio>two</Ratio></SubItem></VoltageRatio_Array>"));
    EXPECT_EQ(copy.VoltageRatioList_Get().count, 2);
}

}  // namespace
}  // namespace test
