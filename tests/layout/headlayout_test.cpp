/*
 * Checks the head layout, a flat list of entries that place a cart unit by line, head and unit
 * index. Counts and ids come from the list alone, while colour names and codes are looked up in
 * the shared cart by unit id, so LoadLayout fills both. The tests cover gaps in the indices,
 * tolerant reading, and how buffers and counts are left when a call fails.
 */
#include <vector>

#include "quorvel/layout/quorvel_o_cartinfo.h"
#include "quorvel/layout/quorvel_o_headlayoutinfo.h"
#include "support/test.h"

namespace test {
namespace {

CSerialize_HeadLayoutInfo& Layout() {
    return *QV_HeadLayoutInfo();
}

/// Lines 0 and 2; line 0 has heads 0 and 1, whose units have the colours 4, 1, 4 in list order.
void LoadLayout() {
    ASSERT_TRUE(Load(*QV_CartInfo(),
                     "<CartUnitInfo_Array><SubItem UnitId='1' ColorCode='K' NameSuffix='3'/>"
                     "<SubItem UnitId='2' ColorCode='Y'/><SubItem UnitId='3' ColorCode='K'/>"
                     "</CartUnitInfo_Array>"));
    ASSERT_TRUE(Load(Layout(),
                     "<HeadLayoutInfo_Array>"
                     "<SubItem LineIndex='0' HeadIndex='0' UnitIndex='0' UnitId='1'/>"
                     "<SubItem LineIndex='0' HeadIndex='1' UnitIndex='0' UnitId='2'/>"
                     "<SubItem LineIndex='0' HeadIndex='1' UnitIndex='1' UnitId='3'/>"
                     "</HeadLayoutInfo_Array><HeadLayoutInfo_Array>"
                     "<SubItem LineIndex='2' HeadIndex='0' UnitIndex='0' UnitId='9'/>"
                     "</HeadLayoutInfo_Array>"));
}

TEST(HeadLayout, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_HeadLayoutInfo());
}

TEST(HeadLayout, CountsByTheLargestIndex) {
    LoadLayout();
    EXPECT_EQ(QV_HeadLayoutInfo_LineCount_Get(), 3);
    EXPECT_EQ(QV_HeadLayoutInfo_HeadCount_Get(0), 2);
    EXPECT_EQ(QV_HeadLayoutInfo_HeadCount_Get(1), 0);
    EXPECT_EQ(Layout().UnitCount_Get(0, 1), 2);
    EXPECT_EQ(Layout().UnitCount_Get(2, 1), 0);
    EXPECT_EQ(Layout().HeadLayoutInfoList_Get().size(), 4U);
    EXPECT_EQ(Layout().LineIndex_ByUnitId(9), 2);
    EXPECT_EQ(Layout().HeadLayoutInfo_Get(0, 1, 1).UnitId, 3);

    LogCapture log;
    // A lookup that returns a value has no way to report a miss, so it logs what was sought and
    // throws an int.
    EXPECT_THROW(Layout().LineIndex_ByUnitId(4), int);
    EXPECT_THROW(Layout().HeadLayoutInfo_Get(0, 2, 0), int);
    EXPECT_THAT(log.Take(), ElementsAre("unitId = 4", " lineIndex= 0 headIndex= 2 unitIndex= 0"));

    // The largest int plus one would overflow, so the count is given as 0 with a logged failure.
    ASSERT_TRUE(Load(Layout(), "<HeadLayoutInfo_Array><SubItem LineIndex='2147483647'/></HeadLayoutInfo_Array>"));
    EXPECT_EQ(QV_HeadLayoutInfo_LineCount_Get(), 0);
    EXPECT_EQ(log.Take(), Failures(1));
}

TEST(HeadLayout, ReadsTolerantly) {
    LogCapture log;
    ASSERT_TRUE(Load(Layout(),
                     "<Lines/><HeadLayoutInfo_Array><Line/><SubItem UnitId='5' Colour='K'/>"
                     "</HeadLayoutInfo_Array>"));
    EXPECT_THAT(log.Take(), ElementsAre("node name : Lines", "node name : Line", "attribute name = Colour"));
    EXPECT_EQ(Layout().HeadLayoutInfo_Get(0, 0, 0).UnitId, 5);
    // Numbers are not trimmed: the blank after 5 makes the load fail.
    EXPECT_FALSE(Load(Layout(), "<HeadLayoutInfo_Array><SubItem UnitId='5 '/></HeadLayoutInfo_Array>"));
}

TEST(HeadLayout, HandsOutALine) {
    LoadLayout();
    std::vector<SHeadLayoutInfo> line(2);
    int count = 2;
    ASSERT_TRUE(QV_HeadLayoutInfo_LineInfo_Get(2, line.data(), count));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(line[0].UnitId, 9);

    LogCapture log;
    count = 2;
    EXPECT_FALSE(QV_HeadLayoutInfo_LineInfo_Get(0, line.data(), count));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(log.Take(), Failures(1));

    std::vector<int> ids{7};
    // An empty line within the range succeeds and clears the old ids, whereas a negative line
    // fails and leaves them as they were.
    EXPECT_TRUE(Layout().UnitIdList_ByLineIndex(1, ids));
    EXPECT_THAT(ids, IsEmpty());
    ids = {7};
    EXPECT_FALSE(Layout().UnitIdList_ByLineIndex(-1, ids));
    EXPECT_THAT(ids, ElementsAre(7));
}

// The name is the colour code followed by the suffix, K and 3 for unit 1, and its length of 2
// includes no terminator, so a buffer of two characters is enough.
TEST(HeadLayout, NamesAHeadByItsFirstUnit) {
    LoadLayout();
    int length = 0;
    ASSERT_TRUE(QV_HeadLayoutInfo_ColorName_Get(0, 0, nullptr, length));
    EXPECT_EQ(length, 2);
    char name[2] = {};
    length = 1;
    LogCapture log;
    // A short buffer is not logged but sets length to 2, which the next call then uses as its
    // capacity.
    EXPECT_FALSE(QV_HeadLayoutInfo_ColorName_Get(0, 0, name, length));
    EXPECT_EQ(length, 2);
    EXPECT_THAT(log.Take(), IsEmpty());
    ASSERT_TRUE(QV_HeadLayoutInfo_ColorName_Get(0, 0, name, length));
    EXPECT_EQ(std::string(name, 2), "K3");

    length = 2;
    EXPECT_FALSE(QV_HeadLayoutInfo_ColorName_Get(1, 0, name, length));
    EXPECT_FALSE(QV_HeadLayoutInfo_ColorName_Get(2, 0, name, length));
    EXPECT_EQ(length, 2);
    EXPECT_THAT(log.Take(), ElementsAre(" lineIndex= 1 headIndex= 0 unitIndex= 0", "failure", "unitId = 9", "failure"));
}

TEST(HeadLayout, ListsTheColoursOfALineOnceEachInOrder) {
    LoadLayout();
    EColorCode colours[2] = {};
    int count = 2;
    ASSERT_TRUE(QV_HeadLayoutInfo_ColorCodeList_ByLineIndex(0, colours, count));
    EXPECT_EQ(count, 2);
    EXPECT_THAT(colours, ElementsAre(EColorCode::Y, EColorCode::K));

    LogCapture log;
    count = 1;
    EXPECT_FALSE(QV_HeadLayoutInfo_ColorCodeList_ByLineIndex(0, colours, count));
    EXPECT_EQ(count, 2);
    // The next three calls fail before they set count, so 5 must remain. A line without units is a
    // failure here, although UnitIdList_ByLineIndex accepts one.
    count = 5;
    EXPECT_FALSE(QV_HeadLayoutInfo_ColorCodeList_ByLineIndex(1, colours, count));
    EXPECT_FALSE(QV_HeadLayoutInfo_ColorCodeList_ByLineIndex(2, colours, count));
    EXPECT_FALSE(QV_HeadLayoutInfo_ColorCodeList_ByLineIndex(-1, colours, count));
    EXPECT_EQ(count, 5);
    EXPECT_THAT(log.Take(), ElementsAre("failure", "failure", "unitId = 9", "failure", "failure", "failure"));
}

}  // namespace
}  // namespace test
