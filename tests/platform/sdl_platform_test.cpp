/*
 * Exercises the SDL-backed platform through its public calls: scancodes and keycodes translated to
 * the game's virtual keys, keyboard, mouse, focus and quit events, full-screen switching, window
 * setup fallbacks, drawing checked by reading pixels back, frame pacing in Flip, and sound
 * channels named by slot and generation. Input tests push synthetic events onto SDL's queue and
 * let Delay(0) drain them, so KeyHit, KeyDown, MouseDown and CloseRequested change only after that
 * call. Tests that open a window skip when DISPLAY is unset. Every platform is built through
 * MakePlatform, so audio runs on SDL's dummy driver.
 */
#include "platform/sdl_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The dynamic_cast exposes SdlPlatform's own members, such as Window, ReadPixel and AudioOpen,
// which the tests call.
std::unique_ptr<SdlPlatform> MakePlatform() {
  // The variable is set before creation and overwrites any value already there, so sound can open
  // without a real device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return std::unique_ptr<SdlPlatform>(dynamic_cast<SdlPlatform*>(CreateSdlPlatform().release()));
}

// Only the variable's presence is checked; tests that need a window are skipped without it rather
// than failed.
bool HaveDisplay() { return std::getenv("DISPLAY") != nullptr; }

fs::path TempFile(const std::string& name) {
  // The process id in the name keeps parallel test processes from writing the same temporary file.
  return fs::temp_directory_path() / ("sdl_platform_test_" + std::to_string(getpid()) + "_" + name);
}

// Fills only the type, pressed state, repeat flag, scancode and keycode; every other field stays
// zero from the value-initialised event.
void PushKey(bool down, int scancode, int keycode, bool repeat = false) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
  event.key.keysym.sym = keycode;
  ASSERT_EQ(SDL_PushEvent(&event), 1);
}

TEST(SdlPlatform, VirtualKeysFollowWindowsCodes) {
  struct Case {
    int scancode, keycode, key;
  };
  // Letters follow the layout's keycode, so scancode Q typing 'a' gives 65, and a keycode outside
  // ASCII falls back to the scancode's place (0x444 on A still gives 65); the digit row goes by
  // place ('&' on 1 gives 49), keypad keys give 96 to 111, F1 to F12 give 112 to 123, each side of
  // a modifier has its own code from 160 to 165, and Caps Lock or M typing a comma give 0.
  const Case cases[] = {
      {SDL_SCANCODE_A, SDLK_a, 65},      {SDL_SCANCODE_Q, SDLK_a, 65},  // French layout: the layout's letter
      {SDL_SCANCODE_A, 0x444, 65},       {SDL_SCANCODE_M, ',', 0},      // Cyrillic falls back to the place
      {SDL_SCANCODE_1, '&', 49},         {SDL_SCANCODE_0, SDLK_0, 48},
      {SDL_SCANCODE_KP_0, SDLK_KP_0, 96}, {SDL_SCANCODE_KP_9, SDLK_KP_9, 105},
      {SDL_SCANCODE_KP_MULTIPLY, 0, 106}, {SDL_SCANCODE_KP_PLUS, 0, 107},
      {SDL_SCANCODE_KP_MINUS, 0, 109},   {SDL_SCANCODE_KP_PERIOD, 0, 110},
      {SDL_SCANCODE_KP_DIVIDE, 0, 111},  {SDL_SCANCODE_KP_ENTER, 0, 13},
      {SDL_SCANCODE_RETURN, 0, 13},      {SDL_SCANCODE_F1, 0, 112},
      {SDL_SCANCODE_F12, 0, 123},        {SDL_SCANCODE_LEFT, 0, 37},
      {SDL_SCANCODE_DOWN, 0, 40},        {SDL_SCANCODE_ESCAPE, 0, 27},
      {SDL_SCANCODE_BACKSPACE, 0, 8},    {SDL_SCANCODE_INSERT, 0, 45},
      {SDL_SCANCODE_DELETE, 0, 46},      {SDL_SCANCODE_HOME, 0, 36},
      {SDL_SCANCODE_LSHIFT, 0, 160},     {SDL_SCANCODE_RSHIFT, 0, 161},
      {SDL_SCANCODE_LCTRL, 0, 162},      {SDL_SCANCODE_RCTRL, 0, 163},
      {SDL_SCANCODE_LALT, 0, 164},       {SDL_SCANCODE_RALT, 0, 165},
      {SDL_SCANCODE_COMMA, ',', 188},    {SDL_SCANCODE_PERIOD, '.', 190},
      {SDL_SCANCODE_SLASH, '/', 191},    {SDL_SCANCODE_APOSTROPHE, '\'', 222},
      {SDL_SCANCODE_CAPSLOCK, 0, 0},
  };
  for (const Case& c : cases) {
    // The scancode's name labels any failing case.
    EXPECT_EQ(VirtualKeyFromSdl(c.scancode, c.keycode), c.key) << SDL_GetScancodeName(SDL_Scancode(c.scancode));
  }
}

// Events need no window: they are pushed straight onto SDL's queue.
TEST(SdlPlatform, KeyHitsHeldKeysAndFlush) {
  auto p = MakePlatform();
  // Press, auto-repeat, release, press: the repeat is not counted, so A collects two hits from its
  // two real presses.
  PushKey(true, SDL_SCANCODE_A, SDLK_a);
  PushKey(true, SDL_SCANCODE_A, SDLK_a, /*repeat=*/true);
  PushKey(false, SDL_SCANCODE_A, SDLK_a);
  PushKey(true, SDL_SCANCODE_A, SDLK_a);
  // Right Shift's keycode is 0, so its code has to come from the scancode alone.
  PushKey(true, SDL_SCANCODE_RSHIFT, 0);
  p->Delay(0);
  // KeyHit returns the hits gathered since it was last asked and clears them, hence 0 on the
  // second call.
  EXPECT_EQ(p->KeyHit(kKeyA), 2);
  EXPECT_EQ(p->KeyHit(kKeyA), 0);
  EXPECT_TRUE(p->KeyDown(kKeyA));
  // Code 16 is held together with either shift's own code and records the press as a hit of its
  // own.
  EXPECT_TRUE(p->KeyDown(16));
  EXPECT_EQ(p->KeyHit(16), 1);
  EXPECT_TRUE(p->KeyDown(kKeyRightShift));
  EXPECT_FALSE(p->KeyDown(kKeyLeftShift));

  // Held through the flush: up until pressed again, and its key-up is harmless.
  PushKey(true, SDL_SCANCODE_B, SDLK_b);
  // The flush drops B's press, still waiting on the queue, along with any counted hits, and treats
  // A, held until now, as released.
  p->FlushKeys();
  EXPECT_EQ(p->KeyHit(kKeyA + 1), 0);
  // An auto-repeat of A after the flush is not a new press, so A stays up with no hit.
  PushKey(true, SDL_SCANCODE_A, SDLK_a, /*repeat=*/true);
  // Releasing a key that the flush already let go changes nothing.
  PushKey(false, SDL_SCANCODE_RSHIFT, 0);
  p->Delay(0);
  EXPECT_FALSE(p->KeyDown(kKeyA));
  EXPECT_EQ(p->KeyHit(kKeyA), 0);
  EXPECT_FALSE(p->KeyDown(16));
  // Only a fresh press brings A back, with exactly one hit.
  PushKey(true, SDL_SCANCODE_A, SDLK_a);
  p->Delay(0);
  EXPECT_EQ(p->KeyHit(kKeyA), 1);

  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  // Losing focus releases every held key, so A reads as up after the next drain.
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&event);
  event = SDL_Event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_RIGHT;
  event.button.x = 12, event.button.y = 34;
  SDL_PushEvent(&event);
  // Pushed events have no effect until they are drained, so the quit is not seen yet.
  EXPECT_FALSE(p->CloseRequested());
  event = SDL_Event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
  p->Delay(0);
  EXPECT_FALSE(p->KeyDown(kKeyA));
  EXPECT_TRUE(p->MouseDown(kMouseRight));
  EXPECT_FALSE(p->MouseDown(kMouseMiddle));
  // The position is taken from the button event itself, without any motion event.
  EXPECT_EQ(p->MouseX(), 12);
  EXPECT_EQ(p->MouseY(), 34);
  EXPECT_TRUE(p->CloseRequested());
}

TEST(SdlPlatform, EitherAltKeyAlsoHoldsTheGenericAlt) {
  auto p = MakePlatform();
  PushKey(true, SDL_SCANCODE_RALT, 0);
  p->Delay(0);
  // Right Alt sets both its own code and the generic 18 but not Left Alt's, and releasing it
  // clears 18 again.
  EXPECT_TRUE(p->KeyDown(18));
  EXPECT_EQ(p->KeyHit(kKeyRightAlt), 1);
  EXPECT_FALSE(p->KeyDown(kKeyLeftAlt));
  PushKey(false, SDL_SCANCODE_RALT, 0);
  p->Delay(0);
  EXPECT_FALSE(p->KeyDown(18));
}

TEST(SdlPlatform, FullScreenToggleKeepsTheWindowAndDrawsOnTheWholeOutput) {
  auto p = MakePlatform();
  int width = -1, height = -1;
  EXPECT_FALSE(p->ToggleFullScreen());  // nothing open yet
  // Before any window exists the output size reads 0 by 0; these checks run before the display
  // skip.
  p->OutputSize(width, height);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  if (!HaveDisplay()) GTEST_SKIP() << "no display";

  ASSERT_TRUE(p->Graphics(512, 448, 0, 60));
  ASSERT_TRUE(p->ToggleFullScreen());
  EXPECT_EQ(p->Window().mode, SdlPlatform::DisplayMode::kDesktopFullScreen);
  SDL_DisplayMode desktop{};
  // Desktop full screen keeps the window but draws over the whole desktop mode of display 0, not
  // the 512 by 448 that was asked for.
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  p->OutputSize(width, height);
  EXPECT_EQ(width, desktop.w);
  EXPECT_EQ(height, desktop.h);

  // Toggling back restores the window at the size last given to Graphics.
  ASSERT_TRUE(p->ToggleFullScreen());
  EXPECT_EQ(p->Window().mode, SdlPlatform::DisplayMode::kWindow);
  p->OutputSize(width, height);
  EXPECT_EQ(width, 512);
  EXPECT_EQ(height, 448);
}

TEST(SdlPlatform, WindowTitleAndFallbacks) {
  if (!HaveDisplay()) GTEST_SKIP() << "no display";
  // Graphics is called again on the same platform for each case, and the title set before the
  // first call carries over to every window it opens.
  auto p = MakePlatform();
  p->SetTitle("Vorkanth test");
  struct Case {
    int width, height, depth, hertz;
    const char* warning;
    int window_width;  // 0: not checked (a full screen has the desktop's size)
  };
  // An invalid size such as 0 by -1 falls back to 512 by 448 with a warning; a nonzero depth asks
  // for full screen, which becomes desktop full screen, and an unusual rate is reported on stderr
  // while Graphics still succeeds.
  const Case cases[] = {
      {512, 448, 0, 60, "", 512},
      {0, -1, 0, 0, "using 512 x 448", 512},
      {640, 480, 32, 1234, "full screen at 1234 Hz", 0},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    ASSERT_TRUE(p->Graphics(c.width, c.height, c.depth, c.hertz));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.warning), std::string::npos) << err;
    const SdlPlatform::WindowState window = p->Window();
    // Any nonzero depth selects desktop full screen, whose width is the desktop's and so is not
    // compared.
    EXPECT_EQ(window.mode, c.depth ? SdlPlatform::DisplayMode::kDesktopFullScreen : SdlPlatform::DisplayMode::kWindow);
    if (c.window_width) {
      EXPECT_EQ(window.width, c.window_width);
    }
    EXPECT_EQ(window.title, "Vorkanth test");
  }
  // SetTitle on an open window updates its title at once.
  p->SetTitle("Renamed");
  EXPECT_EQ(p->Window().title, "Renamed");
}

TEST(SdlPlatform, DrawsAtGamePositionsScaledClippedAndTinted) {
  if (!HaveDisplay()) GTEST_SKIP() << "no display";
  // 2 x 2: red, mask black / green, blue.
  const fs::path png = TempFile("sprite.png");
  // Row-major RGBA with the top row first; at scale 3 each pixel becomes a 3 by 3 block, so the
  // red pixel drawn at (100, 50) covers x 100 to 102 and y 50 to 52.
  const uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = image.height = 2;
  image.format = PNG_FORMAT_RGBA;
  ASSERT_TRUE(png_image_write_to_file(&image, png.c_str(), 0, pixels, 0, nullptr));

  auto p = MakePlatform();
  ASSERT_TRUE(p->Graphics(512, 448, 0, 60));
  // Set before loading, so the black pixel becomes transparent and (103, 50) shows the clear
  // colour.
  p->AutoImageFlags(kImageMasked);
  const int sprite = p->LoadImage(png.string());
  // The file is deleted before any drawing, so LoadImage must already hold the image in memory.
  fs::remove(png);
  ASSERT_NE(sprite, kNoImage);
  EXPECT_EQ(p->ImageWidth(sprite), 2);
  // Asking for kNoImage returns 0 rather than failing.
  EXPECT_EQ(p->ImageHeight(kNoImage), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(p->LoadImage("no such file.png"), kNoImage);
  // A failed load names the file on stderr.
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no such file.png"), std::string::npos);

  p->SetClsColor(10, 20, 30);
  p->Cls();
  p->SetScale(3, 3);
  p->DrawImage(sprite, 100, 50);
  p->SetViewport(200, 0, 100, 448);
  // With the viewport starting at x 200, the left column (x 198 to 200 at scale 3) keeps only its
  // x 200 strip, giving green at (200, 54) and the clear colour at (199, 54).
  p->DrawImage(sprite, 198, 50);  // its left column falls outside the viewport
  p->SetViewport(0, 0, 512, 448);
  p->SetScale(2, 2);
  p->SetColor(255, 0, 0);
  // At scale 2 nothing is drawn from x 300 to 315, the first character's cell, so the '#' tinted
  // by SetColor appears only from x 316 onward.
  p->DrawText("\x01#", 300, 100);  // the unprintable first character still takes its place

  const Rgb cls{10, 20, 30}, red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
  struct Case {
    int x, y;
    Rgb color;
  };
  const Case cases[] = {
      {100, 50, red},  {102, 52, red},  {103, 50, cls}, {105, 55, blue}, {99, 50, cls},
      {199, 54, cls},  {200, 54, green}, {202, 54, blue},
      {302, 110, cls}, {316, 110, cls}, {318, 110, red}, {329, 111, red}, {330, 110, cls},
  };
  for (const Case& c : cases) {
    Rgb got{};
    // Pixels are read from the frame being drawn, before Flip presents it.
    ASSERT_TRUE(p->ReadPixel(c.x, c.y, got));
    // Comparing arrays makes a failure print all three channels.
    EXPECT_EQ((std::array<int, 3>{got.r, got.g, got.b}), (std::array<int, 3>{c.color.r, c.color.g, c.color.b}))
        << "at " << c.x << "," << c.y;
  }
  p->Flip(1);
}

TEST(SdlPlatform, FlipKeepsTheGameRateUnlessPacingIsOff) {
  if (!HaveDisplay()) GTEST_SKIP() << "no display";
  auto p = MakePlatform();
  struct Case {
    int sync, hertz, frames;
    bool paced;
  };
  // Expected time is frames divided by hertz: 60 frames at 60 Hz take 1 s and 15 at 30 Hz take 0.5
  // s; sync -1 with 30 frames at 60 Hz also expects 0.5 s.
  for (const Case& c : {Case{1, 60, 60, true}, Case{-1, 60, 30, true}, Case{1, 30, 15, true}, Case{1, 30, 30, false}}) {
    p->SetPacing(c.paced);
    ASSERT_TRUE(p->Graphics(512, 448, 0, c.hertz));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < c.frames; ++i) {
      p->Cls();
      p->Flip(c.sync);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double paced = static_cast<double>(c.frames) / c.hertz;
    // Unpaced, a second's worth of empty frames takes a small part of it.
    const double low = c.paced ? paced * 0.9 : 0, high = c.paced ? paced * 1.3 : paced * 0.25;
    EXPECT_GT(seconds, low) << "sync " << c.sync << " at " << c.hertz << " Hz, paced " << c.paced;
    EXPECT_LT(seconds, high) << "sync " << c.sync << " at " << c.hertz << " Hz, paced " << c.paced;
  }
}

// A handle pairs a slot with a generation; once a sound stops and another takes the same slot,
// calls through the old handle must leave the new sound alone, for effects and streamed music
// alike.
TEST(SdlPlatform, StaleChannelLeavesTheNewerSoundAlone) {
  // The game's sounds are Ogg Vorbis: take a track of the default data.
  const fs::path track = fs::path(VORKANTH_DATA_DIR) / "sound_vkn" / "music" / "1.ogg";
  auto p = MakePlatform();
  // AudioOpen is asked only after one load, because loading is what opens the mixer.
  const int first = p->LoadSound(track.string(), true, false);
  if (!p->AudioOpen()) GTEST_SKIP() << "no audio device";
  const int second = p->LoadSound(track.string(), true, false);
  // A true third argument loads the file as a streamed track.
  const int music = p->LoadSound(track.string(), true, true);
  ASSERT_NE(first, kNoSound);
  ASSERT_NE(music, kNoSound);
  testing::internal::CaptureStderr();
  EXPECT_EQ(p->LoadSound("no such sound.ogg", false, false), kNoSound);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no such sound.ogg"), std::string::npos);

  struct Case {
    int a, b;  // played one after the other on the same slot
  };
  for (const Case& c : {Case{first, second}, Case{music, music}}) {
    const Channel old = p->PlaySound(c.a);
    ASSERT_TRUE(p->ChannelPlaying(old));
    p->StopChannel(old);
    EXPECT_FALSE(p->ChannelPlaying(old));
    const Channel now = p->PlaySound(c.b);
    // Stopping freed the slot, so the next sound reuses it, and its new generation marks the old
    // handle as stale.
    ASSERT_EQ(now.slot, old.slot);
    EXPECT_NE(now.generation, old.generation);
    // Stop, pause and volume all go through the stale handle here, and the checks that follow show
    // that none of them reached the new sound.
    p->StopChannel(old);
    p->PauseChannel(old);
    p->SetChannelVolume(old, 0.0f);
    EXPECT_TRUE(p->ChannelPlaying(now));
    // A fresh channel starts at full volume, so the stale call that set volume 0 did not touch it.
    EXPECT_FLOAT_EQ(p->ChannelVolume(now), 1.0f);
    p->SetChannelVolume(now, 0.5f);
    EXPECT_FLOAT_EQ(p->ChannelVolume(now), 0.5f);
    p->PauseChannel(now);
    EXPECT_FALSE(p->ChannelPlaying(now));
    p->ResumeChannel(now);
    EXPECT_TRUE(p->ChannelPlaying(now));
    p->StopChannel(now);
  }
  // A channel that was allocated but never played reports not playing, and stopping it does no
  // harm.
  const Channel idle = p->AllocChannel();
  p->StopChannel(idle);
  EXPECT_FALSE(p->ChannelPlaying(idle));
  // An unloaded sound yields the default, empty channel.
  EXPECT_EQ(p->PlaySound(kNoSound), Channel{});
}

}  // namespace
}  // namespace platform
