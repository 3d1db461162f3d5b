/*
 * Moves the two scripted ships frame by frame and, each frame, writes their position into the
 * game's player position. TSpaceShipUp starts at the player's place and climbs with a growing
 * speed. In kind 0 it requests the light-off fade once, when it has passed the top of the screen.
 * TSpaceShipEnd follows a frame-count timetable: sprite changes first, then the movement state
 * chosen in Functions.
 */
#include "player/fly_out.h"

#include "frame/fades.h"
#include "frame/game.h"

namespace {

constexpr Int kSpriteShip = 1776;
constexpr Int kSpriteFigure = 1943;
constexpr Int kOrderFlyOut = 4;  // nothing tests contact with it there
constexpr Int kOrderFigure = 6;
constexpr Float kClimbKind0 = 0.0625f;
constexpr Float kClimbKind1 = 0.0125f;  // as slow as the white flash and its fade

void Publish(Game& game, const TGameObject& ship) {
  // The published Y lies one pixel below the ship's own Y.
  game.Y_Player = static_cast<Float>(ship.Y + 1);
  game.X_Player = static_cast<Float>(ship.X);
}

// The figure's transformation, sprite by sprite, before it becomes the ship.
struct Change {
  Int time;
  Int image;
};
constexpr Change kChanges[] = {{72, 1944}, {88, 1945}, {96, 1946}, {104, 1947}, {112, 1948}};
constexpr Int kTimeShip = 120;
constexpr Int kTimeDepart = 360;

}  // namespace

// ------------------------------------------------------------- fly-out

void TSpaceShipUp::Create(Game& game, Int xstart, Int) {
  TSpaceShipUp* ship = Spawn<TSpaceShipUp>(game);
  ship->X = game.X_Player;
  ship->Y = game.Y_Player;
  ship->Image = kSpriteShip;
  ship->order = kOrderFlyOut;
  ship->Functions = xstart;
}

void TSpaceShipUp::UpdateState(Game& game) {
  Y -= dy;
  // Kind 0 gains 0.0625 pixels per frame of climb speed each frame; kind 1 gains only a fifth of
  // that.
  dy += Functions == 0 ? kClimbKind0 : kClimbKind1;
  Publish(game, *this);
  // dmg becomes 1 at the first frame above the top, so the fade is created once and never again;
  // planet4 of 0 chooses the bonus mode, any other value the ending.
  if (Functions == 0 && Y < 0 && dmg == 0) {
    dmg = 1;
    TLightOFF::Create(game, game.planet4 == 0 ? kModeBonus : kModeEnding, 0);
  }
}

// ------------------------------------------------------------- ending ship

void TSpaceShipEnd::Create(Game& game, Int xstart, Int ystart) {
  TSpaceShipEnd* figure = Spawn<TSpaceShipEnd>(game);
  figure->X = xstart;
  figure->Y = ystart;
  figure->Image = kSpriteFigure;
  figure->order = kOrderFigure;
  // The figure starts by sinking 1.5 pixels per frame.
  figure->dy = 1.5f;
}

void TSpaceShipEnd::UpdateState(Game& game) {
  Time += 1;
  for (const Change& change : kChanges) {
    if (Time == change.time) Image = change.image;
  }
  if (Time == kTimeShip) {
    Image = kSpriteShip;
    Functions = 2;
    Y -= 6;
  }
  if (Time == kTimeDepart) {
    Image = kSpriteShip;
    Functions = 3;
    dy = 0;
  }
  // Tested in this order, so a state entered here already moves this frame.
  if (Functions == 0) {
    Y += dy;
    dy -= 0.0625f;
    // dy falls from 1.5 by 0.0625 per frame: it reaches 0 after 24 frames, when the figure turns
    // upward, and drops below -2 at the 57th frame, where it is held at -2 and state 1 begins.
    if (dy < -2) {
      dy = -2;
      Functions = 1;
    }
  }
  if (Functions == 1) {
    Y += dy;
    dy += 0.0625f;
    // From -2 the rise slows over 16 frames to a steady 1 pixel per frame, which this cap keeps.
    if (dy > -1) dy = -1;
  }
  if (Functions == 2) Y -= 0.0625f;
  if (Functions == 3) {
    Y += dy;
    // The departing ship starts from rest and gains 0.0125 pixels per frame of upward speed each
    // frame.
    dy -= 0.0125f;
  }
  Publish(game, *this);
}
