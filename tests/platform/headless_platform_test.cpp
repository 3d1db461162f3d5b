/*
 * Tests the headless platform's keyboard and clock. Taps are scheduled at a flip count, KeyHit
 * counts presses until it is read or the keys are flushed, and a flush also drops held keys. Delay
 * moves only a virtual clock and records each request.
 */
#include <gtest/gtest.h>

#include "platform/headless_platform.h"

namespace {

using platform::HeadlessPlatform;

TEST(Keyboard, KeyHitCountsPressesUntilAskedOrFlushed) {
  HeadlessPlatform machine;
  const int enter = platform::kKeyEnter;
  // The first tap lands at once; the second arrives on the second flip.
  machine.TapKey(enter, 0);
  machine.TapKey(enter, 2);
  EXPECT_EQ(machine.KeyHit(enter), 1);
  EXPECT_EQ(machine.KeyHit(enter), 0);  // asking clears the count
  EXPECT_TRUE(machine.KeyDown(enter));
  // A tap holds its key down for a single flip.
  machine.Flip(1);
  EXPECT_FALSE(machine.KeyDown(enter));
  machine.Flip(1);
  machine.Flip(1);  // the second tap arrived, nobody asked
  EXPECT_EQ(machine.KeyHit(enter), 1);

  machine.TapKey(enter, machine.Flips());
  machine.FlushKeys();  // drains the pending press, then forgets it
  EXPECT_EQ(machine.KeyHit(enter), 0);
  EXPECT_FALSE(machine.KeyDown(enter));

  // Held through a flush: up until pressed again.
  const int ctrl = platform::kKeyLeftControl;
  machine.PressKeyNow(ctrl);
  machine.FlushKeys();
  EXPECT_FALSE(machine.KeyDown(ctrl));
  machine.PressKeyNow(ctrl);
  EXPECT_TRUE(machine.KeyDown(ctrl));
  EXPECT_EQ(machine.KeyHit(ctrl), 1);
}

TEST(Keyboard, SeveralPressesBetweenQueriesAddUp) {
  HeadlessPlatform machine;
  for (int f = 0; f < 6; f += 2) machine.TapKey(platform::kKeyTab, f);
  for (int i = 0; i < 6; ++i) machine.Flip(1);
  // Taps at flips 0, 2 and 4 have all arrived after six flips, with no read in between, so the
  // count is 3.
  EXPECT_EQ(machine.KeyHit(platform::kKeyTab), 3);
}

TEST(HeadlessClock, DelayMovesOnlyTheVirtualClock) {
  HeadlessPlatform machine;
  machine.Delay(320);
  machine.Delay(160);
  EXPECT_EQ(machine.Millisecs(), 480);
  ASSERT_EQ(machine.Delays().size(), 2u);
  EXPECT_EQ(machine.Delays()[0], 320);
}

}  // namespace
