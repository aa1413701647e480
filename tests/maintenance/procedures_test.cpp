/*
 * Checks a set of named cleaning procedures, each of which owns a list of steps with a raw
 * parameter buffer. Fill builds a set whose steps carry the position at which their procedure was
 * added, so after moves, copies and removals WaitOf tells which step is where. The tests go from
 * names to order, steps, ownership, head height and XML. Names depend on the current language,
 * which is a global setting. Many calls return true when there is nothing to do, so the tests
 * check the resulting order as well as the return value.
 */
#include <cstring>
#include <list>
#include <memory>

#include "ombrix/language.h"
#include "quorvel/maintenance/pwcconfigcleandata.h"
#include "support/test.h"
#include "tamrapidxml/xmlnodes.h"

namespace test {
namespace {

using Steps = std::list<CPWCSubOperationParam*>;

// Gives the names in the order of the set and in the current language; a procedure without a name
// in that language gives an empty text.
std::vector<std::string> NamesOf(const CPWCConfigCleanData& set) {
    std::vector<std::string> names;
    for (const CPWCConfigCleanData_Sub* procedure : set.ConfigCleanData_Sub_Array_Get()) {
        names.push_back(procedure->NameKey_Get());
    }
    return names;
}

/// A set of the named procedures, each with a "Wait" step of its position.
void Fill(CPWCConfigCleanData& set, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        ASSERT_TRUE(set.CleanParam_Add(name));
        // Taken after the procedure was added, so it is both the index of the new procedure and
        // the value stored in its step.
        const std::int32_t wait = set.CleanParam_Count() - 1;
        ASSERT_TRUE(set.CleanData_Sub_Get(wait).OperationParam_Add(EPWCOperationType::Wait, &wait, 4));
    }
}

int WaitOf(const CPWCSubOperationParam* step) {
    std::int32_t wait = -1;
    // The buffer is plain bytes, so the number is copied out instead of being read through a cast
    // pointer.
    std::memcpy(&wait, step->ParamBuffer_Get(), 4);
    return wait;
}

TEST(Procedures, AreFoundByTheirExactName) {
    CPWCConfigCleanData set;
    EXPECT_EQ(set.PWCConfigCleanType_Get(), EPWCConfigCleanType::None);
    EXPECT_EQ(set.NameKey_2_Index("A"), -1);
    // Case and a blank at the end make different names, so all three are accepted.
    Fill(set, {"A", "a", "A "});
    LogCapture log;
    EXPECT_FALSE(set.CleanParam_Add("A"));
    EXPECT_EQ(log.Take(), Failures(1));
    EXPECT_EQ(set.SubCleanItemCount_Get(), 3);
    EXPECT_EQ(set.NameKey_2_Index("a"), 1);
    EXPECT_EQ(set.NameKey_2_Index("A "), 2);
    EXPECT_FALSE(set.CleanParam_Exist("B"));

    // Renaming does not look for duplicates as adding does. Two procedures are now called "A ",
    // and a lookup finds the first, at index 1.
    EXPECT_TRUE(set.NameKey_Update("a", "A "));
    EXPECT_EQ(set.NameKey_2_Index("A "), 1);
    // An unknown old name changes nothing and still counts as success.
    EXPECT_TRUE(set.NameKey_Update("nothing", "B"));
    EXPECT_THAT(NamesOf(set), ElementsAre("A", "A ", "A "));

    std::string name = "kept";
    // The set has type None, so Manual is refused even though index 0 exists. The next call has
    // the right type but an index past the last, 2. Neither touches the name.
    EXPECT_FALSE(set.NameKey_Get(EPWCConfigCleanType::Manual, 0, name));
    EXPECT_FALSE(set.NameKey_Get(EPWCConfigCleanType::None, 3, name));
    EXPECT_EQ(log.Take(), Failures(2));
    EXPECT_EQ(name, "kept");
    EXPECT_TRUE(set.NameKey_Get(EPWCConfigCleanType::None, 0, name));
    EXPECT_EQ(name, "A");
}

TEST(Procedures, NamesFollowTheLanguage) {
    CPWCConfigCleanData set;
    Fill(set, {"Light"});
    ASSERT_TRUE(OX_NoneImportProperty()->LanguageType_Set(ELanguageType::German));
    // The name was given for the earlier language; in German the procedure has none yet.
    EXPECT_EQ(set.NameKey_2_Index("Light"), -1);
    // The missing German name reads as an empty text, so an empty old name finds the procedure.
    EXPECT_TRUE(set.NameKey_Update("", "Leicht"));
    EXPECT_EQ(set.NameKey_2_Index("Leicht"), 0);
    // Allowed, because duplicates are looked for in the current language, where the first
    // procedure is now "Leicht".
    EXPECT_TRUE(set.CleanParam_Add("Light"));

    ASSERT_TRUE(OX_NoneImportProperty()->LanguageType_Set(ELanguageType::English));
    EXPECT_THAT(NamesOf(set), ElementsAre("Light", ""));

    // A copy keeps every language.
    const std::unique_ptr<CPWCConfigCleanData_Sub> copy(set.CleanData_Sub_Get(0).Clone());
    ASSERT_TRUE(OX_NoneImportProperty()->LanguageType_Set(ELanguageType::German));
    EXPECT_EQ(copy->NameKey_Get(), "Leicht");
}

TEST(Procedures, MoveByName) {
    CPWCConfigCleanData set;
    // In an empty set an unknown name can be moved down but not up. With three procedures, "D"
    // below is refused both ways.
    EXPECT_TRUE(set.CleanParam_MoveDown("any"));
    EXPECT_FALSE(set.CleanParam_MoveUp("any"));
    Fill(set, {"A", "B", "C"});
    // Moving the first up or the last down succeeds and changes nothing.
    EXPECT_TRUE(set.CleanParam_MoveUp("A"));
    EXPECT_TRUE(set.CleanParam_MoveDown("C"));
    EXPECT_FALSE(set.CleanParam_MoveUp("D"));
    EXPECT_FALSE(set.CleanParam_MoveDown("D"));
    EXPECT_THAT(NamesOf(set), ElementsAre("A", "B", "C"));
    // A, B, C becomes A, C, B, and moving A down then gives C, A, B.
    EXPECT_TRUE(set.CleanParam_MoveUp("C"));
    EXPECT_TRUE(set.CleanParam_MoveDown("A"));
    EXPECT_THAT(NamesOf(set), ElementsAre("C", "A", "B"));
}

TEST(Procedures, StepsMoveAndChangeByIndex) {
    CPWCConfigCleanData set;
    Fill(set, {"P"});
    CPWCConfigCleanData_Sub& procedure = set.CleanData_Sub_Get(0);
    for (std::int32_t wait : {1, 2}) ASSERT_TRUE(procedure.OperationParam_Add(EPWCOperationType::Wait, &wait, 4));
    // The steps are 0, 1, 2. The first two moves are at the ends and do nothing; the third gives
    // 1, 0, 2.
    EXPECT_TRUE(procedure.OperationParam_MoveUp(0));
    EXPECT_TRUE(procedure.OperationParam_MoveDown(2));
    EXPECT_TRUE(procedure.OperationParam_MoveDown(0));
    EXPECT_EQ(WaitOf(procedure.OperationParam_Get(1)), 0);

    LogCapture log;
    EXPECT_FALSE(procedure.OperationParam_MoveUp(-1));
    EXPECT_FALSE(procedure.OperationParam_MoveDown(3));
    EXPECT_FALSE(procedure.OperationParam_Remove(3));
    const std::int64_t wide = 9;
    // A Wait step takes exactly four bytes; eight are refused and the old step stays. A null
    // buffer with a size is refused as well.
    EXPECT_FALSE(procedure.OperationParam_Set(0, EPWCOperationType::Wait, &wide, 8));
    EXPECT_FALSE(procedure.OperationParam_Add(EPWCOperationType::Wait, nullptr, 4));
    // Five refused calls leave seven records, so some of them log more than once.
    EXPECT_EQ(log.Take(), Failures(7));
    EXPECT_EQ(procedure.OperationParam_Get(3), nullptr);
    EXPECT_EQ(WaitOf(procedure.OperationParam_Get(0)), 1);
    EXPECT_EQ(set.OperationParam_Count(0), 3);

    // A step without parameters is given as null with size 0. The list is now X_GoHome, 0, 2, and
    // removing index 1 leaves X_GoHome, 2.
    EXPECT_TRUE(procedure.OperationParam_Set(0, EPWCOperationType::X_GoHome, nullptr, 0));
    EXPECT_TRUE(procedure.OperationParam_Remove(1));
    EXPECT_EQ(procedure.OperationParamList_Get()->front()->Type_Get(), EPWCOperationType::X_GoHome);
    EXPECT_EQ(WaitOf(procedure.OperationParam_Get(1)), 2);

    // Given its own list, a procedure keeps its steps.
    ASSERT_TRUE(procedure.OperationParamList_Set(procedure.OperationParamList_Get()));
    EXPECT_EQ(WaitOf(procedure.OperationParam_Get(1)), 2);
    EXPECT_TRUE(set.CleanParam_Set(0, procedure.OperationParamList_Get()));
    EXPECT_EQ(set.OperationParam_Count(0), 2);
}

TEST(Procedures, CopiesAndRemovalsOwnTheirSteps) {
    CPWCConfigCleanData set;
    Fill(set, {"P", "Q", "R"});
    // Copies go to the end and get "_Copy" added. A second copy gets the same name, since copying
    // does not refuse duplicates.
    EXPECT_TRUE(set.CleanParam_Copy(0));
    EXPECT_TRUE(set.CleanParam_Copy(0));
    EXPECT_THAT(NamesOf(set), ElementsAre("P", "Q", "R", "P_Copy", "P_Copy"));
    const std::int32_t changed = 50;
    ASSERT_TRUE(set.CleanData_Sub_Get(3).OperationParam_Set(0, EPWCOperationType::Wait, &changed, 4));
    // The copy has steps of its own: changing its wait to 50 leaves the original at 0.
    EXPECT_EQ(WaitOf(set.CleanData_Sub_Get(0).OperationParam_Get(0)), 0);

    EXPECT_TRUE(set.CleanParam_Remove(0));
    EXPECT_THAT(NamesOf(set), ElementsAre("Q", "R", "P_Copy", "P_Copy"));
    // The procedures behind the removed one move up, and Q still has its step with the value 1.
    EXPECT_EQ(WaitOf(set.CleanData_Sub_Get(0).OperationParam_Get(0)), 1);

    LogCapture log;
    // Four procedures are left, so index 4 is the first one outside.
    EXPECT_FALSE(set.CleanParam_Remove(4));
    EXPECT_FALSE(set.CleanParam_Copy(-1));
    EXPECT_EQ(set.OperationParam_Count(9), 0);
    EXPECT_EQ(set.CleanParam_Get(4), nullptr);
    // This getter returns a reference and has no value for "not found", so it throws an int; a
    // handler for std::exception would not catch it.
    EXPECT_THROW(set.CleanData_Sub_Get(4), int);
    EXPECT_EQ(log.Take(), Failures(4));

    // An unknown name succeeds without the list being needed, while a null name fails even with a
    // valid list.
    EXPECT_TRUE(set.CleanParam_Set_ByNameKey("nobody", nullptr));
    EXPECT_FALSE(set.CleanParam_Set_ByNameKey(nullptr, set.CleanParam_Get(0)));
}

TEST(Procedures, AdjustTheHeightOfEveryStep) {
    CPWCConfigCleanData set;
    EXPECT_TRUE(set.AdjustHeadHeight(5));
    Fill(set, {"P"});
    const SWipeInkParam wipe{1, 2, 3, 300};
    ASSERT_TRUE(set.CleanData_Sub_Get(0).OperationParam_Add(EPWCOperationType::WipeInk, &wipe, sizeof wipe));
    // The height stops at zero: 300 - 1000 gives 0, and adding 50 gives 50. Without the stop the
    // result would be -650.
    EXPECT_TRUE(set.AdjustHeadHeight(-1000));
    EXPECT_TRUE(set.AdjustHeadHeight(50));
    SWipeInkParam adjusted{};
    std::memcpy(&adjusted, set.CleanData_Sub_Get(0).OperationParam_Get(1)->ParamBuffer_Get(), sizeof adjusted);
    EXPECT_EQ(adjusted.InkTrayHeight_pulse, 50);
    // A Wait step has no height, so its value must not be changed by the adjustment.
    EXPECT_EQ(WaitOf(set.CleanData_Sub_Get(0).OperationParam_Get(0)), 0);
}

TEST(Procedures, NamesReadAndWriteThemselves) {
    CPWCConfigCleanData_Sub procedure;
    procedure.NameKey_Set("Light");
    tam::XmlDocument doc;
    tam::XmlNode* parent = tam::AddElement(doc, &doc, "Parent");
    // An element that is already there shows that the name is added behind it and replaces
    // nothing.
    tam::AddElement(doc, parent, "Before");
    ASSERT_TRUE(procedure.Serialize_NameKey(doc, parent));
    EXPECT_EQ(tam::Name(parent->last_node()), "NameKey");

    CPWCConfigCleanData_Sub read;
    read.NameKey_Set("kept");
    // Given an element with another name, the read succeeds and keeps the old value.
    EXPECT_TRUE(read.Deserialize_NameKey(parent->first_node()));
    EXPECT_EQ(read.NameKey_Get(), "kept");
    // An unknown child is logged and skipped, and the name beside it is still read.
    tam::AddElement(doc, parent->last_node(), "Odd");
    LogCapture log;
    EXPECT_TRUE(read.Deserialize_NameKey(parent->last_node()));
    EXPECT_THAT(log.Take(), ElementsAre("node name = Odd"));
    EXPECT_EQ(read.NameKey_Get(), "Light");
}

}  // namespace
}  // namespace test
