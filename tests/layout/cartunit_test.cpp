/*
 * Checks the cart data: a head description and a list of units, each with a colour, a direction
 * and offsets. Tests load XML into the shared cart, then query or change it through the flat calls
 * or the member functions. Changes go to memory first and reach the file only when a call asks for
 * a save, so some tests read the file back with a second object. Lookups go by unit id, while the
 * lists keep the order of the file.
 */
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "quorvel/layout/quorvel_o_cartinfo.h"
#include "support/test.h"

namespace test {
namespace {

// Units 1 and 7 leave out suffix and direction, which read as 0 and None. The ids are out of order
// and one has a leading zero, so that file order and numeric value can be told apart.
constexpr const char* kCart =
    "<CartHeadBaseInfo UnitCount='4' UnitNozzleLength='320' UnitYResolution='150'/>"
    "<CartUnitInfo_Array>"
    "<SubItem UnitId='03' ColorCode='K' NameSuffix='2' UnitDir='Back2Front' XOffset_Right2Left_mm='10'"
    " YOffset_Front2Back_mm='1.0'/>"
    "<SubItem UnitId='1' ColorCode='C' XOffset_Right2Left_mm='-4.5' YOffset_Front2Back_mm='3'/>"
    "<SubItem UnitId='7' ColorCode='K' XOffset_Right2Left_mm='2' YOffset_Front2Back_mm='-2'/>"
    "</CartUnitInfo_Array>";

CSerialize_CartUnit& Cart() {
    return *QV_CartInfo();
}

std::vector<int> UnitIds() {
    std::vector<int> ids;
    for (const SCartUnitInfo& unit : Cart().CartUnitInfo_GetAll()) ids.push_back(unit.UnitId);
    return ids;
}

TEST(CartUnit, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_CartUnit());
}

TEST(CartUnit, ReadsTolerantlyAndKeepsOneRecordPerUnit) {
    LogCapture log;
    ASSERT_TRUE(Load(Cart(),
                     "<Cart/><CartHeadBaseInfo UnitNozzleLength='5' Other='1'/>"
                     "<CartUnitInfo_Array><x/><SubItem UnitId='4' ColorCode='Y' NameSuffix='1'/>"
                     "<SubItem UnitId='2' ColorCode='k'/><SubItem UnitId='4' ColorCode='M' Gap='0'/>"
                     "</CartUnitInfo_Array>"));
    EXPECT_THAT(log.Take(), ElementsAre("node name = Cart", "attribute name = Other",
                                        "can not match the enum string : k", "attribute name = Gap"));
    EXPECT_EQ(Cart().CartHeadBaseInfo_Get().UnitNozzleLength, 5);
    EXPECT_EQ(QV_CartInfo_HeadResolution_Y_Get(), 0);
    // The second record for unit 4 takes the place of the first, so the order stays 4, 2. It
    // replaces the record whole and does not merge with it.
    EXPECT_THAT(UnitIds(), ElementsAre(4, 2));
    EXPECT_EQ(QV_CartInfo_ColorCode_ByUnitId(4), EColorCode::M);
    EXPECT_EQ(Cart().UnitId2ColorName(4), "M");  // the second record has no suffix
    // Colour names are matched by case, and an unknown one becomes None without failing the load.
    // An offset that is not a number, as below, does fail it.
    EXPECT_EQ(QV_CartInfo_ColorCode_ByUnitId(2), EColorCode::None);

    EXPECT_FALSE(Load(Cart(),
                      "<CartUnitInfo_Array><SubItem UnitId='4' XOffset_Right2Left_mm='1,5'/>"
                      "</CartUnitInfo_Array>"));
}

TEST(CartUnit, SavesWhatItRead) {
    ASSERT_TRUE(Load(Cart(), kCart));
    ASSERT_TRUE(QV_CartInfo_Save2File());
    // Saving normalizes the text: ids get two digits, offsets seven decimals, and attributes the
    // input left out are written with their defaults.
    EXPECT_EQ(ReadXml(FileOf(Cart())),
              "<CartHeadBaseInfo UnitCount=\"4\" UnitNozzleLength=\"320\" UnitYResolution=\"150\"/>"
              "<CartUnitInfo_Array>"
              "<SubItem UnitId=\"03\" ColorCode=\"K\" NameSuffix=\"2\" UnitDir=\"Back2Front\""
              " XOffset_Right2Left_mm=\"10.0000000\" YOffset_Front2Back_mm=\"1.0000000\"/>"
              "<SubItem UnitId=\"01\" ColorCode=\"C\" NameSuffix=\"0\" UnitDir=\"None\""
              " XOffset_Right2Left_mm=\"-4.5000000\" YOffset_Front2Back_mm=\"3.0000000\"/>"
              "<SubItem UnitId=\"07\" ColorCode=\"K\" NameSuffix=\"0\" UnitDir=\"None\""
              " XOffset_Right2Left_mm=\"2.0000000\" YOffset_Front2Back_mm=\"-2.0000000\"/>"
              "</CartUnitInfo_Array>");
}

TEST(CartUnit, AnswersQueries) {
    ASSERT_TRUE(Load(Cart(), kCart));
    // Unit count times unit resolution: 4 * 150.
    EXPECT_EQ(QV_CartInfo_HeadResolution_Y_Get(), 600);
    // Nozzles divided by dots per inch gives inches, times 25.4 gives about 54.19 mm.
    EXPECT_DOUBLE_EQ(Cart().UnitLength_mm_Get(), 320.0 / 150 * 25.4);
    EXPECT_EQ(Cart().UnitId2ColorName(3), "K2");
    // A suffix of 0 is left out of the name, so unit 7 is plain K where unit 3 is K2.
    EXPECT_EQ(Cart().UnitId2ColorNameW(7), L"K");
    EXPECT_EQ(Cart().FirstUnitId_ByColorCode(EColorCode::K), 3);
    EXPECT_EQ(Cart().MaxUnitId_Get(), 7);
    // The span between the outermost units, 10 - (-4.5), and not the largest offset.
    EXPECT_DOUBLE_EQ(QV_CartInfo_MaxOffset_X_mm_Get(), 14.5);
    EXPECT_DOUBLE_EQ(Cart().UnitYOffset_Front2Back_mm_Max_Get(), 3.0);
    EXPECT_DOUBLE_EQ(Cart().UnitYOffset_Front2Back_mm_Min_Get(), -2.0);

    SCartUnitInfo info{};
    // The record serves both ways: its UnitId is the key, and the other fields are filled in.
    info.UnitId = 1;
    ASSERT_TRUE(QV_CartInfo_Get_ByUnitId(info));
    EXPECT_EQ(info.ColorCode, EColorCode::C);
    EXPECT_DOUBLE_EQ(info.XOffset_Right2Left_mm, -4.5);

    LogCapture log;
    EXPECT_EQ(Cart().FirstUnitId_ByColorCode(EColorCode::W), -1);
    // An unknown unit makes this one throw an int, where the other lookups here return a value
    // such as -1, false or None.
    EXPECT_THROW(Cart().UnitId2ColorName(9), int);
    info = SCartUnitInfo{9, EColorCode::Y, 0, EUnitDirection::None, 1, 1};
    EXPECT_FALSE(QV_CartInfo_Get_ByUnitId(info));
    // A failed lookup leaves the caller's fields as they were.
    EXPECT_EQ(info.ColorCode, EColorCode::Y);
    EXPECT_EQ(QV_CartInfo_ColorCode_ByUnitId(9), EColorCode::None);
    EXPECT_THAT(log.Take(), ElementsAre("colorCode = W", "unitId = 9", "unitId = 9", "failure"));
}

TEST(CartUnit, HandsOutTheUnitIds) {
    ASSERT_TRUE(Load(Cart(), kCart));
    int count = 0;
    ASSERT_TRUE(QV_CartInfo_AllUnitId_Get(nullptr, count));
    EXPECT_EQ(count, 3);
    int ids[3] = {};
    count = 2;
    LogCapture log;
    EXPECT_FALSE(QV_CartInfo_AllUnitId_Get(ids, count));
    // Count keeps the 2 passed in when the buffer is too small, so the needed size has to be asked
    // for with a null buffer.
    EXPECT_EQ(count, 2);
    EXPECT_EQ(log.Take(), Failures(2));
    count = 3;
    ASSERT_TRUE(QV_CartInfo_AllUnitId_Get(ids, count));
    EXPECT_THAT(ids, ElementsAre(3, 1, 7));
}

TEST(CartUnit, SaveFlagsDecideWhenTheFileIsWritten) {
    ASSERT_TRUE(Load(Cart(), kCart));
    const std::string before = ReadFile(FileOf(Cart()));
    ASSERT_TRUE(QV_CartInfo_ColorCode_Set(7, EColorCode::W, false));
    // The offset is a change and not a new value: 1.0 - 0.5 = 0.5 here, and the later 0.25 makes
    // 0.75.
    ASSERT_TRUE(Cart().YOffset_Update(3, -0.5, false));
    EXPECT_EQ(QV_CartInfo_ColorCode_ByUnitId(7), EColorCode::W);
    EXPECT_EQ(ReadFile(FileOf(Cart())), before);

    ASSERT_TRUE(Cart().YOffset_Update(3, 0.25, true));
    CSerialize_CartUnit saved;
    ASSERT_TRUE(saved.Deserialize());
    // The colour was changed without a save, yet it is in the file, because a later save writes
    // the whole cart with all pending changes.
    EXPECT_EQ(saved.ColorCode_ByUnitId(7), EColorCode::W);
    EXPECT_DOUBLE_EQ(saved.CartUnitInfo_Get(3).YOffset_Front2Back_mm, 0.75);

    LogCapture log;
    EXPECT_FALSE(QV_CartInfo_ColorCode_Set(9, EColorCode::W, true));
    EXPECT_FALSE(Cart().YOffset_Update(9, 1, true));
    // Values that are not finite are refused even without a save. Added to the stored offset they
    // would leave no usable number, and later changes could not restore it.
    EXPECT_FALSE(Cart().YOffset_Update(3, std::numeric_limits<double>::quiet_NaN(), true));
    EXPECT_FALSE(Cart().YOffset_Update(3, -std::numeric_limits<double>::infinity(), false));
    EXPECT_FALSE(Cart().CartUnitInfo_Update_ByUnitId({9, EColorCode::K, 0, EUnitDirection::None, 0, 0}));
    EXPECT_EQ(log.Take(), Failures(6));
    EXPECT_DOUBLE_EQ(Cart().CartUnitInfo_Get(3).YOffset_Front2Back_mm, 0.75);
}

TEST(CartUnit, SetAllStoresRepeatsAndRefusesANegativeCount) {
    ASSERT_TRUE(Load(Cart(), kCart));
    const SCartUnitInfo units[] = {{5, EColorCode::Y, 0, EUnitDirection::None, 0, 0},
                                   {5, EColorCode::M, 0, EUnitDirection::None, 0, 0}};
    ASSERT_TRUE(Cart().CartUnitInfo_SetAll(units, 2));
    // Setting the list keeps both records with id 5, whereas loading a file keeps one per id.
    // Lookups then find the first, here the Y one.
    EXPECT_THAT(UnitIds(), ElementsAre(5, 5));
    EXPECT_EQ(Cart().CartUnitInfo_Get(5).ColorCode, EColorCode::Y);

    LogCapture log;
    EXPECT_FALSE(Cart().CartUnitInfo_SetAll(units, -1));
    // A null array is accepted only with a count of 0, which empties the cart. A refused call
    // keeps the old list.
    EXPECT_FALSE(Cart().CartUnitInfo_SetAll(nullptr, 1));
    EXPECT_EQ(log.Take(), Failures(2));
    EXPECT_THAT(UnitIds(), ElementsAre(5, 5));

    ASSERT_TRUE(Cart().CartUnitInfo_SetAll(nullptr, 0));
    EXPECT_EQ(Cart().MaxUnitId_Get(), -1);
    EXPECT_EQ(QV_CartInfo_MaxOffset_X_mm_Get(), 0.0);
    EXPECT_EQ(Cart().UnitYOffset_Front2Back_mm_Min_Get(), 0.0);
    // One failure for each of the three queries on the empty cart, whose results are -1 and 0.0.
    EXPECT_EQ(log.Take(), Failures(3));
}

TEST(CartUnit, AHeadResolutionThatDoesNotFitFails) {
    ASSERT_TRUE(Load(Cart(), "<CartHeadBaseInfo UnitCount='2' UnitNozzleLength='0' UnitYResolution='2147483647'/>"));
    LogCapture log;
    // 2 * 2147483647 does not fit an int, so the result is 0 with a failure logged, not a wrapped
    // number.
    EXPECT_EQ(QV_CartInfo_HeadResolution_Y_Get(), 0);
    EXPECT_EQ(log.Take(), Failures(1));
    ASSERT_TRUE(Cart().CartHeadBaseInfo_Set({2, 0, 0}));
    // With no nozzles and no resolution the length is 0.0 / 0 in floating point, which is not a
    // number. Callers have to test for that, since comparing it with 0 does not find it.
    EXPECT_TRUE(std::isnan(Cart().UnitLength_mm_Get()));
}

}  // namespace
}  // namespace test
