/*
 * Exercises the printer's sub-type settings, both on a local object fed with XML and through the
 * flat functions that work on one shared instance after start-up. The list of supported sub-types
 * and the current one are followed from loading to reading and saving. The current sub-type also
 * names the folder that other settings are saved in, which is why its text is checked before it is
 * accepted.
 */
#include "quorvel/framework/quorvel_o_printerproperty.h"
#include "quorvel/job/quorvel_o_basicconfig.h"
#include "support/test.h"

namespace test {
namespace {

TEST(PrinterProperty, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_PrinterProperty());
}

TEST(PrinterProperty, ASecondLoadAppendsAndUnknownNamesAreSkipped) {
    CSerialize_PrinterProperty property;
    ASSERT_TRUE(Load(property, "<PrinterSubType><SupportList><SubItem>A</SubItem></SupportList></PrinterSubType>"));
    LogCapture log;
    // Loading does not clear the list: A stays at index 0 and B follows at index 1. The unknown x,
    // y and z sit at three depths, and each is logged and passed over.
    ASSERT_TRUE(
        Load(property, "<x/><PrinterSubType><y/><SupportList><z/><SubItem>B</SubItem></SupportList></PrinterSubType>"));
    EXPECT_THAT(log.Take(), ElementsAre("node name = x", "node name : y", "node name : z"));
    EXPECT_EQ(property.PrinterSubType_SupportCount_Get(), 2);
    EXPECT_EQ(property.PrinterSubType_Support_Get(1), "B");
}

TEST(PrinterProperty, HandsOutTextsWithoutATerminator) {
    ASSERT_TRUE(StartSamplePrinter());
    LogCapture log;
    std::string buffer(8, '#');
    // Goes in as the buffer's capacity and comes back as the text's length. Roll160 needs 7, so 6
    // fails without touching the buffer, and the reported 7 then suffices for the next call.
    int length = 6;
    EXPECT_FALSE(QV_PrinterProperty_PrinterSubType_Current_Get(buffer.data(), length));
    EXPECT_EQ(length, 7);
    EXPECT_EQ(buffer, "########");
    EXPECT_TRUE(QV_PrinterProperty_PrinterSubType_Support_Get(0, buffer.data(), length));
    EXPECT_EQ(buffer, "Roll160#");
    // An index without an entry is logged and gives length 0, yet the call still succeeds.
    EXPECT_TRUE(QV_PrinterProperty_PrinterSubType_Support_Get(1, buffer.data(), length));
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(QV_PrinterProperty_PrinterSubType_Current_Get(nullptr, length));
    EXPECT_EQ(length, 7);
    EXPECT_THAT(log.Take(), ElementsAre("index = 1"));
}

TEST(PrinterProperty, ANewSubTypeMovesLaterSaves) {
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_TRUE(QV_PrinterProperty_PrinterSubType_Current_Set("Unlisted"));
    EXPECT_THAT(ReadXml(FileOf(*QV_PrinterProperty())), HasSubstr("<Current>Unlisted</Current>"));
    // The next save goes into this folder. Finding the sample's 412.5 there shows that the values
    // in memory are written under the new sub-type.
    fs::create_directory(SampleFile("../Unlisted"));
    ASSERT_TRUE(QV_BasicConfig_EnableUV_Set(false));
    EXPECT_THAT(ReadXml(SampleFile("../Unlisted/GlobalBasicConfig.xml")), HasSubstr("412.5"));
}

TEST(PrinterProperty, ASubTypeIsOneFolderName) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string sample = ReadFile(FileOf(*QV_PrinterProperty()));
    LogCapture log;
    EXPECT_FALSE(QV_PrinterProperty_PrinterSubType_Current_Set(nullptr));
    EXPECT_EQ(log.Take(), Failures(1));
    for (const std::string name : {".", "..", "../0001", "a\\b", "C:"}) {
        EXPECT_FALSE(QV_PrinterProperty_PrinterSubType_Current_Set(name.c_str())) << name;
        EXPECT_EQ(ReadFile(FileOf(*QV_PrinterProperty())), sample);
        EXPECT_FALSE(Load(*QV_PrinterProperty(), "<PrinterSubType><Current>" + name + "</Current></PrinterSubType>"));
        EXPECT_EQ(QV_PrinterProperty()->PrinterSubType_Current_Get(), "Roll160");
        // Load was given another text, so the sample is put back for the next name's comparison.
        WriteFile(FileOf(*QV_PrinterProperty()), sample);
    }
    // An empty sub-type is accepted, unlike a null pointer.
    EXPECT_TRUE(QV_PrinterProperty_PrinterSubType_Current_Set(""));
}

}  // namespace
}  // namespace test
