// A scratch data folder for tests: config lines, sprites, sounds, maps.
#pragma once

#include <png.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// Owns a fresh directory under the system temp folder for its lifetime; the destructor deletes it
// and everything written into it. Copying is deleted so that two owners cannot remove the same
// tree.
class DataFolder {
 public:
  DataFolder() {
    static std::atomic<int> counter{0};
    // The process id plus a static counter keeps folders of different test processes, and of
    // successive instances in one process, apart. The counter is atomic, so instances made on
    // several threads get distinct numbers.
    path_ = std::filesystem::temp_directory_path() /
            ("vorkanth_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // A leftover folder of the same name is wiped first, so each instance starts empty.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~DataFolder() { std::filesystem::remove_all(path_); }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  std::string Path() const { return path_.string(); }

  void WriteText(const std::string& name, const std::string& text) const {
    const auto file = path_ / name;
    // Parent folders are made as needed, so names may hold subpaths such as Sprites/.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  void WriteLines(const std::string& name, const std::vector<std::string>& lines) const {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    WriteText(name, text);
  }

  // A w x h PNG of one colour (magenta, the mask, by default).
  void WritePng(const std::string& name, int w, int h, uint8_t r = 255, uint8_t g = 0, uint8_t b = 255) const {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGB;
    // Three bytes per pixel, row after row, as PNG_FORMAT_RGB expects with the row stride passed
    // as 0.
    std::vector<uint8_t> pixels(static_cast<size_t>(w * h * 3));
    for (size_t i = 0; i < pixels.size(); i += 3) pixels[i] = r, pixels[i + 1] = g, pixels[i + 2] = b;
    const auto file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    png_image_write_to_file(&image, file.string().c_str(), 0, pixels.data(), 0, nullptr);
  }

  void WriteSprites(int first, int last, int w = 16, int h = 16) const {
    // Sprites are named by number, 16 × 16 by default, in the default colour.
    for (int n = first; n <= last; ++n) WritePng("Sprites/" + std::to_string(n) + ".png", w, h);
  }
  void WriteEffects(int first, int last) const {
    // Each file holds just the text ogg, not audio data.
    for (int k = first; k <= last; ++k) WriteText("sound_vkn/" + std::to_string(k) + ".ogg", "ogg");
  }
  void WriteMusic(int first, int last) const {
    for (int m = first; m <= last; ++m) WriteText("sound_vkn/music/" + std::to_string(m) + ".ogg", "ogg");
  }

 private:
  std::filesystem::path path_;
};
