/*
 * Tests platform::ObjectList, which takes ownership of its items through unique_ptr. A pass over
 * the list holds up under removals, appends and clears made during it, and nested passes follow
 * the same rules. A removed item stays readable until ReleaseRemoved frees it. Sort is stable and
 * leaves out removed items. IsA and CountOf judge an item by the class it was listed as.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/object_list.h"

namespace {

struct Item : platform::Listed {
  explicit Item(std::string n, int k = 0) : name(std::move(n)), key(k) {}
  std::string name;
  int key;
};

using List = platform::ObjectList<Item>;

// What one pass visits while the visitor changes the list as it goes.
struct PassCase {
  const char* what;
  // The visitor gets the list, the current item, and the pointers to a, b and c in the order they
  // were added.
  std::function<void(List&, Item&, std::vector<Item*>&)> on_visit;  // items: a, b, c at start
  std::vector<std::string> visited;
  std::vector<std::string> after;
};

TEST(ObjectList, PassToleratesChangesMadeDuringIt) {
  const std::vector<PassCase> cases = {
      {"nothing changes", [](List&, Item&, auto&) {}, {"a", "b", "c"}, {"a", "b", "c"}},
      {"current removes itself",
       [](List& l, Item& it, auto&) {
         if (it.name == "a") l.Remove(&it);
       },
       {"a", "b", "c"},
       {"b", "c"}},
      {"removed before reached is skipped",
       [](List& l, Item& it, auto& items) {
         // b is removed while the pass stands at a, so the pass never reaches it.
         if (it.name == "a") l.Remove(items[1]);
       },
       {"a", "c"},
       {"a", "c"}},
      {"removing a visited one changes nothing ahead",
       [](List& l, Item& it, auto& items) {
         if (it.name == "b") l.Remove(items[0]);
       },
       {"a", "b", "c"},
       {"b", "c"}},
      {"appended during the pass is visited",
       [](List& l, Item& it, auto&) {
         // The item appended during the pass is visited in that same pass.
         if (it.name == "b") l.Add(std::make_unique<Item>("d"));
       },
       {"a", "b", "c", "d"},
       {"a", "b", "c", "d"}},
      {"emptied: nothing more, not even the new ones",
       [](List& l, Item& it, auto&) {
         if (it.name == "a") {
           // After Clear the pass stops, so x is kept in the list but not visited.
           l.Clear();
           l.Add(std::make_unique<Item>("x"));
         }
       },
       {"a"},
       {"x"}},
      {"removing an object not in the list does nothing",
       [](List& l, Item& it, auto&) {
         // static keeps the stranger's address valid across calls. Since it was never added,
         // Remove leaves the list as it was.
         static Item stranger("s");
         if (it.name == "a") l.Remove(&stranger);
       },
       {"a", "b", "c"},
       {"a", "b", "c"}},
  };
  for (const PassCase& c : cases) {
    List list;
    std::vector<Item*> items;
    // Each case starts from a fresh list of a, b, c.
    for (const char* n : {"a", "b", "c"}) items.push_back(list.Add(std::make_unique<Item>(n)));
    std::vector<std::string> visited;
    for (Item* it : list) {
      visited.push_back(it->name);
      c.on_visit(list, *it, items);
    }
    std::vector<std::string> after;
    for (Item* it : list) after.push_back(it->name);
    EXPECT_EQ(visited, c.visited) << c.what;
    EXPECT_EQ(after, c.after) << c.what;
    EXPECT_EQ(list.Count(), c.after.size()) << c.what;
  }
}

TEST(ObjectList, RemovedObjectStaysValidUntilReleased) {
  List list;
  Item* a = list.Add(std::make_unique<Item>("a"));
  list.Remove(a);
  EXPECT_EQ(list.Count(), 0u);
  // Remove only unlinks the item; it moves to the removed set until ReleaseRemoved.
  EXPECT_EQ(a->name, "a");  // still readable: only unlinked
  EXPECT_EQ(list.RemovedCount(), 1u);
  list.ReleaseRemoved();
  EXPECT_EQ(list.RemovedCount(), 0u);
}

TEST(ObjectList, NestedPassSeesTheSameRules) {
  List list;
  Item* a = list.Add(std::make_unique<Item>("a"));
  list.Add(std::make_unique<Item>("b"));
  std::vector<std::string> outer;
  for (Item* it : list) {
    outer.push_back(it->name);
    if (it == a) {
      for (Item* inner : list) {
        // The inner pass removes b before the outer pass gets there, so the outer pass ends after
        // a.
        if (inner->name == "b") list.Remove(inner);  // a scan removing an object ahead of the outer pass
      }
    }
  }
  EXPECT_EQ(outer, std::vector<std::string>{"a"});
}

TEST(ObjectList, SortIsStableAndDropsHoles) {
  List list;
  for (auto [n, k] : std::vector<std::pair<const char*, int>>{{"a", 2}, {"b", 1}, {"c", 2}, {"d", 0}, {"e", 1}}) {
    list.Add(std::make_unique<Item>(n, k));
  }
  Item* c = nullptr;
  for (Item* it : list) if (it->name == "c") c = it;
  list.Remove(c);
  // The predicate reads as "x belongs after y", so the result runs by rising key. b and e both
  // have key 1 and keep the order they were added in, and the removed c does not appear.
  list.Sort([](const Item& x, const Item& y) { return x.key > y.key; });
  std::vector<std::string> order;
  for (Item* it : list) order.push_back(it->name);
  EXPECT_EQ(order, (std::vector<std::string>{"d", "b", "e", "a"}));
}

// Sorting only the part out of order must give what a stable sort of the
// whole gives, round after round of appends, removals and changed keys; and
// every object must still be found for removal at its new place.
TEST(ObjectList, SortKeepsTheOrderOfAWholeStableSortAndFindsEveryObjectAfter) {
  // A fixed seed makes every round repeat the same way.
  std::minstd_rand random(7);
  List list;
  std::vector<Item*> reference;  // what a full stable sort keeps
  int next = 0;
  auto by_key = [](const Item& x, const Item& y) { return x.key > y.key; };
  for (int round = 0; round < 200; ++round) {
    const int appends = static_cast<int>(random() % 6);
    for (int i = 0; i < appends; ++i) {
      reference.push_back(list.Add(std::make_unique<Item>(std::to_string(next++), static_cast<int>(random() % 4))));
    }
    if (!reference.empty() && random() % 3 == 0) {
      Item* gone = reference[random() % reference.size()];
      list.Remove(gone);
      reference.erase(std::find(reference.begin(), reference.end(), gone));
    }
    // A listed item's key changes in place, so Sort has to move it.
    if (!reference.empty() && random() % 4 == 0) reference[random() % reference.size()]->key = static_cast<int>(random() % 4);
    list.Sort(by_key);
    // The reference uses the usual "less" predicate, which must match ObjectList's "belongs after"
    // form.
    std::stable_sort(reference.begin(), reference.end(), [](const Item* x, const Item* y) { return x->key < y->key; });
    std::vector<Item*> order;
    for (Item* it : list) order.push_back(it);
    ASSERT_EQ(order, reference) << "round " << round;
    // Releasing each round keeps the removed set from growing.
    list.ReleaseRemoved();
  }
  for (Item* it : reference) list.Remove(it);
  EXPECT_EQ(list.Count(), 0u);
  // All were released at the end of the last round, so the removed set holds exactly the items
  // just removed.
  EXPECT_EQ(list.RemovedCount(), reference.size());
}

struct Shape : platform::Listed {
  virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Square : Shape {};
struct RoundedSquare : Square {};

TEST(ObjectList, AnObjectsClassIsItsOwnWhenListedAndFoundByCastOtherwise) {
  platform::ObjectList<Shape> list;
  // Add returns the pointer typed as the class that was handed in.
  Circle* circle = list.Add(std::make_unique<Circle>());
  Square* square = list.Add(std::make_unique<Square>());
  RoundedSquare* rounded = list.Add(std::make_unique<RoundedSquare>());
  // Handed over as the base class: its class is asked of the object itself.
  Shape* as_base = list.Add(std::unique_ptr<Shape>(std::make_unique<Circle>()));
  RoundedSquare loose;

  EXPECT_TRUE(platform::IsA<Circle>(*circle));
  EXPECT_FALSE(platform::IsA<Square>(*circle));
  EXPECT_TRUE(platform::IsA<Square>(*square));
  // Listed as a RoundedSquare, it is not a Square. The list's element type Shape still matches
  // every listed item, as the next checks show.
  EXPECT_FALSE(platform::IsA<Square>(static_cast<Shape&>(*rounded)));  // listed: its own class only
  EXPECT_TRUE(platform::IsA<Circle>(*as_base));
  EXPECT_TRUE(platform::IsA<Square>(loose));  // never listed: through the cast
  EXPECT_TRUE(platform::IsA<Shape>(*square));
  // as_base counts as a Circle too, so there are two.
  EXPECT_EQ(list.CountOf<Circle>(), 2u);
  EXPECT_EQ(list.CountOf<Shape>(), 4u);

  list.Remove(square);
  EXPECT_FALSE(list.Contains(square));
  // A second Remove of the same item changes neither count.
  list.Remove(square);  // twice: nothing more happens
  EXPECT_EQ(list.Count(), 3u);
  EXPECT_EQ(list.RemovedCount(), 1u);
}

}  // namespace
