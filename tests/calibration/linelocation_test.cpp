/*
 * Checks the line location settings and how an update turns an offset in pixels into millimetre
 * offsets for a group of units. The settings live in one shared object that is read from its XML
 * file at the first call that needs it, while an update stores its result in the separate vertical
 * calibration. Tests therefore put files in place, start the sample printer, and then compare
 * values, saved XML or log records. Taking the log also empties it, so a check covers just the
 * records since the previous take.
 */
#include <limits>

#include "quorvel/calibration/calibration.h"
#include "quorvel/layout/serialize_cartunit.h"
#include "support/test.h"

namespace test {
namespace {

double Offset(int unitId) {
    return QV_CaliInfo_Vertical()->YOffset_F2B_mm_Get(unitId);
}

TEST(LineLocation, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_CaliConfig_LineLocation());
}

TEST(LineLocation, IsMadeAtTheFirstCallAndLoadedOnce) {
    InstallSamplePrinter();
    WriteXml(SampleFile("CaliConfig_LineLocation.xml"),
             "<UnitId_Calibration>7</UnitId_Calibration><FontSizeOfScale_mm>"
             "big</FontSizeOfScale_mm>");
    // Start-up succeeds although the font size is not a number, because this file is read later,
    // when a getter first asks for it.
    ASSERT_TRUE(StartSamplePrinter());
    LogCapture log;
    // Too small an offset reads nothing.
    EXPECT_TRUE(QV_CaliConfig_LineLocation_Update(0.0005));
    EXPECT_TRUE(QV_CaliConfig_LineLocation_Update(-0.0009));
    EXPECT_THAT(log.Take(), IsEmpty());

    // The unit stands before the malformed font size, so it is read and kept although the load
    // then fails. UnitId_Standard is absent and keeps its default of -1.
    EXPECT_EQ(QV_CaliConfig_LineLocation_UnitId_Calibration_Get(), 7);
    const std::vector<std::string> records = log.Take();
    ASSERT_EQ(records.size(), 5U);
    EXPECT_THAT(records[3], CannotLoad());
    EXPECT_EQ(records.back(), "failure");
    EXPECT_EQ(QV_CaliConfig_LineLocation_UnitId_Standard_Get(), -1);
    // The failed load is not tried again: these calls give the same object and log nothing.
    EXPECT_EQ(QV_CaliConfig_LineLocation(), QV_CaliConfig_LineLocation());
    EXPECT_THAT(log.Take(), IsEmpty());

    ASSERT_TRUE(QV_CaliConfig_LineLocation_UnitId_Standard_Set(3));
    ASSERT_TRUE(QV_CaliConfig_LineLocation_UnitId_Calibration_Set(-1));
    // A setter writes all that the object holds, so the malformed font size is replaced by 0 in
    // the file.
    EXPECT_EQ(ReadXml(SampleFile("CaliConfig_LineLocation.xml")),
              "<StepConfig_FlagLine NegativeOffset=\"0\" PositiveOffset=\"0\" Width_mm=\"0\" Count=\"0\" "
              "Interval_Hor_mm=\"0\" Interval_Ver_mm=\"0\"/><ShowUI_LineLocation>false</ShowUI_LineLocation>"
              "<UnitId_Standard>3</UnitId_Standard><UnitId_Calibration>-1</UnitId_Calibration>"
              "<FontSizeOfScale_mm>0</FontSizeOfScale_mm>");
}

TEST(LineLocation, AMissingFileGivesNoUnitsAndTheShortestLines) {
    InstallSamplePrinter();
    fs::remove(SampleFile("CaliConfig_LineLocation.xml"));
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_EQ(QV_CaliConfig_LineLocation_UnitId_Standard_Get(), -1);
    EXPECT_FALSE(QV_CaliConfig_LineLocation_ShowUI_LineLocation_Get());
    // Starting from 9 shows that the checked members are really written. An offset or count may be
    // 0, but a width or interval of 0 mm still becomes 1 pixel.
    SStepConfig_FlagLine_Pixel pixels{9, 9, 9, 9, 9, 9};
    EXPECT_TRUE(QV_CaliConfig_LineLocation()->StepConfig_FlagLine_Get(720, pixels));
    EXPECT_EQ(pixels.NegativeOffset, 0);
    EXPECT_EQ(pixels.Count, 0);
    EXPECT_EQ(pixels.Width_pixel, 1);
    EXPECT_EQ(pixels.Interval_Hor_pixel, 1);
    EXPECT_EQ(pixels.Interval_Ver_pixel, 1);
}

TEST(LineLocation, FlagLinesUseOneUnitsResolution) {
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_TRUE(QV_CartInfo()->CartHeadBaseInfo_Set({4, 192, 150}));
    SStepConfig_FlagLine_Pixel pixels{};
    EXPECT_TRUE(QV_CaliConfig_LineLocation()->StepConfig_FlagLine_Get(720, pixels));
    EXPECT_EQ(pixels.Interval_Ver_pixel, 3);
    EXPECT_EQ(pixels.Width_pixel, 28);
    EXPECT_EQ(pixels.Interval_Hor_pixel, 57);
    EXPECT_EQ(pixels.NegativeOffset, -4);
    EXPECT_TRUE(QV_CaliConfig_Step().StepConfig_FlagLine_Get(720, pixels));
    // The step settings give 12 pixels where line location gives 3. The factor matches the 4 set
    // as the first cart head value, which line location leaves out.
    EXPECT_EQ(pixels.Interval_Ver_pixel, 12);
    EXPECT_EQ(QV_CaliConfig_LineLocation()->FontSizeOfScale_mm_Get(), 2.5F);
}

TEST(LineLocation, AnOffsetMovesEveryUnitOfTheCalibratedUnitsGroup) {
    ASSERT_TRUE(StartSamplePrinter());
    // The sample calibrates unit 6, of group 1: units 6 to 11, which have results already.
    ASSERT_TRUE(QV_CaliConfig_LineLocation_Update(10));
    // The sign is reversed and the pixels are converted at 150 to the inch: -10 / 150 * 25.4 is
    // about -1.6933. The odd last digits come from 25.4 held as a float, and they matter because
    // EXPECT_EQ compares doubles exactly.
    constexpr double kDelta = -1.6933333079020183;
    EXPECT_EQ(Offset(6), -0.02 + kDelta);
    EXPECT_EQ(Offset(11), 0.025 + kDelta);
    EXPECT_EQ(Offset(0), 0.0);

    // Group 0 has no results yet: they are appended in the order of the layout.
    ASSERT_TRUE(QV_CaliConfig_LineLocation_UnitId_Calibration_Set(3));
    ASSERT_TRUE(QV_CaliConfig_LineLocation_Update(-1.5));
    // Here 1.5 / 150 is 0.01 inch, about 0.254 mm. Units without a result count from 0, so the
    // change is their whole offset.
    EXPECT_EQ(Offset(0), (-1.5 * -1.0) / 150 * 25.399999618530273);
    EXPECT_EQ(Offset(5), Offset(0));
    EXPECT_EQ(Offset(6), -0.02 + kDelta);
    const std::string file = ReadXml(SampleFile("CaliInfo_Vertical.xml"));
    EXPECT_THAT(file, HasSubstr("<SubItem UnitId=\"11\" YOffset_F2B_mm=\"-1.6683333079020184\"/>"
                                "<SubItem UnitId=\"00\" YOffset_F2B_mm=\"0.2539999961853027\"/>"
                                "<SubItem UnitId=\"01\""));
    EXPECT_THAT(file, HasSubstr("<SubItem UnitId=\"05\" YOffset_F2B_mm=\"0.2539999961853027\"/></CaliInfo_Array>"));
}

TEST(LineLocation, AnUpdateThatCannotBeMadeChangesNothing) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string before = ReadFile(SampleFile("CaliInfo_Vertical.xml"));
    LogCapture log;
    ASSERT_TRUE(QV_CaliConfig_LineLocation_UnitId_Calibration_Set(-1));
    EXPECT_FALSE(QV_CaliConfig_LineLocation_Update(2));
    EXPECT_THAT(log.Take(), ElementsAre("unitId = -1", "failure"));

    ASSERT_TRUE(QV_CaliConfig_LineLocation_UnitId_Calibration_Set(6));
    // NaN and infinity must be refused as errors and not pass as offsets too small to matter,
    // which would return true.
    EXPECT_FALSE(QV_CaliConfig_LineLocation_Update(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(QV_CaliConfig_LineLocation_Update(std::numeric_limits<double>::infinity()));
    EXPECT_THAT(log.Take(), Failures(2));
    EXPECT_EQ(ReadFile(SampleFile("CaliInfo_Vertical.xml")), before);

    // Unit 7's sum would not be finite, so unit 6 keeps its offset too.
    ASSERT_TRUE(QV_CaliInfo_Vertical()->YOffset_F2B_mm_Update(7, -1.7e308, false));
    // The change is about -1.69e307, which takes unit 7 from -1.7e308 past the lowest double. Unit
    // 6 alone would stay finite, so the sums have to be checked before the first one is stored.
    EXPECT_FALSE(QV_CaliConfig_LineLocation_Update(1e308));
    EXPECT_EQ(Offset(6), -0.02);
    EXPECT_EQ(ReadFile(SampleFile("CaliInfo_Vertical.xml")), before);

    ASSERT_TRUE(QV_CartInfo()->CartHeadBaseInfo_Set({2, 192, 0}));
    // Drops what the steps above logged, so that the count below belongs to the one update.
    log.Take();
    EXPECT_FALSE(QV_CaliConfig_LineLocation_Update(2));
    EXPECT_THAT(log.Take(), Failures(1));
}

TEST(LineLocation, AFailedSaveKeepsTheNewOffsetsInMemory) {
    ASSERT_TRUE(StartSamplePrinter());
    BlockSaves(*QV_CaliInfo_Vertical());
    EXPECT_FALSE(QV_CaliConfig_LineLocation_Update(10));
    // The offsets change before the save and are not rolled back, so a false result does not mean
    // that the old values still apply.
    EXPECT_EQ(Offset(6), -0.02 + -1.6933333079020183);
}

}  // namespace
}  // namespace test
