/*
 * Checks the mechanical calibration settings, both through CSerialize_CaliConfig_Mechanical itself
 * and through the QV_Mechanical functions. An object keeps its values between loads, whereas a
 * QV_Mechanical call starts from the file: a getter reads it, and a setter reads it, changes one
 * part and writes the whole back. That is why a test may edit the XML between two calls and expect
 * the next call to see it. If the file does not load, getters leave their output alone or return a
 * fallback, and setters write nothing.
 */
#include "quorvel/calibration/calibration.h"
#include "support/test.h"

namespace test {
namespace {

fs::path MechanicalFile() {
    return SampleFile("CaliConfig_Mechanical.xml");
}

// Compares the positions in order as well as by value. The empty description lets the test library
// build its failure text from the matcher's name.
MATCHER_P2(Lines, colour, positions, "") {
    return arg.ColorIndex == colour && arg.LinePositionList == positions;
}

using Positions = std::vector<int>;

TEST(Mechanical, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_CaliConfig_Mechanical());
}

TEST(Mechanical, AnEmptyFileKeepsTheDefaultsOfTheMomentOfConstruction) {
    ASSERT_TRUE(StartSamplePrinter());
    CSerialize_CaliConfig_Mechanical mechanical;
    // An empty body overwrites no member, so what Serialize writes next is the set of defaults.
    ASSERT_TRUE(Load(mechanical, ""));
    ASSERT_TRUE(mechanical.Serialize());
    EXPECT_THAT(ReadXml(MechanicalFile()),
                StartsWith("<SurfaceParallel_SpeedInfo><Current>Middle</Current><SupportList><SubItem>Low</SubItem>"
                           "<SubItem>Middle</SubItem><SubItem>High</SubItem></SupportList></SurfaceParallel_SpeedInfo>"
                           "<SurfaceParallel_ResolutionInfo><Current>1440</Current>"));
    int resolutions[3] = {};
    // The count goes in as the room in the buffer and comes back as the length of the list.
    int count = 3;
    ASSERT_TRUE(mechanical.SurfaceParallel_Resolution_SupportList_Get(resolutions, count));
    EXPECT_THAT(resolutions, ElementsAre(360, 720, 1440));
    EXPECT_TRUE(mechanical.HeadAlignmentConfig_Horizontal_Get().Enable);
    EXPECT_EQ(mechanical.HACV_Image_Get().LineWidth_mm, 20.0F);
    EXPECT_EQ(mechanical.HeadVertical_Image_Get().UnsavedValue, 10.0F);

    // An empty Current is read as None, while the missing SupportList leaves the three default
    // speeds in place. With a null buffer the getter just reports the count.
    ASSERT_TRUE(Load(mechanical, "<SurfaceParallel_SpeedInfo><Current/></SurfaceParallel_SpeedInfo>"));
    EXPECT_TRUE(mechanical.SurfaceParallel_PrintSpeed_SupportList_Get(nullptr, count));
    EXPECT_EQ(count, 3);
    // An empty SupportList, unlike a missing one, clears the offer. Middle is then refused
    // although it is one of the default speeds.
    ASSERT_TRUE(Load(mechanical, "<SurfaceParallel_SpeedInfo><SupportList/></SurfaceParallel_SpeedInfo>"));
    EXPECT_TRUE(mechanical.SurfaceParallel_PrintSpeed_SupportList_Get(nullptr, count));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(mechanical.SurfaceParallel_PrintSpeed_Set(EPrintSpeedMode::Middle));

    // A current speed of None is written as its text.
    ASSERT_TRUE(mechanical.Serialize());
    EXPECT_THAT(ReadXml(MechanicalFile()),
                StartsWith("<SurfaceParallel_SpeedInfo><Current>None</Current><SupportList/>"));
}

TEST(Mechanical, ReadsTolerantly) {
    CSerialize_CaliConfig_Mechanical mechanical;
    LogCapture log;
    ASSERT_TRUE(Load(mechanical,
                     "<surfaceParallel_SpeedInfo/><SurfaceParallel_UnitInfo_Array><SubItem UnitId=\"4\"/><SubItem/><x/>"
                     "</SurfaceParallel_UnitInfo_Array><ColorAlignmentConfig><ColorIndexList>3,1,2</ColorIndexList>"
                     "<y/></ColorAlignmentConfig><HACV_Image><z/></HACV_Image><HeadAlignmentConfig_Horizontal>"
                     "<HACH_BaseHeadList><SubItem HeadIndex=\"2\" w=\"1\"/></HACH_BaseHeadList>"
                     "</HeadAlignmentConfig_Horizontal><SurfaceParallel_UnitInfo_Array><SubItem UnitId=\"5\"/>"
                     "</SurfaceParallel_UnitInfo_Array>"));
    // Unknown names are logged in document order and skipped without failing the load. Names are
    // case-sensitive, so surfaceParallel_SpeedInfo with a small s is unknown and the speeds keep
    // their defaults.
    EXPECT_THAT(log.Take(), ElementsAre("node name = surfaceParallel_SpeedInfo", "node name : x", "elementName =y",
                                        "elementName =z", "attribute name = w"));
    const auto units = mechanical.SurfaceParallel_UnitInfo_List();
    // The two arrays add up to one list of 4, 0 and 5. A SubItem without a UnitId counts as unit
    // 0, and the unknown x adds no entry.
    ASSERT_EQ(units.size(), 3U);
    EXPECT_EQ(units[0].UnitId, 4);
    EXPECT_EQ(units[1].UnitId, 0);
    EXPECT_EQ(units[2].UnitId, 5);
    EXPECT_THAT(mechanical.ColorAlignment_ColorIndexList_Get(), ElementsAre(3, 1, 2));
    EXPECT_EQ(mechanical.HACH_BaseHeadIndex_Get(0), 2);

    ASSERT_TRUE(mechanical.Serialize());
    EXPECT_THAT(ReadXml(FileOf(mechanical)), StartsWith("<SurfaceParallel_SpeedInfo><Current>Middle</Current>"));
    EXPECT_THAT(ReadXml(FileOf(mechanical)), HasSubstr("<ColorIndexList>3,1,2</ColorIndexList>"));
    // A second load starts the unit lists afresh.
    ASSERT_TRUE(mechanical.Deserialize());
    // The saved file holds three units, so a load that added to the held list would give six.
    EXPECT_EQ(mechanical.SurfaceParallel_UnitInfo_List().size(), 3U);

    // A malformed number, unlike an unknown name, makes the load fail.
    EXPECT_FALSE(Load(mechanical, "<HeadVertical_Image><LoopCount>x</LoopCount></HeadVertical_Image>"));
}

TEST(Mechanical, ColourAlignmentLinesSurroundEachColourWithTheBase) {
    struct Case {
        std::vector<int> colours;
        int base;
        std::vector<std::pair<int, Positions>> lines;
    };
    // With n other colours the base is drawn n + 1 times, at the even positions from 0 to 2n, and
    // the others take the odd ones. For 2, 5, 7 with base 5 that gives 5 at 0, 2 and 4, 2 at 1 and
    // 7 at 3. The base is reported first wherever it stands in the list. A base that is not listed
    // adds no lines, a repeated other colour keeps a line for each time, and a list of nothing but
    // the base gives one line.
    const Case cases[] = {
        {{2, 5, 7}, 5, {{5, {0, 2, 4}}, {2, {1}}, {7, {3}}}},
        {{2, 5, 7}, 9, {{2, {0}}, {5, {1}}, {7, {2}}}},
        {{3, 5, 3}, 5, {{5, {0, 2, 4}}, {3, {1}}, {3, {3}}}},
        {{5, 5}, 5, {{5, {0}}}},
        {{}, 5, {}},
    };
    ASSERT_TRUE(StartSamplePrinter());
    for (const Case& c : cases) {
        std::string list;
        for (const int colour : c.colours) list += (list.empty() ? "" : ",") + std::to_string(colour);
        CSerialize_CaliConfig_Mechanical mechanical;
        ASSERT_TRUE(Load(mechanical, "<ColorAlignmentConfig><ColorIndexList>" + list +
                                         "</ColorIndexList><ColorAlignment_Image><ColorIndexOfBase>" +
                                         std::to_string(c.base) +
                                         "</ColorIndexOfBase></ColorAlignment_Image>"
                                         "</ColorAlignmentConfig>"));
        // Two entries are there beforehand to show that the result replaces them; the empty case
        // must bring the size down to 0.
        std::vector<SColorAlignment_ColorInfo> out(2);
        EXPECT_TRUE(mechanical.ColorAlignment_ColorInfo_Get(out));
        // Has to stop the test on a mismatch, since the loop below indexes the expected lines by
        // the size of the result.
        ASSERT_EQ(out.size(), c.lines.size()) << list;
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_THAT(out[i], Lines(c.lines[i].first, c.lines[i].second)) << list;
        }
    }
}

TEST(Mechanical, BaseHeadsAreSetPerLine) {
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_TRUE(QV_Mechanical_HACH_BaseHeadIndex_Set(2, 7));
    EXPECT_TRUE(QV_Mechanical_HACH_BaseHeadIndex_Set(2, 9));
    EXPECT_TRUE(QV_Mechanical_HACH_BaseHeadIndex_Set(0, 1));
    EXPECT_EQ(QV_Mechanical_HACH_BaseHeadIndex_Get(2), 9);
    // A line past the end of the list reads as head 0, the same as a line whose head is 0.
    EXPECT_EQ(QV_Mechanical_HACH_BaseHeadIndex_Get(3), 0);
    EXPECT_THAT(ReadXml(MechanicalFile()),
                HasSubstr("<HACH_BaseHeadList><SubItem LineIndex=\"0\" HeadIndex=\"1\"/><SubItem LineIndex=\"1\" "
                          "HeadIndex=\"0\"/><SubItem LineIndex=\"2\" HeadIndex=\"9\"/></HACH_BaseHeadList>"));

    CSerialize_CaliConfig_Mechanical mechanical;
    ASSERT_TRUE(mechanical.Deserialize());
    // The list and the image are replaced, but Enable keeps the caller's value: it stays false
    // here although the saved flag reads true below.
    SHeadAlignmentConfig_Horizontal config{false, {{5, 5}}, {}};
    EXPECT_TRUE(mechanical.HeadAlignmentConfig_Horizontal_Get(config));
    EXPECT_FALSE(config.Enable);
    EXPECT_EQ(config.HACH_BaseHeadList.size(), 3U);
    EXPECT_EQ(config.HACH_Image.HeadImageInterval_mm, 8.0F);
    EXPECT_TRUE(QV_Mechanical_HACH_Enable_Get());
}

TEST(Mechanical, OnlyWhatIsOnOfferIsSet) {
    ASSERT_TRUE(StartSamplePrinter());
    // Written after start-up on purpose, because the setters below read the file anew. It names no
    // resolutions, so 360, 720 and 1440 from the defaults are on offer and 600 is not.
    WriteXml(MechanicalFile(),
             "<SurfaceParallel_SpeedInfo><Current>Low</Current><SupportList><SubItem>Low</SubItem>"
             "<SubItem>Middle</SubItem></SupportList></SurfaceParallel_SpeedInfo>");
    const std::string before = ReadFile(MechanicalFile());
    LogCapture log;
    EXPECT_FALSE(QV_Mechanical_SurfaceParallel_PrintSpeed_Set(EPrintSpeedMode::High));
    EXPECT_FALSE(QV_Mechanical_SurfaceParallel_Resolution_Set(600));
    EXPECT_THAT(log.Take(), Failures(2));
    EXPECT_EQ(ReadFile(MechanicalFile()), before);

    EXPECT_TRUE(QV_Mechanical_SurfaceParallel_PrintSpeed_Set(EPrintSpeedMode::Middle));
    EXPECT_TRUE(QV_Mechanical_SurfaceParallel_Resolution_Set(720));
    EXPECT_EQ(QV_Mechanical_SurfaceParallel_PrintSpeed_Get(), EPrintSpeedMode::Middle);
    EXPECT_EQ(QV_Mechanical_SurfaceParallel_Resolution_Get(), 720);

    EPrintSpeedMode speeds[2] = {};
    // The count says 1 although the array holds 2. The list of two does not fit, so the call
    // fails, reports the 2 it needs and leaves the array untouched.
    int count = 1;
    EXPECT_FALSE(QV_Mechanical_SurfaceParallel_PrintSpeedList_Get(speeds, count));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(speeds[0], EPrintSpeedMode::None);
    EXPECT_THAT(log.Take(), Failures(2));
    // The assignment in the argument resets the count and passes the variable itself, so the call
    // can write to it.
    EXPECT_TRUE(QV_Mechanical_SurfaceParallel_PrintSpeedList_Get(nullptr, count = 0));
    EXPECT_EQ(count, 2);
    int resolutions[3] = {};
    EXPECT_TRUE(QV_Mechanical_SurfaceParallel_ResolutionList_Get(resolutions, count = 3));
    EXPECT_THAT(resolutions, ElementsAre(360, 720, 1440));
    // The file gives no colours, and an empty list fits even a count of -4.
    EXPECT_TRUE(QV_Mechanical_ColorAlignment_ColorIndexList_Get(resolutions, count = -4));
    EXPECT_EQ(count, 0);
}

TEST(Mechanical, EachCallReadsTheFileAndWritesItWhole) {
    ASSERT_TRUE(StartSamplePrinter());
    SHeadVertical_Image vertical{};
    ASSERT_TRUE(QV_Mechanical_HeadVertical_ImageConfig_Get(vertical));
    // UnsavedValue is not stored in the file, so the next call brings back its default of 10,
    // whereas LineCount makes the round trip.
    vertical.UnsavedValue = 7.5F;
    vertical.LineCount = 9;
    ASSERT_TRUE(QV_Mechanical_HeadVertical_ImageConfig_Set(vertical));
    ASSERT_TRUE(QV_Mechanical_HeadVertical_ImageConfig_Get(vertical));
    EXPECT_EQ(vertical.LineCount, 9);
    EXPECT_EQ(vertical.UnsavedValue, 10.0F);

    ASSERT_TRUE(QV_Mechanical_SurfaceParallel_ImageConfig_Set({1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(QV_Mechanical_ColorAlignment_ImageConfig_Set({1, 2, 3, 2}));
    ASSERT_TRUE(QV_Mechanical_HACH_Image_Set({1, 2, 3, 4, 5}));
    ASSERT_TRUE(QV_Mechanical_HACV_Image_Set({1, 2, 3, 4, 5}));
    std::string file = ReadXml(MechanicalFile());
    EXPECT_THAT(file, HasSubstr("<HACV_Image><LineWidth_mm>1</LineWidth_mm><OverlapPercent>2</OverlapPercent>"));
    EXPECT_THAT(file, HasSubstr("<ColorIndexOfBase>2</ColorIndexOfBase>"));
    // Setting the images must keep the unit lists, since each set rewrites the whole file.
    EXPECT_THAT(file, HasSubstr("<SubItem UnitId=\"4\" SpitIndex=\"4\"/></HeadVertical_UnitInfo_Array>"));

    // A change by hand counts at the next call.
    const std::size_t at = file.find("<LoopCount>5</LoopCount></HACH_Image>");
    ASSERT_NE(at, std::string::npos);
    WriteXml(MechanicalFile(), file.replace(at, 24, "<LoopCount>8</LoopCount>"));
    SHACH_Image hach{};
    ASSERT_TRUE(QV_Mechanical_HACH_Image_Get(hach));
    EXPECT_EQ(hach.LoopCount, 8);
    SSurfaceParallel_Image surface{};
    ASSERT_TRUE(QV_Mechanical_SurfaceParallel_ImageConfig_Get(surface));
    EXPECT_EQ(surface.LoopCount, 6);
    SColorAlignment_Image colour{};
    ASSERT_TRUE(QV_Mechanical_ColorAlignment_ImageConfig_Get(colour));
    EXPECT_EQ(colour.LineInterval_mm, 3.0F);
    SHACV_Image hacv{};
    ASSERT_TRUE(QV_Mechanical_HACV_Image_Get(hacv));
    EXPECT_EQ(hacv.LoopCount, 5);
}

TEST(Mechanical, AFileThatDoesNotLoadIsNeitherReadNorWritten) {
    ASSERT_TRUE(StartSamplePrinter());
    for (const bool absent : {true, false}) {
        SCOPED_TRACE(absent);
        if (absent) {
            fs::remove(MechanicalFile());
        } else {
            // The XML itself is well formed here; it is the x in the number list that makes the
            // load fail.
            WriteXml(MechanicalFile(),
                     "<ColorAlignmentConfig><ColorIndexList>1,x</ColorIndexList>"
                     "</ColorAlignmentConfig>");
        }
        const std::string before = ReadFile(MechanicalFile());
        // The sevens, like the count of 3 below, show that a failed getter leaves the caller's
        // values as they were.
        SSurfaceParallel_Image surface{7, 7, 7, 7, 7, 7};
        SHeadVertical_Image vertical{};
        SColorAlignment_Image colour{};
        SHACH_Image hach{};
        SHACV_Image hacv{};
        int count = 3;
        EXPECT_FALSE(QV_Mechanical_SurfaceParallel_ImageConfig_Get(surface));
        EXPECT_EQ(surface.LoopCount, 7);
        EXPECT_FALSE(QV_Mechanical_HeadVertical_ImageConfig_Get(vertical));
        EXPECT_FALSE(QV_Mechanical_ColorAlignment_ImageConfig_Get(colour));
        EXPECT_FALSE(QV_Mechanical_HACH_Image_Get(hach));
        EXPECT_FALSE(QV_Mechanical_HACV_Image_Get(hacv));
        EXPECT_FALSE(QV_Mechanical_SurfaceParallel_PrintSpeedList_Get(nullptr, count));
        EXPECT_FALSE(QV_Mechanical_SurfaceParallel_ResolutionList_Get(nullptr, count));
        EXPECT_FALSE(QV_Mechanical_ColorAlignment_ColorIndexList_Get(nullptr, count));
        EXPECT_EQ(count, 3);
        // Functions that return a plain value cannot report the failure, so they give a fallback.
        // Enable falls back to false, although a freshly built object has it true.
        EXPECT_EQ(QV_Mechanical_SurfaceParallel_PrintSpeed_Get(), EPrintSpeedMode::Middle);
        EXPECT_EQ(QV_Mechanical_SurfaceParallel_Resolution_Get(), 1440);
        EXPECT_FALSE(QV_Mechanical_HACH_Enable_Get());
        EXPECT_EQ(QV_Mechanical_HACH_BaseHeadIndex_Get(0), 0);
        // Middle and 1440 are on offer by default, so it is the failed load that refuses them.
        EXPECT_FALSE(QV_Mechanical_SurfaceParallel_PrintSpeed_Set(EPrintSpeedMode::Middle));
        EXPECT_FALSE(QV_Mechanical_SurfaceParallel_Resolution_Set(1440));
        EXPECT_FALSE(QV_Mechanical_SurfaceParallel_ImageConfig_Set(surface));
        EXPECT_FALSE(QV_Mechanical_HeadVertical_ImageConfig_Set(vertical));
        EXPECT_FALSE(QV_Mechanical_ColorAlignment_ImageConfig_Set(colour));
        EXPECT_FALSE(QV_Mechanical_HACH_BaseHeadIndex_Set(0, 1));
        EXPECT_FALSE(QV_Mechanical_HACH_Image_Set(hach));
        EXPECT_FALSE(QV_Mechanical_HACV_Image_Set(hacv));
        // Saving after a failed load would replace the user's file with defaults. In the pass
        // without a file, this also shows that no setter wrote one.
        EXPECT_EQ(ReadFile(MechanicalFile()), before);
    }
}

}  // namespace
}  // namespace test
