// A small world for tests: a headless platform and a fresh game context, a
// probe object whose behaviour a test writes inline, and the look-ups the
// tests make in the object list.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

// The names of the objects in list order.
inline std::vector<std::string> ListNames(Game& game) {
  std::vector<std::string> names;
  for (TGameObject* object : game.GameObjectList) names.push_back(static_cast<TProbe*>(object)->name);
  return names;
}
