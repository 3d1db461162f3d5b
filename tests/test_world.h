// A small world for tests: a headless platform and a fresh game context, a
// probe object whose behaviour a test writes inline, and the look-ups the
// tests make in the object list.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <string>
#include <vector>

#include "frame/factory.h"
#include "frame/game.h"
#include "platform/headless_platform.h"

struct World {
  platform::HeadlessPlatform platform;
  Game game{platform};
};

class TProbe : public TGameObject {
 public:
  std::function<void(TProbe&, Game&)> on_update;
  std::function<void(TProbe&, Game&)> on_collide;
  std::vector<std::string>* log = nullptr;
  std::string name;

  void UpdateState(Game& game) override {
    if (log) log->push_back(name + ".update");
    if (on_update) on_update(*this, game);
  }
  void Collide(Game& game) override {
    if (log) log->push_back(name + ".collide");
    if (on_collide) on_collide(*this, game);
  }

  static TProbe* Create(Game& game, const std::string& name, Int order = 0,
                        std::vector<std::string>* log = nullptr) {
    TProbe* probe = Spawn<TProbe>(game);
    probe->name = name;
    probe->order = order;
    probe->log = log;
    return probe;
  }
};

// Every object of class T (derived ones too), in list order.
template <class T>
std::vector<T*> All(Game& game) {
  std::vector<T*> found;
  game.GameObjectList.ForEachOf<T>([&](T& object) { found.push_back(&object); });
  return found;
}

// The one object of class T; null when there is none or more than one.
template <class T>
T* The(Game& game) {
  const std::vector<T*> found = All<T>(game);
  return found.size() == 1 ? found[0] : nullptr;
}

// The first and the last object of the list; null when it is empty.
inline TGameObject* First(Game& game) {
  return game.GameObjectList.begin() == game.GameObjectList.end() ? nullptr : *game.GameObjectList.begin();
}
inline TGameObject* Last(Game& game) {
  TGameObject* last = nullptr;
  for (TGameObject* object : game.GameObjectList) last = object;
  return last;
}

// Whether `object`, of class `type`, is still in the list. Once an object has
// left the list its memory may be reused by a new one, so a test that keeps
// a pointer past a death asks by address and class.
inline bool InList(Game& game, const TGameObject* object, std::type_index type) {
  for (TGameObject* o : game.GameObjectList) {
    if (o == object && std::type_index(typeid(*o)) == type) return true;
  }
  return false;
}

// The class of `object` as written in the source, a template's instance with
// its arguments; the compiler's own name where it cannot be read back.
inline std::string DemangledClass(const TGameObject& object) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status),
                                               std::free);
  return status == 0 ? name.get() : typeid(object).name();
}

// One pass of the main loop over the list, without sorting or drawing.
inline void Pass(Game& game) {
  for (TGameObject* object : game.GameObjectList) {
    object->UpdateState(game);
    object->Collide(game);
  }
}

// Creates map id `id` as a wave entry does and returns the object made last.
inline TGameObject* Make(Game& game, Int id) {
  game.CreateObject = id;
  CreateGameObject(game, 1);
  return Last(game);
}

// An object of map id `id` for which `wanted` holds; those made on the way
// leave the list again. Null when 64 tries made none.
inline TGameObject* MakeUntil(Game& game, Int id, const std::function<bool(const TGameObject&)>& wanted) {
  for (int tries = 0; tries < 64; ++tries) {
    TGameObject* object = Make(game, id);
    if (wanted(*object)) return object;
    game.GameObjectList.Remove(object);
  }
  return nullptr;
}

// The objects of class T not in `seen` yet, which they join.
template <class T>
std::vector<T*> NewOnes(Game& game, std::set<TGameObject*>& seen) {
  std::vector<T*> fresh;
  for (T* object : All<T>(game)) {
    if (seen.insert(object).second) fresh.push_back(object);
  }
  return fresh;
}

// A sequence written as runs: {value, count}, ...
inline std::vector<Int> Runs(std::initializer_list<std::pair<Int, int>> runs) {
  std::vector<Int> out;
  for (const auto& [value, count] : runs) out.insert(out.end(), static_cast<size_t>(count), value);
  return out;
}

// period, 2 x period, ..., count x period.
inline std::vector<int> Every(int period, int count) {
  std::vector<int> updates;
  for (int i = 1; i <= count; ++i) updates.push_back(period * i);
  return updates;
}

// The names of the objects in list order.
inline std::vector<std::string> ListNames(Game& game) {
  std::vector<std::string> names;
  for (TGameObject* object : game.GameObjectList) names.push_back(static_cast<TProbe*>(object)->name);
  return names;
}
