// Recorded input and a state hash, for replays of the headless game: the same
// input must give the same game, frame by frame.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <typeinfo>

#include "frame/game.h"
#include "platform/headless_platform.h"

// Schedules the key events of a replay: lines "frame press|release|tap key",
// where a tap may repeat: "frame tap key every n until last"; '#' starts a
// comment. Frames count flips.
inline void ScheduleReplay(std::istream& in, platform::HeadlessPlatform& machine) {
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    int64_t frame = 0;
    std::string action;
    int key = 0;
    if (!(words >> frame >> action >> key)) continue;
    if (action == "press") machine.PressKey(key, frame);
    if (action == "release") machine.ReleaseKey(key, frame);
    if (action != "tap") continue;
    int64_t step = 2, last = frame;  // a single tap
    std::string every, until;
    if (words >> every && !(every == "every" && words >> step >> until >> last && until == "until" && step >= 2)) {
      continue;  // a garbled repeat schedules nothing
    }
    for (int64_t f = frame; f <= last; f += step) machine.TapKey(key, f);
  }
}

// The same from a file; false when it cannot be read.
inline bool LoadReplay(const std::string& path, platform::HeadlessPlatform& machine) {
  std::ifstream in(path);
  if (!in) return false;
  ScheduleReplay(in, machine);
  return true;
}

// A hash of what the player would see and what decides the game: every
// object's class, position, Life, sprite and layer, and the score. It reads
// only; it never draws a random number.
inline uint64_t StateHash(Game& game) {
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&](const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  };
  for (TGameObject* object : game.GameObjectList) {
    const char* name = typeid(*object).name();
    mix(name, std::strlen(name));
    mix(&object->X, sizeof object->X);
    mix(&object->Y, sizeof object->Y);
    mix(&object->Life, sizeof object->Life);
    mix(&object->Image, sizeof object->Image);
    mix(&object->order, sizeof object->order);
  }
  mix(&game.score, sizeof game.score);
  return hash;
}
