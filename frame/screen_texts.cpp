/*
 * Draws each screen's texts by its id. Flight and inventory screens first recompute the shot
 * count. Writer sets a smaller glyph scale for one screen and puts the display scale back when it
 * goes out of scope. The diagnostic page draws in raw display pixels instead. textfunction is the
 * single entry point and always ends at the display scale.
 */
#include "frame/screen_texts.h"

#include <cstdio>
#include <string>

#include "frame/game.h"
#include "frame/wave_script.h"
#include "player/heroine.h"
#include "player/ship.h"

namespace {

constexpr Byte kWeaponBomb = 13;

std::string Str(Int value) { return std::to_string(value); }

// Draws the texts of one screen at a glyph scale of the display scale less
// `fifths` fifths of it, positions in logical pixels.
class Writer {
 public:
  // fifths 1 draws at four fifths of the display scale and 2 at three fifths. With zoomX 2.0 and
  // fifths 2, the glyph scale is 2.0 - 0.4 * 2 = 1.2.
  Writer(Game& game, int fifths) : game_(game) {
    game.platform.SetScale(game.zoomX - game.zoomX / 5 * static_cast<Float>(fifths),
                           game.zoomY - game.zoomY / 5 * static_cast<Float>(fifths));
  }
  // The scale is restored here, so every screen block that makes a Writer leaves the display scale
  // in place when its scope ends. Copying is deleted so this restore runs once per Writer.
  ~Writer() { game_.platform.SetScale(game_.zoomX, game_.zoomY); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void Text(const std::string& text, Float x, Float y) {
    // Positions are multiplied by the display zoom, not the glyph scale, so a smaller glyph scale
    // keeps each text's logical place and only shrinks the letters.
    game_.platform.DrawText(text, x * game_.zoomX, y * game_.zoomY);
  }

 private:
  Game& game_;
};

// With a positive chip cost, the shots are the whole number of paid uses; chip 25 and use_chip 4
// give 6. The bomb costs no chips and counts EE instead. In any other case `shot` keeps its last
// value.
void CountShots(Game& game, bool clamp_chips) {
  if (game.use_chip > 0) {
    game.shot = game.chip / game.use_chip;
  } else if (game.weapon == kWeaponBomb) {
    game.shot = game.EE;
  } else if (clamp_chips && game.chip < 0) {
    game.chip = 0;
  }
}

void FlightTexts(Game& game) {
  CountShots(game, true);
  Writer w(game, 2);
  // These rows sit at y 188 and 196, near the bottom of the 224-pixel-high play field.
  w.Text("SC " + Str(game.score), 0, 188);
  w.Text("CHIP " + Str(game.chip), 96, 188);
  w.Text("SHOT " + Str(game.shot), 192, 188);
  w.Text(Str(game.hp), 12, 196);
}

void InventoryTexts(Game& game) {
  CountShots(game, false);
  Writer w(game, 2);
  w.Text("SC " + Str(game.score), 0, 2);
  w.Text("CHIP " + Str(game.chip), 96, 2);
  w.Text("SHOT " + Str(game.shot), 192, 2);
  w.Text(Str(game.hp), 12, 9);
  w.Text("AREA " + Str(0), 12, 17);
  w.Text("X " + FormatReal(game.X_Player), 96, 17);
  w.Text("Y " + FormatReal(game.Y_Player), 124, 17);
  w.Text("KEY ", 138, 30);
  w.Text("CHIP MAX " + Str(game.max_chip), 138, 56);
  w.Text("ATTACK ", 138, 66);
  w.Text("SHIELD ", 138, 76);
  w.Text("WEAPON POWER " + Str(game.weapon_power), 138, 96);
  w.Text("CHIP USE     " + Str(game.use_chip), 138, 106);
  // The EE count appears only once weapon 13 has some power.
  if (game.weapon13_power > 0) w.Text(Str(game.EE), 128, 176);
}

// For the developer: the state of the frame, drawn in display pixels.
void DiagnosticTexts(Game& game) {
  platform::Platform& machine = game.platform;
  // Scale 1 makes every position below a display pixel, so the ten-pixel rows keep their spacing
  // at any zoom.
  machine.SetScale(1, 1);
  machine.DrawText("DrawImages: " + Str(0) + " " + Str(0) + " X " + FormatReal(game.X_Player) + " Y " +
                       FormatReal(game.Y_Player) + " Speed " + FormatReal(game.bg_speed) + " napr " +
                       Str(game.napr),
                   0, 0);
  const Int objects = static_cast<Int>(game.GameObjectList.Count());
  machine.DrawText("mem1 = " + std::to_string(platform::MemoryInUse()) + " Objects " + Str(objects) +
                       " bg_loaded " + Str(game.bg_loaded) + " bg_saved " + Str(game.bg_saved) + "img_max " +
                       Str(game.max_img),
                   0, 10);
  machine.DrawText(game.MapDirectory + " MapLentgh " + Str(game.MapLentgh) + "  ikranow " +
                       Str(game.MapLentgh / 416) + "/" + Str(game.bg_loaded / 416) + " zoomY " +
                       FormatReal(game.zoomY),
                   0, 20);
  machine.DrawText("weapon_power " + Str(game.weapon_power) + "boss" + Str(game.boss) + " monster " +
                       Str(game.monster) + " end_fly=" + Str(game.end_fly),
                   0, 30);
  // Each object type writes to a fixed row, so several timers or ships write over the same line
  // and only the last one in the list stays readable.
  for (TGameObject* object : game.GameObjectList) {
    if (const auto* timer = dynamic_cast<const TTimer*>(object)) {
      machine.DrawText("Timer " + Str(timer->Time) + "/" + Str(timer->time2) + " " + Str(timer->monster_loaded) +
                           Str(static_cast<Int>(timer->CallingArray.size())),
                       0, 40);
    }
    if (const auto* heroine = dynamic_cast<const TKestraManagement*>(object)) {
      machine.DrawText("level_X=" + Str(heroine->level_X) + " level_Y=" + Str(heroine->level_Y), 0, 50);
    }
    if (const auto* controller = dynamic_cast<const TSpaceShipManagement*>(object)) {
      machine.DrawText("SpaceShipManagement: dmg=" + FormatReal(controller->dmg), 0, 60);
    }
  }
  // The last line goes back to the display scale, so its y of 850 * zoomY is multiplied again by
  // the zoom when drawn.
  machine.SetScale(game.zoomX, game.zoomY);
  machine.DrawText(" Objects " + Str(objects), 0, 850 * game.zoomY);
}

}  // namespace

std::string FormatReal(double value) {
  char buffer[48];
  // For larger values %g switches to exponent form: 1e10 gives "1.00000000e+10". Even that form
  // fits the 48-byte buffer with room to spare.
  std::snprintf(buffer, sizeof buffer, "%#.9g", value);
  return buffer;
}

void textfunction(Game& game) {
  // Ids above 10 are taken as the diagnostic page, whichever value they hold.
  if (game.text > 10) {
    DiagnosticTexts(game);
  } else {
    switch (game.text) {
      case kTextFlight: FlightTexts(game); break;
      case kTextInventory: InventoryTexts(game); break;
      case kTextTitle: {
        Writer w(game, 1);
        w.Text("GAME SELECT ", 80, 128);
        w.Text("NEW GAME ", 64, 144);
        w.Text("PASSWORD CONTINUE ", 64, 160);
        w.Text("MUSIC AND SOUNDS: THE REMAKE TEAM", 8, 192);
        break;
      }
      case kTextGameOver: {
        Writer w(game, 1);
        w.Text("    GAME OVER ", 60, 48);
        w.Text("CONTINUE  PUSH START ", 60, 64);
        break;
      }
      case kTextChoicePlanet: {
        Writer w(game, 1);
        w.Text("CHOICE PLANET ", 84, 32);
        break;
      }
      // Both bonus ids share the heading. kTextBonusDone, which the reward room sets once its
      // items are handed out, adds the prompt to move on.
      case kTextBonus:
      case kTextBonusDone: {
        Writer w(game, 1);
        w.Text("YOU GOT ITEM     ", 64, 16);
        if (game.text == kTextBonusDone) w.Text("GOTO NEXT SPACE     ", 64, 176);
        break;
      }
      case kTextEnding: {
        Writer w(game, 1);
        w.Text("YOUR FINAL SCORE", 64, 16);
        w.Text(Str(game.score), 96, 32);
        w.Text("THANKS FOR PLAYING", 112, 112);
        w.Text("WWW.VORKANTH-REMAKE.INVALID", 32, 192);
        break;
      }
      default: break;
    }
  }
  // This restores the display scale on paths that made no Writer as well.
  game.platform.SetScale(game.zoomX, game.zoomY);
}
