// Each record is written in the name of the function that reports the failure: a host filtering by scope must find
// the flat function or member that it called, never a piece of one.
#include <functional>

#include "quorvel/job/quorvel_o_bnconfig.h"
#include "quorvel/job/quorvel_o_printway.h"
#include "quorvel/job/quorvel_o_supportpassnum.h"
#include "quorvel/quorvel.h"
#include "support/test.h"

namespace test {
namespace {

using testing::AllOf;
using testing::EndsWith;

// One log record that a case must produce. Message and function are matched as beginnings and the
// file as an ending, so variable text and directory paths do not matter.
struct Expected {
    std::string message;   ///< Or its beginning.
    std::string function;  ///< Result type and qualified name, up to the opening parenthesis.
    std::string file;      ///< The source file's name.
};

// Runs calls that fail and compares the records each one leaves, in order. Where a failure passes
// through several functions, the innermost reports first and the flat function that was called
// reports last.
TEST(JobScopes, EachRecordNamesTheFunctionThatFails) {
    // One colour set with one print way and one group key. The key can be neither removed nor
    // moved, so those rows fail without changing the data that later rows look up by "YMCK" and
    // "A".
    ASSERT_TRUE(Load(*QV_PrintWay(),
                     "<PrintWayTypeInfo_Array><PrintWayTypeInfo ColorInfoString=\"YMCK\">"
                     "<PrintWayItemInfo_Array><PrintWayItemInfo Key=\"A\"><ColorGroupKey_Array>"
                     "<ColorGroupKey>G</ColorGroupKey></ColorGroupKey_Array></PrintWayItemInfo>"
                     "</PrintWayItemInfo_Array></PrintWayTypeInfo></PrintWayTypeInfo_Array>"));
    // One-element buffers and a shared length for the text getters. The rows assign the length
    // inside the argument list, as in `length = 1`; the assignment yields the variable itself, so
    // it can be passed by reference and starts from the same value whatever an earlier call left
    // in it.
    wchar_t wide[1];
    char narrow[1];
    int length = 0;
    std::vector<int> passes;
    // Shared by the first two rows, because the list getter obtains its numbers through the vector
    // getter. Its row therefore expects this record first and its own second.
    const Expected vector{"failure", "bool QV_SupportPassNumVector_Get", "quorvel.cpp"};
    // Builds the record of a flat function that returns bool. Functions with another result type,
    // such as the int count getter, are spelled out in their rows because the result type is part
    // of the matched text.
    const auto flat = [](const char* function, const char* file) {
        return Expected{"failure", std::string("bool ") + function, file};
    };
    // Each row holds a label for the trace, the call, and the records expected from it in order.
    // The calls are stored as closures so that nothing runs until the loop has begun capturing the
    // log.
    const struct {
        const char* call;
        std::function<void()> run;
        std::vector<Expected> records;
    } cases[] = {
        // Before start-up the head has no Y resolution.
        {"pass numbers", [&] { QV_SupportPassNumVector_Get(600, 600, passes); }, {vector}},
        {"pass number list",
         [&] { QV_SupportPassNumList_Get(600, 600, nullptr, length); },
         {vector, flat("QV_SupportPassNumList_Get", "quorvel.cpp")}},
        {"hot folder",
         [&] { QV_BNConfig_HotFolderPath_Get(narrow, length = 1); },
         {flat("QV_BNConfig_HotFolderPath_Get", "quorvel_o_bnconfig.cpp")}},
        {"hot folder, not saved",
         [] {
             // With saves blocked, one setter call passes through three levels: the serializer
             // cannot save, the member setter fails because of that, and the flat function reports
             // it last.
             BlockSaves(*QV_BNConfig());
             QV_BNConfig_HotFolderPath_Set("Hot", 3);
         },
         {{"can not save ", "virtual bool CRapidXmlSerialize_Base::Serialize", "rapidxmlserialize_base.cpp"},
          {"failure", "bool CSerialize_BNConfig::HotFolderPath_Set", "serialize_bnconfig.cpp"},
          flat("QV_BNConfig_HotFolderPath_Set", "quorvel_o_bnconfig.cpp")}},
        {"colour-set text",
         [&] { QV_PrintWay_PrintWayTypeInfo_ColorInfoString_Get(1, wide, length = 1); },
         {flat("QV_PrintWay_PrintWayTypeInfo_ColorInfoString_Get", "quorvel_o_printway.cpp")}},
        {"print-way key",
         [&] { QV_PrintWay_PrintWayKey_Get("YMCK", 1, wide, length = 1); },
         {flat("QV_PrintWay_PrintWayKey_Get", "quorvel_o_printway.cpp")}},
        {"colour-group key",
         [&] { QV_PrintWay_ColorGroupKey_Get("YMCK", "A", 0, wide, length = 0); },
         {flat("QV_PrintWay_ColorGroupKey_Get", "quorvel_o_printway.cpp")}},
        {"remove the only key",
         [] { QV_PrintWay_ColorGroupKey_Remove("YMCK", "A", 0); },
         {{"failure", "bool CPrintWayItemInfo::ColorGroupKey_Remove", "printwayiteminfo.cpp"},
          flat("QV_PrintWay_ColorGroupKey_Remove", "quorvel_o_printway.cpp")}},
        {"move the first key up",
         [] { QV_PrintWay_ColorGroupKey_MoveUp("YMCK", "A", 0); },
         {{"failure", "bool CPrintWayItemInfo::ColorGroupKey_MoveUp", "printwayiteminfo.cpp"},
          flat("QV_PrintWay_ColorGroupKey_MoveUp", "quorvel_o_printway.cpp")}},
        {"move the last key down",
         [] { QV_PrintWay_ColorGroupKey_MoveDown("YMCK", "A", 0); },
         {{"failure", "bool CPrintWayItemInfo::ColorGroupKey_MoveDown", "printwayiteminfo.cpp"},
          flat("QV_PrintWay_ColorGroupKey_MoveDown", "quorvel_o_printway.cpp")}},
        {"add to no print way",
         [] { QV_PrintWay_ColorGroupKey_Add("YMCK", "B", "G"); },
         {{"printWayKey = B", "CPrintWayItemInfo& CPrintWayTypeInfo::PrintWayItemInfo_Get", "printwaytypeinfo.cpp"},
          flat("QV_PrintWay_ColorGroupKey_Add", "quorvel_o_printway.cpp")}},
        // A null text stands for a type that cannot be found.
        {"add, null colour set",
         [] { QV_PrintWay_ColorGroupKey_Add(nullptr, "A", "G"); },
         {flat("QV_PrintWay_ColorGroupKey_Add", "quorvel_o_printway.cpp"),
          flat("QV_PrintWay_ColorGroupKey_Add", "quorvel_o_printway.cpp")}},
        {"count, null colour set",
         [] { QV_PrintWay_PrintWayItemInfo_Count_Get(nullptr); },
         {{"failure", "int QV_PrintWay_PrintWayItemInfo_Count_Get", "quorvel_o_printway.cpp"}}},
        {"count, no such colour set",
         [] { QV_PrintWay_ColorGroupCount_Get("K", "A"); },
         {{"failure", "CPrintWayTypeInfo* CSerialize_PrintWay::PrintWayTypeInfo_By_ColorInfoString",
           "serialize_printway.cpp"}}},
        // A speed range that a file may not hold fails the load at the top level.
        {"speed range",
         [] {
             // The limit is written through Encrypt_Int32 because the file holds it in that form;
             // the load then fails over the value 7999 and not over how it is written. The member
             // that reads the element reports first, then Deserialize.
             CSerialize_HeadSubTypeVsSpeed speeds;
             EXPECT_FALSE(Load(
                 speeds, "<SpeedMax>" + std::to_string(CRapidXmlSerialize_Base::Encrypt_Int32(7999)) + "</SpeedMax>"));
         },
         {{"failure", "virtual bool CSerialize_HeadSubTypeVsSpeed::Read_SubNode", "serialize_headsubtypevsspeed.cpp"},
          {"can not load ", "bool CRapidXmlSerialize_Base::Deserialize", "rapidxmlserialize_base.cpp"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // A new capture for each row, so that records of one call are never counted for another.
        LogCapture log;
        c.run();
        const std::vector<Record> records = log.TakeRecords();
        // Must stop the test on a mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(records.size(), c.records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_THAT(records[i].message, StartsWith(c.records[i].message));
            // The added parenthesis makes the name match in full: without it, a function whose
            // name merely begins with the expected one would pass. The other two conditions are
            // needed because the name of a closure can begin with that of the function around it,
            // and a record written from inside a closure would name only a piece of the function
            // called.
            EXPECT_THAT(records[i].function, AllOf(StartsWith(c.records[i].function + "("), Not(HasSubstr("lambda")),
                                                   Not(HasSubstr("::<"))));
            EXPECT_THAT(records[i].file, EndsWith(c.records[i].file));
        }
    }
}

}  // namespace
}  // namespace test
