/*
 * Checks that moving and removing entries in the list of supported values is refused at the edges,
 * with one failure logged for each refusal, and leaves the current value alone.
 */
#include "quorvel/framework/currentvalueandcollection.h"

#include "support/test.h"

namespace test {
namespace {

TEST(CurrentValueAndCollection, EditsOnlyWhereThereIsRoom) {
    CCurrentValueAndCollection<char> letters{'B', {'A', 'B', 'C'}};
    LogCapture log;
    EXPECT_FALSE(letters.Support_MoveUp(0));
    EXPECT_FALSE(letters.Support_MoveUp(3));
    EXPECT_FALSE(letters.Support_MoveDown(2));
    EXPECT_FALSE(letters.Support_RemoveAt(-1));
    EXPECT_FALSE(letters.Support_RemoveAt(3));
    EXPECT_FALSE(CCurrentValueAndCollection<char>().Support_MoveDown(0));
    EXPECT_EQ(log.Take(), Failures(6));

    // From A, B, C the steps give B, A, C, then B, C, A, then C, A. The current value stays 'B'
    // although its entry is gone.
    EXPECT_TRUE(letters.Support_MoveUp(1));
    EXPECT_TRUE(letters.Support_MoveDown(1));
    EXPECT_TRUE(letters.Support_RemoveAt(0));
    EXPECT_THAT(letters.m_Support, ElementsAre('C', 'A'));
    EXPECT_EQ(letters.m_Current, 'B');
}

}  // namespace
}  // namespace test
