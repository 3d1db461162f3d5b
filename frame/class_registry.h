// The classes that are created by name (frame/class_names.h), each with the
// adapter of its Create. Every family registers its own classes at the end of
// its own file; RegisterGameClasses only calls the families' registrars.
// Every name on the list is registered: a name that nobody registers is a
// programming error, which the registry test catches. Names reach the
// registry only from the game's own tables, never from data files.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "frame/numeric.h"

struct Game;

// The start values the factory hands to a class's Create.
struct CreateArgs {
  double x = 0;  // xstart, Int or Float as the class takes it
  double y = 0;  // ystart
  Int functions = 0;
  Float speed = 0;
  Int time = 0;
  Int image = 0;
};

class ClassRegistry {
 public:
  using Creator = std::function<void(Game&, const CreateArgs&)>;

  void Add(std::string_view name, Creator creator) { creators_[std::string(name)] = std::move(creator); }

  // The common case: Create(game, Int(xstart), Int(ystart)).
  template <class T>
  void AddAt(std::string_view name) {
    Add(name, [](Game& game, const CreateArgs& a) { T::Create(game, Trunc(a.x), Trunc(a.y)); });
  }
  // Create(game, Int(xstart), Int(ystart), functionsstart).
  template <class T>
  void AddAtWithFunctions(std::string_view name) {
    Add(name, [](Game& game, const CreateArgs& a) { T::Create(game, Trunc(a.x), Trunc(a.y), a.functions); });
  }

  bool Has(std::string_view name) const { return creators_.find(name) != creators_.end(); }

  // Creates an object of class `name`; with a recorder set, only records the
  // request. An unknown name creates nothing rather than failing in play.
  void Create(Game& game, std::string_view name, const CreateArgs& args) const {
    if (recorder) {
      recorder(std::string(name), args);
      return;
    }
    const auto found = creators_.find(name);
    if (found != creators_.end()) found->second(game, args);
  }

  std::function<void(const std::string&, const CreateArgs&)> recorder;

 private:
  std::map<std::string, Creator, std::less<>> creators_;
};

// Adds every class of the game that is created by name.
void RegisterGameClasses(ClassRegistry& registry);
