/*
 * Stands in for a real platform by recording instead of showing or playing. Draw calls go into the
 * frame in the making, and Flip moves that frame to the last frame, and to the history when kept.
 * Scripted key events wait in a pending list until Pump applies them once their frame has flipped,
 * turning them into hit counts and held flags that the key queries read. Images are only a width
 * and height, taken from a full decode or from the PNG header alone. Channels take a new slot on
 * each play, and audio requests and delays go to capped logs.
 */
#include "platform/headless_platform.h"

#include <algorithm>
#include <fstream>

namespace platform {
namespace {

// Logs keep their newest entries only, so a long scripted run stays small.
constexpr size_t kLogLimit = 20000;

// Drops the oldest entry before adding, so a log that reaches kLogLimit stays at that many
// entries.
template <class Log, class T>
void Append(Log& log, T value) {
  if (log.size() >= kLogLimit) log.pop_front();
  log.push_back(std::move(value));
}

bool ReadPngSize(const std::string& host_path, int& width, int& height) {
  std::ifstream in(host_path, std::ios::binary);
  unsigned char header[24];
  // The 8-byte signature, then the first chunk's length and type, put the width at bytes 16 to 19
  // and the height at 20 to 23. A file shorter than 24 bytes fails here.
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (!std::equal(kSignature, kSignature + 8, header)) return false;
  // Big-endian: the bytes 00 00 01 40 read as 320.
  auto be32 = [&](int at) {
    return static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
           static_cast<uint32_t>(header[at + 2]) << 8 | static_cast<uint32_t>(header[at + 3]);
  };
  const uint32_t w = be32(16), h = be32(20);
  // A zero side, or one over kMaxImageSide, fails before the casts to int.
  if (w == 0 || h == 0 || w > kMaxImageSide || h > kMaxImageSide) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

HeadlessPlatform::HeadlessPlatform() = default;

void HeadlessPlatform::PressKey(int key, int64_t frame) {
  pending_.push_back({frame, key, true});
  // Sorting waits for the next Pump rather than running on each push.
  pending_sorted_ = false;
}
void HeadlessPlatform::ReleaseKey(int key, int64_t frame) {
  pending_.push_back({frame, key, false});
  pending_sorted_ = false;
}
void HeadlessPlatform::TapKey(int key, int64_t frame) {
  PressKey(key, frame);
  // The release lands one frame later, so Pump counts one hit. If both events are already due at
  // one pump, the hit still counts, but the key never reads as held.
  ReleaseKey(key, frame + 1);
}

void HeadlessPlatform::SetMouseButton(int button, bool down) {
  // Buttons 1 to 3 index the four-entry array directly. Entry 0 stays unused, and any other button
  // is ignored.
  if (button >= 1 && button <= 3) mouse_buttons_[static_cast<size_t>(button)] = down;
}

int HeadlessPlatform::AddImage(int width, int height) {
  images_.push_back({width, height});
  // Handles are indexes into images_ from 0, and they are never reused.
  return static_cast<int>(images_.size()) - 1;
}

bool HeadlessPlatform::Graphics(int width, int height, int depth, int hertz) {
  graphics_open_ = true;
  width_ = width, height_ = height, depth_ = depth, hertz_ = hertz;
  // Any non-zero depth counts as full screen, and a mode set here is never the desktop's.
  full_screen_ = depth != 0;
  desktop_ = false;
  viewport_ = {0, 0, width, height};
  return true;
}

bool HeadlessPlatform::ToggleFullScreen() {
  if (!graphics_open_) return false;
  full_screen_ = !full_screen_;
  // Going full screen always switches to the desktop size, so by default a 640x480 window toggled
  // on gets a 1920x1080 viewport.
  desktop_ = full_screen_;
  ++full_screen_switches_;
  int width = 0, height = 0;
  OutputSize(width, height);
  viewport_ = {0, 0, width, height};
  return true;
}

void HeadlessPlatform::OutputSize(int& width, int& height) const {
  // Zero before Graphics; after that, the desktop size while desktop_ is set, else the mode size.
  width = !graphics_open_ ? 0 : desktop_ ? desktop_width_ : width_;
  height = !graphics_open_ ? 0 : desktop_ ? desktop_height_ : height_;
}

void HeadlessPlatform::SetViewport(int x, int y, int width, int height) { viewport_ = {x, y, width, height}; }


void HeadlessPlatform::Cls() {
  DrawCall call;
  call.kind = DrawCall::kCls;
  // The clear colour is copied in, so a later colour change leaves recorded frames as they were.
  call.r = cls_.r, call.g = cls_.g, call.b = cls_.b;
  current_.calls.push_back(call);
}

void HeadlessPlatform::DrawImage(int image, float x, float y) {
  DrawCall call;
  call.kind = DrawCall::kImage;
  call.image = image;
  call.x = x, call.y = y;
  // The scale and tint in force at the time of the call are copied in.
  call.scale_x = scale_x_, call.scale_y = scale_y_;
  call.r = tint_.r, call.g = tint_.g, call.b = tint_.b;
  current_.calls.push_back(call);
}

void HeadlessPlatform::DrawText(const std::string& text, float x, float y) {
  DrawCall call;
  call.kind = DrawCall::kText;
  call.text = text;
  call.x = x, call.y = y;
  call.scale_x = scale_x_, call.scale_y = scale_y_;
  call.r = tint_.r, call.g = tint_.g, call.b = tint_.b;
  current_.calls.push_back(call);
}

void HeadlessPlatform::Flip(int sync) {
  current_.sync = sync;
  // The copy is taken before the swap, so the history holds every presented frame only while
  // SetKeepHistory(true) is on.
  if (keep_history_) history_.push_back(current_);
  // The frame in the making reuses the storage of the one before last: a
  // crowded corridor records thousands of calls a frame.
  std::swap(last_, current_);
  current_.calls.clear();
  // Reset so that a frame's sync records only the Flip that presented it.
  current_.sync = 0;
  ++flips_;
  // The flip count rises before Pump, so events for frame N apply as the Nth flip ends, before the
  // next frame polls any key.
  Pump();
}

int HeadlessPlatform::LoadImage(const std::string& path) {
  const std::string host = HostPath(path);
  int width = 0, height = 0;
  if (decode_images_) {
    Pixels pixels;
    std::string error;
    // Decodes with mask_ as the mask colour. On failure the image gets no handle, and the warning
    // carries the decoder's error text.
    if (!DecodePngFile(host, mask_, pixels, error)) {
      Warn(path + ": cannot be decoded (" + error + "); it stays blank");
      return kNoImage;
    }
    width = pixels.width, height = pixels.height;
  } else if (!ReadPngSize(host, width, height)) {
    Warn(path + ": cannot be decoded; it stays blank");
    return kNoImage;
  }
  return AddImage(width, height);
}

int HeadlessPlatform::ImageWidth(int image) const {
  // Handles outside images_ give 0.
  if (image < 0 || static_cast<size_t>(image) >= images_.size()) return 0;
  return images_[static_cast<size_t>(image)][0];
}

int HeadlessPlatform::ImageHeight(int image) const {
  if (image < 0 || static_cast<size_t>(image) >= images_.size()) return 0;
  return images_[static_cast<size_t>(image)][1];
}

void HeadlessPlatform::Pump() {
  // Events arrive in the order they were scripted for the same frame. Every
  // key query pumps, so a long script is sorted once, not on every query.
  if (!pending_sorted_) {
    // Sorted by frame only, so a press and a release both scripted for frame 5 keep their scripted
    // order.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const KeyEvent& a, const KeyEvent& b) { return a.frame < b.frame; });
    pending_sorted_ = true;
  }
  if (pending_.empty() || pending_.front().frame > flips_) return;
  size_t used = 0;
  for (; used < pending_.size() && pending_[used].frame <= flips_; ++used) {
    const KeyEvent& event = pending_[used];
    // Out-of-range keys are consumed but change nothing.
    if (event.key < 0 || event.key >= kKeyCount) continue;
    const auto k = static_cast<size_t>(event.key);
    // Only an up-to-down change adds a hit, so two presses with no release between them count
    // once.
    if (event.down && !held_[k]) ++hits_[k];
    held_[k] = event.down;
  }
  // The applied events form a prefix of the sorted list, so erasing it leaves the rest still
  // sorted.
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
}

int HeadlessPlatform::KeyHit(int key) {
  Pump();
  if (key < 0 || key >= kKeyCount) return 0;
  const int count = hits_[static_cast<size_t>(key)];
  // Reading clears the count: three hits between queries return 3 once, then 0.
  hits_[static_cast<size_t>(key)] = 0;
  return count;
}

bool HeadlessPlatform::KeyDown(int key) {
  Pump();
  if (key < 0 || key >= kKeyCount) return false;
  return held_[static_cast<size_t>(key)];
}

void HeadlessPlatform::FlushKeys() {
  Pump();
  // Pump runs first, so due events are applied and then wiped instead of surviving the flush.
  hits_.fill(0);
  held_.fill(false);
}

bool HeadlessPlatform::MouseDown(int button) {
  if (button < 1 || button > 3) return false;
  return mouse_buttons_[static_cast<size_t>(button)];
}

int HeadlessPlatform::LoadSound(const std::string& path, bool loop, bool stream) {
  // A handle is given only when FileType(path) returns 1. The file is not read, only recorded with
  // its flags.
  if (FileType(path) != 1) return kNoSound;
  sounds_.push_back({path, loop, stream});
  return static_cast<int>(sounds_.size()) - 1;
}

Channel HeadlessPlatform::AllocChannel() {
  channels_.push_back(ChannelState{});
  // Each call takes a new slot, and that channel starts neither playing nor paused.
  return Channel{static_cast<int32_t>(channels_.size()) - 1, 1};
}

Channel HeadlessPlatform::PlaySound(int sound) {
  // Playing kNoSound still takes a slot, but that slot never reads as playing.
  channels_.push_back(ChannelState{sound, sound != kNoSound, false, 1.0f});
  const Channel channel{static_cast<int32_t>(channels_.size()) - 1, 1};
  Log({AudioEvent::kPlay, sound, channel, 1.0f});
  return channel;
}

HeadlessPlatform::ChannelState* HeadlessPlatform::Find(Channel channel) {
  // Slots are never recycled, so generation 1 is the only valid one. Any other generation, or a
  // slot outside channels_, gives null.
  if (channel.slot < 0 || static_cast<size_t>(channel.slot) >= channels_.size() || channel.generation != 1) {
    return nullptr;
  }
  return &channels_[static_cast<size_t>(channel.slot)];
}

const HeadlessPlatform::ChannelState* HeadlessPlatform::Find(Channel channel) const {
  // Reuses the non-const lookup, which writes nothing.
  return const_cast<HeadlessPlatform*>(this)->Find(channel);
}

void HeadlessPlatform::StopChannel(Channel channel) {
  if (ChannelState* state = Find(channel)) state->playing = false;
  // Logged even for an unknown channel, so the log shows every request made.
  Log({AudioEvent::kStop, kNoSound, channel, 0.0f});
}

void HeadlessPlatform::PauseChannel(Channel channel) {
  if (ChannelState* state = Find(channel)) state->paused = true;
  Log({AudioEvent::kPause, kNoSound, channel, 0.0f});
}

void HeadlessPlatform::ResumeChannel(Channel channel) {
  if (ChannelState* state = Find(channel)) state->paused = false;
  Log({AudioEvent::kResume, kNoSound, channel, 0.0f});
}

void HeadlessPlatform::SetChannelVolume(Channel channel, float volume) {
  if (ChannelState* state = Find(channel)) state->volume = volume;
  Log({AudioEvent::kVolume, kNoSound, channel, volume});
}

bool HeadlessPlatform::ChannelPaused(Channel channel) const {
  const ChannelState* state = Find(channel);
  return state && state->paused;
}

bool HeadlessPlatform::ChannelPlaying(Channel channel) const {
  const ChannelState* state = Find(channel);
  return state && state->playing;
}

float HeadlessPlatform::ChannelVolume(Channel channel) const {
  const ChannelState* state = Find(channel);
  return state ? state->volume : 0.0f;
}

int HeadlessPlatform::ChannelSound(Channel channel) const {
  const ChannelState* state = Find(channel);
  return state ? state->sound : kNoSound;
}

void HeadlessPlatform::Delay(int milliseconds) {
  // Only a positive delay moves the clock, but every delay is logged, zero and negative included.
  if (milliseconds > 0) clock_ms_ += milliseconds;
  Append(delays_, milliseconds);
}

void HeadlessPlatform::Log(AudioEvent event) { Append(audio_log_, event); }

}  // namespace platform
