/*
 * Checks that the list owns its items: copies are deep, a failed copy changes nothing, and edits
 * move pointers rather than objects. Item counts its living instances, and the fixture expects
 * none left after each test, which exposes leaks and double deletes.
 */
#include "quorvel/framework/ownedlist.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "support/test.h"

namespace test {
namespace {

/// Counts the items alive, and throws on the copy of a poisoned one.
struct Item {
    explicit Item(int v) : value(v) { ++alive; }
    Item(const Item& other) : value(other.value) {
        // The throw comes before the count goes up, since no destructor runs for an object whose
        // constructor throws.
        if (other.poisoned) throw std::runtime_error("copy");
        ++alive;
    }
    Item& operator=(const Item&) = delete;
    ~Item() { --alive; }

    int value;
    bool poisoned = false;
    static inline int alive = 0;
};

using List = COwnedList<Item>;

List Of(std::initializer_list<int> values) {
    List list;
    for (const int value : values) list.Add(std::make_unique<Item>(value));
    return list;
}

std::vector<int> Values(const List& list) {
    std::vector<int> values;
    for (const Item* item : list) values.push_back(item->value);
    return values;
}

class OwnedList : public testing::Test {
protected:
    // Runs after the test body has ended, so the lists local to it are already destroyed.
    void TearDown() override { EXPECT_EQ(Item::alive, 0); }
};

TEST_F(OwnedList, CopiesAreDeep) {
    auto original = std::make_unique<List>(Of({1, 2}));
    List copy(*original);
    List assigned = Of({7});
    assigned = *original;
    // Assigning a list to itself must not free the items it is about to copy.
    assigned = assigned;
    EXPECT_NE(copy[0], (*original)[0]);
    EXPECT_NE(assigned[1], (*original)[1]);
    original.reset();
    EXPECT_THAT(Values(copy), ElementsAre(1, 2));
    EXPECT_THAT(Values(assigned), ElementsAre(1, 2));
    // Two lists of two items remain. The original's items and the replaced 7 are gone.
    EXPECT_EQ(Item::alive, 4);
}

TEST_F(OwnedList, ACopyThatThrowsChangesNothing) {
    List source = Of({1, 2, 3});
    // The last item is the poisoned one, so the copies of 1 and 2 already exist when the throw
    // comes and must be released.
    source[2]->poisoned = true;
    List target = Of({9});
    const std::vector<Item*> before = target.Items();
    EXPECT_THROW(target = source, std::runtime_error);
    EXPECT_EQ(target.Items(), before);
    EXPECT_THROW(List{source}, std::runtime_error);
    // Three items in the source and one in the target, with nothing left over from the two failed
    // copies.
    EXPECT_EQ(Item::alive, 4);
}

TEST_F(OwnedList, EditsMoveAddressesNotObjects) {
    List list = Of({1, 2, 3, 4});
    Item& added = list.Add(std::make_unique<Item>(5));
    EXPECT_EQ(&added, list[4]);
    Item* const third = list[2];
    list.Remove(1);
    EXPECT_EQ(list[1], third);
    list.Exchange(0, 3);
    // Removing index 1 leaves 1, 3, 4, 5, and exchanging the ends gives 5, 3, 4, 1.
    EXPECT_THAT(Values(list), ElementsAre(5, 3, 4, 1));
    EXPECT_EQ(Item::alive, 4);
    list.Clear();
    EXPECT_TRUE(list.empty());
}

/// An object that cannot be copied, only cloned.
struct Clonable {
    explicit Clonable(int v) : value(v) {}
    Clonable(const Clonable&) = delete;
    int value;
};

// Passed as the list's second template argument, it makes each new item from the value, so the
// deleted copy constructor is never needed.
struct CloneOf {
    std::unique_ptr<Clonable> operator()(const Clonable& item) const { return std::make_unique<Clonable>(item.value); }
};

TEST(OwnedListCopy, ItemsWithoutACopyConstructorAreCopiedTheGivenWay) {
    COwnedList<Clonable, CloneOf> list;
    list.Add(std::make_unique<Clonable>(6));
    const COwnedList<Clonable, CloneOf> copy(list);
    EXPECT_NE(copy[0], list[0]);
    EXPECT_EQ(copy[0]->value, 6);
}

}  // namespace
}  // namespace test
