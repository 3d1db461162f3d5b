// The platform the real game runs on: an SDL2 window and renderer, keyboard
// and mouse from SDL events, and SDL2_mixer for sound. SDL itself stays inside
// sdl_platform.cpp, so nothing that includes this header needs its headers.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/png_image.h"

namespace platform {

// The SDL platform with a few read-outs, so tests can see what really reached
// the window and the mixer.
class SdlPlatform : public Platform {
 public:
  enum class DisplayMode { kNone, kWindow, kFullScreen, kDesktopFullScreen };
  struct WindowState {
    DisplayMode mode = DisplayMode::kNone;
    int width = 0, height = 0;  // the window's size in pixels
    std::string title;
    std::string driver;  // the video and render drivers, as "x11/opengl"
  };
  virtual WindowState Window() const = 0;
  // Off, Flip presents at once and waits for nothing, neither the vertical
  // sync nor the frame clock, so a benchmark times only the frame's own work.
  // On from the start.
  virtual void SetPacing(bool on) = 0;
  // A pixel of the frame being drawn (before Flip); false without a renderer.
  virtual bool ReadPixel(int x, int y, Rgb& color) = 0;
  virtual bool AudioOpen() const = 0;
  // True while the handle's sound still sounds (started, not paused, not over).
  virtual bool ChannelPlaying(Channel channel) const = 0;
  virtual float ChannelVolume(Channel channel) const = 0;  // 0 for a stale handle
};

// Never fails: without a display or a sound card it still returns a platform
// whose drawing and audio calls do nothing.
std::unique_ptr<Platform> CreateSdlPlatform();

// The Windows virtual-key code for an SDL key (SDL_Scancode, SDL_Keycode),
// or 0 for a key the game has no code for.
int VirtualKeyFromSdl(int scancode, int keycode);

}  // namespace platform
