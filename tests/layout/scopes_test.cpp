/*
 * Checks where failures are logged, not just that they are. Each case makes a call fail on purpose
 * and lists the functions that must log "failure", from the innermost outwards. One loop runs the
 * cases, collects the function names from the captured records and compares them with the list in
 * order. The order in which callers pass a failure on is therefore fixed here: a new level that
 * logs, or one that stops logging, changes the expected list.
 */
#include <functional>
#include <string>
#include <vector>

#include "quorvel/layout/colorgroupinfo.h"
#include "quorvel/layout/quorvel_o_cartinfo.h"
#include "quorvel/layout/quorvel_o_colorgroup.h"
#include "quorvel/layout/quorvel_o_headlayoutinfo.h"
#include "quorvel/layout/serialize_cartunit.h"
#include "quorvel/layout/serialize_colorgroupinfo.h"
#include "quorvel/layout/serialize_headlayoutinfo.h"
#include "support/test.h"

namespace test {
namespace {

/// A failing call and the functions in whose names its "failure" records stand, in order.
struct Case {
    // Shown by SCOPED_TRACE, so that a failed check in the shared loop tells which case it belongs
    // to.
    const char* what;
    // Returns nothing, as ASSERT_TRUE needs. A failed ASSERT_TRUE leaves just this call, and the
    // loop still compares the scopes.
    std::function<void()> call;
    // Parts of the full function names. The closing "(" keeps "Deserialize(" from matching
    // "Deserialize_SubNode(".
    std::vector<std::string> scopes;
};

TEST(LayoutScopes, EachFailureIsLoggedInTheFunctionThatFails) {
    const Case cases[] = {
        {"a group that cannot be read",
         [] {
             EXPECT_FALSE(Load(*QV_ColorGroup(),
                               "<ColorGroupInfo_Array><SubItem Key='A'><UnitInfo_Array><SubItem UnitId='x'/>"
                               "</UnitInfo_Array></SubItem></ColorGroupInfo_Array>"));
         },
         {"CColorGroupInfo::Deserialize_ColorGroupUnitInfo_Array(", "CColorGroupInfo::Deserialize_SubNode(",
          "CColorGroupInfo::Deserialize(", "CSerialize_ColorGroupInfo::Read_SubNode(",
          "CSerialize_ColorGroupInfo::Read_SubNode("}},
        {"a group that cannot be made consistent",
         [] {
             // Colour 0 has a unit on head 1 and none on head 0. The load accepts this, and the
             // failure first shows in UnitInfo_Get during the consistency check.
             ASSERT_TRUE(Load(*QV_ColorGroup(),
                              "<ColorGroupInfo_Array><SubItem Key='A'><UnitInfo_Array>"
                              "<SubItem ColorIndex='0' HeadIndex='1' UnitId='1'/>"
                              "</UnitInfo_Array></SubItem></ColorGroupInfo_Array>"));
             EXPECT_FALSE(QV_ColorGroup_ColorConsistency());
         },
         {"CColorGroupInfo::UnitInfo_Get(", "CColorGroupInfo::ColorConsistency(",
          "CSerialize_ColorGroupInfo::ColorConsistency(", "QV_ColorGroup_ColorConsistency("}},
        {"a style outside its table",
         [] {
             CColorGroupInfo group;
             const EMiddleFeatherStyle styles[] = {static_cast<EMiddleFeatherStyle>(9)};
             // The list takes the value 9 without a check; it fails when a style is looked up. The
             // two calls below leave one record each.
             ASSERT_TRUE(group.MiddleFeatherStyleList_Set(styles, 1));
             EXPECT_EQ(group.MiddleFeatherStyle_Get(600, 600), EMiddleFeatherStyle::None);
             EXPECT_FALSE(group.IsMatch_MiddleFeatherStyle(600, 600));
         },
         {"CColorGroupInfo::MiddleFeatherStyle_Get(", "CColorGroupInfo::IsMatch_MiddleFeatherStyle("}},
        {"a colour of a unit that the cart does not have",
         [] { EXPECT_FALSE(QV_CartInfo_ColorCode_Set(99, EColorCode::K, false)); },
         {"CSerialize_CartUnit::ColorCode_Set(", "QV_CartInfo_ColorCode_Set("}},
        {"a buffer too small for a line",
         [] {
             ASSERT_TRUE(Load(*QV_HeadLayoutInfo(),
                              "<HeadLayoutInfo_Array><SubItem LineIndex='0' UnitId='1'/></HeadLayoutInfo_Array>"));
             SHeadLayoutInfo info{};
             int count = 0;
             EXPECT_FALSE(QV_HeadLayoutInfo_LineInfo_Get(0, &info, count));
         },
         {"QV_HeadLayoutInfo_LineInfo_Get("}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case keeps the records of one out of the next.
        LogCapture log;
        c.call();
        std::vector<std::string> scopes;
        for (const Record& record : log.TakeRecords()) {
            // Records with other texts are passed over, so a case lists just its failures.
            if (record.message == "failure") scopes.push_back(record.function);
        }
        // Must stop the test when the sizes differ, since the loop below uses one index for both
        // lists.
        ASSERT_EQ(scopes.size(), c.scopes.size());
        for (std::size_t i = 0; i < scopes.size(); ++i) EXPECT_THAT(scopes[i], HasSubstr(c.scopes[i])) << i;
    }
}

}  // namespace
}  // namespace test
