#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <typeindex>

#include "frame/class_names.h"
#include "test_world.h"

namespace {

// The factory's table, the editor's keys and the weapons name classes only
// through these constants, so this is every name they can ask for.
TEST(ClassRegistry, EveryNameIsRegistered) {
  World w;
  std::set<std::string_view> seen;
  for (std::string_view name : class_name::kAll) {
    EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
    EXPECT_TRUE(w.game.classes.Has(name)) << name << " is asked for but nobody registers it";
  }
}

// Each registered name creates an object of the class of that name (a colour
// variant is an instance of its family's template), and no two names the same.
TEST(ClassRegistry, EachNameCreatesItsOwnClass) {
  std::set<std::type_index> types;
  for (std::string_view name : class_name::kAll) {
    World w;
    w.game.classes.Create(w.game, name, CreateArgs{});
    ASSERT_GT(w.game.GameObjectList.Count(), 0u) << name << " created nothing";
    const TGameObject& first = **w.game.GameObjectList.begin();
    const std::string type = DemangledClass(first);
    if (type.find('<') == std::string::npos) {
      EXPECT_EQ(type, name);
    }
    EXPECT_TRUE(types.insert(typeid(first)).second) << name << " creates a class that another name creates too";
  }
}

}  // namespace
