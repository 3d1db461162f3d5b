#include "platform/sdl_platform.h"

#define SDL_MAIN_HANDLED  // the game has its own main
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {
namespace {

constexpr uint8_t kFont[96][16] = {
#include "platform/font_8x16.inc"
};
constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 16;
constexpr int kGlyphCount = 96;

constexpr int kDefaultWidth = 512;
constexpr int kDefaultHeight = 448;
constexpr int kDefaultHertz = 60;

constexpr int kMixChannels = 16;
constexpr int kMusicSlot = kMixChannels;  // streams get a slot of their own after the mixer channels
constexpr int kSlotCount = kMixChannels + 1;

// Presents returning this many times in a row in under half a period mean the
// vertical sync is not really waiting (some drivers, Xvfb).
constexpr int kFastPresentLimit = 8;

constexpr int kGenericShift = 16;
constexpr int kGenericControl = 17;
constexpr int kGenericAlt = 18;

// The game's sounds are Ogg Vorbis, and nothing else goes to the mixer: it
// would try every decoder it has on any file, and a 44-byte MIDI file named
// .ogg renders hours of silence into memory. The first page of a Vorbis
// stream holds its identification header alone: "OggS", one segment, then
// "\x01vorbis". Leaves the file at its start.
bool StartsAsOggVorbis(SDL_RWops* file) {
  char head[35] = {};
  const bool read = SDL_RWread(file, head, sizeof head, 1) == 1;
  SDL_RWseek(file, 0, RW_SEEK_SET);
  return read && std::memcmp(head, "OggS", 4) == 0 && head[26] == 1 && std::memcmp(head + 28, "\x01vorbis", 7) == 0;
}

class SdlPlatformImpl final : public SdlPlatform {
 public:
  SdlPlatformImpl();
  ~SdlPlatformImpl() override;
  SdlPlatformImpl(const SdlPlatformImpl&) = delete;
  SdlPlatformImpl& operator=(const SdlPlatformImpl&) = delete;

  // --- SdlPlatform ---
  WindowState Window() const override;
  void SetPacing(bool on) override { paced_ = on; }
  bool ReadPixel(int x, int y, Rgb& color) override;
  bool AudioOpen() const override { return audio_; }
  bool ChannelPlaying(Channel channel) const override;
  float ChannelVolume(Channel channel) const override;

  // --- Platform ---
  void SetTitle(const std::string& title) override;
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
  Channel AllocChannel() override { return Channel{}; }
  Channel PlaySound(int sound) override;
  void StopChannel(Channel channel) override;
  void PauseChannel(Channel channel) override;
  void ResumeChannel(Channel channel) override;
  void SetChannelVolume(Channel channel, float volume) override;
  void Delay(int milliseconds) override;
  int64_t Millisecs() override { return static_cast<int64_t>(SDL_GetTicks64()); }

 private:
  struct Image {
    SDL_Texture* texture = nullptr;  // null when there was no renderer to hold it
    int width = 0, height = 0;
  };
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;  // streamed from the file while it plays
    bool loop = false;
  };

  bool OpenWindow(int width, int height, int depth);
  bool OpenRenderer();
  void CloseDisplay();
  void BuildFont();
  int DisplayHertz() const;
  void SetVsync(bool on);
  void Pace(bool presented_with_vsync);
  double Seconds() const;
  void SleepUntil(double when) const;
  void Copy(SDL_Texture* texture, const SDL_Rect& source, float x, float y, float width, float height);

  void PumpEvents();
  void OnKey(const SDL_KeyboardEvent& event);
  void ReleaseAll();
  void UpdateGeneric(int generic, int left, int right);

  void OpenAudio();
  const Sound* Playing(Channel channel) const;

  // display
  std::string title_;
  GraphicsDriver driver_ = GraphicsDriver::kDefault;
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* font_ = nullptr;
  DisplayMode mode_ = DisplayMode::kNone;
  SDL_Rect viewport_{0, 0, 0, 0};
  int window_width_ = 0, window_height_ = 0;  // the size Graphics asked for
  int output_width_ = 0, output_height_ = 0;  // what the game draws on 1:1
  std::vector<Image> images_;

  // frame pacing, in seconds of the performance counter
  int hertz_ = kDefaultHertz;
  double period_ = 1.0 / kDefaultHertz;
  double counter_frequency_ = 1.0;
  double frame_time_ = 0;    // when the last frame was due
  double last_present_ = 0;  // when the last present returned
  bool vsync_wanted_ = false;    // the display runs at the game's rate and vsync does wait
  bool renderer_vsync_ = false;  // what the renderer is set to now
  int fast_presents_ = 0;
  bool paced_ = true;

  // input
  std::array<int, kKeyCount> hits_{};
  std::array<bool, kKeyCount> held_{};
  bool close_requested_ = false;
  int mouse_x_ = 0, mouse_y_ = 0;
  std::array<bool, 4> mouse_buttons_{};

  // audio
  bool audio_tried_ = false;
  bool audio_ = false;
  std::vector<Sound> sounds_;
  std::array<uint32_t, kSlotCount> generation_{};
  std::array<int, kSlotCount> slot_sound_{};
};

SdlPlatformImpl::SdlPlatformImpl() {
  SDL_SetMainReady();
  // Events only: a machine without a display still gets a working clock and
  // an event queue; video starts with Graphics, audio with the first sound.
  if (SDL_Init(SDL_INIT_EVENTS) != 0) std::fprintf(stderr, "SDL: cannot start: %s\n", SDL_GetError());
  counter_frequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
  slot_sound_.fill(kNoSound);
}

SdlPlatformImpl::~SdlPlatformImpl() {
  if (audio_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (Sound& sound : sounds_) {
      if (sound.chunk) Mix_FreeChunk(sound.chunk);
      if (sound.music) Mix_FreeMusic(sound.music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  CloseDisplay();
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// ---------------------------------------------------------------- display

void SdlPlatformImpl::SetTitle(const std::string& title) {
  title_ = title;
  if (window_) SDL_SetWindowTitle(window_, title_.c_str());
}

SdlPlatform::WindowState SdlPlatformImpl::Window() const {
  WindowState state;
  state.mode = mode_;
  if (window_) {
    SDL_GetWindowSize(window_, &state.width, &state.height);
    state.title = SDL_GetWindowTitle(window_);
  }
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
    state.driver = std::string(SDL_GetCurrentVideoDriver()) + "/" + info.name;
  }
  return state;
}

bool SdlPlatformImpl::Graphics(int width, int height, int depth, int hertz) {
  if (width <= 0 || height <= 0) {
    std::fprintf(stderr, "Graphics: %d x %d is no size; using %d x %d\n", width, height, kDefaultWidth,
                 kDefaultHeight);
    width = kDefaultWidth;
    height = kDefaultHeight;
  }
  hertz_ = hertz > 0 ? hertz : kDefaultHertz;
  period_ = 1.0 / hertz_;
  if (!video_) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "Graphics: no display: %s\n", SDL_GetError());
      return false;
    }
    video_ = true;
  }
  if (!OpenWindow(width, height, depth) || !OpenRenderer()) {
    CloseDisplay();
    return false;
  }
  // The game draws in its own pixels; a desktop full screen scales them up
  // with black bars rather than showing a small corner.
  SDL_RenderSetLogicalSize(renderer_, width, height);
  window_width_ = output_width_ = width;
  window_height_ = output_height_ = height;
  SetViewport(0, 0, width, height);
  fast_presents_ = 0;
  frame_time_ = last_present_ = Seconds();
  return true;
}

bool SdlPlatformImpl::OpenWindow(int width, int height, int depth) {
  if (window_) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  } else {
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (!window_) {
      std::fprintf(stderr, "Graphics: cannot open a %d x %d window: %s\n", width, height, SDL_GetError());
      return false;
    }
  }
  mode_ = DisplayMode::kWindow;
  if (depth == 0) return true;

  // Exclusive full screen only in a mode the display really has, so the
  // refresh rate is the one the game steps at.
  const int display = SDL_GetWindowDisplayIndex(window_);
  SDL_DisplayMode wanted{};
  bool found = false;
  for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n && !found; ++i) {
    found = SDL_GetDisplayMode(display, i, &wanted) == 0 && wanted.w == width && wanted.h == height &&
            wanted.refresh_rate == hertz_;
  }
  if (found && SDL_SetWindowDisplayMode(window_, &wanted) == 0 &&
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0) {
    mode_ = DisplayMode::kFullScreen;
    return true;
  }
  std::fprintf(stderr, "Graphics: no %d x %d full screen at %d Hz (%s); using the desktop full screen\n", width,
               height, hertz_, found ? SDL_GetError() : "the display has no such mode");
  if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
    mode_ = DisplayMode::kDesktopFullScreen;
    return true;
  }
  std::fprintf(stderr, "Graphics: no desktop full screen (%s); using a window\n", SDL_GetError());
  SDL_SetWindowFullscreen(window_, 0);
  return true;
}

bool SdlPlatformImpl::ToggleFullScreen() {
  if (!window_ || !renderer_) return false;
  if (mode_ == DisplayMode::kWindow) {
    // The desktop keeps its own mode, so nothing is opened anew and the
    // loaded images stay valid; the output is then the desktop's size.
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &desktop) != 0 ||
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      std::fprintf(stderr, "Full screen: cannot switch (%s); staying in the window\n", SDL_GetError());
      SDL_SetWindowFullscreen(window_, 0);
      return false;
    }
    mode_ = DisplayMode::kDesktopFullScreen;
    output_width_ = desktop.w;
    output_height_ = desktop.h;
  } else {
    if (SDL_SetWindowFullscreen(window_, 0) != 0) {
      std::fprintf(stderr, "Full screen: cannot leave it (%s)\n", SDL_GetError());
      return false;
    }
    SDL_SetWindowSize(window_, window_width_, window_height_);
    mode_ = DisplayMode::kWindow;
    output_width_ = window_width_;
    output_height_ = window_height_;
  }
  SDL_RenderSetLogicalSize(renderer_, output_width_, output_height_);
  SetViewport(0, 0, output_width_, output_height_);
  return true;
}

void SdlPlatformImpl::OutputSize(int& width, int& height) const {
  width = window_ ? output_width_ : 0;
  height = window_ ? output_height_ : 0;
}

int SdlPlatformImpl::DisplayHertz() const {
  SDL_DisplayMode current{};
  if (!window_ || SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &current) != 0) return 0;
  return current.refresh_rate;
}

bool SdlPlatformImpl::OpenRenderer() {
  // Vertical sync only paces the game when the display refreshes at the
  // game's own rate; otherwise the frame clock does it.
  vsync_wanted_ = DisplayHertz() == hertz_;
  if (renderer_) {
    // Kept across Graphics calls so loaded images stay valid; the driver
    // choice applies to the first renderer only.
    SetVsync(vsync_wanted_);
    return true;
  }
  const Uint32 vsync = vsync_wanted_ ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (driver_ == GraphicsDriver::kAccelerated) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer_) std::fprintf(stderr, "Graphics: no accelerated renderer (%s); letting SDL choose\n", SDL_GetError());
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, vsync);
  if (!renderer_) {
    std::fprintf(stderr, "Graphics: cannot draw in the window: %s\n", SDL_GetError());
    return false;
  }
  SDL_RendererInfo info{};
  renderer_vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  BuildFont();
  return true;
}

void SdlPlatformImpl::CloseDisplay() {
  for (Image& image : images_) {
    if (image.texture) SDL_DestroyTexture(image.texture);
    image.texture = nullptr;
  }
  if (font_) SDL_DestroyTexture(font_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  font_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  mode_ = DisplayMode::kNone;
  renderer_vsync_ = vsync_wanted_ = false;
}

void SdlPlatformImpl::BuildFont() {
  constexpr int kWidth = kGlyphCount * kGlyphWidth;
  std::vector<uint8_t> rgba(static_cast<size_t>(kWidth * kGlyphHeight) * 4, 0);
  for (int glyph = 0; glyph < kGlyphCount; ++glyph) {
    for (int row = 0; row < kGlyphHeight; ++row) {
      for (int bit = 0; bit < kGlyphWidth; ++bit) {
        if (!(kFont[glyph][row] & (0x80 >> bit))) continue;
        const size_t at = (static_cast<size_t>(row) * kWidth + static_cast<size_t>(glyph * kGlyphWidth + bit)) * 4;
        rgba[at] = rgba[at + 1] = rgba[at + 2] = rgba[at + 3] = 255;
      }
    }
  }
  font_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kWidth, kGlyphHeight);
  if (!font_) {
    std::fprintf(stderr, "Graphics: no font texture: %s\n", SDL_GetError());
    return;
  }
  SDL_UpdateTexture(font_, nullptr, rgba.data(), kWidth * 4);
  SDL_SetTextureBlendMode(font_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(font_, SDL_ScaleModeNearest);
}

void SdlPlatformImpl::SetViewport(int x, int y, int width, int height) {
  viewport_ = {x, y, width, height};
  // A clip rectangle rather than an SDL viewport: the game still measures
  // positions from the top-left corner of the screen.
  if (renderer_ && width > 0 && height > 0) SDL_RenderSetClipRect(renderer_, &viewport_);
}

void SdlPlatformImpl::Cls() {
  if (!renderer_) return;
  // The whole screen: after a present the back buffer holds nothing reliable,
  // so leaving anything uncleared would show garbage.
  SDL_SetRenderDrawColor(renderer_, cls_.r, cls_.g, cls_.b, 255);
  SDL_RenderClear(renderer_);
}

void SdlPlatformImpl::Copy(SDL_Texture* texture, const SDL_Rect& source, float x, float y, float width,
                           float height) {
  // A negative scale mirrors the picture about its drawing position.
  int flip = SDL_FLIP_NONE;
  if (width < 0) x += width, width = -width, flip |= SDL_FLIP_HORIZONTAL;
  if (height < 0) y += height, height = -height, flip |= SDL_FLIP_VERTICAL;
  const SDL_FRect dest{x, y, width, height};
  if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, texture, &source, &dest);
  } else {
    SDL_RenderCopyExF(renderer_, texture, &source, &dest, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
}

void SdlPlatformImpl::DrawImage(int image, float x, float y) {
  if (!renderer_ || viewport_.w <= 0 || viewport_.h <= 0) return;
  if (image < 0 || static_cast<size_t>(image) >= images_.size()) return;
  const Image& drawn = images_[static_cast<size_t>(image)];
  if (!drawn.texture) return;
  SDL_SetTextureColorMod(drawn.texture, tint_.r, tint_.g, tint_.b);
  Copy(drawn.texture, SDL_Rect{0, 0, drawn.width, drawn.height}, x, y, static_cast<float>(drawn.width) * scale_x_,
       static_cast<float>(drawn.height) * scale_y_);
}

void SdlPlatformImpl::DrawText(const std::string& text, float x, float y) {
  if (!renderer_ || !font_ || viewport_.w <= 0 || viewport_.h <= 0) return;
  SDL_SetTextureColorMod(font_, tint_.r, tint_.g, tint_.b);
  const float advance = kGlyphWidth * scale_x_;
  for (size_t i = 0; i < text.size(); ++i) {
    const int c = static_cast<unsigned char>(text[i]);
    if (c < 32 || c > 127) continue;
    const SDL_Rect glyph{(c - 32) * kGlyphWidth, 0, kGlyphWidth, kGlyphHeight};
    Copy(font_, glyph, x + static_cast<float>(i) * advance, y, advance, kGlyphHeight * scale_y_);
  }
}

bool SdlPlatformImpl::ReadPixel(int x, int y, Rgb& color) {
  if (!renderer_) return false;
  const SDL_Rect rect{x, y, 1, 1};
  uint8_t rgba[4] = {};
  if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, rgba, 4) != 0) return false;
  color = {rgba[0], rgba[1], rgba[2]};
  return true;
}

// ---------------------------------------------------------------- frames

double SdlPlatformImpl::Seconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) / counter_frequency_;
}

void SdlPlatformImpl::SleepUntil(double when) const {
  // SDL_Delay for the whole milliseconds, then a short spin, so frames keep
  // an even rhythm rather than the scheduler's.
  for (double left = when - Seconds(); left > 0; left = when - Seconds()) {
    if (left >= 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
  }
}

void SdlPlatformImpl::SetVsync(bool on) {
  if (!renderer_ || on == renderer_vsync_) return;
  if (SDL_RenderSetVSync(renderer_, on ? 1 : 0) == 0) renderer_vsync_ = on;
}

void SdlPlatformImpl::Flip(int sync) {
  if (!paced_) sync = 0;
  if (renderer_) {
    SetVsync(sync == 1 && vsync_wanted_);
    SDL_RenderPresent(renderer_);
  }
  // sync 0 presents at once and keeps no pace.
  if (sync != 0) Pace(sync == 1 && renderer_vsync_);
  PumpEvents();
}

void SdlPlatformImpl::Pace(bool presented_with_vsync) {
  const double now = Seconds();
  if (presented_with_vsync) {
    const bool fast = now - last_present_ < period_ * 0.5;
    last_present_ = now;
    if (!fast) {
      fast_presents_ = 0;
      frame_time_ = now;
      return;
    }
    if (++fast_presents_ >= kFastPresentLimit) {
      std::fprintf(stderr, "Flip: vertical sync does not wait here; pacing by the clock\n");
      vsync_wanted_ = false;
      SetVsync(false);
    }
  }
  // Deadlines advance by whole periods, so rounding never adds up to drift;
  // a frame more than a period late starts a new rhythm instead of running
  // catch-up frames.
  double due = frame_time_ + period_;
  if (now - due > period_) {
    due = now;
  } else {
    SleepUntil(due);
  }
  frame_time_ = due;
  last_present_ = Seconds();
}

void SdlPlatformImpl::Delay(int milliseconds) {
  if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
  frame_time_ = Seconds();  // no catch-up frames for the time spent waiting
  PumpEvents();
}

// ---------------------------------------------------------------- images

int SdlPlatformImpl::LoadImage(const std::string& path) {
  Pixels pixels;
  std::string error;
  if (!DecodePngFile(HostPath(path), mask_, pixels, error)) {
    Warn(path + ": cannot be decoded (" + error + "); it stays blank");
    return kNoImage;
  }
  // Sprites are either there or not: partial alpha in a file is rounded off.
  for (size_t i = 0; i + 3 < pixels.rgba.size(); i += 4) {
    if (pixels.rgba[i + 3] >= 128) {
      pixels.rgba[i + 3] = 255;
    } else {
      pixels.rgba[i] = pixels.rgba[i + 1] = pixels.rgba[i + 2] = pixels.rgba[i + 3] = 0;
    }
  }
  Image image{nullptr, pixels.width, pixels.height};
  if (renderer_) {
    image.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!image.texture) {
      Warn(path + ": cannot be drawn (" + std::string(SDL_GetError()) + "); it stays blank");
      return kNoImage;
    }
    SDL_UpdateTexture(image.texture, nullptr, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(image.texture,
                            (image_flags_ & kImageFiltered) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  images_.push_back(image);
  return static_cast<int>(images_.size()) - 1;
}

int SdlPlatformImpl::ImageWidth(int image) const {
  if (image < 0 || static_cast<size_t>(image) >= images_.size()) return 0;
  return images_[static_cast<size_t>(image)].width;
}

int SdlPlatformImpl::ImageHeight(int image) const {
  if (image < 0 || static_cast<size_t>(image) >= images_.size()) return 0;
  return images_[static_cast<size_t>(image)].height;
}

// ---------------------------------------------------------------- input

void SdlPlatformImpl::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        close_requested_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) close_requested_ = true;
        // Key-ups go to whichever window has the focus now; without this a
        // key released elsewhere would stay held.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        OnKey(event.key);
        break;
      case SDL_MOUSEMOTION:
        mouse_x_ = event.motion.x, mouse_y_ = event.motion.y;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        mouse_x_ = event.button.x, mouse_y_ = event.button.y;
        // The game numbers them left 1, right 2, middle 3.
        int button = 0;
        if (event.button.button == SDL_BUTTON_LEFT) button = kMouseLeft;
        if (event.button.button == SDL_BUTTON_RIGHT) button = kMouseRight;
        if (event.button.button == SDL_BUTTON_MIDDLE) button = kMouseMiddle;
        if (button) mouse_buttons_[static_cast<size_t>(button)] = event.type == SDL_MOUSEBUTTONDOWN;
        break;
      }
      default:
        break;
    }
  }
}

void SdlPlatformImpl::OnKey(const SDL_KeyboardEvent& event) {
  if (event.repeat) return;  // the OS's auto-repeat is no new press
  const int key = VirtualKeyFromSdl(event.keysym.scancode, event.keysym.sym);
  if (key <= 0 || key >= kKeyCount) return;
  const auto k = static_cast<size_t>(key);
  if (event.type == SDL_KEYDOWN) {
    if (!held_[k]) ++hits_[k];
    held_[k] = true;
  } else {
    held_[k] = false;  // also fine for a key held through a flush: it already reads as up
  }
  UpdateGeneric(kGenericShift, kKeyLeftShift, kKeyRightShift);
  UpdateGeneric(kGenericControl, kKeyLeftControl, kKeyRightControl);
  UpdateGeneric(kGenericAlt, kKeyLeftAlt, kKeyRightAlt);
}

void SdlPlatformImpl::UpdateGeneric(int generic, int left, int right) {
  const bool down = held_[static_cast<size_t>(left)] || held_[static_cast<size_t>(right)];
  if (down && !held_[static_cast<size_t>(generic)]) ++hits_[static_cast<size_t>(generic)];
  held_[static_cast<size_t>(generic)] = down;
}

void SdlPlatformImpl::ReleaseAll() {
  held_.fill(false);
  mouse_buttons_.fill(false);
}

int SdlPlatformImpl::KeyHit(int key) {
  if (key < 0 || key >= kKeyCount) return 0;
  const int count = hits_[static_cast<size_t>(key)];
  hits_[static_cast<size_t>(key)] = 0;
  return count;
}

bool SdlPlatformImpl::KeyDown(int key) {
  if (key < 0 || key >= kKeyCount) return false;
  return held_[static_cast<size_t>(key)];
}

void SdlPlatformImpl::FlushKeys() {
  SDL_PumpEvents();
  PumpEvents();
  hits_.fill(0);
  held_.fill(false);
}

bool SdlPlatformImpl::MouseDown(int button) {
  if (button < 1 || button > 3) return false;
  return mouse_buttons_[static_cast<size_t>(button)];
}

// ---------------------------------------------------------------- audio

void SdlPlatformImpl::OpenAudio() {
  if (audio_tried_) return;
  audio_tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "Audio: no sound device (%s); playing silently\n", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "Audio: no sound device (%s); playing silently\n", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kMixChannels);
  audio_ = true;
}

int SdlPlatformImpl::LoadSound(const std::string& path, bool loop, bool stream) {
  OpenAudio();
  if (!audio_) {
    // A silent game still has its sounds: the handle plays nothing.
    if (FileType(path) != 1) return kNoSound;
    sounds_.push_back(Sound{nullptr, nullptr, loop});
    return static_cast<int>(sounds_.size()) - 1;
  }
  const std::string host = HostPath(path);
  Sound sound{nullptr, nullptr, loop};
  SDL_RWops* file = SDL_RWFromFile(host.c_str(), "rb");
  if (file && !StartsAsOggVorbis(file)) {
    SDL_RWclose(file);
    Warn(path + ": not an Ogg Vorbis file; it stays silent");
    return kNoSound;
  }
  if (file && stream) {
    // A track reads its file while it plays: the mixer closes it.
    sound.music = Mix_LoadMUSType_RW(file, MUS_OGG, 1);
  } else if (file) {
    // Closed here rather than by the mixer, which leaves some undecodable
    // files open when it is given the closing. A chunk keeps no link to it.
    sound.chunk = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
  }
  if (!sound.music && !sound.chunk) {
    Warn(path + ": cannot be decoded (" + std::string(Mix_GetError()) + "); it stays silent");
    return kNoSound;
  }
  sounds_.push_back(sound);
  return static_cast<int>(sounds_.size()) - 1;
}

Channel SdlPlatformImpl::PlaySound(int sound) {
  if (!audio_ || sound < 0 || static_cast<size_t>(sound) >= sounds_.size()) return Channel{};
  const Sound& played = sounds_[static_cast<size_t>(sound)];
  const int loops = played.loop ? -1 : 0;
  int slot = -1;
  if (played.music) {
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    if (Mix_PlayMusic(played.music, loops) != 0) return Channel{};
    slot = kMusicSlot;
  } else if (played.chunk) {
    // The free channel is picked here rather than by the mixer so its volume
    // is back to full before the first sample plays.
    for (int i = 0; i < kMixChannels && slot < 0; ++i) {
      if (!Mix_Playing(i)) slot = i;
    }
    if (slot < 0) return Channel{};  // every channel busy: the sound is dropped
    Mix_Volume(slot, MIX_MAX_VOLUME);
    if (Mix_PlayChannel(slot, played.chunk, loops) < 0) return Channel{};
  } else {
    return Channel{};
  }
  const auto s = static_cast<size_t>(slot);
  slot_sound_[s] = sound;
  if (++generation_[s] == 0) ++generation_[s];  // 0 stays the idle handle's
  return Channel{slot, generation_[s]};
}

const SdlPlatformImpl::Sound* SdlPlatformImpl::Playing(Channel channel) const {
  if (!audio_ || channel.slot < 0 || channel.slot >= kSlotCount) return nullptr;
  const auto s = static_cast<size_t>(channel.slot);
  if (channel.generation == 0 || channel.generation != generation_[s] || slot_sound_[s] == kNoSound) return nullptr;
  const Sound& sound = sounds_[static_cast<size_t>(slot_sound_[s])];
  if (channel.slot == kMusicSlot) return Mix_PlayingMusic() ? &sound : nullptr;
  return Mix_Playing(channel.slot) && Mix_GetChunk(channel.slot) == sound.chunk ? &sound : nullptr;
}

void SdlPlatformImpl::StopChannel(Channel channel) {
  if (!Playing(channel)) return;
  if (channel.slot == kMusicSlot) {
    Mix_HaltMusic();
  } else {
    Mix_HaltChannel(channel.slot);
  }
  slot_sound_[static_cast<size_t>(channel.slot)] = kNoSound;
}

void SdlPlatformImpl::PauseChannel(Channel channel) {
  if (!Playing(channel)) return;
  if (channel.slot == kMusicSlot) {
    Mix_PauseMusic();
  } else {
    Mix_Pause(channel.slot);
  }
}

void SdlPlatformImpl::ResumeChannel(Channel channel) {
  if (!Playing(channel)) return;
  if (channel.slot == kMusicSlot) {
    Mix_ResumeMusic();
  } else {
    Mix_Resume(channel.slot);
  }
}

void SdlPlatformImpl::SetChannelVolume(Channel channel, float volume) {
  if (!Playing(channel)) return;
  const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  if (channel.slot == kMusicSlot) {
    Mix_VolumeMusic(level);
  } else {
    Mix_Volume(channel.slot, level);
  }
}

bool SdlPlatformImpl::ChannelPlaying(Channel channel) const {
  if (!Playing(channel)) return false;
  return channel.slot == kMusicSlot ? !Mix_PausedMusic() : !Mix_Paused(channel.slot);
}

float SdlPlatformImpl::ChannelVolume(Channel channel) const {
  if (!Playing(channel)) return 0.0f;
  const int level = channel.slot == kMusicSlot ? Mix_VolumeMusic(-1) : Mix_Volume(channel.slot, -1);
  return static_cast<float>(level) / MIX_MAX_VOLUME;
}

}  // namespace

std::unique_ptr<Platform> CreateSdlPlatform() { return std::make_unique<SdlPlatformImpl>(); }

int VirtualKeyFromSdl(int scancode, int keycode) {
  switch (scancode) {
    case SDL_SCANCODE_KP_0: return kKeyNumpad0;
    case SDL_SCANCODE_KP_MULTIPLY: return kKeyMultiply;
    case SDL_SCANCODE_KP_PLUS: return kKeyAdd;
    case SDL_SCANCODE_KP_MINUS: return kKeySubtract;
    case SDL_SCANCODE_KP_PERIOD: return kKeyDecimal;
    case SDL_SCANCODE_KP_DIVIDE: return kKeyDivide;
    case SDL_SCANCODE_KP_ENTER: return kKeyEnter;
    case SDL_SCANCODE_RETURN: return kKeyEnter;
    case SDL_SCANCODE_ESCAPE: return kKeyEscape;
    case SDL_SCANCODE_TAB: return kKeyTab;
    case SDL_SCANCODE_SPACE: return kKeySpace;
    case SDL_SCANCODE_BACKSPACE: return kKeyBackspace;
    case SDL_SCANCODE_PAGEUP: return kKeyPageUp;
    case SDL_SCANCODE_PAGEDOWN: return kKeyPageDown;
    case SDL_SCANCODE_END: return kKeyEnd;
    case SDL_SCANCODE_HOME: return kKeyHome;
    case SDL_SCANCODE_INSERT: return kKeyInsert;
    case SDL_SCANCODE_DELETE: return kKeyDelete;
    case SDL_SCANCODE_LEFT: return kKeyLeft;
    case SDL_SCANCODE_UP: return kKeyUp;
    case SDL_SCANCODE_RIGHT: return kKeyRight;
    case SDL_SCANCODE_DOWN: return kKeyDown;
    case SDL_SCANCODE_LSHIFT: return kKeyLeftShift;
    case SDL_SCANCODE_RSHIFT: return kKeyRightShift;
    case SDL_SCANCODE_LCTRL: return kKeyLeftControl;
    case SDL_SCANCODE_RCTRL: return kKeyRightControl;
    case SDL_SCANCODE_LALT: return kKeyLeftAlt;
    case SDL_SCANCODE_RALT: return kKeyRightAlt;
    // Punctuation by its place on the keyboard, as the digits.
    case SDL_SCANCODE_COMMA: return kKeyComma;
    case SDL_SCANCODE_PERIOD: return kKeyFullStop;
    case SDL_SCANCODE_SLASH: return kKeySlash;
    case SDL_SCANCODE_APOSTROPHE: return kKeyQuote;
    default: break;
  }
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) return kKeyNumpad0 + 1 + scancode - SDL_SCANCODE_KP_1;
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return kKeyF1 + scancode - SDL_SCANCODE_F1;
  // Digits keep their place on every layout, as Windows' codes do (the
  // French top row still gives 1..0); letters follow the layout, and a layout
  // without Latin letters (Cyrillic, say) falls back to the key's place.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return kKey0 + 1 + scancode - SDL_SCANCODE_1;
  if (scancode == SDL_SCANCODE_0) return kKey0;
  if (keycode >= SDLK_a && keycode <= SDLK_z) return kKeyA + keycode - SDLK_a;
  const bool non_latin = keycode > 127 && !(keycode & SDLK_SCANCODE_MASK);
  if (non_latin && scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return kKeyA + scancode - SDL_SCANCODE_A;
  return 0;
}

}  // namespace platform
