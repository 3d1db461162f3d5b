// Everything that outlives a single game object: the program-wide variables,
// with the game's own names, types and start values. A default-constructed
// GameState holds the start values.
#pragma once

#include <string>
#include <vector>

#include "frame/numeric.h"
#include "platform/platform.h"

struct GameState {
  // Display and assets.
  Float zoomX = 2.0f;
  Float zoomY = 2.0f;
  Int max_img = 0;

  // Scroll and map.
  Float bg_speed = 0;
  Float bg_speed_change = 0;
  Byte end_fly = 0;
  std::string MapDirectory;
  std::string MapDirectory2;
  std::vector<Int> MapArea;
  Int MapLentgh = 0;
  Int LoadStroka = 0;
  Int bg_loaded = 0;
  Int bg_saved = 0;
  Float X_bg = 0;
  Float Y_bg = 0;
  Int CreateObject = 0;
  Byte Global_editor = 0;
  Int current_img = 1;
  Int delay1 = 0;
  // The map path MapArea was loaded from: the map editor writes back there.
  std::string map_loaded_from;

  // The player.
  Float X_Player = 0;
  Float Y_Player = 0;
  Byte napr = 0;
  Int energy = 64;
  Int max_energy = 64;
  Int new_energy = 0;
  Byte min_energy = 0;
  Int max_hp = 0;
  Int hp = 0;
  Int ship_damage = 0;
  Int damage_time = 0;

  // Weapons and chips.
  Byte weapon = 3;
  Byte weapon_power = 1;
  Byte weapon1_power = 1;
  Byte weapon2_power = 0;
  Byte weapon3_power = 0;
  Byte weapon4_power = 0;
  Byte weapon5_power = 0;
  Byte weapon6_power = 0;
  Byte weapon7_power = 0;
  Byte weapon8_power = 0;
  Byte weapon9_power = 0;
  Byte weapon10_power = 0;
  Byte weapon11_power = 0;
  Byte weapon12_power = 0;
  Byte weapon13_power = 0;
  Byte weapon14_power = 0;
  Byte weapon15_power = 0;
  Int use_chip = 0;
  Int chip = 50;
  Int max_chip = 50;
  Int shot = 0;
  Byte EE = 0;
  Byte attack = 1;
  Byte shield = 1;
  Byte shotspeed = 15;
  Byte keys = 7;
  Byte inv = 0;

  // Enemies, bosses and score.
  Byte level_multiplier = 1;
  Byte boss = 0;
  Byte monster = 0;
  Double X_monster = 0;
  Double Y_monster = 0;
  Float Z_monster = 0;
  Int score = 0;

  // Progress, screens and sound.
  Byte planet0 = 0;
  Byte planet1 = 0;
  Byte planet2 = 0;
  Byte planet3 = 0;
  Byte planet4 = 0;
  Byte text = 0;
  platform::Channel channel;
  platform::Channel Mchannel;

  // The power owned of weapon n (1 to 15), for the tables indexed by weapon
  // number; numbers outside that range own nothing and take nothing.
  Byte WeaponPower(int n) const;
  void SetWeaponPower(int n, Byte power);
};
