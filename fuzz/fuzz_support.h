// What the libFuzzer targets share: a scratch folder of their own for the
// files they hand to the game, and a headless game with the default data's
// sprites and sounds registered, as LoadAssets would leave it.
#pragma once

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "frame/game.h"
#include "platform/headless_platform.h"

namespace fuzz {

// A folder per process, so parallel fuzzers never share files; removed when
// the process ends normally (a crash leaves it for the post-mortem).
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name)
      : path_(Base() / ("vorkanth_fuzz_" + name + "_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string Path() const { return path_.string(); }
  std::string HostPath(const std::string& relative) const { return (path_ / relative).string(); }

  void Write(const std::string& relative, const uint8_t* data, size_t size) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // A new file rather than a truncated one: the file system flushes a file
    // truncated and written again to disk, at every input.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  void Write(const std::string& relative, const std::string& text) const {
    Write(relative, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  }

 private:
  // Memory-backed when the machine has it: the inputs never need the disk.
  static std::filesystem::path Base() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
  }

  std::filesystem::path path_;
};

// The sizes of the default data's sprites, read once: decoding two thousand
// headers for every input would leave little time for the input itself.
// An entry of width 0 is a sprite that did not load.
inline const std::vector<std::array<int, 2>>& DefaultSpriteSizes() {
  static const std::vector<std::array<int, 2>> sizes = [] {
    std::vector<std::array<int, 2>> found;
    platform::HeadlessPlatform reader;
    reader.SetDataFolder(VORKANTH_DATA_DIR);
    reader.SetDecodeImages(false);
    for (int n = 1;; ++n) {
      const std::string path = "Sprites/" + std::to_string(n) + ".png";
      if (reader.FileType(path) != 1) break;
      const int image = reader.LoadImage(path);
      found.push_back({reader.ImageWidth(image), reader.ImageHeight(image)});
    }
    if (found.empty()) std::fprintf(stderr, "fuzz: no sprites in %s; objects stay sizeless\n", VORKANTH_DATA_DIR);
    return found;
  }();
  return sizes;
}

constexpr int kEffects = 34;
constexpr int kTracks = 22;

// The headless platform without its record of draw calls: keeping a few
// hundred calls a frame costs the fuzzer most of its time, and no target
// looks at them.
class UnrecordedPlatform : public platform::HeadlessPlatform {
 public:
  void Cls() override {}
  void DrawImage(int, float, float) override {}
  void DrawText(const std::string&, float, float) override {}
};

// A fresh headless game over `folder`, its assets numbered as the default
// data's: the sprites, 34 effects, then the music tracks.
struct FuzzGame {
  UnrecordedPlatform platform;
  Game game{platform};

  explicit FuzzGame(const ScratchFolder& folder) {
    platform.SetDataFolder(folder.Path());
    for (const auto& size : DefaultSpriteSizes()) {
      game.assets.AddImage(size[0] > 0 ? platform.AddImage(size[0], size[1]) : platform::kNoImage);
    }
    game.max_img = static_cast<Int>(DefaultSpriteSizes().size());
    // The headless platform only needs the sound file to exist.
    const std::string sound = folder.HostPath("sound.ogg");
    if (platform.FileType(sound) != 1) folder.Write("sound.ogg", "ogg");
    for (int k = 1; k <= kEffects; ++k) game.assets.AddSound(platform.LoadSound(sound, false, false));
    for (int m = 1; m <= kTracks; ++m) game.assets.AddSound(platform.LoadSound(sound, m != 6 && m != 15, true));
    game.channel = platform.AllocChannel();
    game.Mchannel = platform.AllocChannel();
  }
};

// Writes `text` to the host file `path`, for the seeds a target can make.
inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A broken promise of the code under test: report it as a crash.
inline void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: check failed: %s\n", what);
  std::abort();
}

}  // namespace fuzz
