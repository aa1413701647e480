/*
 * Checks colour groups from several sides: reading and writing their XML, counting heads and
 * nozzles, deriving splits, matching middle feathering, evening out units across heads, and the
 * QV_ColorGroup_ functions. A group holds only unit ids and indices, so ink and line come from the
 * shared cart and head layout objects. Tests that need them therefore fill those first through
 * LoadCart, and some replace a part of them later. Expected failures are read through LogCapture,
 * whose Take hands over the messages so far and starts afresh.
 */
#include <memory>
#include <string>
#include <vector>

#include "quorvel/job/serialize_resolution.h"
#include "quorvel/layout/quorvel_o_colorgroup.h"
#include "quorvel/layout/serialize_cartunit.h"
#include "quorvel/layout/serialize_headlayoutinfo.h"
#include "support/test.h"
#include "tamrapidxml/xmlnodes.h"

namespace test {
namespace {

using Units = std::vector<SColorGroupUnitInfo>;

// The two zeros are the nozzles abandoned at the back and at the front. A split of -1 means that
// the unit has no split of its own, so that SplitIndex_Get has to derive one.
SColorGroupUnitInfo U(int colour, int head, int unit, int unitId, int split = -1) {
    return {colour, head, unit, unitId, 0, 0, split, EColorDataSource::Rip, false};
}

/// Cart units 1 to 6: K, K, C, K2, Y, C; 100 nozzles each; 4 units of 150 dpi a head, so 600 dpi. Units 1 to 3 lie on
/// layout line 0, 4 to 6 on line 1.
void LoadCart() {
    // An ASSERT in a helper leaves only the helper, so after a failed load the calling test still
    // runs on, with incomplete data. The macro also requires the helper to return void.
    ASSERT_TRUE(Load(*QV_CartInfo(),
                     "<CartHeadBaseInfo UnitCount='4' UnitNozzleLength='100' UnitYResolution='150'/>"
                     "<CartUnitInfo_Array><SubItem UnitId='1' ColorCode='K'/>"
                     "<SubItem UnitId='2' ColorCode='K'/><SubItem UnitId='3' ColorCode='C'/>"
                     "<SubItem UnitId='4' ColorCode='K' NameSuffix='2'/>"
                     "<SubItem UnitId='5' ColorCode='Y'/><SubItem UnitId='6' ColorCode='C'/>"
                     "</CartUnitInfo_Array>"));
    ASSERT_TRUE(Load(*QV_HeadLayoutInfo(),
                     "<HeadLayoutInfo_Array><SubItem LineIndex='0' UnitId='1'/>"
                     "<SubItem LineIndex='0' UnitId='2'/><SubItem LineIndex='0' UnitId='3'/>"
                     "<SubItem LineIndex='1' UnitId='4'/><SubItem LineIndex='1' UnitId='5'/>"
                     "<SubItem LineIndex='1' UnitId='6'/></HeadLayoutInfo_Array>"));
}

// Fields other than the unit list keep the defaults of a new group, among them a middle feather
// list that holds the single style None.
CColorGroupInfo Group(const Units& units) {
    CColorGroupInfo group;
    group.UnitInfoList_Set(units);
    return group;
}

/// The group's element, as a host that keeps groups in a file of its own would write it.
std::string Written(const CColorGroupInfo& group) {
    // The document's memory pool owns the nodes, so doc must live until root has been printed. The
    // expected strings begin at SubItem because the Config root is not part of what ReadXml
    // returns.
    tam::XmlDocument doc;
    tam::XmlNode* root = doc.allocate_node(rapidxml::node_element, "Config");
    doc.append_node(root);
    EXPECT_TRUE(group.Serialize(doc, root));
    WriteFile("group.xml", tam::Print(root));
    return ReadXml("group.xml");
}

TEST(ColorGroup, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_ColorGroupInfo());
}

// A display name equal to the key is left out, and so are unit attributes at their defaults. The
// default split is -1, so the split 0 of the second unit must be written. The group's own scan
// direction and mirror flags appear even at their defaults, and ColorIndex and UnitId are padded
// to two digits, as in 03.
TEST(ColorGroup, WritesOnlyWhatDiffersFromTheReadersDefaults) {
    CColorGroupInfo group = Group({U(0, 0, 0, 3), U(1, 2, 1, 12, 0)});
    group.Key_Set("Key");
    group.DisplayName_Set("Key");
    EXPECT_EQ(Written(group),
              "<SubItem ColorInfoString=\"\" Key=\"Key\" YScanDir=\"None\" IsMirror_X=\"false\" IsMirror_Y=\"false\">"
              "<MiddleFeatherStyle_Array><SubItem>None</SubItem></MiddleFeatherStyle_Array><UnitInfo_Array>"
              "<SubItem ColorIndex=\"00\" HeadIndex=\"0\" UnitIndex=\"0\" UnitId=\"03\"/>"
              "<SubItem ColorIndex=\"01\" HeadIndex=\"2\" UnitIndex=\"1\" UnitId=\"12\" SplitIndex=\"0\"/>"
              "</UnitInfo_Array></SubItem>");

    // Each field differs from its default here except the unit index 0, which is written
    // regardless. In list order, 3 is the back and 5 the front count of abandoned nozzles, and 2
    // is the split.
    SColorGroupUnitInfo full{4, 1, 0, 7, 3, 5, 2, EColorDataSource::Custom, true};
    group = Group({full});
    group.Key_Set("K");
    group.DisplayName_Set("Name");
    group.YScanDir_Set(EScanDirection_Y::Front2Back);
    group.IsMirror_Y_Set(true);
    // An empty style list is not the same as the default list with None: it is written as an empty
    // array, and the reader turns such an array back into an empty list.
    group.MiddleFeatherStyleList_Set({});
    EXPECT_EQ(
        Written(group),
        "<SubItem ColorInfoString=\"\" Key=\"K\" DisplayName=\"Name\" YScanDir=\"Front2Back\" IsMirror_X=\"false\""
        " IsMirror_Y=\"true\"><MiddleFeatherStyle_Array/><UnitInfo_Array>"
        "<SubItem ColorIndex=\"04\" HeadIndex=\"1\" UnitIndex=\"0\" UnitId=\"07\" AbandonNozzle_Back=\"3\""
        " AbandonNozzle_Front=\"5\" SplitIndex=\"2\" ColorDataSource=\"Custom\" IsMirror_X=\"true\"/>"
        "</UnitInfo_Array></SubItem>");
}

// Unknown elements, attributes and enum names do not make a load fail, while a malformed number
// does. Text is trimmed of blanks and tabs, so the key becomes Pattern_Layout and the colours
// become YMCK.
TEST(ColorGroup, ReadsTolerantly) {
    LogCapture log;
    ASSERT_TRUE(Load(*QV_ColorGroup(),
                     "<Groups/><ColorGroupInfo_Array><x/>"
                     "<SubItem Key=' Pattern_Layout \t' ColorInfoString=' YMCK' Colour='1' YScanDir='Up'>"
                     "<MiddleFeatherStyle_Array><SubItem>Split_X</SubItem><y/></MiddleFeatherStyle_Array>"
                     "<Other/><UnitInfo_Array><z/><SubItem UnitId='4' Gap='1'/><SubItem/></UnitInfo_Array></SubItem>"
                     "<SubItem Key='pattern_layout' DisplayName=''><MiddleFeatherStyle_Array/></SubItem>"
                     "</ColorGroupInfo_Array>"));
    // The messages come in document order. The stray elements x, y and z inside the arrays are
    // skipped without a message, unlike Groups and Other.
    EXPECT_THAT(log.Take(),
                ElementsAre("node name = Groups", "attr name = Colour", "can not match the enum string : Up",
                            "can not match the enum string : Split_X", "node name = Other", "attribute name = Gap"));
    ASSERT_EQ(QV_ColorGroup()->Count_Get(), 2);
    // Both groups stay reachable because keys are compared with case: the lookup for
    // pattern_layout further down finds the second group.
    const CColorGroupInfo* group = QV_ColorGroup()->ColorGroupInfo_By_Key(CColorGroupInfo::Key_Pattern_Layout());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->ColorInfoString_Get(), "YMCK");
    // With no DisplayName in the file, the key stands in for it.
    EXPECT_EQ(group->DisplayName_Get(), "Pattern_Layout");
    // The unknown style Split_X is not dropped but becomes None, so the list keeps one entry.
    EXPECT_THAT(group->MiddleFeatherStyleList_Get(), ElementsAre(EMiddleFeatherStyle::None));
    ASSERT_EQ(group->UnitInfoList_Get().size(), 2U);
    EXPECT_EQ(int{group->UnitInfoList_Get()[0].UnitId}, 4);
    EXPECT_EQ(int{group->UnitInfoList_Get()[0].SplitIndex}, -1);
    // The second unit is an empty SubItem, which still counts as a unit and takes the default
    // source Rip.
    EXPECT_EQ(EColorDataSource{group->UnitInfoList_Get()[1].ColorDataSource}, EColorDataSource::Rip);
    EXPECT_THAT(QV_ColorGroup()->ColorGroupInfo_By_Key("pattern_layout")->MiddleFeatherStyleList_Get(), IsEmpty());

    // The id 1a is no number, so the load stops inside group B. Group A, read before it, is kept,
    // while the two groups of the earlier load are gone and B is not added: the count is 1.
    EXPECT_FALSE(Load(*QV_ColorGroup(),
                      "<ColorGroupInfo_Array><SubItem Key='A'/><SubItem Key='B'><UnitInfo_Array>"
                      "<SubItem UnitId='1a'/></UnitInfo_Array></SubItem></ColorGroupInfo_Array>"));
    EXPECT_EQ(QV_ColorGroup()->Count_Get(), 1);
}

// Colour 1 has no units although colours 0 and 2 do. ColorCount is the largest index plus one,
// here 2 + 1 = 3, so callers that loop over it must expect empty colours.
TEST(ColorGroup, CountsColoursHeadsAndNozzles) {
    LoadCart();
    // Unit 2 loses 3 + 4 = 7 of its 100 nozzles, which leaves 93. Colour 0 has three units, hence
    // 3 * 100 - 7 = 293.
    SColorGroupUnitInfo abandoning = U(0, 1, 0, 2);
    abandoning.AbandonNozzle_Back = 3;
    abandoning.AbandonNozzle_Front = 4;
    const CColorGroupInfo group = Group({U(0, 0, 0, 1), U(0, 0, 1, 3), abandoning, U(2, 0, 0, 5)});
    EXPECT_EQ(group.ColorCount(), 3);
    EXPECT_EQ(group.HeadCountOfColor(0), 2);
    EXPECT_EQ(group.HeadCountOfColor(1), 0);
    EXPECT_EQ(group.UnitCountOfHead(0, 0), 2);
    EXPECT_EQ(group.AbandonNozzleCountOfColor(0), 7);
    EXPECT_EQ(group.UsedNozzleLenOfColor(0), 293);
    EXPECT_EQ(group.UsedNozzleLenOfHead(0, 1), 93);
    // A head that the colour does not use has length 0.
    EXPECT_EQ(group.UsedNozzleLenOfHead(0, 5), 0);
    EXPECT_EQ(group.UsedNozzleLenOfUnit(0, 1, 0), 93);
    EXPECT_EQ(group.FirstUnitId_ByColorIndex(2), 5);

    LogCapture log;
    // Asking for the empty colour 1 logs one failure per call in this block. The result is then 0
    // for a count or length and -1 for an id, and the ink passed by reference keeps its value W.
    EXPECT_EQ(group.UnitCountOfColor(1), 0);
    EXPECT_EQ(group.UsedNozzleLenOfUnit(1, 0, 0), 0);
    EXPECT_EQ(group.FirstUnitId_ByColorIndex(1), -1);
    EColorCode colour = EColorCode::W;
    EXPECT_FALSE(group.RipColorInfo_Get(1, colour));
    EXPECT_EQ(colour, EColorCode::W);
    const std::vector<Record> records = log.TakeRecords();
    ASSERT_EQ(records.size(), 4U);
    EXPECT_EQ(records[3].message, "failure");
    EXPECT_THAT(records[3].function, HasSubstr("CColorGroupInfo::RipColorInfo_Get("));

    // The capacity goes in through count and the number needed comes out: three ids do not fit
    // into one place, so the call returns false with count 3. No message is logged, as asking
    // again with a larger buffer is normal use.
    int ids[2] = {};
    int count = 1;
    EXPECT_FALSE(group.UnitIdList_Get(0, ids, count));
    EXPECT_EQ(count, 3);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST(ColorGroup, TellsTheInksOfItsColours) {
    LoadCart();
    CColorGroupInfo group = Group({U(0, 0, 0, 4), U(1, 0, 0, 3), U(2, 0, 0, 2)});
    std::vector<EColorCode> colours;
    ASSERT_TRUE(group.RipColorInfoList_Get(colours));
    // Unit 4 and unit 2 are both K, so K is listed once. The result does not follow the unit list,
    // where K comes before C. The suffix 2 of unit 4 shows only in DetailRipColorInfo_Get.
    EXPECT_THAT(colours, ElementsAre(EColorCode::C, EColorCode::K));
    SDetailRipColorInfo ink{};
    ASSERT_TRUE(group.DetailRipColorInfo_Get(0, ink));
    EXPECT_EQ(ink.ColorCode, EColorCode::K);
    EXPECT_EQ(ink.NameSuffix, 2);

    SColorGroupUnitInfo custom = U(3, 0, 0, 9);
    custom.ColorDataSource = EColorDataSource::Custom;
    // Unit 9 is not in the cart. CustomColor_Get only collects ids and needs no cart entry,
    // whereas the ink list looks up custom units too and fails on it.
    group.UnitInfoList_Add(custom);
    std::vector<int> ids;
    ASSERT_TRUE(group.CustomColor_Get(ids));
    EXPECT_THAT(ids, ElementsAre(9));
    LogCapture log;
    EXPECT_FALSE(group.RipColorInfoList_Get(colours));
    // On failure the list is emptied, so the colours from the call above do not linger.
    EXPECT_THAT(colours, IsEmpty());
    EXPECT_THAT(log.Take(), ElementsAre("unitId = 9"));
}

// A colour whose first unit has no split of its own gets the number of earlier colours with the
// same ink. The ink of an earlier colour is sampled at its index times the unit count of colour 0,
// which takes for granted that the units are sorted and equally many per colour.
TEST(ColorGroup, DerivesTheSplitOfAColourFromTheInksBeforeIt) {
    LoadCart();
    // K, K, C, two units each, then K with a split of its own.
    const CColorGroupInfo group = Group({U(0, 0, 0, 1), U(0, 0, 1, 1), U(1, 0, 0, 2), U(1, 0, 1, 2), U(2, 0, 0, 3),
                                         U(2, 0, 1, 3), U(3, 0, 0, 1, 5), U(3, 0, 1, 1)});
    // With two units per colour the samples lie at positions 0, 2 and 4. Colour 1 is K and finds
    // one K before it, giving 1; colour 2 is the first C, giving 0; colour 3 returns its own 5
    // instead of counting.
    EXPECT_EQ(group.SplitIndex_Get(0), 0);
    EXPECT_EQ(group.SplitIndex_Get(1), 1);
    EXPECT_EQ(group.SplitIndex_Get(2), 0);
    EXPECT_EQ(group.SplitIndex_Get(3), 5);
    LogCapture log;
    // Colour 4 has no unit to start from, which is logged and answered with -1.
    EXPECT_EQ(group.SplitIndex_Get(4), -1);
    EXPECT_EQ(log.Take(), Failures(1));

    // A list that does not hold as many units per colour as colour 0 runs out.
    // Colour 0 has three units (C), so colour 1 is sampled at position 3, which holds colour 2's K.
    const CColorGroupInfo ragged = Group({U(0, 0, 0, 3), U(0, 0, 1, 3), U(0, 0, 2, 3), U(2, 0, 0, 1), U(1, 0, 0, 2)});
    // The samples for colour 2 are position 0, a C, and position 3, its own K. That one match
    // gives 1.
    EXPECT_EQ(ragged.SplitIndex_Get(2), 1);
    // Colour 0 has two units, so colour 2 would be sampled at position 2 * 2 = 4, past the end of
    // the four units, and the result is -1. The underscore is needed because short is a keyword.
    const CColorGroupInfo short_ = Group({U(0, 0, 0, 1), U(0, 0, 1, 1), U(1, 0, 0, 2), U(3, 0, 0, 2)});
    EXPECT_EQ(short_.SplitIndex_Get(3), -1);
}

// Styles are tried in list order and the first that fits the job resolution wins. An X split
// compares with the fire resolution and a Y split with the resolution of a head, both 600 here, so
// a split by 2 needs exactly 1200.
TEST(ColorGroup, MatchesMiddleFeatheringToTheJob) {
    LoadCart();  // 600 dpi a head
    ASSERT_TRUE(Load(QV_Resolution(), "<XFireResolution_Max><Current>600</Current></XFireResolution_Max>"));
    using S = EMiddleFeatherStyle;
    // A returned None can mean that None is in the list and fits or that nothing fits. Only match
    // tells the two apart, as the first two cases show.
    struct Case {
        std::vector<S> styles;
        int x, y;
        S style;
        bool match;
    };
    // None fits any resolution, even 7 by 9. The value 1300 guards against plain integer division,
    // where 1300 / 600 would also give 2. A Y value of 0 is accepted for a Y split, and a split in
    // one direction ignores the other. The combined style needs both directions to fit.
    const Case cases[] = {
        {{S::None}, 7, 9, S::None, true},
        {{}, 1200, 1200, S::None, false},
        {{S::Split_XRes_2}, 1200, 1, S::Split_XRes_2, true},
        {{S::Split_XRes_2}, 600, 1, S::None, false},
        {{S::Split_XRes_2}, 1800, 1, S::None, false},
        {{S::Split_XRes_2}, 1300, 1, S::None, false},
        {{S::Split_XRes_2, S::None}, 600, 1, S::None, true},
        {{S::Split_YRes_2}, 1, 1200, S::Split_YRes_2, true},
        {{S::Split_YRes_2}, 1, 600, S::None, false},
        {{S::Split_YRes_2}, 1, 0, S::Split_YRes_2, true},
        {{S::Split_YRes_3}, 1, 1800, S::Split_YRes_3, true},
        {{S::Split_YRes_4}, 1, 1800, S::None, false},
        {{S::Split_YRes_4, S::Split_YRes_3}, 1, 1800, S::Split_YRes_3, true},
        {{S::Split_XRes_2_and_YRes_2}, 1200, 1200, S::Split_XRes_2_and_YRes_2, true},
        {{S::Split_XRes_2_and_YRes_2}, 1200, 600, S::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "x" + std::to_string(c.y));
        CColorGroupInfo group;
        group.MiddleFeatherStyleList_Set(c.styles);
        EXPECT_EQ(group.MiddleFeatherStyle_Get(c.x, c.y), c.style);
        EXPECT_EQ(group.IsMatch_MiddleFeatherStyle(c.x, c.y), c.match);
    }

    CColorGroupInfo group;
    group.MiddleFeatherStyleList_Set({S::Split_YRes_2, S{9}, S::None});
    // No units per head makes the head resolution 0 * 150 = 0. This has to come after the loop,
    // whose cases need 600.
    ASSERT_TRUE(QV_CartInfo()->CartHeadBaseInfo_Set({0, 100, 150}));
    LogCapture log;
    EXPECT_EQ(group.MiddleFeatherStyle_Get(600, 0), S::None);
    EXPECT_TRUE(group.IsMatch_MiddleFeatherStyle(600, 0));
    const std::vector<Record> records = log.TakeRecords();
    // Each of the two calls logs two failures before it reaches None at the end of the list, so
    // neither an unknown style nor a zero resolution keeps a later style from fitting.
    ASSERT_EQ(records.size(), 4U);
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].message, "failure");
        EXPECT_THAT(records[i].function,
                    HasSubstr(i < 2 ? "::MiddleFeatherStyle_Get(" : "::IsMatch_MiddleFeatherStyle("));
    }
}

// Head 0 sets the ink of a colour and keeps its own unit. On a later head, a colour takes over the
// unit of an earlier colour that agrees in ink, split and layout line; without one, a unit of its
// ink on that line is used, and if there is none the head is dropped from the colour.
TEST(ColorGroup, ConsistencyGivesEachHeadTheUnitsOfTheFirstColourWithItsInk) {
    LoadCart();
    // Colours 0 and 1 are K; colour 2 is C, with a split of its own on head 1.
    CColorGroupInfo group =
        Group({U(0, 0, 0, 1), U(0, 1, 0, 4), U(1, 0, 0, 2), U(1, 1, 0, 1), U(2, 0, 0, 3), U(2, 1, 0, 6, 1)});
    // Unit 4 is K2, not the K of colour 0's head 0, and no other K lies on its line: colour 0 loses head 1.
    ASSERT_TRUE(group.ColorConsistency());
    std::vector<std::vector<int>> rebuilt;
    for (const SColorGroupUnitInfo& unit : group.UnitInfoList_Get())
        rebuilt.push_back({unit.ColorIndex, unit.HeadIndex, unit.UnitId});
    EXPECT_THAT(rebuilt, ElementsAre(ElementsAre(0, 0, 1), ElementsAre(1, 0, 2), ElementsAre(1, 1, 1),
                                     ElementsAre(2, 0, 3), ElementsAre(2, 1, 6)));

    // Colours 0 and 1 share ink, split and line on head 1: colour 1 takes colour 0's unit there.
    group = Group({U(0, 0, 0, 1), U(0, 1, 0, 2), U(1, 0, 0, 2), U(1, 1, 0, 1)});
    ASSERT_TRUE(group.ColorConsistency());
    EXPECT_EQ(int{group.UnitInfoList_Get()[3].ColorIndex}, 1);
    EXPECT_EQ(int{group.UnitInfoList_Get()[3].UnitId}, 2);

    // Unit 9 is unknown to the cart. The call fails and the group keeps its old list, so a caller
    // never sees a partly rebuilt one.
    group = Group({U(0, 0, 0, 1), U(0, 1, 0, 9)});
    LogCapture log;
    EXPECT_FALSE(group.ColorConsistency());
    EXPECT_THAT(log.Take(), ElementsAre("unitId = 9", "failure"));
    EXPECT_EQ(int{group.UnitInfoList_Get()[1].UnitId}, 9);
}

// Fixes which lookups may fail: for a head that takes an earlier colour's unit, only the line of
// the present unit is needed and not its ink.
TEST(ColorGroup, ConsistencyNeedsOnlyTheLineOfAHeadThatAnEarlierColourMatches) {
    LoadCart();
    // Unit 7 lies on line 0 but is no cart unit.
    ASSERT_TRUE(Load(*QV_HeadLayoutInfo(),
                     "<HeadLayoutInfo_Array><SubItem LineIndex='0' UnitId='1'/>"
                     "<SubItem LineIndex='0' UnitId='2'/><SubItem LineIndex='0' UnitId='3'/>"
                     "<SubItem LineIndex='0' UnitId='7'/></HeadLayoutInfo_Array>"));
    // Colour 1's head 1 is unit 7; colour 0's head 1, unit 2, has colour 1's ink, split and line, and is taken.
    CColorGroupInfo group = Group({U(0, 0, 0, 1), U(0, 1, 0, 2), U(1, 0, 0, 2), U(1, 1, 0, 7)});
    LogCapture log;
    ASSERT_TRUE(group.ColorConsistency());
    // An empty log shows that unit 7 was not looked up in the cart, as that lookup would have
    // logged its id.
    EXPECT_THAT(log.Take(), ElementsAre());
    std::vector<std::vector<int>> rebuilt;
    for (const SColorGroupUnitInfo& unit : group.UnitInfoList_Get())
        rebuilt.push_back({unit.ColorIndex, unit.HeadIndex, unit.UnitId});
    EXPECT_THAT(rebuilt,
                ElementsAre(ElementsAre(0, 0, 1), ElementsAre(0, 1, 2), ElementsAre(1, 0, 2), ElementsAre(1, 1, 2)));

    // With no earlier match its own ink is needed: colour 0 is C here, and unit 7 is no cart unit.
    group = Group({U(0, 0, 0, 3), U(0, 1, 0, 3), U(1, 0, 0, 2), U(1, 1, 0, 7)});
    EXPECT_FALSE(group.ColorConsistency());
    EXPECT_THAT(log.Take(), ElementsAre("unitId = 7", "failure"));
    EXPECT_EQ(int{group.UnitInfoList_Get()[3].UnitId}, 7);
}

// Tests whether the first set lies within the second, in any order. The empty set lies within any
// set, even another empty one, but nothing else lies within the empty set.
TEST(ColorGroup, ContainsTheColoursOfAColourSet) {
    using C = EColorCode;
    EXPECT_TRUE(CColorGroupInfo::IsContain({C::K, C::C}, {C::C, C::M, C::K}));
    EXPECT_FALSE(CColorGroupInfo::IsContain({C::K}, {}));
    EXPECT_TRUE(CColorGroupInfo::IsContain({}, {}));
    EXPECT_FALSE(CColorGroupInfo::IsContain({C::K, C::W}, {C::K}));

    CColorGroupInfo group;
    // IsContainBy asks whether the group's colours are among those given, not the reverse: YMCK
    // fits into YMCKW but not into KW.
    EXPECT_TRUE(group.IsContainBy("K"));  // a group that names no colour
    group.ColorInfoString_Set("YMCK");
    EXPECT_TRUE(group.IsContainBy("YMCKW"));
    EXPECT_FALSE(group.IsContainBy("KW"));
    // A letter that is no colour code gives false and a logged failure, whether it stands in the
    // argument (Q) or in the group (Z).
    LogCapture log;
    EXPECT_FALSE(group.IsContainBy("Q"));
    group.ColorInfoString_Set("Z");
    EXPECT_FALSE(group.IsContainBy("YMCK"));
    EXPECT_EQ(log.Take(), Failures(2));
}

// The caller owns the clone. Its display name is fixed at the time of copying, so a new key does
// not change the name, although the original only falls back on its key A.
TEST(ColorGroup, ClonesWithItsDisplayName) {
    CColorGroupInfo group = Group({U(0, 0, 0, 1)});
    group.Key_Set("A");
    const std::unique_ptr<CColorGroupInfo> clone(group.Clone());
    clone->Key_Set("B");
    EXPECT_EQ(clone->DisplayName_Get(), "A");
    EXPECT_EQ(clone->UnitInfoList_Get().size(), 1U);
    LogCapture log;
    // A null list with a positive count and a negative count are both refused before anything is
    // changed, which the last two checks confirm.
    EXPECT_FALSE(group.UnitInfoList_Set(nullptr, 2));
    EXPECT_FALSE(group.UnitInfoList_Set(group.UnitInfoList_Get().data(), -1));
    const EMiddleFeatherStyle styles[] = {EMiddleFeatherStyle::Split_XRes_2};
    EXPECT_FALSE(group.MiddleFeatherStyleList_Set(styles, -1));
    EXPECT_EQ(log.Take(), Failures(3));
    EXPECT_THAT(group.MiddleFeatherStyleList_Get(), ElementsAre(EMiddleFeatherStyle::None));
    EXPECT_EQ(group.UnitInfoList_Get().size(), 1U);
}

// Key A occurs twice on purpose: a lookup by key finds the first, and the second can be reached
// only by index 2. Its custom units 3 and 6 are both C in LoadCart, while unit 1 is an ordinary
// one.
constexpr const char* kGroups =
    "<ColorGroupInfo_Array><SubItem Key='A' ColorInfoString='YMCK' IsMirror_Y='true' YScanDir='Front2Back'>"
    "<UnitInfo_Array><SubItem ColorIndex='0' UnitId='3' ColorDataSource='Custom'/>"
    "<SubItem ColorIndex='1' UnitId='6' ColorDataSource='Custom'/><SubItem ColorIndex='2' UnitId='1'/>"
    "</UnitInfo_Array></SubItem>"
    "<SubItem Key='B' DisplayName='Bee' ColorInfoString='K'/><SubItem Key='A' ColorInfoString='W'/>"
    "</ColorGroupInfo_Array>";

TEST(ColorGroup, AnswersByKeyAndIndex) {
    LoadCart();
    ASSERT_TRUE(Load(*QV_ColorGroup(), kGroups));
    EXPECT_EQ(QV_ColorGroup_Count_Get(), 3);
    EXPECT_TRUE(QV_ColorGroup()->ColorGroupExist("B"));
    EXPECT_EQ(QV_ColorGroup()->ColorGroupInfo_ColorInfoString_By_Key("A"), "YMCK");
    EXPECT_TRUE(QV_ColorGroup_IsMirror_Y_Get("A"));
    EXPECT_FALSE(QV_ColorGroup_IsMirror_X_Get("A"));
    EXPECT_EQ(QV_ColorGroup_YScanDir_Get("A"), EScanDirection_Y::Front2Back);
    EXPECT_TRUE(QV_ColorGroup_IsContainBy(1, "YMCK"));
    EXPECT_FALSE(QV_ColorGroup_IsContainBy(2, "YMCK"));

    char text[4] = {};
    int length = 0;
    // With a null buffer only the length is asked for, and the call succeeds.
    ASSERT_TRUE(QV_ColorGroup_Key_Get(1, nullptr, length));
    EXPECT_EQ(length, 1);
    // The assignment inside the call resets the capacity and passes the same variable by
    // reference, so length holds the written length afterwards. That length leaves out a
    // terminator: Bee gives 3.
    ASSERT_TRUE(QV_ColorGroup_DisplayName_Get("B", text, length = 4));
    EXPECT_EQ(std::string(text, length), "Bee");
    ASSERT_TRUE(QV_ColorGroup_DisplayName_Get("A", text, length = 4));
    EXPECT_EQ(std::string(text, length), "A");

    EColorCode colours[2] = {};
    int count = 2;
    // Two custom units with the same ink yield one colour, so count drops from 2 to 1. Group B has
    // no custom units, which is a success with count 0.
    ASSERT_TRUE(QV_ColorGroup_CustomColorRipInfo_Get("A", colours, count));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(colours[0], EColorCode::C);
    ASSERT_TRUE(QV_ColorGroup_CustomColorRipInfo_Get("B", colours, count));
    EXPECT_EQ(count, 0);
    LogCapture log;
    // Count is still 0 from group B and now serves as the capacity, so the one colour of group A
    // does not fit.
    EXPECT_FALSE(QV_ColorGroup_CustomColorRipInfo_Get("A", colours, count));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(log.Take(), Failures(1));
}

// LoadCart is left out here because the last check needs a cart without unit 3.
TEST(ColorGroup, FailsForWhatItLacks) {
    ASSERT_TRUE(Load(*QV_ColorGroup(), kGroups));
    LogCapture log;
    char text[4] = {};
    int length = 3;
    // YMCK needs four characters and only three are offered, so length comes back as 4. The
    // failures after it, for an unknown key, an index past the end and a null key, leave length
    // alone.
    EXPECT_FALSE(QV_ColorGroup_ColorInfoString_Get("A", text, length));
    EXPECT_EQ(length, 4);
    EXPECT_FALSE(QV_ColorGroup_ColorInfoString_Get("a", text, length));
    EXPECT_FALSE(QV_ColorGroup_Key_Get(3, text, length));
    EXPECT_FALSE(QV_ColorGroup_DisplayName_Get(nullptr, text, length));
    EXPECT_EQ(length, 4);
    EXPECT_THAT(log.Take(), ElementsAre("failure", "None color group key = a", "failure", "failure", "failure"));

    // None is also a valid scan direction, so only the log tells an unknown key from a group
    // without a direction.
    EXPECT_EQ(QV_ColorGroup_YScanDir_Get("C"), EScanDirection_Y::None);
    EXPECT_THAT(log.Take(), ElementsAre("None color group key = C", "colorGroupKey = C"));
    EXPECT_FALSE(QV_ColorGroup_IsContainBy(-1, "K"));
    EXPECT_FALSE(QV_ColorGroup_IsContainBy(3, "K"));
    EXPECT_FALSE(QV_ColorGroup_IsContainBy(0, nullptr));
    EXPECT_EQ(log.Take(), Failures(3));
    // The object itself throws for a bad index, while QV_ColorGroup_Key_Get above turns the same
    // index into false and a message.
    EXPECT_THROW(QV_ColorGroup()->Key_Get(3), std::out_of_range);

    std::vector<EColorCode> colours{EColorCode::W};
    EXPECT_FALSE(QV_ColorGroup_CustomColor_Get_Vector("A", colours));  // the cart is empty
    // Here the caller's list survives the failure, unlike with RipColorInfoList_Get, which empties
    // it.
    EXPECT_THAT(colours, ElementsAre(EColorCode::W));
    EXPECT_THAT(log.Take(), ElementsAre("unitId = 3", "failure"));
}

// The changed groups are written back to their file at once, but only if the whole run succeeds.
TEST(ColorGroup, ConsistencyOfTheFileSavesIt) {
    LoadCart();
    ASSERT_TRUE(
        Load(*QV_ColorGroup(),
             "<ColorGroupInfo_Array><SubItem Key='A'><UnitInfo_Array>"
             "<SubItem ColorIndex='0' HeadIndex='0' UnitId='1'/><SubItem ColorIndex='0' HeadIndex='1' UnitId='2'/>"
             "<SubItem ColorIndex='1' HeadIndex='0' UnitId='2'/><SubItem ColorIndex='1' HeadIndex='1' UnitId='1'/>"
             "</UnitInfo_Array></SubItem></ColorGroupInfo_Array>"));
    ASSERT_TRUE(QV_ColorGroup_ColorConsistency());
    // Colour 1 has taken colour 0's unit 2 on head 1, in place of unit 1.
    EXPECT_THAT(ReadXml(FileOf(*QV_ColorGroup())),
                HasSubstr("<SubItem ColorIndex=\"01\" HeadIndex=\"1\" UnitIndex=\"0\" UnitId=\"02\"/>"));

    // Colour 0 has a unit on head 1 but none on head 0 to take its ink from, so the run fails.
    ASSERT_TRUE(Load(*QV_ColorGroup(),
                     "<ColorGroupInfo_Array><SubItem Key='A'><UnitInfo_Array>"
                     "<SubItem ColorIndex='0' HeadIndex='1' UnitId='1'/>"
                     "</UnitInfo_Array></SubItem></ColorGroupInfo_Array>"));
    // Taken after the load and compared as raw text, so that even a rewrite in another format
    // would show.
    const std::string before = ReadFile(FileOf(*QV_ColorGroup()));
    LogCapture log;
    EXPECT_FALSE(QV_ColorGroup_ColorConsistency());
    EXPECT_EQ(log.Take(), Failures(4));
    EXPECT_EQ(ReadFile(FileOf(*QV_ColorGroup())), before);
}

}  // namespace
}  // namespace test
