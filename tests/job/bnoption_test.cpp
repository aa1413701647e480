/*
 * Pins how CSerialize_BNOption reads, serves and saves its settings, both through its own members
 * and through the exported QV_BNOption functions. Some tests load hand-written XML into a local
 * object and compare its getters and the captured log; others go through the shared instance
 * behind QV_BNOption(), after the sample printer has been started where stored values matter. Each
 * Take() on a LogCapture also empties it, so an expectation covers the lines since the previous
 * Take(), and moving a call across one changes the result.
 */
#include "quorvel/job/quorvel_o_bnoption.h"
#include "support/test.h"

namespace test {
namespace {

TEST(BNOption, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_BNOption());
}

TEST(BNOption, Defaults) {
    SPrinterCommonInfo info{};
    // Nothing is started or loaded first, so these values come from construction and not from a
    // settings file.
    ASSERT_TRUE(QV_BNOption_PrinterCommonInfo_Get(info));
    EXPECT_EQ(info.RipServerPrintPort, 9100);
    EXPECT_EQ(QV_BNOption()->BasePass_SupportList_Get(), std::vector<int>({1, 2, 3, 4}));
    // Saving the untouched object shows the whole default state. Empty lists still get an empty
    // element, and None is spelled _None for three of the enum fields but None for the other two.
    ASSERT_TRUE(QV_BNOption()->Serialize("defaults.xml"));
    EXPECT_EQ(ReadXml("defaults.xml"),
              "<PrinterCommonInfo><DataWidth>0</DataWidth><DataPushStyle>None</DataPushStyle>"
              "<FirstBitStyle>None</FirstBitStyle><PrinterSupportBits>_None</PrinterSupportBits>"
              "<DotSizeMode>_None</DotSizeMode><DataMapStyle>_None</DataMapStyle>"
              "<RipServerPrintPort>9100</RipServerPrintPort>"
              "<MeasureHeight_BeforePrint>false</MeasureHeight_BeforePrint></PrinterCommonInfo>"
              "<PrinterCommon_Complex><PrinterName/></PrinterCommon_Complex><JobBitSupportList/>"
              "<ColorCount_vs_ColorMode_Array/><BasePass_SupportList>1,2,3,4</BasePass_SupportList>"
              "<yAxisPosition_SupportList><SubItem>None</SubItem><SubItem>Space</SubItem>"
              "<SubItem>Space_Without_Backward</SubItem></yAxisPosition_SupportList>"
              "<WaveformValue_vs_Mode_Array/><UIWaveformMode_List/>");
}

TEST(BNOption, ReadsListsAndLabelsWhatItDoesNotKnow) {
    CSerialize_BNOption option;
    LogCapture log;
    // Every list carries one name the reader does not know. Such names are logged and passed over,
    // as is the unmatched enum text Unit, and the load still succeeds.
    ASSERT_TRUE(Load(option,
                     "<BasePass_SupportList>2,4</BasePass_SupportList><yAxisPosition_SupportList/>"
                     "<ColorCount_vs_ColorMode_Array><SubItem ColorMode='K' x='1'/><y/>"
                     "<SubItem ColorCount='4' ColorMode='None'/><SubItem ColorCount='4' ColorMode='YMCK'/>"
                     "</ColorCount_vs_ColorMode_Array>"
                     "<WaveformValue_vs_Mode_Array><SubItem WaveformValue='1' WaveformMode='_03' z='2'/>"
                     "<SubItem WaveformValue='1' WaveformMode='_05'/><w/></WaveformValue_vs_Mode_Array>"
                     "<UIWaveformMode_List><v/></UIWaveformMode_List>"
                     "<PrinterCommonInfo><DataPushStyle>Unit</DataPushStyle><u/></PrinterCommonInfo><t/>"));
    EXPECT_THAT(log.Take(),
                ElementsAre("elementName =x", "elementName =y", "element name = z", "element name = w", "node name = v",
                            "can not match the enum string : Unit", "elementName =u", "node name = t"));
    // A list in the file replaces the default instead of adding to it: 1,2,3,4 becomes 2,4, and
    // the empty yAxisPosition_SupportList drops its three default entries.
    EXPECT_EQ(option.BasePass_SupportList_Get(), std::vector<int>({2, 4}));
    int count = 5;
    EXPECT_TRUE(option.YAxisPosition_SupportList_Get(nullptr, count));
    EXPECT_EQ(count, 0);

    std::vector<int> counts{9};
    // The 9 is gone afterwards, so the getter replaces the vector's contents. The leading 0 stands
    // for the entry without a ColorCount attribute, and the duplicate 4 is kept.
    ASSERT_TRUE(option.ColorCount_SupportList_Get(counts));
    EXPECT_EQ(counts, std::vector<int>({0, 4, 4}));
    EXPECT_EQ(option.ColorMode_Get(0), EColorMode::K);
    // Count 4 is listed twice, first with None and then with YMCK, and the first entry decides.
    // That None is logged just like the one for count 6, which has no entry at all.
    EXPECT_EQ(option.ColorMode_Get(4), EColorMode::None);
    EXPECT_EQ(option.ColorMode_Get(6), EColorMode::None);
    EXPECT_THAT(log.Take(), ElementsAre("colorCount = 4", "colorCount = 6"));

    // Value 1 is mapped to _03 and then to _05, so again the first entry wins. An unknown value
    // such as 2 gives None, here without a log line.
    EXPECT_EQ(option.WaveformValue_2_Mode(1), EWaveformMode::_03);
    EXPECT_EQ(option.WaveformValue_2_Mode(2), EWaveformMode::None);
    EWaveformMode modes[2]{};
    count = 2;
    ASSERT_TRUE(option.WaveFormList_Get(modes, count));
    EXPECT_THAT(modes, ElementsAre(EWaveformMode::_03, EWaveformMode::_05));
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST(BNOption, AMalformedNumberFailsTheLoad) {
    // A number has to be well-formed throughout: a trailing letter, an empty item between two
    // commas and a word each fail the load, whereas unknown names are merely logged.
    for (const char* body : {"<PrinterCommonInfo><DataWidth>8x</DataWidth></PrinterCommonInfo>",
                             "<BasePass_SupportList>1,,2</BasePass_SupportList>",
                             "<JobBitSupportList><SubItem>one</SubItem></JobBitSupportList>"}) {
        CSerialize_BNOption option;
        EXPECT_FALSE(Load(option, body)) << body;
    }
}

TEST(BNOption, CopiesListsOut) {
    ASSERT_TRUE(StartSamplePrinter());
    int counts[2]{};
    int count = 1;
    LogCapture log;
    // With room for one of two entries the call fails but raises count to 2, so repeating it with
    // the same variable succeeds.
    EXPECT_FALSE(QV_BNOption_ColorCount_SupportList_Get(counts, count));
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(QV_BNOption_ColorCount_SupportList_Get(counts, count));
    EXPECT_THAT(counts, ElementsAre(4, 5));

    EWaveformMode modes[2]{};
    count = 1;
    EXPECT_FALSE(QV_BNOption_UIWaveFormList_Get(modes, count));
    EXPECT_EQ(count, 2);
    EXPECT_THAT(log.Take(), ElementsAre("failure"));
    EXPECT_TRUE(QV_BNOption_UIWaveFormList_Get(modes, count));
    EXPECT_THAT(modes, ElementsAre(EWaveformMode::_01, EWaveformMode::_02));

    char name[10];
    // The name has ten characters, so 9 is one too few. Unlike the list getters, this one leaves
    // length unchanged on refusal. A length of 10 is enough, so no terminating null is counted,
    // and the string below has to be built with an explicit size.
    int length = 9;
    EXPECT_FALSE(QV_PrinterName_Get(name, length));
    EXPECT_EQ(length, 9);
    EXPECT_THAT(log.Take(), ElementsAre("buffer is too small."));
    length = 10;
    EXPECT_TRUE(QV_PrinterName_Get(name, length));
    EXPECT_EQ(std::string(name, 10), "Roll160 UV");
    EXPECT_EQ(QV_BNOption_PrinterSupportBits_Get(), EPrinterSupportBits::_2);
}

TEST(BNOption, TheSettersSave) {
    ASSERT_TRUE(StartSamplePrinter());
    SPrinterCommonInfo info{};
    ASSERT_TRUE(QV_BNOption_PrinterCommonInfo_Get(info));
    EXPECT_TRUE(info.MeasureHeight_BeforePrint);
    // The value 7 has no text. The set still succeeds, but it logs a failure and writes an empty
    // DataPushStyle element, which reads back as None.
    info.DataPushStyle = EDataPushStyle{7};
    info.RipServerPrintPort = 9101;
    LogCapture log;
    ASSERT_TRUE(QV_BNOption_PrinterCommonInfo_Set(info));
    EXPECT_THAT(log.Take(), ElementsAre("failure"));
    EXPECT_THAT(ReadXml(SampleFile("BNOption.xml")), HasSubstr("<DataPushStyle/><FirstBitStyle>High</FirstBitStyle>"));
    ASSERT_TRUE(QV_BNOption()->PrinterDataWidth_Set(64));

    // A separate object reads the saved file, so these checks cannot be met by values that stayed
    // in the shared instance's memory.
    CSerialize_BNOption reloaded;
    ASSERT_TRUE(reloaded.Deserialize());
    EXPECT_EQ(reloaded.DataPushStyle_Get(), EDataPushStyle::None);
    EXPECT_EQ(reloaded.PrinterDataWidth_Get(), 64);
    EXPECT_EQ(reloaded.PrinterCommonInfo_Get().RipServerPrintPort, 9101);
}

}  // namespace
}  // namespace test
