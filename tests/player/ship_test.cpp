/*
 * Checks the flight controller TSpaceShipManagement and the ship TSpaceShip. The Flight fixture
 * replaces the factories for TWeapon1 to TWeapon13 and TSpaceShipExplosion with lambdas that only
 * record a name, so firing decisions show in `fired` without real shots. Since these never die,
 * the controller's slot counters (dmg for special weapons, angle for the main gun) drop only when
 * a case sets them. Cases either run whole frames through Run or call UpdateState or Collide on
 * one object to isolate a single step. TProbe objects on chosen layers serve as enemies and
 * pickups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/explosions.h"
#include "frame/main_loop.h"
#include "player/ship.h"
#include "sprite_world.h"

namespace {

using platform::kKeyDown;
using platform::kKeyLeft;
using platform::kKeyLeftControl;
using platform::kKeyLeftShift;
using platform::kKeyRight;
using platform::kKeyTab;
using platform::kKeyUp;

// A flight with the controller, the shield blink and the ship, and weapons
// that only count their firings (they never die, so their slots stay taken).
struct Flight : SpriteWorld {
  // Names in the order the factories were called; the explosion lambda records "explosion".
  std::vector<std::string> fired;
  TSpaceShipManagement* controller = nullptr;
  TSpaceShip* ship = nullptr;
  int frame = 0;

  // By default image 1776 gets a 24 x 28 box; the contact-box cases depend on that size.
  explicit Flight(const std::map<Int, std::pair<int, int>>& sizes = {{1776, {24, 28}}}) : SpriteWorld(sizes) {
    for (int n = 1; n <= 13; ++n) {
      const std::string name = "TWeapon" + std::to_string(n);
      // Registering under the class name makes each TWeaponN created by name run this lambda
      // instead.
      game.classes.Add(name, [this, name](Game&, const CreateArgs&) { fired.push_back(name); });
    }
    game.classes.Add("TSpaceShipExplosion", [this](Game& g, const CreateArgs&) {
      fired.push_back("explosion");
      // A layer-6 probe stands in for the explosion, so something is left in the list after the
      // ship dies.
      TProbe::Create(g, "explosion", 6);
    });
    game.text = 1;
    // Set before the first frame so that X_Player already matches the controller's position.
    game.X_Player = 112;  // as the controller publishes it
    game.Y_Player = 144;
    TSpaceShipManagement::Create(game, 112, 144);
    TSpaceShipShield::Create(game, 112, 144);
    TSpaceShip::Create(game, 112, 144);
    game.GameObjectList.ForEachOf<TSpaceShipManagement>([&](TSpaceShipManagement& c) { controller = &c; });
    game.GameObjectList.ForEachOf<TSpaceShip>([&](TSpaceShip& s) { ship = &s; });
  }
  void Run(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      RunFrame(game);
    }
  }
  void Hold(int key) { platform.PressKeyNow(key); }
  void Release(int key) { platform.ReleaseKeyNow(key); }
};

// Each held axis moves 2.333 a frame, and diagonals are not scaled down. Opposing keys cancel the
// movement but still set napr: Left and Right alone give 5 with no move, and adding Down moves
// only down yet gives 8, the Left and Down value.
TEST(ShipController, Movement) {
  const struct {
    std::vector<int> held;
    double dx, dy;
    Byte napr;
  } cases[] = {
      {{}, 0, 0, 3},
      {{kKeyLeft}, -2.333f, 0, 1},
      {{kKeyUp}, 0, -2.333f, 3},
      {{kKeyDown}, 0, 2.333f, 7},
      {{kKeyLeft, kKeyUp}, -2.333f, -2.333f, 2},
      {{kKeyUp, kKeyRight}, 2.333f, -2.333f, 4},
      {{kKeyDown, kKeyRight}, 2.333f, 2.333f, 6},
      {{kKeyLeft, kKeyDown}, -2.333f, 2.333f, 8},
      {{kKeyLeft, kKeyRight}, 0, 0, 5},
      {{kKeyLeft, kKeyRight, kKeyDown}, 0, 2.333f, 8},
      {{kKeyLeft, kKeyRight, kKeyUp, kKeyDown}, 0, 0, 8},
  };
  for (const auto& c : cases) {
    Flight f;
    // Moved to 100 so that Up and Down both have room within the bounds.
    f.controller->Y = 100;
    for (int key : c.held) f.Hold(key);
    f.Run();
    EXPECT_DOUBLE_EQ(f.controller->X, 112 + c.dx);
    EXPECT_DOUBLE_EQ(f.controller->Y, 100 + c.dy);
    EXPECT_EQ(f.game.napr, c.napr);
    // X_Player is a Float copy of the controller's X.
    EXPECT_EQ(f.game.X_Player, static_cast<Float>(f.controller->X));
  }
}

// With Right held from 232 the controller reaches 234 and stays there, then settles to 233 on
// release. The lower limits seen are 1 for X and 8 for Y, and the upper limit for Y is 156.
TEST(ShipController, Bounds) {
  Flight f;
  f.controller->X = 232;
  f.Hold(kKeyRight);
  f.Run();
  EXPECT_EQ(f.controller->X, 234);  // standing at 234 while Right is held
  f.Run();
  EXPECT_EQ(f.controller->X, 234);
  f.Release(kKeyRight);
  f.Run();
  EXPECT_EQ(f.controller->X, 233);
  f.controller->X = 2;
  f.controller->Y = 9;
  f.Hold(kKeyLeft);
  f.Hold(kKeyUp);
  f.Run();
  EXPECT_EQ(f.controller->X, 1);
  EXPECT_EQ(f.controller->Y, 8);
  f.controller->Y = 155;
  f.Release(kKeyUp);
  f.Hold(kKeyDown);
  f.Run();
  EXPECT_EQ(f.controller->Y, 156);
}

// With Shift held the first shot comes in frame 1 and the next ones every 16 frames; angle counts
// the shots out, and at 4 firing stops.
TEST(ShipController, MainGunCadenceAndItsFourSlots) {
  Flight f;
  f.Hold(kKeyLeftShift);
  std::vector<int> shot_frames;
  for (int i = 0; i < 80; ++i) {
    const size_t before = f.fired.size();
    f.Run();
    if (f.fired.size() > before) shot_frames.push_back(f.frame);
  }
  EXPECT_EQ(shot_frames, (std::vector<int>{1, 16, 32, 48}));  // then all four slots are taken
  EXPECT_EQ(f.controller->angle, 4);
  // A slot frees: the counter, stalled meanwhile, goes on from where it stood.
  f.controller->angle = 3;
  f.Run(15);
  EXPECT_EQ(f.fired.size(), 4u);
  f.Run();
  EXPECT_EQ(f.fired.size(), 5u);
}

// The main gun fires only while dmg plus angle is at most 3, so slots held by special weapons
// count against it: 1 + 2 fires, 1 + 3 does not.
TEST(ShipController, SlotsLeftToTheMainGun) {
  const struct {
    Float dmg, angle;
    bool fires;
  } cases[] = {{0, 3, true}, {0, 4, false}, {1, 2, true}, {1, 3, false}, {2, 1, true},
               {2, 2, false}, {3, 0, true}, {3, 1, false}};
  for (const auto& c : cases) {
    Flight f;
    f.controller->dmg = c.dmg;
    f.controller->angle = c.angle;
    f.platform.TapKey(kKeyLeftShift, 0);
    f.Run();
    EXPECT_EQ(f.fired.size(), c.fires ? 1u : 0u) << c.dmg << " " << c.angle;
  }
}

// From 100 chips at price 7: weapon 2 takes one slot and pays, but is blocked at dmg 1 or with no
// shot left. Weapon 4 takes one slot and pays nothing, and 7 takes two and pays nothing. Weapons
// 10 and 12 take two and pay; 10 still fires at dmg 1 (ending at 3) but not at 2. Weapon 1 never
// fires with Ctrl.
TEST(ShipController, SpecialWeaponsBySlotsAndChips) {
  const struct {
    Byte weapon;
    Float dmg;
    Int shot;
    bool fires;
    Float dmg_after;
    Int chip_after;  // from 100, price 7
  } cases[] = {
      {2, 0, 5, true, 1, 93},    {2, 1, 5, false, 1, 100}, {2, 0, 0, false, 0, 100},
      {4, 0, 5, true, 1, 100},   {7, 0, 5, true, 2, 100},  {10, 0, 5, true, 2, 93},
      {10, 1, 5, true, 3, 93},   {10, 2, 5, false, 2, 100}, {12, 0, 5, true, 2, 93},
      {1, 0, 5, false, 0, 100},
  };
  for (const auto& c : cases) {
    Flight f;
    f.game.weapon = c.weapon;
    f.game.chip = 100;
    f.game.use_chip = 7;
    f.game.shot = c.shot;
    f.controller->dmg = c.dmg;
    f.Hold(kKeyLeftControl);
    // A direct update, so that the shield and the ship do not run in between.
    f.controller->UpdateState(f.game);
    EXPECT_EQ(f.fired.size(), c.fires ? 1u : 0u) << int(c.weapon) << " at " << c.dmg;
    EXPECT_EQ(f.controller->dmg, c.dmg_after) << int(c.weapon);
    EXPECT_EQ(f.game.chip, c.chip_after) << int(c.weapon);
  }
}

// The second update is blocked by dmg 1; clearing dmg fires again without a new press.
TEST(ShipController, HeldCtrlFiresAgainWhenTheSlotFrees) {
  Flight f;
  f.game.weapon = 2;
  f.game.chip = 100;
  f.game.use_chip = 1;
  f.game.shot = 5;
  f.Hold(kKeyLeftControl);
  f.controller->UpdateState(f.game);
  f.controller->UpdateState(f.game);
  EXPECT_EQ(f.fired.size(), 1u);
  f.controller->dmg = 0;  // the shot ended
  f.controller->UpdateState(f.game);
  EXPECT_EQ(f.fired.size(), 2u);
}

// The bomb needs a fresh press and EE above 0. It takes one EE and leaves dmg at 0, so it holds no
// slot.
TEST(ShipController, TheBombNeedsAPressAndABomb) {
  Flight f;
  f.game.weapon = 13;
  f.game.EE = 2;
  f.Hold(kKeyLeftControl);
  f.controller->UpdateState(f.game);
  f.controller->UpdateState(f.game);  // held: no second bomb
  EXPECT_EQ(f.fired, std::vector<std::string>{"TWeapon13"});
  EXPECT_EQ(f.game.EE, 1);
  EXPECT_EQ(f.controller->dmg, 0);
  f.game.EE = 0;
  f.Release(kKeyLeftControl);
  f.Hold(kKeyLeftControl);
  f.controller->UpdateState(f.game);
  EXPECT_EQ(f.fired.size(), 1u);
}

// Tab opens the inventory (inv 1) and pauses the music. Keys are flushed in the same update, so
// the held Left and Shift neither move the ship, change napr from 3 nor fire.
TEST(ShipController, TabOpensTheInventoryAndTheFrameGoesOnAfterTheFlush) {
  Flight f;
  f.game.Mchannel = f.platform.PlaySound(2050);
  f.Hold(kKeyLeft);
  f.Hold(kKeyLeftShift);
  f.platform.PressKeyNow(kKeyTab);
  f.controller->UpdateState(f.game);
  EXPECT_EQ(f.game.inv, 1);
  EXPECT_TRUE(f.platform.ChannelPaused(f.game.Mchannel));
  EXPECT_EQ(f.controller->X, 112);  // the flush left nothing held
  EXPECT_EQ(f.game.napr, 3);
  EXPECT_TRUE(f.fired.empty());

  Flight two;
  // Two presses counted in one frame leave inv at 0.
  two.platform.PressKey(kKeyTab, 0);  // two presses counted in one frame
  two.platform.ReleaseKey(kKeyTab, 0);
  two.platform.PressKey(kKeyTab, 0);
  two.platform.ReleaseKey(kKeyTab, 1);
  two.controller->UpdateState(two.game);
  EXPECT_EQ(two.game.inv, 0);

  Flight dying;
  // With energy below 0, Tab is ignored.
  dying.game.energy = -1;
  dying.platform.PressKeyNow(kKeyTab);
  dying.controller->UpdateState(dying.game);
  EXPECT_EQ(dying.game.inv, 0);
}

// A contact queues damage in ship->Life, and each later Collide moves one unit into energy. In the
// first case 8 is queued, energy runs 3, 2, 1, 0, and the fall to -1 is held at 0, raising
// min_energy to 1 and emptying the queue, so Life ends at 0 with units still unspent.
TEST(Ship, EnergyQueue) {
  const struct {
    Float dmg;
    Byte shield;
    Int energy;
    Byte min_energy;
    std::vector<Int> energies;  // in the frames after the contact
    Byte min_energy_after;
  } cases[] = {
      {8, 1, 3, 0, {2, 1, 0, 0}, 1},  // the fall to -1 is caught at 0 on the fourth
      {3, 2, 10, 0, {9, 8, 8}, 0},    // Ceil(1.5) = 2
      {2, 1, 1, 1, {0, -1}, 1},       // with min_energy 1 the fall stays
      {3, 0, 10, 0, {9, 8, 7, 7}, 0}, // a shield wrapped to 0 divides by 1
  };
  for (const auto& c : cases) {
    Flight f;
    f.game.energy = c.energy;
    f.game.min_energy = c.min_energy;
    f.game.shield = c.shield;
    TProbe* enemy = TProbe::Create(f.game, "enemy", 3);
    enemy->Image = 100;
    enemy->X = 112;
    enemy->Y = 144;
    enemy->Life = 100;
    enemy->dmg = c.dmg;
    f.ship->Collide(f.game);  // the contact queues the damage
    enemy->Life = 0;          // and no further contact comes
    std::vector<Int> energies;
    for (size_t i = 0; i < c.energies.size(); ++i) {
      f.ship->Collide(f.game);
      energies.push_back(f.game.energy);
    }
    EXPECT_EQ(energies, c.energies) << c.dmg << "/" << int(c.shield);
    EXPECT_EQ(f.ship->Life, 0) << c.dmg;
    EXPECT_EQ(f.game.min_energy, c.min_energy_after) << c.dmg;
  }
}

// A hit costs the enemy 1 Life (5 to 4) and sets ship_damage to 1; points exactly on the box edge,
// such as x 132 or 100, do not count.
TEST(Ship, ContactBoxIsStrictAndOnlyTheFirstHurts) {
  // The ship at (112, 144) touches x in (X+4, X+20) and y in (Y+4, Y+16)
  // against the 16 x 16 enemy's whole image.
  const struct {
    double x, y;
    bool hurts;
  } cases[] = {{132, 144, false}, {131.9, 144, true}, {100, 144, false}, {100.1, 144, true},
               {112, 160, false}, {112, 159.9, true}, {112, 132, false}, {112, 132.1, true}};
  for (const auto& c : cases) {
    Flight f;
    TProbe* enemy = TProbe::Create(f.game, "enemy", 4);
    enemy->Image = 100;
    enemy->X = c.x;
    enemy->Y = c.y;
    enemy->Life = 5;
    enemy->dmg = 2;
    f.ship->Collide(f.game);
    EXPECT_EQ(f.game.ship_damage, c.hurts ? 1 : 0) << c.x << "," << c.y;
    EXPECT_EQ(enemy->Life, c.hurts ? 4 : 5);
  }
  // Layer 2 is skipped; of the layers-3 and 4 enemies only the first in list order takes attack 3
  // (-1 becomes -4), and dmg 0 queues nothing on the ship.
  Flight f;
  f.game.attack = 3;
  std::vector<TProbe*> enemies;
  for (Int layer : {2, 3, 4}) {
    TProbe* e = TProbe::Create(f.game, "e", layer);
    e->Image = 100;
    e->X = 112;
    e->Y = 144;
    e->Life = layer == 3 ? -1 : 5;  // absorbs shots, still hurts
    e->dmg = 0;                     // no damage, still a hit state
    enemies.push_back(e);
  }
  f.ship->Collide(f.game);
  EXPECT_EQ(enemies[0]->Life, 5);   // layer 2 never hurts
  EXPECT_EQ(enemies[1]->Life, -4);  // the first in list order
  EXPECT_EQ(enemies[2]->Life, 5);
  EXPECT_EQ(f.game.ship_damage, 1);
  EXPECT_EQ(f.ship->Life, 0);
  EXPECT_EQ(f.LastEffect(), 29);
}

// Each pickup turns into image 609, which itself does nothing. 602 adds 1120 chips and queues 16
// energy; 603 adds 20 and queues 2; 604 is capped at max_chip. 605 doubles the chips past the cap,
// up to 999999999; 606 cuts 80 down to 50 and queues 256; 607 only queues 40. The last case
// saturates at 2147483647 instead of overflowing.
TEST(Ship, Pickups) {
  const struct {
    Int image;
    Int chip, max_chip;
    Int chip_after;
    Float queued;
    Int effect;
  } cases[] = {
      {602, 10, 5000, 1130, 16, 24},     {603, 10, 5000, 30, 2, 22},  {604, 10, 50, 50, 8, 24},
      {605, 40, 50, 80, 0, 16},          {605, 600000000, 50, 999999999, 0, 16},
      {606, 80, 50, 50, 256, 16},        {607, 10, 50, 10, 40, 15},   {609, 10, 50, 10, 0, 0},
      {602, 2147483000, 2147483647, 2147483647, 16, 24},
  };
  for (const auto& c : cases) {
    Flight f;
    f.game.chip = c.chip;
    f.game.max_chip = c.max_chip;
    f.game.energy = 10;
    TProbe* pickup = TProbe::Create(f.game, "pickup", 1);
    pickup->X = 112;
    pickup->Y = 144;
    pickup->Image = c.image;
    f.ship->Collide(f.game);
    const Int healed = c.queued > 0 ? 1 : 0;  // the first unit is given in the next frame
    EXPECT_EQ(f.game.chip, c.chip_after) << c.image;
    EXPECT_EQ(f.ship->Life, c.queued) << c.image;
    EXPECT_EQ(pickup->Image, 609) << c.image;
    EXPECT_EQ(f.LastEffect(), c.effect) << c.image;
    f.ship->Collide(f.game);
    EXPECT_EQ(f.game.energy, 10 + healed) << c.image;
  }
  // Doubled above the capacity, the chips drain one a frame.
  Flight f;
  f.game.chip = 52;
  f.game.max_chip = 50;
  f.ship->Collide(f.game);
  f.ship->Collide(f.game);
  EXPECT_EQ(f.game.chip, 50);
  f.ship->Collide(f.game);
  EXPECT_EQ(f.game.chip, 50);
  // Healing is dropped at full energy.
  f.game.energy = 64;
  f.game.max_energy = 64;
  f.ship->Life = 40;
  f.ship->Collide(f.game);
  EXPECT_EQ(f.game.energy, 64);
  EXPECT_EQ(f.ship->Life, 0);
}

// A crate at Life 0 opens into a pickup that the ship collects; it may yield chips or queued
// energy, so either counts.
TEST(Ship, CollectsThePickupACrateOpensInto) {
  Flight f;
  f.game.chip = 0;
  f.game.max_chip = 5000;
  f.game.bg_speed = 0;
  TIkran::Create(f.game, 112, 144);
  TIkran* crate = nullptr;
  f.game.GameObjectList.ForEachOf<TIkran>([&](TIkran& c) { crate = &c; });
  crate->Life = 0;
  f.Run(2);  // it opens in the first frame and lies there in the second
  EXPECT_EQ(crate->Image, 609);
  EXPECT_TRUE(f.game.chip > 0 || f.ship->Life > 0);
}

// The enemy stays in contact, so the ship is hit again as the blink runs.
TEST(Ship, DamageImagesFollowTheBlink) {
  Flight f;
  TProbe* enemy = TProbe::Create(f.game, "enemy", 3);
  enemy->Image = 100;
  enemy->X = 112;
  enemy->Y = 144;
  enemy->Life = 100;
  std::vector<Int> images;
  for (int i = 0; i < 16; ++i) {
    f.Run();
    images.push_back(f.ship->Image);
  }
  // Frame 1 hits with damage_time 0 (no damage image yet); then 1781 up to 1787.
  EXPECT_EQ(images[0], 1776);
  EXPECT_EQ(images[1], 1781);
  EXPECT_EQ(images[2], 1781);
  EXPECT_EQ(images[14], 1787);
  EXPECT_EQ(f.game.damage_time, 15);  // the second hit starts from here
  EXPECT_EQ(images[15], 1788);
}

// Energy 0 with min_energy 1 and one queued unit: frame 1 drops energy to -1 while the ship
// remains; frame 2 removes the controller, shield and ship and creates one explosion.
TEST(Ship, FatalFall) {
  Flight f;
  f.game.energy = 0;
  f.game.min_energy = 1;
  f.ship->Life = -1;
  f.Run();  // energy falls to -1 at the end of this frame
  EXPECT_EQ(f.game.energy, -1);
  EXPECT_EQ(f.game.GameObjectList.CountOf<TSpaceShip>(), 1u);
  f.Run();
  EXPECT_EQ(f.game.GameObjectList.CountOf<TSpaceShipManagement>(), 0u);
  EXPECT_EQ(f.game.GameObjectList.CountOf<TSpaceShipShield>(), 0u);
  EXPECT_EQ(f.game.GameObjectList.CountOf<TSpaceShip>(), 0u);
  EXPECT_EQ(f.fired, std::vector<std::string>{"explosion"});
}

// With Left held the ship shows 1777 for four frames, then 1778. Switching to Right passes through
// 1776 for one frame before 1779.
TEST(Ship, BankingImages) {
  Flight f;
  std::vector<Int> images;
  f.Hold(kKeyLeft);
  for (int i = 0; i < 6; ++i) {
    f.Run();
    images.push_back(f.ship->Image);
  }
  f.Release(kKeyLeft);
  f.Hold(kKeyRight);
  for (int i = 0; i < 3; ++i) {
    f.Run();
    images.push_back(f.ship->Image);
  }
  EXPECT_EQ(images, (std::vector<Int>{1777, 1777, 1777, 1777, 1778, 1778, 1776, 1779, 1779}));
}

}  // namespace
