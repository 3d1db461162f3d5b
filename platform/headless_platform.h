// A platform without a window or sound card, for tests and tools. It records
// every draw call and audio request, plays back scripted key presses frame by
// frame, and keeps a virtual clock that only Delay moves.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/png_image.h"

namespace platform {

struct DrawCall {
  enum Kind { kCls, kImage, kText };
  Kind kind = kImage;
  int image = kNoImage;  // platform image handle (kImage)
  std::string text;      // kText
  float x = 0, y = 0;
  float scale_x = 1, scale_y = 1;
  uint8_t r = 255, g = 255, b = 255;  // tint, or the clear colour for kCls
};

struct AudioEvent {
  enum Kind { kPlay, kStop, kPause, kResume, kVolume };
  Kind kind = kPlay;
  int sound = kNoSound;
  Channel channel;
  float volume = 1.0f;
};

struct Frame {
  std::vector<DrawCall> calls;
  int sync = 0;  // the Flip argument that presented it
};

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform();

  // --- scripting ---
  // Key events take effect when frame `frame` begins, that is after `frame`
  // flips; frame 0 is the one before the first flip.
  void PressKey(int key, int64_t frame);
  void ReleaseKey(int key, int64_t frame);
  // Pressed when `frame` begins and released one frame later.
  void TapKey(int key, int64_t frame);
  // Pressed at once (a hit and held), and releasing at once.
  void PressKeyNow(int key) { PressKey(key, flips_); }
  void ReleaseKeyNow(int key) { ReleaseKey(key, flips_); }
  void RequestClose() { close_requested_ = true; }
  void SetMouse(int x, int y) { mouse_x_ = x, mouse_y_ = y; }
  void SetMouseButton(int button, bool down);
  // Registers an image of the given size without a file; returns its handle.
  int AddImage(int width, int height);
  void SetKeepHistory(bool keep) { keep_history_ = keep; }
  // When set, LoadImage reads only the size and does not decode the pixels.
  void SetDecodeImages(bool decode) { decode_images_ = decode; }
  // The size of the desktop that a desktop full screen covers.
  void SetDesktopSize(int width, int height) { desktop_width_ = width, desktop_height_ = height; }

  // --- what happened ---
  int64_t Flips() const { return flips_; }
  const std::vector<DrawCall>& CurrentCalls() const { return current_.calls; }
  const Frame& LastFrame() const { return last_; }
  const std::vector<Frame>& History() const { return history_; }
  const std::deque<AudioEvent>& AudioLog() const { return audio_log_; }
  void ClearAudioLog() { audio_log_.clear(); }
  const std::deque<int>& Delays() const { return delays_; }
  // Drops the audio and delay logs and their storage, for a run that
  // measures its heap: they grow up to their limit of entries.
  void ForgetLogs() {
    std::deque<AudioEvent>().swap(audio_log_);
    std::deque<int>().swap(delays_);
  }
  const std::vector<std::string>& Printed() const { return printed_; }
  const std::vector<std::string>& Warnings() const { return warnings_; }
  const std::string& Title() const { return title_; }
  bool GraphicsOpen() const { return graphics_open_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Depth() const { return depth_; }
  int Hertz() const { return hertz_; }
  bool FullScreen() const { return full_screen_; }
  int FullScreenSwitches() const { return full_screen_switches_; }
  GraphicsDriver Driver() const { return driver_; }
  int ImageFlagsSet() const { return image_flags_; }
  std::array<int, 4> Viewport() const { return viewport_; }
  Rgb MaskColor() const { return mask_; }
  // Sound handles loaded so far, with their flags.
  struct SoundInfo {
    std::string path;
    bool loop = false;
    bool stream = false;
  };
  const std::vector<SoundInfo>& Sounds() const { return sounds_; }
  bool ChannelPaused(Channel channel) const;
  bool ChannelPlaying(Channel channel) const;
  float ChannelVolume(Channel channel) const;
  int ChannelSound(Channel channel) const;

  // --- Platform ---
  void SetTitle(const std::string& title) override { title_ = title; }
  void SetGraphicsDriver(GraphicsDriver driver) override { driver_ = driver; }
  bool Graphics(int width, int height, int depth, int hertz) override;
  void SetViewport(int x, int y, int width, int height) override;
  void Cls() override;
  void DrawImage(int image, float x, float y) override;
  void DrawText(const std::string& text, float x, float y) override;
  void Flip(int sync) override;
  bool ToggleFullScreen() override;
  void OutputSize(int& width, int& height) const override;
  int LoadImage(const std::string& path) override;
  int ImageWidth(int image) const override;
  int ImageHeight(int image) const override;
  int KeyHit(int key) override;
  bool KeyDown(int key) override;
  void FlushKeys() override;
  bool CloseRequested() override { return close_requested_; }
  bool MouseDown(int button) override;
  int MouseX() override { return mouse_x_; }
  int MouseY() override { return mouse_y_; }
  int LoadSound(const std::string& path, bool loop, bool stream) override;
  Channel AllocChannel() override;
  Channel PlaySound(int sound) override;
  void StopChannel(Channel channel) override;
  void PauseChannel(Channel channel) override;
  void ResumeChannel(Channel channel) override;
  void SetChannelVolume(Channel channel, float volume) override;
  void Delay(int milliseconds) override;
  int64_t Millisecs() override { return clock_ms_; }
  void Print(const std::string& line) override { printed_.push_back(line); }
  void Warn(const std::string& line) override { warnings_.push_back(line); }

  Rgb Tint() const { return tint_; }
  Rgb ClsColor() const { return cls_; }

 private:
  struct KeyEvent {
    int64_t frame;
    int key;
    bool down;
  };
  struct ChannelState {
    int sound = kNoSound;
    bool playing = false;
    bool paused = false;
    float volume = 1.0f;
  };
  void Pump();
  void Log(AudioEvent event);
  ChannelState* Find(Channel channel);
  const ChannelState* Find(Channel channel) const;

  std::string title_;
  GraphicsDriver driver_ = GraphicsDriver::kDefault;
  bool graphics_open_ = false;
  int width_ = 0, height_ = 0, depth_ = 0, hertz_ = 0;
  bool full_screen_ = false;
  bool desktop_ = false;  // the full screen is the desktop's, not a mode of Graphics
  int full_screen_switches_ = 0;
  int desktop_width_ = 1920, desktop_height_ = 1080;
  std::array<int, 4> viewport_{0, 0, 0, 0};
  bool decode_images_ = true;
  std::vector<std::array<int, 2>> images_;

  Frame current_;
  Frame last_;
  std::vector<Frame> history_;
  bool keep_history_ = false;
  int64_t flips_ = 0;

  std::vector<KeyEvent> pending_;
  bool pending_sorted_ = true;
  std::array<int, kKeyCount> hits_{};
  std::array<bool, kKeyCount> held_{};
  bool close_requested_ = false;
  int mouse_x_ = 0, mouse_y_ = 0;
  std::array<bool, 4> mouse_buttons_{};

  std::vector<SoundInfo> sounds_;
  std::vector<ChannelState> channels_;  // slot = index, generation always 1
  std::deque<AudioEvent> audio_log_;
  std::deque<int> delays_;
  int64_t clock_ms_ = 0;
  std::vector<std::string> printed_;
  std::vector<std::string> warnings_;
};

}  // namespace platform
