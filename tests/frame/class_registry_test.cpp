#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <typeindex>

#include "frame/class_names.h"
#include "test_world.h"

namespace {

// Classes that map ids and editor keys already name but that are not written
// yet: they create nothing until their family lands and takes them off here.
const std::set<std::string_view> kStillToWrite = {};

// The factory's table and the editor's keys name classes only through these
// constants, so this is every name they can ask for.
TEST(ClassRegistry, EveryNameIsRegisteredOrStillToWrite) {
  World w;
  std::set<std::string_view> seen;
  for (std::string_view name : class_name::kAll) {
    EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
    const bool registered = w.game.classes.Has(name);
    const bool to_write = kStillToWrite.count(name) != 0;
    EXPECT_NE(registered, to_write) << name << (registered ? " is registered: take it off the list of classes "
                                                             "still to write"
                                                           : " is asked for but nobody registers it");
  }
  for (std::string_view name : kStillToWrite) EXPECT_TRUE(seen.count(name)) << name << " is no class name";
}

// Each registered name creates an object of the class of that name (a colour
// variant is an instance of its family's template), and no two names the same.
TEST(ClassRegistry, EachNameCreatesItsOwnClass) {
  std::set<std::type_index> types;
  for (std::string_view name : class_name::kAll) {
    World w;
    if (!w.game.classes.Has(name)) continue;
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
