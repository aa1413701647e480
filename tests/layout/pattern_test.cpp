/*
 * Checks the queries that join four process-wide tables: the cart's units, the colour group named
 * Pattern_Layout, the head lines and the vertical calibration. LoadPattern fills all four from
 * short XML texts, so a test calls it, or starts the sample printer, before its first query. Some
 * tests then load the group table again to shrink the group or take it away. Log records are part
 * of the expected result: a LogCapture is made after the loading, and Take also empties it, so
 * each Take sees just the records since the last one.
 */
#include <string>

#include "quorvel/calibration/serialize_caliinfo_vertical.h"
#include "quorvel/layout/quorvel_o_cartinfo.h"
#include "quorvel/layout/quorvel_o_pattern.h"
#include "quorvel/layout/serialize_colorgroupinfo.h"
#include "quorvel/layout/serialize_headlayoutinfo.h"
#include "support/test.h"

namespace test {
namespace {

/// Cart units 1 to 5: K, K, C, K2, Y. The pattern group has K (units 2 and 4) on heads 0 and 1, C, nothing as colour
/// 2, and Y. Line 0 lists unit 4 before unit 2.
void LoadPattern(const std::string& vertical = "") {
    ASSERT_TRUE(Load(*QV_CartInfo(),
                     "<CartHeadBaseInfo UnitCount='1' UnitNozzleLength='127' UnitYResolution='100'/>"
                     "<CartUnitInfo_Array>"
                     "<SubItem UnitId='1' ColorCode='K' YOffset_Front2Back_mm='50'/>"
                     "<SubItem UnitId='2' ColorCode='K' YOffset_Front2Back_mm='0'/>"
                     "<SubItem UnitId='3' ColorCode='C' YOffset_Front2Back_mm='12.5'/>"
                     "<SubItem UnitId='4' ColorCode='K' NameSuffix='2' YOffset_Front2Back_mm='3'/>"
                     "<SubItem UnitId='5' ColorCode='Y' YOffset_Front2Back_mm='10'/>"
                     "</CartUnitInfo_Array>"));
    // The group "Other" stands first, so a query that took the first group instead of looking for
    // the key would find no units.
    ASSERT_TRUE(Load(*QV_ColorGroup(),
                     "<ColorGroupInfo_Array><SubItem Key='Other'/><SubItem Key='Pattern_Layout'>"
                     "<UnitInfo_Array><SubItem ColorIndex='0' HeadIndex='0' UnitId='2'/>"
                     "<SubItem ColorIndex='0' HeadIndex='1' UnitId='4'/>"
                     "<SubItem ColorIndex='1' HeadIndex='0' UnitId='3'/>"
                     "<SubItem ColorIndex='3' HeadIndex='0' UnitIndex='1' UnitId='5'/>"
                     "</UnitInfo_Array></SubItem></ColorGroupInfo_Array>"));
    ASSERT_TRUE(Load(*QV_HeadLayoutInfo(),
                     "<HeadLayoutInfo_Array><SubItem LineIndex='0' HeadIndex='2' UnitId='4'/>"
                     "<SubItem LineIndex='0' HeadIndex='1' UnitId='2'/>"
                     "<SubItem LineIndex='0' HeadIndex='0' UnitId='3'/>"
                     "<SubItem LineIndex='1' UnitId='1'/></HeadLayoutInfo_Array>"));
    // Loaded even when there are no results, so that offsets left in the shared table cannot shift
    // the heads.
    ASSERT_TRUE(Load(*QV_CaliInfo_Vertical(), "<CaliInfo_Array>" + vertical + "</CaliInfo_Array>"));
}

std::string Name(int unitId) {
    char name[8] = {};
    // Goes in as the size of the buffer and comes back as the length of the name without a
    // terminator, which is why the string is built from both.
    int length = sizeof name;
    EXPECT_TRUE(QV_Pattern_UnitId2UnitName(unitId, name, length));
    return {name, static_cast<std::size_t>(length)};
}

TEST(Pattern, DescribesTheSamplePrinter) {
    ASSERT_TRUE(StartSamplePrinter());
    EXPECT_EQ(QV_Pattern_ColorCount_Get(), 6);
    EXPECT_EQ(QV_Pattern_MaxHeadCountOfColor(), 2);
    EXPECT_EQ(QV_Pattern_ColorIndex_ByCode(EColorCode::W), 4);
    EXPECT_EQ(QV_Pattern_FirstUnitId_Get(5, 1), 11);
    EXPECT_EQ(Name(11), "W2-1");
    // The spread is 32.61 mm, the same amount that the cart height below adds to the length of one
    // unit, 192 nozzles at 150 per inch.
    EXPECT_NEAR(QV_Pattern_HeadYOffset_mm_Max_Get(), 32.5 + 0.085 + 0.025, 1e-9);
    EXPECT_NEAR(QV_CartInfo_CartHeight_mm_Get(), 192.0 / 150 * 25.4 + 32.61, 1e-9);
}

TEST(Pattern, NamesUnitsAndColours) {
    LoadPattern();
    // The count runs to the highest colour index, 3, so the empty index 2 is included.
    EXPECT_EQ(QV_Pattern_ColorCount_Get(), 4);
    EXPECT_EQ(QV_Pattern_MaxHeadCountOfColor(), 2);
    EXPECT_EQ(QV_Pattern_UnitId2UnitName_2(2), "K1-1");
    // Colour code and suffix give "K2", head index 1 is shown as 2 and unit index 0 as 1, hence
    // "K22-1". Unit 5 has head index 0 and unit index 1, hence "Y1-2".
    EXPECT_EQ(Name(4), "K22-1");
    EXPECT_EQ(Name(5), "Y1-2");
    EXPECT_EQ(QV_Pattern_ColorCode_ByIndex(1), EColorCode::C);
    EXPECT_EQ(QV_Pattern_ColorIndex_ByCode(EColorCode::Y), 3);

    char name[3] = {};
    int length = 3;
    ASSERT_TRUE(QV_Pattern_ColorName_Get(0, name, length));
    EXPECT_EQ(std::string(name, length), "K");
    int ids[2] = {};
    int count = 2;
    ASSERT_TRUE(QV_Pattern_UnitIdList_Get(0, ids, count));
    EXPECT_THAT(ids, ElementsAre(2, 4));

    LogCapture log;
    // "K22-1" needs five characters. A name that does not fit leaves the length as it was, so the
    // caller does not learn the size needed.
    length = 3;
    EXPECT_FALSE(QV_Pattern_UnitId2UnitName(4, name, length));
    EXPECT_EQ(length, 3);
    EXPECT_THAT(log.Take(), ElementsAre("buffer is too small."));
    // The cart's first K, unit 1, is not in the group.
    EXPECT_EQ(QV_Pattern_ColorIndex_ByCode(EColorCode::K), -1);
    // Index 2 lies inside the count of four but has no unit, so it has neither a code nor a name.
    EXPECT_EQ(QV_Pattern_ColorCode_ByIndex(2), EColorCode::None);
    EXPECT_FALSE(QV_Pattern_ColorName_Get(2, name, length));
    EXPECT_EQ(QV_Pattern_UnitId2UnitName_2(1), "");
    // Unit 1 is in the cart but not in the group, while unit 9 is in neither; the record for unit
    // 9 carries its id.
    EXPECT_EQ(QV_Pattern_UnitId2UnitName_2(9), "");
    EXPECT_EQ(length, 3);
    EXPECT_THAT(log.Take(), ElementsAre("failure", "failure", "failure", "failure", "unitId = 9"));
    // Unlike the names, a list of ids that does not fit reports the size needed, 2, and logs
    // nothing.
    count = 1;
    EXPECT_FALSE(QV_Pattern_UnitIdList_Get(0, ids, count));
    EXPECT_EQ(count, 2);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST(Pattern, ListsTheInks) {
    LoadPattern();
    EColorCode colours[3] = {};
    // The array has room for three, but the call is told two. It fails, logs and sets the count to
    // 3, which the second call then passes on as the right size.
    int count = 2;
    LogCapture log;
    EXPECT_FALSE(QV_Pattern_RipColorInfoList_Get(colours, count));
    EXPECT_EQ(count, 3);
    EXPECT_THAT(log.Take(), ElementsAre("buffer is too small."));
    ASSERT_TRUE(QV_Pattern_RipColorInfoList_Get(colours, count));
    // K is listed once although it has two heads, the empty index 2 is left out, and the order is
    // not that of the colour indices.
    EXPECT_THAT(colours, ElementsAre(EColorCode::Y, EColorCode::C, EColorCode::K));
}

TEST(Pattern, FindsAColourOnALineInTheOrderOfTheLines) {
    LoadPattern();
    EXPECT_EQ(QV_Pattern_FirstUnitId_Get(0, 0), 4);
    EXPECT_EQ(QV_Pattern_FirstUnitId_Get(1, 0), 3);
    LogCapture log;
    EXPECT_EQ(QV_Pattern_FirstUnitId_Get(0, 1), -1);
    EXPECT_EQ(log.Take(), Failures(1));  // unit 1 is not in the group
}

TEST(Pattern, SpreadOfTheHeadsInY) {
    // Heads at 0.0 (unit 2), 3.0 (unit 4) and 12.5 (unit 3); unit 5 is not the first unit of its head.
    LoadPattern();
    // Unit 1, at 50 mm, is not in the group. If it counted, the spread would be 50 instead of 12.5
    // - 0.
    EXPECT_DOUBLE_EQ(QV_Pattern_HeadYOffset_mm_Max_Get(), 12.5);
    // One unit is 127 / 100 inch, or 32.258 mm, long; with the spread the cart is 44.758 mm high.
    EXPECT_DOUBLE_EQ(QV_CartInfo_CartHeight_mm_Get(), 127.0 / 100 * 25.4 + 12.5);
}

TEST(Pattern, VerticalResultsMoveTheHeads) {
    LoadPattern("<SubItem UnitId='3' YOffset_F2B_mm='-0.2'/><SubItem UnitId='2' YOffset_F2B_mm='1'/>");
    // The results are added to the cart's offsets: unit 3 goes from 12.5 to 12.3 and unit 2 from 0
    // to 1. Unit 4 stays at 3, so unit 2 is still the lowest.
    EXPECT_DOUBLE_EQ(QV_Pattern_HeadYOffset_mm_Max_Get(), 12.3 - 1.0);
}

TEST(Pattern, AGroupWithOneHeadOrNoneHasNoSpread) {
    LoadPattern();
    ASSERT_TRUE(Load(*QV_ColorGroup(),
                     "<ColorGroupInfo_Array><SubItem Key='Pattern_Layout'><UnitInfo_Array>"
                     "<SubItem ColorIndex='0' UnitId='5'/><SubItem ColorIndex='1' UnitId='8'/>"
                     "</UnitInfo_Array></SubItem></ColorGroupInfo_Array>"));
    // Unit 8 is not in the cart, which leaves unit 5 as the one head with an offset. Its 10 mm is
    // no spread by itself.
    EXPECT_EQ(QV_Pattern_HeadYOffset_mm_Max_Get(), 0.0);
    ASSERT_TRUE(Load(*QV_ColorGroup(), "<ColorGroupInfo_Array><SubItem Key='Pattern_Layout'/></ColorGroupInfo_Array>"));
    EXPECT_EQ(QV_Pattern_HeadYOffset_mm_Max_Get(), 0.0);
    EXPECT_EQ(QV_Pattern_MaxHeadCountOfColor(), 0);
}

TEST(Pattern, WithoutTheGroupEveryQueryFails) {
    LoadPattern();
    // Keys are compared with regard to case, so this group is not the one looked for.
    ASSERT_TRUE(Load(*QV_ColorGroup(), "<ColorGroupInfo_Array><SubItem Key='pattern_layout'/></ColorGroupInfo_Array>"));
    LogCapture log;
    int count = 5;
    char text[4];
    EColorCode colours[4];
    EXPECT_EQ(QV_Pattern_ColorCount_Get(), 0);
    EXPECT_EQ(QV_Pattern_MaxHeadCountOfColor(), 0);
    EXPECT_FALSE(QV_Pattern_UnitIdList_Get(0, nullptr, count));
    EXPECT_FALSE(QV_Pattern_UnitId2UnitName(2, text, count));
    EXPECT_FALSE(QV_Pattern_ColorName_Get(0, text, count));
    EXPECT_EQ(QV_Pattern_UnitId2UnitName_2(2), "");
    EXPECT_EQ(QV_Pattern_ColorCode_ByIndex(0), EColorCode::None);
    EXPECT_EQ(QV_Pattern_ColorIndex_ByCode(EColorCode::C), -1);
    EXPECT_EQ(QV_Pattern_FirstUnitId_Get(0, 0), -1);
    EXPECT_EQ(QV_Pattern_HeadYOffset_mm_Max_Get(), 0.0);
    EXPECT_EQ(count, 5);
    // One record for each of the ten calls above.
    EXPECT_EQ(log.Take(), Texts(10, "None color group key = Pattern_Layout"));
    // This query adds a record of its own to that of the missing group.
    EXPECT_FALSE(QV_Pattern_RipColorInfoList_Get(colours, count));
    EXPECT_THAT(log.Take(), ElementsAre("None color group key = Pattern_Layout", "failure"));
    EXPECT_EQ(count, 5);
}

}  // namespace
}  // namespace test
