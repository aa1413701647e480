/*
 * Checks the head layout, which says which cart unit sits at each group, head and unit index, and
 * the spacings derived from it. The X offsets themselves live in the cart data and are joined to
 * the layout by unit id, so LoadLayout fills both objects. Spacing setters change the cart and
 * save as they go, which is why the tests compare the file through SavedX and the values in memory
 * through X.
 */
#include <cmath>
#include <string>
#include <vector>

#include "quorvel/layout/quorvel_o_actualheadlayout.h"
#include "quorvel/layout/quorvel_o_cartinfo.h"
#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

// The three indexes and the unit id go into the layout; the unit id and x go into the cart.
struct Place {
    int group, head, unit, unitId;
    double x;
};

/// A cart and its actual layout, with the cart unit of each place at the given X offset.
void LoadLayout(const std::vector<Place>& places) {
    std::string units, layout;
    for (const Place& p : places) {
        units +=
            "<SubItem UnitId='" + std::to_string(p.unitId) + "' XOffset_Right2Left_mm='" + std::to_string(p.x) + "'/>";
        layout += "<SubItem GroupIndex='" + std::to_string(p.group) + "' HeadIndex='" + std::to_string(p.head) +
                  "' UnitIndex='" + std::to_string(p.unit) + "' UnitId='" + std::to_string(p.unitId) + "'/>";
    }
    ASSERT_TRUE(Load(*QV_CartInfo(), "<CartUnitInfo_Array>" + units + "</CartUnitInfo_Array>"));
    ASSERT_TRUE(Load(*QV_ActualHeadLayout(), "<Layout_Pattern_Array>" + layout + "</Layout_Pattern_Array>"));
}

double X(int unitId) {
    return QV_CartInfo()->CartUnitInfo_Get(unitId).XOffset_Right2Left_mm;
}

// Reads the file with a separate object, so values that exist only in the shared cart do not show.
// The offsets come in the order of the places loaded.
std::vector<double> SavedX() {
    CSerialize_CartUnit saved;
    EXPECT_TRUE(saved.Deserialize());
    std::vector<double> offsets;
    for (const SCartUnitInfo& unit : saved.CartUnitInfo_GetAll()) offsets.push_back(unit.XOffset_Right2Left_mm);
    return offsets;
}

TEST(ActualHeadLayout, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_ActualHeadLayoutInfo());
}

TEST(ActualHeadLayout, AMissingFileIsAnEmptyLayout) {
    InstallSamplePrinter();
    // The file has to go before start-up, which still succeeds without it.
    fs::remove(SampleFile("ActualHeadLayoutInfo.xml"));
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_EQ(QV_ActualHeadLayout_GroupCount_Get(), 0);
    EXPECT_FALSE(QV_ActualHeadLayout_ShowUIHeadSpace());
}

TEST(ActualHeadLayout, CountsAndLooksUp) {
    LoadLayout({{0, 0, 0, 1, 0}, {2, 1, 0, 2, 0}, {2, 1, 1, 3, 0}});
    // Counts are the highest index plus one, so gaps count too: groups 0 and 2 give 3, and group 2
    // has 2 heads although only head 1 is filled.
    EXPECT_EQ(QV_ActualHeadLayout_GroupCount_Get(), 3);
    EXPECT_EQ(QV_ActualHeadLayout_HeadCount_Get(1), 0);
    EXPECT_EQ(QV_ActualHeadLayout_HeadCount_Get(2), 2);
    EXPECT_EQ(QV_ActualHeadLayout_UnitCount_Get(2, 1), 2);
    EXPECT_TRUE(QV_ActualHeadLayout_ShowUIHeadSpace());
    EXPECT_EQ(QV_ActualHeadLayout_UnitId_Get(2, 1, 1), 3);
    SActualHeadLayoutInfo_Unit info{};
    ASSERT_TRUE(QV_ActualHeadLayout_UnitInfo_Get(2, info));
    EXPECT_EQ(info.GroupIndex, 2);
    std::vector<int> ids{9};
    EXPECT_TRUE(QV_ActualHeadLayout()->GroupIndex_2_UnitIdList(2, ids));
    EXPECT_THAT(ids, ElementsAre(2, 3));

    LogCapture log;
    EXPECT_EQ(QV_ActualHeadLayout_UnitId_Get(2, 0, 0), -1);
    // Filled with 7 to show that a failed lookup leaves the caller's record alone.
    info = {7, 7, 7, 7};
    EXPECT_FALSE(QV_ActualHeadLayout_UnitInfo_Get(5, info));
    EXPECT_EQ(info.GroupIndex, 7);
    EXPECT_THAT(log.Take(),
                ElementsAre("groupIndex = 2 headIndex = 0 unitIndex = 0", "failure", "unitId = 5", "failure"));
}

TEST(ActualHeadLayout, HeadSpacingMovesEachHeadItsMultipleFromHeadZero) {
    LoadLayout({{0, 0, 0, 1, 10},
                {0, 0, 1, 2, 12},
                {0, 1, 0, 3, 0},
                {0, 1, 1, 4, 0},
                {0, 2, 0, 5, 0},
                {0, 2, 1, 6, 0},
                {1, 0, 0, 7, 99}});
    ASSERT_TRUE(QV_ActualHeadLayout_HeadSpace_mm_Set(0, 30.0));
    // Unit u of head h goes to the offset of unit u in head 0 plus h * 30, so head 2 lands at 10 +
    // 60 = 70 and 12 + 60 = 72. The old offsets of heads 1 and 2 play no part, and group 1 stays
    // at 99.
    EXPECT_THAT(SavedX(), ElementsAre(10, 12, 40, 42, 70, 72, 99));
    EXPECT_DOUBLE_EQ(QV_ActualHeadLayout_HeadSpace_mm_Get(0), 30.0);
}

TEST(ActualHeadLayout, GroupSpacingMovesTheWholeGroup) {
    LoadLayout(
        {{0, 0, 0, 1, 5}, {1, 0, 0, 2, 25}, {1, 0, 1, 3, 27}, {1, 1, 0, 4, 40}, {1, 1, 1, 5, 42}, {2, 0, 0, 6, 60}});
    EXPECT_DOUBLE_EQ(QV_ActualHeadLayout_GroupSpace_mm_Get(1), 20.0);
    ASSERT_TRUE(QV_ActualHeadLayout_GroupSpace_mm_Set(1, 50.0));
    // Group 1 must start at 5 + 50 = 55, so each of its units moves by 55 - 25 = 30 and the
    // distances inside the group are kept. Group 2 does not follow.
    EXPECT_THAT(SavedX(), ElementsAre(5, 55, 57, 70, 72, 60));
    // Spacing is measured from group 0 and not from the neighbour: 60 - 5 = 55.
    EXPECT_DOUBLE_EQ(QV_ActualHeadLayout_GroupSpace_mm_Get(2), 55.0);
}

TEST(ActualHeadLayout, SpacingsThatCannotBeMeasuredOrSetFail) {
    // Group 0 has two heads, but the second has one unit only; group 1 has a single head, and
    // there is no group 2.
    LoadLayout({{0, 0, 0, 1, 0}, {0, 0, 1, 2, 1}, {0, 1, 0, 3, 10}, {1, 0, 0, 4, 20}});
    const std::string before = ReadFile(FileOf(*QV_CartInfo()));
    LogCapture log;
    // Group 0 is the reference and so has no spacing of its own. The getter returns 0.0, and only
    // the log tells this from a real zero.
    EXPECT_EQ(QV_ActualHeadLayout_GroupSpace_mm_Get(0), 0.0);
    EXPECT_FALSE(QV_ActualHeadLayout_GroupSpace_mm_Set(0, 5));
    EXPECT_FALSE(QV_ActualHeadLayout_GroupSpace_mm_Set(2, 5));
    EXPECT_FALSE(QV_ActualHeadLayout_GroupSpace_mm_Set(1, NAN));
    EXPECT_EQ(QV_ActualHeadLayout_HeadSpace_mm_Get(1), 0.0);
    EXPECT_FALSE(QV_ActualHeadLayout_HeadSpace_mm_Set(1, 5));
    EXPECT_FALSE(QV_ActualHeadLayout_HeadSpace_mm_Set(-1, 5));
    EXPECT_FALSE(QV_ActualHeadLayout_HeadSpace_mm_Set(0, INFINITY));
    // Taking the records also empties the capture, so the later check sees only those of the last
    // call.
    EXPECT_EQ(log.Take(), Failures(8));
    EXPECT_EQ(ReadFile(FileOf(*QV_CartInfo())), before);

    // Head 1 lacks unit 1: the move stops there, and keeps what it did.
    EXPECT_FALSE(QV_ActualHeadLayout_HeadSpace_mm_Set(0, 7));
    EXPECT_THAT(log.Take(), ElementsAre("groupIndex = 0 headIndex = 1 unitIndex = 1", "failure"));
    // Unit 3 was moved to 0 + 7 and saved before the missing unit was reached.
    EXPECT_THAT(SavedX(), ElementsAre(0, 1, 7, 20));
    EXPECT_EQ(X(3), 7);
}

TEST(ActualHeadLayout, AFailedSaveStopsAMove) {
    LoadLayout({{0, 0, 0, 1, 0}, {1, 0, 0, 2, 10}, {1, 0, 1, 3, 11}});
    BlockSaves(*QV_CartInfo());
    LogCapture log;
    EXPECT_FALSE(QV_ActualHeadLayout_GroupSpace_mm_Set(1, 20));
    EXPECT_THAT(log.Take(), ElementsAre(CannotSave(), "failure", "failure"));
    // The new offset stays in memory although it could not be saved. Unit 3 would have gone to 21,
    // but the move ended before it.
    EXPECT_EQ(X(2), 20);
    EXPECT_EQ(X(3), 11);
}

}  // namespace
}  // namespace test
