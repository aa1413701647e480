/*
 * Checks the catalogue of print ways, which is nested three deep: types chosen by a job's colours,
 * print ways chosen by key, and an ordered list of colour group keys in each. The first tests work
 * on catalogue objects loaded from short XML texts, covering matching, tolerant reading, selection
 * and copying. The last ones start the sample printer and reach the same data through the flat
 * functions. Whether a print way suits a job depends on the library's shared colour groups and
 * head data, so tests that match resolutions load those first.
 */
#include <functional>
#include <limits>
#include <rapidxml/rapidxml.hpp>
#include <stdexcept>

#include "quorvel/job/quorvel_o_printway.h"
#include "quorvel/layout/quorvel_o_cartinfo.h"
#include "quorvel/layout/serialize_colorgroupinfo.h"
#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

using Keys = std::vector<std::string>;

// Writes neither DisplayName nor Enable, so those keep their defaults. Nothing is escaped, so keys
// must be free of XML markup characters.
std::string Item(const std::string& key, const Keys& groups) {
    std::string text = "<PrintWayItemInfo Key=\"" + key + "\"><ColorGroupKey_Array>";
    for (const std::string& group : groups) text += "<ColorGroupKey>" + group + "</ColorGroupKey>";
    return text + "</ColorGroupKey_Array></PrintWayItemInfo>";
}

std::string Type(const std::string& colors, const std::string& items) {
    return "<PrintWayTypeInfo ColorInfoString=\"" + colors + "\"><PrintWayItemInfo_Array>" + items +
           "</PrintWayItemInfo_Array></PrintWayTypeInfo>";
}

std::string Catalogue(const std::string& types) {
    return "<PrintWayTypeInfo_Array>" + types + "</PrintWayTypeInfo_Array>";
}

/// Colour groups "Split", which suits a job only at an even multiple of the head's 300 dpi in Y, and "Any".
void LoadColorGroups() {
    // Both steps change objects shared by the whole library, not the catalogue under test. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(Load(*QV_ColorGroup(),
                     "<ColorGroupInfo_Array>"
                     "<SubItem Key=\"Split\"><MiddleFeatherStyle_Array><SubItem>Split_YRes_2</SubItem>"
                     "</MiddleFeatherStyle_Array></SubItem>"
                     "<SubItem Key=\"Any\"><MiddleFeatherStyle_Array><SubItem>None</SubItem>"
                     "</MiddleFeatherStyle_Array></SubItem></ColorGroupInfo_Array>"));
    ASSERT_TRUE(QV_CartInfo()->CartHeadBaseInfo_Set({2, 192, 150}));
}

// Widens char by char without decoding, so it suits ASCII text only.
std::wstring Wide(const char* text) {
    return {text, text + std::char_traits<char>::length(text)};
}

TEST(PrintWay, ReproducesTheSample) {
    ExpectReproducesSample(CSerialize_PrintWay());
}

TEST(PrintWay, EditsTheKeysOfAPrintWay) {
    CPrintWayItemInfo item;
    LogCapture log;
    // A new print way is enabled and has no keys. Reading key 0 then gives an empty string and a
    // failure, and once "A" is added its removal is refused, because the last key has to stay.
    // That makes the two failures.
    EXPECT_TRUE(item.Enable_Get());
    EXPECT_EQ(item.ColorGroupKey_Get(0), "");
    ASSERT_TRUE(item.ColorGroupKey_Add("A"));
    EXPECT_FALSE(item.ColorGroupKey_Remove(0));
    EXPECT_EQ(log.Take(), Failures(2));

    ASSERT_TRUE(item.ColorGroupKey_Add("B"));
    ASSERT_TRUE(item.ColorGroupKey_Add("C"));
    // Moving index 1 down swaps it with index 2, so A, B, C becomes A, C, B.
    EXPECT_TRUE(item.ColorGroupKey_MoveDown(1));
    EXPECT_EQ(item.ColorGroupKeyList_Get(), Keys({"A", "C", "B"}));
    // The last key cannot go down nor the first one up. The extreme values matter because `index +
    // 1` or `index - 1` would overflow, so the range has to be checked before a neighbour is
    // computed.
    EXPECT_FALSE(item.ColorGroupKey_MoveDown(2));
    EXPECT_FALSE(item.ColorGroupKey_MoveUp(0));
    EXPECT_FALSE(item.ColorGroupKey_Remove(3));
    EXPECT_FALSE(item.ColorGroupKey_MoveDown(-1));
    EXPECT_FALSE(item.ColorGroupKey_MoveDown(std::numeric_limits<int>::max()));
    EXPECT_FALSE(item.ColorGroupKey_MoveUp(std::numeric_limits<int>::min()));
    EXPECT_EQ(log.Take(), Failures(6));
    EXPECT_TRUE(item.ColorGroupKey_MoveUp(2));
    EXPECT_EQ(item.ColorGroupKeyList_Get(), Keys({"A", "B", "C"}));
    // Removal works here because two keys remain afterwards.
    EXPECT_TRUE(item.ColorGroupKey_Remove(0));
    EXPECT_EQ(item.ColorGroupKeyList_Get(), Keys({"B", "C"}));
    EXPECT_EQ(item.ColorGroupKey_Get(1), "C");
}

TEST(PrintWay, AMatchNeedsEveryColourGroupToSuitTheJob) {
    LoadColorGroups();
    // With a 300 dpi head, 600 and 1200 are 2 and 4 times its resolution and suit "Split", while
    // 300 is once and does not. An empty key list suits any job. Keys are checked in order up to
    // the first that fails: "Split" fails at 300 before "Missing" is looked up, so nothing is
    // logged, whereas "Any" passes and the missing group is then reported.
    const struct {
        Keys groups;
        int yRes;
        bool matches;
        std::vector<std::string> records;
    } cases[] = {
        {{}, 1, true, {}},
        {{"Any", "Split"}, 600, true, {}},
        {{"Any", "Split"}, 300, false, {}},
        {{"Split", "Missing"}, 300, false, {}},
        {{"Any", "Missing"}, 300, false, {"None color group key = Missing", "failure"}},
        {{"Split", "Split"}, 1200, true, {}},
    };
    for (const auto& c : cases) {
        CPrintWayItemInfo item;
        item.ColorGroupKeyList_Set(c.groups);
        LogCapture log;
        EXPECT_EQ(item.IsMatch_Job_2_MiddleFeatherStyle(720, c.yRes), c.matches) << c.yRes;
        EXPECT_EQ(log.Take(), c.records) << c.yRes;
    }
}

TEST(PrintWay, AColourSetMatchesAnyOrderButNotAnotherCount) {
    CSerialize_PrintWay catalogue;
    ASSERT_TRUE(Load(catalogue, Catalogue(Type("KC", "") + Type("KK", "") + Type("", ""))));
    // Turns the reference that the lookup returns into an index by comparing addresses. A lookup
    // without a match throws the int 0, which becomes -1 here.
    const auto indexOf = [&](std::vector<EColorCode> colors) {
        try {
            const CPrintWayTypeInfo* found = &catalogue.PrintWayTypeInfo_Get(colors);
            for (int i = 0; i < catalogue.PrintWayTypeInfo_Count_Get(); ++i) {
                if (found == &catalogue.PrintWayTypeInfo_ByIndex(i)) return i;
            }
        } catch (int zero) {
            EXPECT_EQ(zero, 0);
        }
        return -1;
    };
    using C = EColorCode;
    LogCapture log;
    EXPECT_EQ(indexOf({C::C, C::K}), 0);
    // "KK" matches K and M because the counts are equal and each letter of the type occurs among
    // the job's colours. The reverse is not required: M is absent from the type.
    EXPECT_EQ(indexOf({C::K, C::M}), 1);
    EXPECT_EQ(indexOf({}), 2);
    // No type has three colours or just one, so both lookups miss, and each logs one failure.
    EXPECT_EQ(indexOf({C::K, C::C, C::M}), -1);
    EXPECT_EQ(indexOf({C::K}), -1);
    EXPECT_EQ(log.Take(), Failures(2));

    // The overload taking a buffer has to find the very same object, not an equal copy.
    SBufferData<EColorCode> buffer;
    const EColorCode colors[] = {C::K, C::C};
    ASSERT_TRUE(buffer.Elements_Add(colors, 2));
    EXPECT_EQ(&catalogue.PrintWayTypeInfo_Get(buffer), &catalogue.PrintWayTypeInfo_ByIndex(0));
    // A bad index throws `std::out_of_range`, unlike the colour lookup with its int.
    EXPECT_THROW(catalogue.PrintWayTypeInfo_ByIndex(3), std::out_of_range);
}

TEST(PrintWay, ATypeKeepsTheColoursOfItsFirstMatch) {
    CSerialize_PrintWay catalogue;
    ASSERT_TRUE(Load(catalogue, Catalogue(Type("K", ""))));
    CPrintWayTypeInfo& type = *catalogue.PrintWayTypeInfo_By_ColorInfoString("K");
    // The first match turns the colour string into codes, which the type then keeps. Reading "YM"
    // into it afterwards changes the string but not those codes, so it goes on matching K alone.
    EXPECT_TRUE(type.IsMatch({EColorCode::K}));
    // This has to be a writable array, because rapidxml parses in place and its nodes point into
    // the text. It must also outlive `doc`.
    char element[] = "<PrintWayTypeInfo ColorInfoString=\"YM\"/>";
    rapidxml::xml_document<> doc;
    doc.parse<0>(element);
    ASSERT_TRUE(type.Deserialize(doc.first_node()));
    EXPECT_EQ(type.ColorInfoString_Get(), "YM");
    EXPECT_TRUE(type.IsMatch({EColorCode::K}));

    LogCapture log;
    // "Q" names no colour, so the type ends up with an empty set, which matches an empty job but
    // not K. The type is looked up again because loading replaces the catalogue's types, after
    // which `type` must not be used.
    ASSERT_TRUE(Load(catalogue, Catalogue(Type("Q", ""))));
    EXPECT_FALSE(catalogue.PrintWayTypeInfo_By_ColorInfoString("Q")->IsMatch({EColorCode::K}));
    EXPECT_TRUE(catalogue.PrintWayTypeInfo_By_ColorInfoString("Q")->IsMatch(std::vector<EColorCode>()));
    EXPECT_EQ(log.Take(), Failures(2));
}

TEST(PrintWay, ReadsTolerantlyAndTheLastArrayCounts) {
    CSerialize_PrintWay catalogue;
    LogCapture log;
    // The second array replaces the first, so type "K" is gone. Spaces around attribute values and
    // key texts are trimmed, which is why " C ", " a " and " g " are found as "C", "a" and "g".
    ASSERT_TRUE(Load(catalogue, Catalogue(Type("K", Item("old", {}))) + "<x/>" +
                                    "<PrintWayTypeInfo_Array>stray<y/>"
                                    "<PrintWayTypeInfo ColorInfoString=\" C \" z=\"1\"><w/>text<PrintWayItemInfo_Array>"
                                    "<PrintWayItemInfo Key=\" a \" DisplayName=\" A \" Enable=\"false\" v=\"2\"><u/>"
                                    "<ColorGroupKey_Array><ColorGroupKey> g </ColorGroupKey><ColorGroupKey/><t/>"
                                    "</ColorGroupKey_Array></PrintWayItemInfo><s/></PrintWayItemInfo_Array>"
                                    "</PrintWayTypeInfo></PrintWayTypeInfo_Array>"));
    // Unknown parts are logged in document order and skipped. Loose text inside a type counts as a
    // node with an empty name, but the text and the element placed directly in the type array
    // leave no record.
    EXPECT_THAT(log.Take(), ElementsAre("node name = x", "attrName = z", "node name = w", "node name = ",
                                        "attrName = v", "node name = u", "node name = t", "node name = s"));
    ASSERT_EQ(catalogue.PrintWayTypeInfo_Count_Get(), 1);
    CPrintWayTypeInfo& type = *catalogue.PrintWayTypeInfo_By_ColorInfoString("C");
    CPrintWayItemInfo& item = type.PrintWayItemInfo_Get("a");
    EXPECT_EQ(item.DisplayName_Get(), "A");
    EXPECT_FALSE(item.Enable_Get());
    // An empty key element is kept as an empty key, so positions in the list follow the file.
    EXPECT_EQ(item.ColorGroupKeyList_Get(), Keys({"g", ""}));
    // "A" is only the display name. Keys are compared with case, so the lookup logs the key and
    // throws an int.
    EXPECT_THROW(type.PrintWayItemInfo_Get("A"), int);
    EXPECT_THAT(log.Take(), ElementsAre("printWayKey = A"));

    // An empty array still counts as the last one and clears the catalogue.
    ASSERT_TRUE(Load(catalogue, Catalogue("")));
    EXPECT_EQ(catalogue.PrintWayTypeInfo_Count_Get(), 0);
    ASSERT_TRUE(catalogue.Serialize());
    EXPECT_EQ(ReadXml(FileOf(catalogue)), "<PrintWayTypeInfo_Array/>");
}

TEST(PrintWay, SelectsThePrintWaysThatSuitAJob) {
    LoadColorGroups();
    CSerialize_PrintWay catalogue;
    // "S" needs an even multiple of 300 dpi in Y. The print way with the empty key has no colour
    // groups, so it suits both jobs below.
    ASSERT_TRUE(Load(catalogue, Catalogue(Type("YMCK", Item("A", {"Any"}) + Item("S", {"Split"}) + Item("", {}) +
                                                           Item("B", {"Any", "Any"})))));
    const std::vector<EColorCode> colors{EColorCode::Y, EColorCode::M, EColorCode::C, EColorCode::K};
    const std::string separator = CPrintWayTypeInfo::SeparatorString();
    EXPECT_EQ(separator, "@#$%");
    // An empty key in the middle still gets its separator, so two separators stand side by side.
    // At 300 dpi "S" drops out and the other three keep their order.
    EXPECT_EQ(catalogue.SupportPrintWayKeyList_Get(colors, 720, 600),
              "A" + separator + "S" + separator + separator + "B");
    EXPECT_EQ(catalogue.SupportPrintWayKeyList_Get(colors, 720, 300), "A" + separator + separator + "B");

    std::vector<CPrintWayItemInfo*> items;
    // The call appends to the list without clearing it, so three matches become six entries on the
    // second call. They point at the catalogue's own print ways, hence the equal pointers at 0 and
    // 3.
    ASSERT_TRUE(catalogue.SupportPrintWayItemInfoList_Get(colors, 720, 300, items));
    ASSERT_TRUE(catalogue.SupportPrintWayItemInfoList_Get(colors, 720, 300, items));
    ASSERT_EQ(items.size(), 6U);
    EXPECT_EQ(items[3], items[0]);

    // A separator is written only once the result has some text, so a leading empty key leaves no
    // trace: the result is "B" alone.
    ASSERT_TRUE(Load(catalogue, Catalogue(Type("YMCK", Item("", {}) + Item("B", {})))));
    EXPECT_EQ(catalogue.SupportPrintWayKeyList_Get(colors, 720, 300), "B");
    ASSERT_TRUE(Load(catalogue, Catalogue(Type("YMCK", Item("S", {"Split"})))));
    // A known colour set without a suitable print way gives an empty string. An unknown set is an
    // error instead, with one failure logged and an int thrown.
    EXPECT_EQ(catalogue.SupportPrintWayKeyList_Get(colors, 720, 300), "");
    LogCapture log;
    EXPECT_THROW(catalogue.SupportPrintWayKeyList_Get({EColorCode::K}, 720, 300), int);
    EXPECT_EQ(log.Take(), Failures(1));
}

TEST(PrintWay, ACopyOwnsItsTypesAndPrintWays) {
    CSerialize_PrintWay catalogue;
    ASSERT_TRUE(Load(catalogue, Catalogue(Type("K", Item("a", {"g"})))));
    CSerialize_PrintWay copy(catalogue);
    // Editing the copy must not reach the original, so the types and the print ways inside them
    // are both copied.
    copy.PrintWayTypeInfo_By_ColorInfoString("K")->PrintWayItemInfo_Get("a").ColorGroupKey_Add("h");
    EXPECT_EQ(catalogue.PrintWayTypeInfo_By_ColorInfoString("K")->PrintWayItemInfo_Get("a").ColorGroupKeyList_Get(),
              Keys({"g"}));
    // Assignment has to copy just as deeply: `copy` is emptied next, and the catalogue still holds
    // "g" and the added "h".
    catalogue = copy;
    ASSERT_TRUE(Load(copy, Catalogue("")));
    EXPECT_EQ(catalogue.PrintWayTypeInfo_By_ColorInfoString("K")->PrintWayItemInfo_Get("a").ColorGroupKeyList_Get(),
              Keys({"g", "h"}));
}

TEST(PrintWay, TheFlatFunctionsWalkTheCatalogue) {
    ASSERT_TRUE(StartSamplePrinter());
    ASSERT_EQ(QV_PrintWay_PrintWayTypeInfo_Count_Get(), 2);
    wchar_t text[32];
    // Goes in as the buffer's capacity and comes back as the text's length, here 5. It is
    // therefore set to 32 again before each further call, and the text is built from the returned
    // length.
    int length = 32;
    ASSERT_TRUE(QV_PrintWay_PrintWayTypeInfo_ColorInfoString_Get(1, text, length));
    EXPECT_EQ(std::wstring(text, length), L"YMCKW");
    EXPECT_EQ(QV_PrintWay_PrintWayItemInfo_Count_Get("YMCKW"), 3);
    length = 32;
    ASSERT_TRUE(QV_PrintWay_PrintWayKey_Get("YMCKW", 2, text, length));
    EXPECT_EQ(std::wstring(text, length), L"WhiteOnly");
    EXPECT_EQ(QV_PrintWay_ColorGroupCount_Get("YMCKW", "WhiteUnderColor"), 2);
    length = 32;
    ASSERT_TRUE(QV_PrintWay_ColorGroupKey_Get("YMCKW", "WhiteUnderColor", 1, text, length));
    EXPECT_EQ(std::wstring(text, length), Wide("Color"));

    // Four characters are too few for a key of 15, so the call fails but reports the length
    // needed. With a null buffer the incoming length does not matter: the call succeeds and gives
    // 4.
    length = 4;
    LogCapture log;
    EXPECT_FALSE(QV_PrintWay_PrintWayKey_Get("YMCKW", 0, text, length));
    EXPECT_EQ(length, 15);
    EXPECT_TRUE(QV_PrintWay_PrintWayTypeInfo_ColorInfoString_Get(0, nullptr, length));
    EXPECT_EQ(length, 4);
    EXPECT_EQ(log.Take(), Failures(1));
}

TEST(PrintWay, TheFlatFunctionsReportWhatTheyCannotFind) {
    ASSERT_TRUE(StartSamplePrinter());
    wchar_t text[32];
    int length = 32;
    // Each call is wrapped so that its log can be taken separately. Two records mean that the
    // lookup or the key list reported the problem first and the flat function then reported its
    // own failure. "ymckw" fails because case counts, and "WhiteOnly" has a single key, so index 1
    // is out of range and index 0 may not be removed.
    const struct {
        std::function<bool()> call;
        Texts records;
    } cases[] = {
        {[&] { return QV_PrintWay_PrintWayTypeInfo_ColorInfoString_Get(2, text, length); }, {"failure"}},
        {[] { return QV_PrintWay_PrintWayItemInfo_Count_Get("ymckw") != 0; }, {"failure"}},
        {[] { return QV_PrintWay_PrintWayItemInfo_Count_Get(nullptr) != 0; }, {"failure"}},
        {[&] { return QV_PrintWay_PrintWayKey_Get("YMCKW", 3, text, length); }, {"failure"}},
        {[] { return QV_PrintWay_ColorGroupCount_Get("YMCKW", "Nothing") != 0; }, {"printWayKey = Nothing"}},
        {[&] { return QV_PrintWay_ColorGroupKey_Get("YMCKW", "Nothing", 0, text, length); },
         {"printWayKey = Nothing", "failure"}},
        {[&] { return QV_PrintWay_ColorGroupKey_Get("YMCKW", "WhiteOnly", 1, text, length); }, {"failure"}},
        {[] { return QV_PrintWay_ColorGroupKey_Remove("YMCKW", "WhiteOnly", 0); }, {"failure", "failure"}},
        {[] { return QV_PrintWay_ColorGroupKey_MoveUp("YMCK", nullptr, 0); }, {"failure", "failure"}},
        {[] { return QV_PrintWay_ColorGroupKey_Add("CMYK", "Color", "White"); }, {"failure", "failure"}},
    };
    LogCapture log;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FALSE(cases[i].call()) << i;
        EXPECT_EQ(log.Take(), cases[i].records) << i;
    }
    // The refused removal must have left the only key in place.
    EXPECT_EQ(QV_PrintWay_ColorGroupCount_Get("YMCKW", "WhiteOnly"), 1);
}

TEST(PrintWay, KeyEditsAreSavedOnlyOnRequest) {
    ASSERT_TRUE(StartSamplePrinter());
    const std::string before = ReadFile(SampleFile("PrintWayInfo.xml"));
    // "WhiteOnly" goes from White to White, Color and then to Color, White. "ColorOverWhite" has
    // its two keys swapped, and "WhiteUnderColor" loses White. All of this stays in memory, as the
    // unchanged file shows.
    ASSERT_TRUE(QV_PrintWay_ColorGroupKey_Add("YMCKW", "WhiteOnly", "Color"));
    ASSERT_TRUE(QV_PrintWay_ColorGroupKey_MoveUp("YMCKW", "WhiteOnly", 1));
    ASSERT_TRUE(QV_PrintWay_ColorGroupKey_MoveDown("YMCKW", "ColorOverWhite", 0));
    ASSERT_TRUE(QV_PrintWay_ColorGroupKey_Remove("YMCKW", "WhiteUnderColor", 0));
    EXPECT_EQ(ReadFile(SampleFile("PrintWayInfo.xml")), before);
    ASSERT_TRUE(QV_PrintWay_Serialize());

    // A separate catalogue reads the file back, so the expectations test what was saved and not
    // the edited objects in memory.
    CSerialize_PrintWay reloaded;
    ASSERT_TRUE(reloaded.Deserialize());
    CPrintWayTypeInfo& type = *reloaded.PrintWayTypeInfo_By_ColorInfoString("YMCKW");
    EXPECT_EQ(type.PrintWayItemInfo_Get("WhiteOnly").ColorGroupKeyList_Get(), Keys({"Color", "White"}));
    EXPECT_EQ(type.PrintWayItemInfo_Get("ColorOverWhite").ColorGroupKeyList_Get(), Keys({"White", "Color"}));
    EXPECT_EQ(type.PrintWayItemInfo_Get("WhiteUnderColor").ColorGroupKeyList_Get(), Keys({"Color"}));
}

}  // namespace
}  // namespace test
