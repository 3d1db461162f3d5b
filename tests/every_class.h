// The enemy and boss classes, for the runs that must meet every one of them:
// every class made by name but the road's, the ship's weapons and the boss
// flash.
#pragma once

#include <iterator>
#include <map>
#include <set>
#include <string_view>
#include <typeindex>
#include <vector>

#include "frame/class_names.h"
#include "frame/game.h"
#include "test_world.h"

// The class each name registers, as the first object its Create makes in a
// world of its own; a colour variant is a template instance, so only typeid
// tells them apart.
inline const std::map<std::string_view, std::type_index>& ClassOfName() {
  static const std::map<std::string_view, std::type_index> classes = [] {
    std::map<std::string_view, std::type_index> made;
    for (std::string_view name : class_name::kAll) {
      World w;
      w.game.classes.Create(w.game, name, CreateArgs{});
      if (TGameObject* first = First(w.game)) made.emplace(name, typeid(*first));
    }
    return made;
  }();
  return classes;
}

// The names that are no enemy or boss: the road, the ship's weapons and an
// effect.
inline const std::set<std::string_view>& NotEnemiesOrBosses() {
  static const std::set<std::string_view> names(std::begin(class_name::kRoadAndEffects),
                                                std::end(class_name::kRoadAndEffects));
  return names;
}

// The classes of every object in the list, added to `seen`.
inline void NoteClasses(Game& game, std::set<std::type_index>& seen) {
  for (TGameObject* object : game.GameObjectList) seen.insert(typeid(*object));
}

// The enemy and boss names (of `among`, or all) whose class is not in `seen`;
// a name that creates nothing counts as unseen.
inline std::vector<std::string_view> Unseen(const std::set<std::type_index>& seen,
                                            const std::set<std::string_view>* among = nullptr) {
  std::vector<std::string_view> missing;
  for (std::string_view name : class_name::kAll) {
    if (NotEnemiesOrBosses().count(name) != 0 || (among != nullptr && among->count(name) == 0)) continue;
    const auto type = ClassOfName().find(name);
    if (type == ClassOfName().end() || seen.count(type->second) == 0) missing.push_back(name);
  }
  return missing;
}
