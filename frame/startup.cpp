/*
 * Reads the display settings, opens the window and loads every sprite, effect and music track in
 * numbered order. StartUp runs these steps in a fixed sequence: config, display, object list and
 * energy, assets, then the sound channels and the title. The loaders show a progress page after
 * each run.
 */
#include "frame/startup.h"

#include <cmath>
#include <string>

#include "frame/game.h"
#include "frame/modes.h"
#include "platform/platform.h"

namespace {

constexpr Int kLogicalWidth = 256;
constexpr Int kLogicalHeight = 224;
constexpr Int kEffectCount = 34;
// The effect counter is a byte; it stops rather than wrapping back to 0.
constexpr Int kMaxEffects = 255;

// A window is at most 16384 pixels a side: 64 times the play field's width.
constexpr Float kMaxScale = 64;

// A scale at which the play field spans at least a pixel and still fits a
// window, so the size made from it is a real one.
bool UsableScale(Float scale, Int logical_side) {
  // isfinite rejects NaN and infinite parses. Scale 0.003 fails the horizontal check, because 256
  // * 0.003 = 0.77 pixels.
  return std::isfinite(scale) && scale <= kMaxScale && static_cast<Float>(logical_side) * scale >= 1;
}

}  // namespace

Config ReadConfig(Game& game) {
  platform::Platform& machine = game.platform;
  std::string lines[8];
  if (machine.FileType("config.txt") == 1) {
    if (auto file = machine.ReadFile("config.txt")) {
      for (std::string& line : lines) line = machine.ReadLine(*file);
    }
  } else {
    machine.Warn("config.txt not found; using a window at scale 2");
  }
  Config config;
  config.width = platform::ParseInt(lines[0]);
  config.height = platform::ParseInt(lines[1]);
  config.depth = platform::ParseInt(lines[2]);
  config.hertz = platform::ParseInt(lines[3]);
  config.scale_x = platform::ParseFloat(lines[4]);
  config.scale_y = platform::ParseFloat(lines[5]);
  config.driver = platform::ParseInt(lines[6]);
  config.filtering = platform::ParseInt(lines[7]);

  // The scales are repaired before the width and height, because a missing size is derived from
  // them: a scale of 3.0 with no width gives 768.
  if (!UsableScale(config.scale_x, kLogicalWidth)) {
    machine.Warn("config.txt: horizontal scale (line 5) unusable; using 2.0");
    config.scale_x = 2.0f;
  }
  if (!UsableScale(config.scale_y, kLogicalHeight)) {
    machine.Warn("config.txt: vertical scale (line 6) unusable; using 2.0");
    config.scale_y = 2.0f;
  }
  if (config.width <= 0) {
    config.width = Trunc(static_cast<Float>(kLogicalWidth) * config.scale_x);
    machine.Warn("config.txt: width (line 1) unusable; using " + std::to_string(config.width));
  }
  if (config.height <= 0) {
    config.height = Trunc(static_cast<Float>(kLogicalHeight) * config.scale_y);
    machine.Warn("config.txt: height (line 2) unusable; using " + std::to_string(config.height));
  }
  if (config.hertz <= 0) {
    machine.Warn("config.txt: refresh rate (line 4) unusable; using 60");
    config.hertz = 60;
  }
  return config;
}

void OpenDisplay(Game& game, const Config& config) {
  platform::Platform& machine = game.platform;
  // Back ends 0, 2 and 3 draw in 2D with acceleration; 1 has no 2D drawing,
  // which the game cannot use, so it keeps the default like any other value.
  if (config.driver >= 0 && config.driver <= 3) {
    if (config.driver == 1) {
      machine.Warn("config.txt: drawing back end 1 has no 2D drawing; using the default");
      machine.SetGraphicsDriver(platform::GraphicsDriver::kDefault);
    } else {
      machine.SetGraphicsDriver(platform::GraphicsDriver::kAccelerated);
    }
  }
  machine.Graphics(config.width, config.height, config.depth, config.hertz);
  // The viewport covers the play field at the configured scale, 512 by 448 at scale 2.0. A larger
  // window keeps the rest outside it.
  machine.SetViewport(0, 0, Trunc(static_cast<Float>(kLogicalWidth) * config.scale_x),
                      Trunc(static_cast<Float>(kLogicalHeight) * config.scale_y));
  machine.SetScale(config.scale_x, config.scale_y);
  machine.SetMaskColor(255, 0, 255);
  // A filtering value other than 0 or 1 leaves the image flags as they were.
  if (config.filtering == 0) machine.AutoImageFlags(platform::kImageMasked);
  if (config.filtering == 1) machine.AutoImageFlags(platform::kImageMasked | platform::kImageFiltered);

  // The zoom is read back from the platform, so Writer and the other drawing code use the scale
  // the platform actually holds.
  machine.GetScale(game.zoomX, game.zoomY);
  machine.SetScale(game.zoomX, game.zoomY);
}

void LoadAssets(Game& game) {
  platform::Platform& machine = game.platform;
  machine.SetColor(255, 255, 255);
  machine.SetClsColor(0, 0, 0);

  machine.Cls();
  machine.DrawText("Loading Images=", 0, 0);
  machine.Flip(-1);

  Int n = 1;
  // The run stops at the first missing number, so sprites past a gap are never loaded. Files 1 to
  // 120 present give max_img 120.
  for (;; ++n) {
    const std::string path = "Sprites/" + std::to_string(n) + ".png";
    if (machine.FileType(path) != 1) break;
    game.assets.AddImage(machine.LoadImage(path));
  }
  game.max_img = n - 1;
  const std::string images_line = "Loading Images=" + std::to_string(game.max_img);

  machine.Cls();
  machine.DrawText(images_line, 0, 0);
  machine.DrawText("Loading Sounds=", 0, 64);
  machine.Flip(-1);

  Int k = 1;
  // Past 255 the loop stops even if more files exist.
  for (; k <= kMaxEffects; ++k) {
    const std::string path = "sound_vkn/" + std::to_string(k) + ".ogg";
    if (machine.FileType(path) != 1) break;
    game.assets.AddSound(machine.LoadSound(path, false, false));
  }
  const std::string sounds_line = "Loading Sounds=" + std::to_string(k);
  // The music is found at max_img + 34 + m whatever the folder holds: missing
  // effects take silent numbers, so the tracks stay where the game asks for them.
  if (k - 1 < kEffectCount) {
    machine.Warn("only " + std::to_string(k - 1) + " of 34 sound effects found; the rest stay silent");
    // With 30 effects found, k is 31, and slots 31 to 34 are filled with silence, so track 1 still
    // lands at max_img + 35.
    for (Int missing = k; missing <= kEffectCount; ++missing) game.assets.AddSound(platform::kNoSound);
  } else if (k - 1 > kEffectCount) {
    machine.Warn("more than 34 sound effects found; the music numbers move by the extra ones");
  }

  machine.Cls();
  machine.DrawText(images_line, 0, 0);
  machine.DrawText(sounds_line, 0, 64);
  machine.DrawText("Loading Music=", 0, 128);
  machine.Flip(-1);

  Int m = 1;
  for (;; ++m) {
    const std::string path = "sound_vkn/music/" + std::to_string(m) + ".ogg";
    if (machine.FileType(path) != 1) break;
    // Tracks 6 and 15 play once rather than looping; track 6 is the stage-clear tune that
    // stage_end plays.
    const bool loops = m != 6 && m != 15;
    game.assets.AddSound(machine.LoadSound(path, loops, true));
    // The progress page is redrawn only after a looping track.
    if (loops) {
      machine.Cls();
      machine.DrawText(images_line, 0, 0);
      machine.DrawText(sounds_line, 0, 64);
      machine.DrawText("Loading Music=" + std::to_string(m + 1), 0, 128);
      machine.Flip(-1);
    }
  }

  machine.Cls();
  machine.DrawText(images_line, 0, 0);
  machine.DrawText(sounds_line, 0, 64);
  machine.DrawText("Loading Music=" + std::to_string(m), 0, 128);
  machine.DrawText("Done", 0, 192);
  machine.Flip(-1);
}

void StartUp(Game& game) {
  platform::Platform& machine = game.platform;
  machine.SetTitle("The Vorkanth remake");
  OpenDisplay(game, ReadConfig(game));
  // The object list is emptied and the energy set to its maximum before the assets load.
  game.GameObjectList.Clear();
  game.energy = game.max_energy;
  LoadAssets(game);
  machine.Delay(300);
  // The two channels exist only from here on, so no effect or track may be played before this
  // point.
  game.channel = machine.AllocChannel();
  game.Mchannel = machine.AllocChannel();
  StartMenu(game);
}
