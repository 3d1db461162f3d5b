#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/object_list.h"

namespace {

struct Item {
  explicit Item(std::string n, int k = 0) : name(std::move(n)), key(k) {}
  std::string name;
  int key;
};

using List = platform::ObjectList<Item>;

// What one pass visits while the visitor changes the list as it goes.
struct PassCase {
  const char* what;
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
         if (it.name == "b") l.Add(std::make_unique<Item>("d"));
       },
       {"a", "b", "c", "d"},
       {"a", "b", "c", "d"}},
      {"emptied: nothing more, not even the new ones",
       [](List& l, Item& it, auto&) {
         if (it.name == "a") {
           l.Clear();
           l.Add(std::make_unique<Item>("x"));
         }
       },
       {"a"},
       {"x"}},
      {"removing an object not in the list does nothing",
       [](List& l, Item& it, auto&) {
         static Item stranger("s");
         if (it.name == "a") l.Remove(&stranger);
       },
       {"a", "b", "c"},
       {"a", "b", "c"}},
  };
  for (const PassCase& c : cases) {
    List list;
    std::vector<Item*> items;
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
  list.Sort([](const Item& x, const Item& y) { return x.key > y.key; });
  std::vector<std::string> order;
  for (Item* it : list) order.push_back(it->name);
  EXPECT_EQ(order, (std::vector<std::string>{"d", "b", "e", "a"}));
}

}  // namespace
