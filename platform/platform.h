// The game's view of the machine: display and 2D drawing, the bitmap font,
// keyboard, mouse, audio channels, files, standard output and the clock.
// Two implementations sit behind it: SDL (the real game) and a headless one
// that records what was drawn and played (the tests).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/png_image.h"
#include "platform/text_file.h"

namespace platform {

// Windows virtual-key codes, the numbers the game asks for.
enum Key : int {
  kKeyBackspace = 8,
  kKeyTab = 9,
  kKeyEnter = 13,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyInsert = 45,
  kKeyDelete = 46,
  kKey0 = 48,  // digits 48..57
  kKeyA = 65,  // letters 65..90
  kKeyNumpad0 = 96,  // number pad digits 96..105
  kKeyMultiply = 106,
  kKeyAdd = 107,
  kKeySubtract = 109,
  kKeyDecimal = 110,
  kKeyDivide = 111,
  kKeyF1 = 112,  // F1..F12 are 112..123
  kKeyLeftShift = 160,
  kKeyRightShift = 161,
  kKeyLeftControl = 162,
  kKeyRightControl = 163,
  kKeyLeftAlt = 164,
  kKeyRightAlt = 165,
  kKeyComma = 188,
  kKeyFullStop = 190,
  kKeySlash = 191,
  kKeyQuote = 222,
  kKeyCount = 256,
};

enum MouseButton : int { kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 3 };

// Image loading flags for AutoImageFlags.
enum ImageFlags : int { kImageMasked = 1, kImageFiltered = 2 };

enum class GraphicsDriver { kDefault, kAccelerated };

// A playing (or idle) sound. The generation tells apart two sounds that used
// the same mixer slot one after the other, so a stale handle can never stop,
// pause or change the volume of the sound that came after it.
struct Channel {
  int32_t slot = -1;
  uint32_t generation = 0;
  bool operator==(const Channel&) const = default;
};

constexpr int kNoImage = -1;
constexpr int kNoSound = -1;

class Platform {
 public:
  virtual ~Platform() = default;

  // --- display and drawing (positions and sizes in screen pixels) ---
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetGraphicsDriver(GraphicsDriver driver) = 0;
  // depth 0 opens a window; otherwise full screen. Returns false only when no
  // display at all could be opened.
  virtual bool Graphics(int width, int height, int depth, int hertz) = 0;
  virtual void SetViewport(int x, int y, int width, int height) = 0;
  // The drawing state, kept alike by both implementations; colour parts are
  // clamped to 0..255.
  void SetScale(float sx, float sy) { scale_x_ = sx, scale_y_ = sy; }
  void GetScale(float& sx, float& sy) const { sx = scale_x_, sy = scale_y_; }
  void SetMaskColor(int r, int g, int b) { mask_ = ClampedRgb(r, g, b); }
  void AutoImageFlags(int flags) { image_flags_ = flags; }
  void SetColor(int r, int g, int b) { tint_ = ClampedRgb(r, g, b); }  // tint of images and text
  void SetClsColor(int r, int g, int b) { cls_ = ClampedRgb(r, g, b); }
  virtual void Cls() = 0;
  // Top-left corner at (x, y), enlarged by the current scale, tinted.
  virtual void DrawImage(int image, float x, float y) = 0;
  virtual void DrawText(const std::string& text, float x, float y) = 0;
  // sync 1 waits for the next frame (vertical sync or the frame clock);
  // sync -1 does not wait for vertical sync but keeps the same pace.
  virtual void Flip(int sync) = 0;
  // Switches the open display between its window and a desktop full screen
  // on the same window; either way the game then draws 1:1 on the whole
  // output. False when there is no display to switch.
  virtual bool ToggleFullScreen() = 0;
  // Size in pixels of the output the game draws on now; 0 x 0 without one.
  virtual void OutputSize(int& width, int& height) const = 0;

  // --- images ---
  virtual int LoadImage(const std::string& path) = 0;  // kNoImage when unreadable
  virtual int ImageWidth(int image) const = 0;
  virtual int ImageHeight(int image) const = 0;

  // --- keyboard and mouse ---
  // Presses of `key` since it was last asked for or since the last flush.
  virtual int KeyHit(int key) = 0;
  virtual bool KeyDown(int key) = 0;
  virtual void FlushKeys() = 0;
  virtual bool CloseRequested() = 0;
  virtual bool MouseDown(int button) = 0;
  virtual int MouseX() = 0;
  virtual int MouseY() = 0;

  // --- audio ---
  virtual int LoadSound(const std::string& path, bool loop, bool stream) = 0;  // kNoSound when unreadable
  virtual Channel AllocChannel() = 0;
  // Starts `sound` from its beginning at volume 1 on a new channel.
  virtual Channel PlaySound(int sound) = 0;
  virtual void StopChannel(Channel channel) = 0;
  virtual void PauseChannel(Channel channel) = 0;
  virtual void ResumeChannel(Channel channel) = 0;
  virtual void SetChannelVolume(Channel channel, float volume) = 0;

  // --- time ---
  virtual void Delay(int milliseconds) = 0;
  virtual int64_t Millisecs() = 0;

  // --- standard output, and one-line warnings on standard error ---
  virtual void Print(const std::string& line);
  virtual void Warn(const std::string& line);

  // --- files, relative to the data folder ---
  // Paths use "/" or "\" alike. 0 nothing there, 1 a file, 2 a folder.
  int FileType(const std::string& path) const;
  std::unique_ptr<TextFile> ReadFile(const std::string& path) const;
  std::string ReadLine(TextFile& file) const { return file.ReadLine(); }
  // Replaces a file's contents by writing a temporary file beside it and
  // renaming it over the old one, so a failed write never leaves half a file.
  bool ReplaceFile(const std::string& path, const std::string& contents) const;
  // The folder the game reads its data from; the working directory by default.
  void SetDataFolder(const std::string& folder) { data_folder_ = folder; }
  const std::string& DataFolder() const { return data_folder_; }
  std::string HostPath(const std::string& path) const;

 protected:
  static Rgb ClampedRgb(int r, int g, int b);
  float scale_x_ = 1, scale_y_ = 1;
  Rgb mask_{0, 0, 0};
  int image_flags_ = kImageMasked | kImageFiltered;
  Rgb tint_{255, 255, 255};
  Rgb cls_{0, 0, 0};

 private:
  std::string data_folder_;
};

// Bytes of memory the program holds allocated, for the developer's overlay.
int64_t MemoryInUse();

}  // namespace platform
