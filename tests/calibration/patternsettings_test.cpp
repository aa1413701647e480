/*
 * Checks the settings for the pattern, for checking nozzles and for abandoned nozzles, which
 * handle their files in three different ways. The pattern file is created or repaired at start-up.
 * The check nozzle file is read again at each call, so it can be changed or removed between calls.
 * The abandoned nozzles are edited in memory and reach the file when a call asks for saving or
 * Serialize is called.
 */
#include "quorvel/calibration/calibration.h"
#include "support/test.h"

namespace test {
namespace {

TEST(PatternSettings, ReproduceTheSample) {
    ExpectReproducesSample(CSerialize_CaliConfig_Pattern());
    ExpectReproducesSample(CSerialize_CaliConfig_CheckNozzle());
    ExpectReproducesSample(CSerialize_CaliConfig_NozzleAbandon());
}

// The defaults as they are saved, in the order of writing. Tests compare this text exactly, so a
// changed default or order has to be changed here too.
constexpr const char* kDefaultPattern =
    "<DotSizeModeInfo><Current>_3_Big</Current><SupportList><SubItem>_1_Small</SubItem><SubItem>_2_Middle</SubItem>"
    "<SubItem>_3_Big</SubItem></SupportList></DotSizeModeInfo>"
    "<CaliPatternConfig><XResolution>720</XResolution><BitsPerPixel>1</BitsPerPixel><Speed>8000</Speed>"
    "</CaliPatternConfig>";

TEST(CaliConfigPattern, StartUpCreatesAMissingFileFromTheDefaults) {
    InstallSamplePrinter();
    fs::remove(SampleFile("CaliConfig_Pattern.xml"));
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_EQ(ReadXml(SampleFile("CaliConfig_Pattern.xml")), kDefaultPattern);
}

TEST(CaliConfigPattern, StartUpRewritesADamagedFileWithWhatItHadRead) {
    InstallSamplePrinter();
    // Reading stops at the malformed Speed. The mode, its short offer and the 360 come before it
    // and survive, while BitsPerPixel and Speed take their defaults of 1 and 8000.
    WriteXml(SampleFile("CaliConfig_Pattern.xml"),
             "<DotSizeModeInfo><Current>_1_Small</Current><SupportList><SubItem>_1_Small</SubItem></SupportList>"
             "</DotSizeModeInfo><CaliPatternConfig><XResolution>360</XResolution><Speed>fast</Speed>"
             "</CaliPatternConfig>");
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_EQ(ReadXml(SampleFile("CaliConfig_Pattern.xml")),
              "<DotSizeModeInfo><Current>_1_Small</Current><SupportList><SubItem>_1_Small</SubItem></SupportList>"
              "</DotSizeModeInfo><CaliPatternConfig><XResolution>360</XResolution><BitsPerPixel>1</BitsPerPixel>"
              "<Speed>8000</Speed></CaliPatternConfig>");
    // The damaged file is kept under another extension, so the rewrite does not lose what the user
    // had.
    EXPECT_TRUE(fs::exists(SampleFile("CaliConfig_Pattern.damaged")));
}

TEST(CaliConfigPattern, OnlyAModeOnOfferIsSet) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string before = ReadFile(SampleFile("CaliConfig_Pattern.xml"));
    LogCapture log;
    EXPECT_FALSE(QV_CaliConfig_Pattern_DotSizeMode_Set(EDotSizeMode::None));
    EXPECT_THAT(log.Take(), Failures(2));
    EXPECT_EQ(ReadFile(SampleFile("CaliConfig_Pattern.xml")), before);

    EXPECT_TRUE(QV_CaliConfig_Pattern_DotSizeMode_Set(EDotSizeMode::_1_Small));
    EXPECT_EQ(QV_CaliConfig_Pattern_DotSizeMode_Get(), EDotSizeMode::_1_Small);
    EXPECT_THAT(ReadXml(SampleFile("CaliConfig_Pattern.xml")), StartsWith("<DotSizeModeInfo><Current>_1_Small<"));

    EDotSizeMode modes[3] = {};
    // Room for two of three modes: the call fails, leaves the array alone and reports 3. Calling
    // again with that count succeeds, so a caller can learn the size from the failure.
    int count = 2;
    EXPECT_FALSE(QV_CaliConfig_Pattern_DotSizeMode_SupportList_Get(modes, count));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(modes[0], EDotSizeMode::None);
    EXPECT_THAT(log.Take(), Failures(2));
    EXPECT_TRUE(QV_CaliConfig_Pattern_DotSizeMode_SupportList_Get(modes, count));
    EXPECT_THAT(modes, ElementsAre(EDotSizeMode::_1_Small, EDotSizeMode::_2_Middle, EDotSizeMode::_3_Big));

    // These values are not checked against a range: zero and negative numbers are accepted and
    // saved as given.
    EXPECT_TRUE(QV_CaliConfig_Pattern_CaliPatternConfig_Set({0, -1, -8000}));
    SCaliPatternConfig config{};
    EXPECT_TRUE(QV_CaliConfig_Pattern_CaliPatternConfig_Get(config));
    EXPECT_EQ(config.Speed, -8000);
    EXPECT_THAT(ReadXml(SampleFile("CaliConfig_Pattern.xml")), HasSubstr("<BitsPerPixel>-1<"));
}

TEST(CaliConfigPattern, AnEmptyOfferRefusesEveryMode) {
    CSerialize_CaliConfig_Pattern pattern;
    ASSERT_TRUE(Load(pattern, "<DotSizeModeInfo><SupportList/></DotSizeModeInfo>"));
    int count = 5;
    EXPECT_TRUE(pattern.DotSizeMode_SupportList_Get(nullptr, count));
    EXPECT_EQ(count, 0);
    // The current mode is still _3_Big by default, yet even setting that same mode is refused, as
    // the offer and not the current value decides.
    EXPECT_FALSE(pattern.DotSizeMode_Set(EDotSizeMode::_3_Big));
    EXPECT_EQ(pattern.DotSizeMode_Get(), EDotSizeMode::_3_Big);
}

TEST(CaliConfigCheckNozzle, WithoutTheFileNeitherGetNorSetSucceeds) {
    ASSERT_TRUE(StartSamplePrinter());
    // Removed after start-up, so the calls below meet a missing file. Unlike the pattern file it
    // is not created again, and even a set fails, since it has to load the file before changing
    // it.
    fs::remove(SampleFile("CaliConfig_CheckNozzle.xml"));
    SCaliParam_CheckNozzle param{};
    param.PrintSpeed = 9;
    LogCapture log;
    EXPECT_FALSE(QV_CaliConfig_CheckNozzle_CheckNozzleParam_Get(param));
    EXPECT_EQ(param.PrintSpeed, 9);
    EXPECT_FALSE(QV_CaliConfig_CheckNozzle_CheckNozzleParam_Set(param));
    EXPECT_FALSE(fs::exists(SampleFile("CaliConfig_CheckNozzle.xml")));
    EXPECT_THAT(log.Take(), ElementsAre(CannotLoad(), "failure", CannotLoad(), "failure"));
}

TEST(CaliConfigCheckNozzle, EachCallSeesTheFileAndASetKeepsItsUnits) {
    ASSERT_TRUE(StartSamplePrinter());
    WriteXml(SampleFile("CaliConfig_CheckNozzle.xml"),
             "<CheckNozzleParam><SpitOne_LoopCount>4</SpitOne_LoopCount><SpitOne_Len_mm>2.5</SpitOne_Len_mm>"
             "</CheckNozzleParam><UnitInfo_CheckNozzle_Array><SubItem UnitId=\"7\" SpitIndex=\"3\"/><SubItem/>"
             "<SubItem SpitIndex=\"12\"/></UnitInfo_CheckNozzle_Array>");
    SCaliParam_CheckNozzle param{};
    // Set to 4 to show that the getter replaces the whole structure: Interval_mm is not in the
    // file and comes back as 0.
    param.Interval_mm = 4;
    ASSERT_TRUE(QV_CaliConfig_CheckNozzle_CheckNozzleParam_Get(param));
    EXPECT_EQ(param.SpitOne_LoopCount, 4);
    EXPECT_EQ(param.SpitOne_Len_mm, 2.5F);
    EXPECT_EQ(param.Interval_mm, 0.0F);

    param.SpitOne_LoopCount = 3;
    param.FontSize = 1.25F;
    ASSERT_TRUE(QV_CaliConfig_CheckNozzle_CheckNozzleParam_Set(param));
    // Elements missing from the file are now written with 0. The units are kept as read, both
    // entries for unit 0 included, with absent attributes as 0 and numbers padded to two digits.
    EXPECT_EQ(ReadXml(SampleFile("CaliConfig_CheckNozzle.xml")),
              "<CheckNozzleParam><PrintSpeed>0</PrintSpeed><ColorIndexOfDate>0</ColorIndexOfDate>"
              "<FontSize>1.25</FontSize><TwoBitLine_interval_mm>0</TwoBitLine_interval_mm>"
              "<SpitAll_Len_mm>0</SpitAll_Len_mm><SpitOne_Len_mm>2.5</SpitOne_Len_mm>"
              "<SpitOne_LoopCount>3</SpitOne_LoopCount><Interval_mm>0</Interval_mm></CheckNozzleParam>"
              "<UnitInfo_CheckNozzle_Array><SubItem UnitId=\"07\" SpitIndex=\"03\"/>"
              "<SubItem UnitId=\"00\" SpitIndex=\"00\"/><SubItem UnitId=\"00\" SpitIndex=\"12\"/>"
              "</UnitInfo_CheckNozzle_Array>");
}

TEST(CaliConfigCheckNozzle, AMalformedFileIsAFailedLoad) {
    ASSERT_TRUE(StartSamplePrinter());
    WriteXml(SampleFile("CaliConfig_CheckNozzle.xml"), "<CheckNozzleParam><FontSize>big</FontSize></CheckNozzleParam>");
    SCaliParam_CheckNozzle param{};
    EXPECT_FALSE(QV_CaliConfig_CheckNozzle_CheckNozzleParam_Get(param));
    EXPECT_FALSE(QV_CaliConfig_CheckNozzle_CheckNozzleParam_Set(param));
    // The set must not save after a failed load, or the malformed text would be lost along with
    // the rest of the file.
    EXPECT_THAT(ReadXml(SampleFile("CaliConfig_CheckNozzle.xml")), HasSubstr("big"));
}

TEST(CaliConfigNozzleAbandon, EditsKeepOneOccurrenceInTheOrderAdded) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string before = ReadFile(SampleFile("CaliConfig_NozzleAbandon.xml"));
    // The last argument says whether to save. With false the change stays in memory, which is why
    // the file is still the same after all these edits.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(QV_CaliConfig_NozzleAbandon_UNA_Param_NozzleIndex_Add(5, 12, false));
    EXPECT_TRUE(QV_CaliConfig_NozzleAbandon_UNA_Param_NozzleIndex_Add(5, 4, false));
    // Set takes the list as given and keeps the repeated 9, whereas Add ignores an index that is
    // already there.
    const int nine[] = {9, 9, 1};
    EXPECT_TRUE(QV_CaliConfig_NozzleAbandon_UNA_Param_Set(4, nine, 3, false));
    EXPECT_TRUE(QV_CaliConfig_NozzleAbandon_UNA_Param_NozzleIndex_Remove(8, 45, false));
    EXPECT_EQ(ReadFile(SampleFile("CaliConfig_NozzleAbandon.xml")), before);

    // The sample holds units 3 and 8, and units 5 and 4 follow in the order they were added. Unit
    // 8 loses its last nozzle but keeps its entry, so it still counts.
    EXPECT_EQ(QV_CaliConfig_NozzleAbandon_UNA_UnitCount_Get(), 4);
    EXPECT_EQ(QV_CaliConfig_NozzleAbandon_UNA_Index2UnitId(2), 5);
    // Only the two entries found are written; the rest of the buffer keeps its zeros.
    int indices[4] = {};
    int count = 4;
    EXPECT_TRUE(QV_CaliConfig_NozzleAbandon_UNA_Param_Get(5, indices, count));
    EXPECT_EQ(count, 2);
    EXPECT_THAT(indices, ElementsAre(12, 4, 0, 0));
    EXPECT_TRUE(QV_CaliConfig_NozzleAbandon_UNA_Param_NozzleIndex_Contain(4, 1));
    EXPECT_FALSE(QV_CaliConfig_NozzleAbandon_UNA_Param_NozzleIndex_Contain(8, 45));
    // Unit 6 has no entry, which reads as having no abandoned nozzles and is not an error.
    EXPECT_FALSE(QV_CaliConfig_NozzleAbandon_UNA_Param_NozzleIndex_Contain(6, 0));

    ASSERT_TRUE(QV_CaliConfig_NozzleAbandon_Serialize());
    EXPECT_THAT(ReadXml(SampleFile("CaliConfig_NozzleAbandon.xml")),
                HasSubstr("<UnitAbandonNozzleParam_Array>"
                          "<SubItem><UnitId>3</UnitId><VecAbandonNozzleIndex>17,102</VecAbandonNozzleIndex></SubItem>"
                          "<SubItem><UnitId>8</UnitId><VecAbandonNozzleIndex/></SubItem>"
                          "<SubItem><UnitId>5</UnitId><VecAbandonNozzleIndex>12,4</VecAbandonNozzleIndex></SubItem>"
                          "<SubItem><UnitId>4</UnitId><VecAbandonNozzleIndex>9,9,1</VecAbandonNozzleIndex></SubItem>"
                          "</UnitAbandonNozzleParam_Array>"));

    CSerialize_CaliConfig_NozzleAbandon reread;
    ASSERT_TRUE(reread.Deserialize());
    // The 7 shows that the getter clears the caller's list even when the unit's own list is empty.
    std::vector<int> list = {7};
    EXPECT_TRUE(reread.UNA_Param_Get(8, list));
    EXPECT_THAT(list, IsEmpty());
    EXPECT_EQ(reread.UNA_UnitCount_Get(), 4);
    EXPECT_EQ(reread.UnitInfo_NozzleAbandon_Get().count, 12);

    EXPECT_TRUE(QV_CaliConfig_NozzleAbandon_UNA_Param_Clear(true));
    EXPECT_EQ(QV_CaliConfig_NozzleAbandon_UNA_UnitCount_Get(), 0);
    EXPECT_THAT(ReadXml(SampleFile("CaliConfig_NozzleAbandon.xml")), HasSubstr("<UnitAbandonNozzleParam_Array/>"));
}

TEST(CaliConfigNozzleAbandon, PositionsAndCountsOutsideTheListsFail) {
    ASSERT_TRUE(StartSamplePrinter());
    LogCapture log;
    int indices[1] = {-7};
    int count = 1;
    // The sample has two entries, at positions 0 and 1, so these are the nearest positions outside
    // on both sides. Two calls for each of them make the four failures below.
    for (const int outside : {-1, 2}) {
        EXPECT_EQ(QV_CaliConfig_NozzleAbandon_UNA_Index2UnitId(outside), -1);
        EXPECT_FALSE(QV_CaliConfig_NozzleAbandon_UNA_Index2AbandonNozzleIndex(outside, indices, count));
        EXPECT_EQ(count, 1);
    }
    EXPECT_THAT(log.Take(), Failures(4));

    // Unit 3 has two nozzles, 17 and 102, and there is room for one. The call writes none of them
    // and returns 2 as the count needed.
    EXPECT_FALSE(QV_CaliConfig_NozzleAbandon_UNA_Index2AbandonNozzleIndex(0, indices, count));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(indices[0], -7);
    EXPECT_THAT(log.Take(), Failures(1));
    // A unit without an entry succeeds with a count of 0, unlike a position outside the list,
    // which fails.
    EXPECT_TRUE(QV_CaliConfig_NozzleAbandon_UNA_Param_Get(11, indices, count));
    EXPECT_EQ(count, 0);

    // A null list is refused while the count is 1, and so is a negative count; both leave unit 3
    // as it was. Null with a count of 0 is valid and empties the list.
    EXPECT_FALSE(QV_CaliConfig_NozzleAbandon_UNA_Param_Set(3, nullptr, 1, true));
    EXPECT_FALSE(QV_CaliConfig_NozzleAbandon_UNA_Param_Set(3, indices, -1, true));
    EXPECT_THAT(log.Take(), Failures(2));
    EXPECT_TRUE(QV_CaliConfig_NozzleAbandon_UNA_Param_NozzleIndex_Contain(3, 17));
    EXPECT_TRUE(QV_CaliConfig_NozzleAbandon_UNA_Param_Set(3, nullptr, 0, false));
    EXPECT_FALSE(QV_CaliConfig_NozzleAbandon_UNA_Param_NozzleIndex_Contain(3, 17));
}

TEST(CaliConfigNozzleAbandon, ReadsAnEntryFromZeroAndAddsToWhatIsHeld) {
    CSerialize_CaliConfig_NozzleAbandon config;
    LogCapture log;
    ASSERT_TRUE(Load(config,
                     "<UnitAbandonNozzleParam_Array><SubItem><VecAbandonNozzleIndex>3</VecAbandonNozzleIndex><x/>"
                     "</SubItem><Item/></UnitAbandonNozzleParam_Array>"
                     "<UnitInfo_NozzleAbandon_Array><SubItem UnitId=\"2\" y=\"1\"/></UnitInfo_NozzleAbandon_Array>"
                     "<NozzleAbandonParam><z/></NozzleAbandonParam>"));
    EXPECT_THAT(log.Take(), ElementsAre("elementName =x", "node name : Item", "attribute name = y", "node name : z"));
    // The SubItem has no UnitId, so its entry starts from 0, and the unknown Item adds no entry.
    EXPECT_EQ(config.UNA_Index2UnitId(0), 0);
    ASSERT_TRUE(config.Deserialize());
    // Loading again adds to what is held, so one entry becomes two. An object that must match the
    // file has to be a new one, as with the reread above.
    EXPECT_EQ(config.UNA_UnitCount_Get(), 2);
    EXPECT_EQ(config.UnitInfo_NozzleAbandon_Get().count, 2);
    // The gap between the two commas is not a number, so the list and with it the load fails.
    EXPECT_FALSE(Load(config,
                      "<UnitAbandonNozzleParam_Array><SubItem><VecAbandonNozzleIndex>3,,4"
                      "</VecAbandonNozzleIndex></SubItem></UnitAbandonNozzleParam_Array>"));
}

}  // namespace
}  // namespace test
