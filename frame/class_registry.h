// The classes the object factory can create, by name. Each family of game
// classes adds the adapters of its Create functions; the factory's table of
// map ids names classes, so an id whose class is not written yet creates
// nothing, and a test can record what the table asks for.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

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

  void Add(const std::string& name, Creator creator) { creators_[name] = std::move(creator); }
  bool Has(const std::string& name) const { return creators_.count(name) != 0; }
  void Clear() { creators_.clear(); }

  // Creates an object of class `name`, if the class exists; with a recorder
  // set, only records the request.
  void Create(Game& game, const std::string& name, const CreateArgs& args) const {
    if (recorder) {
      recorder(name, args);
      return;
    }
    const auto found = creators_.find(name);
    if (found != creators_.end()) found->second(game, args);
  }

  std::function<void(const std::string&, const CreateArgs&)> recorder;

 private:
  std::unordered_map<std::string, Creator> creators_;
};

// Adds every class of the game that the factory can create.
void RegisterGameClasses(ClassRegistry& registry);
