/*
 * Tests the settings and the results of the step calibration: how they are read and saved, and the
 * counts and pulses worked out from them. A base step gives the pulses per head nozzle as Pulse /
 * (HeadNozzle + CorrectDetailNozzle / 10), and a feed without a calibrated entry of its own is
 * derived from that number. The flag-line settings give the height of a marked area, which is
 * taken from the nozzles of a head or colour to find the largest base step. Many tests change the
 * layout or load settings into the shared objects first, so their order of calls matters.
 */
#include <limits>

#include "quorvel/calibration/calibration.h"
#include "quorvel/layout/serialize_cartunit.h"
#include "support/test.h"

namespace test {
namespace {

MATCHER_P3(Step, headNozzle, pulse, correction, "") {
    return arg.HeadNozzle == headNozzle && arg.Pulse == pulse && arg.CorrectDetailNozzle == correction;
}

TEST(Step, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_CaliConfig_Step());
    ExpectReproducesSample(CSerialize_CaliInfo_Step());
}

TEST(StepSettings, Defaults) {
    // Nothing has been loaded into this object, so the file shows the values it is constructed
    // with. Zero values are written too; the elements that are not 0 or false are the share of 100
    // percent and the list of passes.
    ASSERT_TRUE(CSerialize_CaliConfig_Step().Serialize("defaults.xml"));
    EXPECT_EQ(ReadXml("defaults.xml"),
              "<StepConfig_CommonParam><BasicStep_percent>100</BasicStep_percent><ColorIndexOfDraw>0</ColorIndexOfDraw>"
              "<FontSizeOfScale_mm>0</FontSizeOfScale_mm><ShowDetailCalibration>false</ShowDetailCalibration>"
              "</StepConfig_CommonParam><StepConfig_Prepare><StepPulse>0</StepPulse><LineWidth_mm>0</LineWidth_mm>"
              "<LineHeight_mm>0</LineHeight_mm><FontSizeOfTitle_mm>0</FontSizeOfTitle_mm></StepConfig_Prepare>"
              "<StepConfig_Normal><HeadNozzleOfStep>0</HeadNozzleOfStep></StepConfig_Normal>"
              "<StepConfig_FlagLine NegativeOffset=\"0\" PositiveOffset=\"0\" Width_mm=\"0\" Count=\"0\" "
              "Interval_Hor_mm=\"0\" Interval_Ver_mm=\"0\"/><CaliPassNum_Array>2,3,4,6,8,9,12</CaliPassNum_Array>");
}

TEST(StepSettings, APassNumberListInTheFileReplacesTheDefault) {
    CSerialize_CaliConfig_Step settings;
    LogCapture log;
    // The unknown child, attribute and node are each logged with a different text and otherwise
    // ignored. The file has no pass list, so the default of seven stays in force.
    ASSERT_TRUE(Load(settings, "<StepConfig_Normal><x/></StepConfig_Normal><StepConfig_FlagLine y=\"1\"/><z/>"));
    EXPECT_THAT(log.Take(), ElementsAre("elementName =x", "attribute name = y", "node name = z"));
    int passes[7] = {};
    int count = 6;
    // The count goes in as the room in the array and comes back as the number needed. Six places
    // are too few for seven passes, so the call fails, but without a log record, since asking
    // again with more room is normal use.
    EXPECT_FALSE(settings.CaliPassNum_SupportList_Get(passes, count));
    EXPECT_EQ(count, 7);
    EXPECT_THAT(log.Take(), IsEmpty());

    ASSERT_TRUE(Load(settings, "<CaliPassNum_Array>3,6</CaliPassNum_Array>"));
    // The count still holds the 7 from the failed call, which now serves as the room. Two numbers
    // are written and the rest of the array is left at zero.
    EXPECT_TRUE(settings.CaliPassNum_SupportList_Get(passes, count));
    EXPECT_EQ(count, 2);
    EXPECT_THAT(passes, ElementsAre(3, 6, 0, 0, 0, 0, 0));

    ASSERT_TRUE(Load(settings, "<CaliPassNum_Array/>"));
    // An empty element replaces the list with an empty one and does not bring the old passes back.
    // With nothing to copy, even a room of -1 is enough.
    EXPECT_TRUE(settings.CaliPassNum_SupportList_Get(passes, count = -1));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(Load(settings, "<CaliPassNum_Array>3, 6x</CaliPassNum_Array>"));
}

TEST(StepSettings, SettersWriteAtOnce) {
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_TRUE(QV_CaliConfig_Step_Common_Set({50, 2, 1.5F, false}));
    ASSERT_TRUE(QV_CaliConfig_Step_Prepare_Set({10, 1, 2, 3}));
    ASSERT_TRUE(QV_CaliConfig_Step_Normal_Set({48}));
    // A second object reads the file, so it can see just what the setters have saved. The 50
    // cannot be a default, which would be 100.
    CSerialize_CaliConfig_Step reread;
    ASSERT_TRUE(reread.Deserialize());
    EXPECT_EQ(reread.StepConfig_CommonParam_Get().BasicStep_percent, 50);
    EXPECT_FALSE(reread.StepConfig_CommonParam_Get().ShowDetailCalibration);
    EXPECT_EQ(reread.StepConfig_Prepare_Get().FontSizeOfTitle_mm, 3.0F);
    SStepConfig_Normal normal{};
    EXPECT_TRUE(QV_CaliConfig_Step_Normal_Get(normal));
    EXPECT_EQ(normal.HeadNozzleOfStep, 48);
    int passes[5] = {};
    // Five places are exactly enough, because the sample printer's file lists five passes and not
    // the seven of the default. The setters above have rewritten that file without touching the
    // list.
    int count = 5;
    EXPECT_TRUE(QV_CaliConfig_Step_CaliPassNum_SupportList_Get(passes, count));
    EXPECT_THAT(passes, ElementsAre(2, 3, 4, 6, 8));
}

TEST(StepResults, AMissingFileGivesTheDefaultBaseStep) {
    InstallSamplePrinter();
    // The file has to be removed between installing and starting, since the start reads it.
    fs::remove(SampleFile("CaliInfo_Step.xml"));
    ASSERT_TRUE(StartSamplePrinter());
    SSingleStepParam step{};
    EXPECT_TRUE(QV_CaliInfo_Step_BaseStepParam_Get(step));
    EXPECT_THAT(step, Step(1, 18, 0));
    EXPECT_EQ(QV_CaliInfo_Step_PulsePerHeadNozzle(), 18.0);
    EXPECT_TRUE(QV_CaliInfo_Step_StepParam_Get(100, step));
    // Derived from the default base step: 100 nozzles at 18 pulses each.
    EXPECT_THAT(step, Step(100, 1800, 0));
}

TEST(StepResults, AFeedIsCalibratedOrDerivedFromTheBaseStep) {
    ASSERT_TRUE(StartSamplePrinter());
    // Besides the new base step, the saved file shows an empty StepArray: feeds calibrated against
    // the old base step are dropped.
    ASSERT_TRUE(QV_CaliInfo_Step_BaseStepParam_Set({10, 181, 5}));
    EXPECT_THAT(ReadXml(SampleFile("CaliInfo_Step.xml")),
                "<BaseStep HeadNozzle=\"10\" Pulse=\"181\" CorrectDetailNozzle=\"5\"/><StepArray/>");
    SSingleStepParam step{};
    EXPECT_TRUE(QV_CaliInfo_Step_StepParam_Get(4, step));
    // The base step is 10 + 5 / 10 = 10.5 nozzles long, so 4 nozzles take 4 * 181 / 10.5 = 68.95
    // pulses, truncated to 68.
    EXPECT_THAT(step, Step(4, 68, 0));
    EXPECT_EQ(QV_CaliInfo_Step_PulsePerHeadNozzle(), 181 / 10.5);

    ASSERT_TRUE(QV_CaliInfo_Step_StepParam_Set({4, 70, 2}));
    ASSERT_TRUE(QV_CaliInfo_Step_StepParam_Set({8, 140, 0}));
    // A second result for 4 nozzles replaces the first in its place. It is not appended after the
    // entry for 8, nor does it leave two entries for one feed.
    ASSERT_TRUE(QV_CaliInfo_Step_StepParam_Set({4, 71, 1}));
    EXPECT_TRUE(QV_CaliInfo_Step_StepParam_Get(4, step));
    EXPECT_THAT(step, Step(4, 71, 1));
    EXPECT_THAT(ReadXml(SampleFile("CaliInfo_Step.xml")),
                HasSubstr("<StepArray><SubItem HeadNozzle=\"4\" Pulse=\"71\" CorrectDetailNozzle=\"1\"/>"
                          "<SubItem HeadNozzle=\"8\" Pulse=\"140\" CorrectDetailNozzle=\"0\"/></StepArray>"));

    ASSERT_TRUE(QV_CaliInfo_Step_StepParam_Reset(4));
    // There is no entry for 5; resetting a feed that is not calibrated counts as success.
    ASSERT_TRUE(QV_CaliInfo_Step_StepParam_Reset(5));
    EXPECT_THAT(
        ReadXml(SampleFile("CaliInfo_Step.xml")),
        HasSubstr("<StepArray><SubItem HeadNozzle=\"8\" Pulse=\"140\" CorrectDetailNozzle=\"0\"/></StepArray>"));
}

TEST(StepResults, ANewBaseStepEmptiesTheFeedsEvenIfItIsNotSaved) {
    ASSERT_TRUE(StartSamplePrinter());
    LogCapture log;
    // A base step of 0 pulses is refused before anything is changed, so the feed of 96 nozzles
    // below still has its calibrated 1742 pulses.
    EXPECT_FALSE(QV_CaliInfo_Step_BaseStepParam_Set({1, 0, 0}));
    EXPECT_THAT(log.Take(), Failures(2));
    SSingleStepParam step{};
    EXPECT_TRUE(QV_CaliInfo_Step_StepParam_Get(96, step));
    EXPECT_THAT(step, Step(96, 1742, 0));

    BlockSaves(QV_CaliInfo_Step());
    // This base step is valid and only its saving fails. The call returns false, but memory
    // already has the new step and no feeds: 96 nozzles now give 96 * 20 = 1920.
    EXPECT_FALSE(QV_CaliInfo_Step_BaseStepParam_Set({1, 20, 0}));
    EXPECT_TRUE(QV_CaliInfo_Step_StepParam_Get(96, step));
    EXPECT_THAT(step, Step(96, 1920, 0));
}

TEST(StepResults, ABaseStepOfNoLengthOrAPulseThatDoesNotFitFails) {
    CSerialize_CaliInfo_Step results;
    ASSERT_TRUE(Load(results,
                     "<BaseStep HeadNozzle=\"0\"/><StepArray><SubItem HeadNozzle=\"3\" Pulse=\"5\" "
                     "CorrectDetailNozzle=\"2\"/><SubItem HeadNozzle=\"6\" Pulse=\"9\"/><x/></StepArray>"));
    LogCapture log;
    // The sevens make it visible that a failed call leaves the caller's structure as it was.
    SSingleStepParam step{7, 7, 7};
    EXPECT_EQ(results.PulsePerHeadNozzle(), 0.0);
    EXPECT_FALSE(results.StepParam_Get(5, step));
    EXPECT_THAT(step, Step(7, 7, 7));
    // A calibrated feed is found without the base step, so it is available even while that has no
    // length. The missing CorrectDetailNozzle was read as 0.
    EXPECT_TRUE(results.StepParam_Get(6, step));
    EXPECT_THAT(step, Step(6, 9, 0));
    EXPECT_THAT(log.Take(), Failures(2));

    ASSERT_TRUE(Load(results, "<BaseStep HeadNozzle=\"1\" Pulse=\"2147483647\"/>"));
    // Two nozzles would take 4294967294 pulses, and -2 the same number below zero; neither fits an
    // int. One nozzle gives exactly the largest int and still succeeds.
    EXPECT_FALSE(results.StepParam_Get(2, step));
    EXPECT_FALSE(results.StepParam_Get(-2, step));
    EXPECT_TRUE(results.StepParam_Get(1, step));
    EXPECT_THAT(step, Step(1, std::numeric_limits<int>::max(), 0));
    EXPECT_THAT(log.Take(), Failures(2));
}

MATCHER_P6(Pixels, negative, positive, width, count, horizontal, vertical, "") {
    return arg.NegativeOffset == negative && arg.PositiveOffset == positive && arg.Width_pixel == width &&
           arg.Count == count && arg.Interval_Hor_pixel == horizontal && arg.Interval_Ver_pixel == vertical;
}

TEST(StepSettings, FlagLinesInPixelsAreNeverShorterThanOne) {
    ASSERT_TRUE(StartSamplePrinter());
    // Four units of 150 dpi give the head 600 dpi, which is the resolution for the vertical
    // interval. The horizontal sizes use the resolution passed to the getter.
    ASSERT_TRUE(QV_CartInfo()->CartHeadBaseInfo_Set({4, 192, 150}));
    CSerialize_CaliConfig_Step settings;
    // 1 / 25.4 * 720 + 0.5 = 28.85 and 0.5 / 25.4 * 600 + 0.5 = 12.31, truncated; 0.01 mm is under half a pixel.
    ASSERT_TRUE(Load(settings,
                     "<StepConfig_FlagLine NegativeOffset=\"-3\" PositiveOffset=\"3\" Width_mm=\"1\" "
                     "Count=\"5\" Interval_Hor_mm=\"0.01\" Interval_Ver_mm=\"0.5\"/>"));
    SStepConfig_FlagLine_Pixel pixels{};
    EXPECT_TRUE(settings.StepConfig_FlagLine_Get(720, pixels));
    EXPECT_THAT(pixels, Pixels(-3, 3, 28, 5, 1, 12));
    // A negative resolution makes the width negative, and it is raised to 1. The vertical interval
    // does not depend on this argument and stays at 12.
    EXPECT_TRUE(settings.StepConfig_FlagLine_Get(-720, pixels));
    EXPECT_THAT(pixels, Pixels(-3, 3, 1, 5, 1, 12));
    // A width far beyond an int also ends as 1 and not as the largest int.
    ASSERT_TRUE(Load(settings, "<StepConfig_FlagLine Width_mm=\"3e38\"/>"));
    EXPECT_TRUE(settings.StepConfig_FlagLine_Get(720, pixels));
    EXPECT_EQ(pixels.Width_pixel, 1);
}

TEST(StepSettings, NozzleCountsOfTheDrawingColour) {
    ASSERT_TRUE(StartSamplePrinter());
    // Colour 0 of "Pattern_Layout": unit 0 on head 0 and unit 6 on head 1, 192 nozzles each. The flag lines take
    // 5 + 5 + 1 + 2 * (6 + 1) nozzles, 6 being 0.5 mm at 300 dpi.
    EXPECT_EQ(QV_CaliConfig_Step_ColorNozzleCount(), 384);
    // The head count is that of a single head with 192 nozzles, while the colour count above adds
    // both heads.
    EXPECT_EQ(QV_CaliConfig_Step_HeadNozzleCount(), 192);
    EXPECT_EQ(QV_CaliConfig_Step_SingleFlagLineAreaHeight(), 25);
    // 192 - 25 = 167 for a head and 384 - 25 = 359 for the whole colour; the plain maximum agrees
    // with that of the head.
    EXPECT_EQ(QV_CaliConfig_Step_BaseStepHeadNozzleCount_Max(), 167);
    EXPECT_EQ(QV_CaliConfig_Step_BaseStepHeadNozzleCount_Max_Head(), 167);
    EXPECT_EQ(QV_CaliConfig_Step_BaseStepHeadNozzleCount_Max_Color(), 359);
    EXPECT_EQ(QV_CaliConfig_Step_BaseStepHeadNozzleCount_Current(), 150);

    struct Case {
        int nozzles;
        int count;
        int percent;
        int height;
        int current;
    };
    // With four units of 150 dpi a head, 0.5 mm is 12 nozzles.
    const Case cases[] = {
        {52, 5, 50, 59, -3},  // 52 - 59 = -7, halved toward zero
        {66, 5, 50, 59, 3},
        {66, 0, 100, -6, 72},  // no flag line takes away one interval
    };
    // Sets the offsets and the interval once. The loads in the loop give just the count and the
    // percentage, and attributes that a text leaves out keep their values.
    ASSERT_TRUE(Load(QV_CaliConfig_Step(),
                     "<StepConfig_FlagLine NegativeOffset=\"-3\" PositiveOffset=\"3\" "
                     "Interval_Ver_mm=\"0.5\"/>"));
    for (const Case& c : cases) {
        ASSERT_TRUE(QV_CartInfo()->CartHeadBaseInfo_Set({4, c.nozzles, 150}));
        ASSERT_TRUE(Load(QV_CaliConfig_Step(), "<StepConfig_FlagLine Count=\"" + std::to_string(c.count) +
                                                   "\"/><StepConfig_CommonParam><BasicStep_percent>" +
                                                   std::to_string(c.percent) +
                                                   "</BasicStep_percent>"
                                                   "</StepConfig_CommonParam>"));
        // The height is 3 + 3 + 1 + (count - 1) * (12 + 1): 59 for five lines, and 7 - 13 = -6 for
        // none. A negative height is passed on as it is, so the current base step grows to 66 + 6
        // = 72.
        EXPECT_EQ(QV_CaliConfig_Step_SingleFlagLineAreaHeight(), c.height);
        EXPECT_EQ(QV_CaliConfig_Step_BaseStepHeadNozzleCount_Current(), c.current);
    }
}

TEST(StepSettings, CountsThatCannotBeMadeAreZero) {
    ASSERT_TRUE(StartSamplePrinter());
    LogCapture log;
    // The layout has no colour 9. The colour count records that, while the head count returns its
    // 0 without a record.
    ASSERT_TRUE(QV_CaliConfig_Step_Common_Set({100, 9, 0, false}));
    EXPECT_EQ(QV_CaliConfig_Step_ColorNozzleCount(), 0);
    EXPECT_THAT(log.Take(), Failures(1));
    EXPECT_EQ(QV_CaliConfig_Step_HeadNozzleCount(), 0);
    EXPECT_THAT(log.Take(), IsEmpty());

    ASSERT_TRUE(QV_CaliConfig_Step_Common_Set({100, 0, 0, false}));
    // One head still fits an int with this number of nozzles, but the two heads of colour 0
    // together do not. That is why the colour count fails and the head count does not.
    ASSERT_TRUE(QV_CartInfo()->CartHeadBaseInfo_Set({1, 2147483647, 150}));
    EXPECT_EQ(QV_CaliConfig_Step_ColorNozzleCount(), 0);
    EXPECT_EQ(QV_CaliConfig_Step_HeadNozzleCount(), 192 * 0 + 2147483647);
    EXPECT_THAT(log.Take(), Failures(1));
    // The offsets alone span 4294967296 nozzles with the line itself, more than an int holds.
    ASSERT_TRUE(Load(QV_CaliConfig_Step(),
                     "<StepConfig_FlagLine NegativeOffset=\"-2147483648\" "
                     "PositiveOffset=\"2147483647\"/>"));
    EXPECT_EQ(QV_CaliConfig_Step_SingleFlagLineAreaHeight(), 0);
    EXPECT_THAT(log.Take(), Failures(1));
}

TEST(StepSettings, ACurrentBaseStepBeyondAnIntIsZero) {
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_TRUE(QV_CartInfo()->CartHeadBaseInfo_Set({1, 192, 150}));
    // A flag-line area of about 3.8e18 nozzles, 3e8 mm being 1771653543 nozzles at 150 dpi: the largest base step fits
    // 64 bits but not an int, and its product with this share would wrap 64 bits to a count that fits.
    ASSERT_TRUE(Load(QV_CaliConfig_Step(),
                     "<StepConfig_FlagLine NegativeOffset=\"-2147483648\" PositiveOffset=\"2147483647\" "
                     "Count=\"2147483647\" Interval_Ver_mm=\"3e8\"/><StepConfig_CommonParam><BasicStep_percent>"
                     "29294719</BasicStep_percent></StepConfig_CommonParam>"));
    LogCapture log;
    EXPECT_EQ(QV_CaliConfig_Step_BaseStepHeadNozzleCount_Max(), 0);
    EXPECT_EQ(QV_CaliConfig_Step_BaseStepHeadNozzleCount_Current(), 0);
    const std::vector<Record> records = log.TakeRecords();
    // One record for each of the two calls. The second carries the name of the current-step
    // function, so the range is checked there too and the 0 is not just taken over from the
    // maximum.
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[1].message, "failure");
    EXPECT_THAT(records[1].function, HasSubstr("QV_CaliConfig_Step_BaseStepHeadNozzleCount_Current("));
}

TEST(StepResults, PulsesPerInchFollowTheHeadResolution) {
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_TRUE(QV_CartInfo()->CartHeadBaseInfo_Set({4, 192, 150}));
    ASSERT_TRUE(QV_CaliInfo_Step_BaseStepParam_Set({1, 18, 0}));
    EXPECT_EQ(QV_CaliInfo_Step_PulsePerInch(), 18.0 * 600);
    ASSERT_TRUE(QV_CaliInfo_Step_BaseStepParam_Set({10, 181, 5}));
    // Compared exactly, so the division has to come before the multiplication by 600; another
    // order could differ in the last bit.
    EXPECT_EQ(QV_CaliInfo_Step_PulsePerInch(), 181 / 10.5 * 600);

    CSerialize_CaliInfo_Step results;
    // Neither number is 0, but -1 + 10 / 10 is. The check must look at the length of the step and
    // not at HeadNozzle alone.
    ASSERT_TRUE(Load(results, "<BaseStep HeadNozzle=\"-1\" CorrectDetailNozzle=\"10\"/>"));
    LogCapture log;
    EXPECT_EQ(results.PulsePerInch(), 0.0);
    EXPECT_THAT(log.Take(), Failures(1));
}

}  // namespace
}  // namespace test
