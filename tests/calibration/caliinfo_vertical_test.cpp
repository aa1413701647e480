/*
 * Checks the vertical offsets kept per unit, through the flat functions and through the serializer
 * class. Vertical() hands out the one shared store, whose contents last from test to test, so a
 * test first loads the text it needs. Separate serializer objects then read the file back, which
 * tells what was saved from what is only in memory.
 */
#include <cmath>
#include <limits>

#include "quorvel/calibration/quorvel_o_caliinfo_vertical.h"
#include "support/test.h"

namespace test {
namespace {

CSerialize_CaliInfo_Vertical& Vertical() {
    return *QV_CaliInfo_Vertical();
}

TEST(CaliInfoVertical, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_CaliInfo_Vertical());
}

TEST(CaliInfoVertical, AMissingFileIsNoResults) {
    InstallSamplePrinter();
    // Removed after the install and before the start, so that the start itself meets the missing
    // file and must still succeed.
    fs::remove(SampleFile("CaliInfo_Vertical.xml"));
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_EQ(QV_CaliInfo_Vertical_YOffset_F2B_mm_Get(6), 0.0);
}

TEST(CaliInfoVertical, ReadsTolerantlyAndTakesTheFirstEntryOfAUnit) {
    LogCapture log;
    ASSERT_TRUE(Load(Vertical(),
                     "<Results/><CaliInfo_Array><x/><SubItem UnitId='5' YOffset_F2B_mm='0.5' Side='1'/>"
                     "<SubItem UnitId='5' YOffset_F2B_mm='2'/><SubItem UnitId='3'/></CaliInfo_Array>"));
    // The stray x inside the array is passed over without a log line, unlike the unknown node
    // beside the array and the unknown attribute.
    EXPECT_THAT(log.Take(), ElementsAre("node name = Results", "attr name = Side"));
    EXPECT_EQ(QV_CaliInfo_Vertical_YOffset_F2B_mm_Get(5), 0.5);
    EXPECT_EQ(QV_CaliInfo_Vertical_YOffset_F2B_mm_Get(3), 0.0);
    EXPECT_EQ(QV_CaliInfo_Vertical_YOffset_F2B_mm_Get(4), 0.0);

    // Only the first entry of unit 5 moves, 0.5 + 0.25 = 0.75; the second is written back at 2.
    // Unit 3, read without an offset, is written out as zero.
    ASSERT_TRUE(Vertical().YOffset_F2B_mm_Update(5, 0.25, true));
    EXPECT_EQ(ReadXml(FileOf(Vertical())),
              "<CaliInfo_Array><SubItem UnitId=\"05\" YOffset_F2B_mm=\"0.7500000\"/>"
              "<SubItem UnitId=\"05\" YOffset_F2B_mm=\"2.0000000\"/>"
              "<SubItem UnitId=\"03\" YOffset_F2B_mm=\"0.0000000\"/></CaliInfo_Array>");

    EXPECT_FALSE(Load(Vertical(), "<CaliInfo_Array><SubItem UnitId='5' YOffset_F2B_mm='0.5mm'/></CaliInfo_Array>"));
}

TEST(CaliInfoVertical, UpdatesAddUpAndSaveWhenAsked) {
    ASSERT_TRUE(Load(Vertical(), "<CaliInfo_Array/>"));
    ASSERT_TRUE(Vertical().YOffset_F2B_mm_Update(3, 0.25, false));
    ASSERT_TRUE(Vertical().YOffset_F2B_mm_Update(3, -0.10, false));
    EXPECT_DOUBLE_EQ(QV_CaliInfo_Vertical_YOffset_F2B_mm_Get(3), 0.15);
    // Both updates passed false, so the sum 0.25 - 0.10 is in memory while the file still holds
    // the loaded text.
    EXPECT_EQ(ReadXml(FileOf(Vertical())), "<CaliInfo_Array/>");

    // A save writes the whole list, so this update of unit 1 also brings the pending 0.15 of unit
    // 3 into the file.
    ASSERT_TRUE(Vertical().YOffset_F2B_mm_Update(1, 1, true));
    CSerialize_CaliInfo_Vertical saved;
    ASSERT_TRUE(saved.Deserialize());
    EXPECT_DOUBLE_EQ(saved.YOffset_F2B_mm_Get(3), 0.15);
    EXPECT_EQ(saved.YOffset_F2B_mm_Get(1), 1.0);

    LogCapture log;
    // A value that is not finite is refused whether or not a save is asked for, and the 0.15 held
    // for unit 3 survives.
    EXPECT_FALSE(Vertical().YOffset_F2B_mm_Update(3, std::numeric_limits<double>::quiet_NaN(), true));
    EXPECT_FALSE(Vertical().YOffset_F2B_mm_Update(4, std::numeric_limits<double>::infinity(), false));
    EXPECT_EQ(log.Take(), Failures(2));
    EXPECT_DOUBLE_EQ(QV_CaliInfo_Vertical_YOffset_F2B_mm_Get(3), 0.15);
    EXPECT_EQ(QV_CaliInfo_Vertical_YOffset_F2B_mm_Get(4), 0.0);
}

TEST(CaliInfoVertical, ANewUnitTakesTheDeltaItself) {
    ASSERT_TRUE(Load(Vertical(), "<CaliInfo_Array/>"));
    ASSERT_TRUE(Vertical().YOffset_F2B_mm_Update(3, -0.0, true));
    // Adding the delta to an assumed 0.0 would lose the sign, so a set sign bit shows that it was
    // stored as given. The sign must also survive the way through the text.
    EXPECT_TRUE(std::signbit(QV_CaliInfo_Vertical_YOffset_F2B_mm_Get(3)));
    CSerialize_CaliInfo_Vertical saved;
    ASSERT_TRUE(saved.Deserialize());
    EXPECT_TRUE(std::signbit(saved.YOffset_F2B_mm_Get(3)));
    // A listed unit adds: 0.0 + -0.0 is 0.0.
    ASSERT_TRUE(Vertical().YOffset_F2B_mm_Update(4, 0.0, false));
    ASSERT_TRUE(Vertical().YOffset_F2B_mm_Update(4, -0.0, false));
    EXPECT_FALSE(std::signbit(QV_CaliInfo_Vertical_YOffset_F2B_mm_Get(4)));
}

TEST(CaliInfoVertical, ClearAllEmptiesTheListEvenWhenTheSaveFails) {
    ASSERT_TRUE(Load(Vertical(), "<CaliInfo_Array><SubItem UnitId='5' YOffset_F2B_mm='0.5'/></CaliInfo_Array>"));
    BlockSaves(Vertical());
    LogCapture log;
    EXPECT_FALSE(QV_CaliInfo_Vertical_ClearAll());
    EXPECT_THAT(log.Take(), ElementsAre(CannotSave(), "failure"));
    // Reads 0.0 instead of the loaded 0.5: a failed save does not bring the old list back.
    EXPECT_EQ(QV_CaliInfo_Vertical_YOffset_F2B_mm_Get(5), 0.0);

    AllowSaves(Vertical());
    ASSERT_TRUE(QV_CaliInfo_Vertical_ClearAll());
    EXPECT_EQ(ReadXml(FileOf(Vertical())), "<CaliInfo_Array/>");
}

}  // namespace
}  // namespace test
