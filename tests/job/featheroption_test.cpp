/*
 * Covers the feather settings: mode, nozzle type and nozzle percentage, each a current value with
 * a list of supported ones. Most tests go through the exported QV_Feather functions on the shared
 * instance, and prepare, damage or remove FeatherOption.xml between installing the sample printer
 * and starting it, since start-up is when the file is read.
 */
#include "quorvel/job/quorvel_o_featheroption.h"
#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

TEST(FeatherOption, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_FeatherOption());
}

// What a fresh object saves: the current mode is Nozzle, the percentage is 30, and the supported
// percentages run from 10 to 100 in tens.
constexpr const char* kDefaults =
    "<FeatherModeInfo><Current>Nozzle</Current><SupportList><SubItem>None</SubItem><SubItem>Nozzle</SubItem>"
    "</SupportList></FeatherModeInfo><FeatherNozzleTypeInfo><Current>Smooth_3</Current><SupportList>"
    "<SubItem>Smooth_3</SubItem></SupportList></FeatherNozzleTypeInfo><FeatherNozzlePercentInfo><Current>30</Current>"
    "<SupportList><SubItem>10</SubItem><SubItem>20</SubItem><SubItem>30</SubItem><SubItem>40</SubItem>"
    "<SubItem>50</SubItem><SubItem>60</SubItem><SubItem>70</SubItem><SubItem>80</SubItem><SubItem>90</SubItem>"
    "<SubItem>100</SubItem></SupportList></FeatherNozzlePercentInfo>";

TEST(FeatherOption, AMissingFileIsWrittenWithTheDefaultsAndStartUpGoesOn) {
    InstallSamplePrinter();
    fs::remove(SampleFile("FeatherOption.xml"));
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_EQ(ReadXml(SampleFile("FeatherOption.xml")), kDefaults);
    // This value belongs to a different settings file, so it shows that start-up carried on after
    // the missing one.
    EXPECT_EQ(QV_SpeedValue_SpeedMax_Get(), 1000000);
}

TEST(FeatherOption, ADamagedFileKeepsWhatWasReadBeforeTheFault) {
    InstallSamplePrinter();
    // The malformed percentage stands last. Everything before it is kept, including the unknown
    // type Wave, which is logged and becomes None, while the percentage stays at its default of
    // 30.
    WriteXml(SampleFile("FeatherOption.xml"),
             "<FeatherModeInfo><Current>None</Current><x/></FeatherModeInfo><y/>"
             "<FeatherNozzleTypeInfo><SupportList><SubItem>Ripple</SubItem><SubItem>Sawtooth</SubItem>"
             "<SubItem>Wave</SubItem></SupportList></FeatherNozzleTypeInfo>"
             "<FeatherNozzlePercentInfo><Current>thirty</Current></FeatherNozzlePercentInfo>");
    LogCapture log;
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_THAT(log.Take(),
                testing::IsSupersetOf({"node name : x", "node name = y", "can not match the enum string : Wave"}));
    EXPECT_EQ(QV_FeatherMode_Get(), EFeatherMode::None);
    EXPECT_EQ(QV_FeatherNozzlePercent_Get(), 30);
    EFeatherNozzleType types[3]{};
    int count = 3;
    ASSERT_TRUE(QV_FeatherNozzleType_SupportList_Get(types, count));
    EXPECT_THAT(types, ElementsAre(EFeatherNozzleType::Ripple, EFeatherNozzleType::Sawtooth, EFeatherNozzleType::None));
    // The defaults would say Nozzle here, so the damaged file was not overwritten with them.
    EXPECT_THAT(ReadXml(SampleFile("FeatherOption.xml")), HasSubstr("<FeatherModeInfo><Current>None</Current>"));
}

TEST(FeatherOption, SettersStoreAnyValue) {
    ASSERT_TRUE(StartSamplePrinter());
    // The default list has only multiples of ten, yet 35 is stored as given; the setter does not
    // limit the value to such steps.
    ASSERT_TRUE(QV_FeatherNozzlePercent_Set(35));
    EXPECT_EQ(QV_FeatherNozzlePercent_Get(), 35);
    ASSERT_TRUE(QV_FeatherNozzleType_Set(EFeatherNozzleType::Sawtooth));
    LogCapture log;
    // A mode without a text is saved as an empty element. Reading it back logs an unmatched empty
    // string and gives None.
    ASSERT_TRUE(QV_FeatherMode_Set(EFeatherMode{5}));
    EXPECT_THAT(log.Take(), ElementsAre("failure"));

    CSerialize_FeatherOption reloaded;
    ASSERT_TRUE(reloaded.Deserialize());
    EXPECT_THAT(log.Take(), ElementsAre("can not match the enum string : "));
    EXPECT_EQ(reloaded.FeatherMode_Get(), EFeatherMode::None);
    EXPECT_EQ(reloaded.FeatherNozzlePercent_Get(), 35);
    EXPECT_EQ(reloaded.FeatherNozzleType_Get(), EFeatherNozzleType::Sawtooth);
}

TEST(FeatherOption, CopiesTheListsOut) {
    int percents[10]{};
    // One short of the ten default percentages: the call fails and sets count to 10, which makes
    // the repeat succeed.
    int count = 9;
    EXPECT_FALSE(QV_FeatherNozzlePercent_SupportList_Get(percents, count));
    EXPECT_EQ(count, 10);
    EXPECT_TRUE(QV_FeatherNozzlePercent_SupportList_Get(percents, count));
    EXPECT_EQ(percents[9], 100);
    // An empty SupportList in the file clears the two default modes.
    ASSERT_TRUE(Load(QV_FeatherOption(), "<FeatherModeInfo><SupportList/></FeatherModeInfo>"));
    count = 4;
    EXPECT_TRUE(QV_FeatherMode_SupportList_Get(nullptr, count));
    EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace test
