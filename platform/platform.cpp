/*
 * Holds the part of Platform shared by every implementation: mapping game paths onto host paths
 * under the data folder, the file queries, reads and whole-file replacement built on that mapping,
 * colour clamping for the drawing state, plain output to stdout and stderr, and a heap-usage
 * figure. FileType, ReadFile and ReplaceFile each pass their path through HostPath first.
 */
#include "platform/platform.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform {

Rgb Platform::ClampedRgb(int r, int g, int b) {
  // Clamping comes before the narrowing cast, so (300, -5, 128) gives {255, 0, 128] rather than
  // 300 wrapping to 44.
  auto part = [](int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
  return Rgb{part(r), part(g), part(b)};
}

std::string Platform::HostPath(const std::string& path) const {
  // The game writes some of its paths Windows-style ("map\planet0"); inside
  // the game they stay as written, because they are compared as text.
  std::string host = path;
  for (char& c : host) {
    if (c == '\\') c = '/';
  }
  // An empty data folder or a path starting with "/" is used as is; folder "data" and
  // "map\planet0" give "data/map/planet0".
  if (data_folder_.empty() || (!host.empty() && host[0] == '/')) return host;
  return data_folder_ + "/" + host;
}

int Platform::FileType(const std::string& path) const {
  std::error_code error;
  const auto status = std::filesystem::status(HostPath(path), error);
  // An error from status, such as a denied permission, reads as nothing there.
  if (error) return 0;
  if (std::filesystem::is_directory(status)) return 2;
  if (std::filesystem::exists(status)) return 1;
  return 0;
}

std::unique_ptr<TextFile> Platform::ReadFile(const std::string& path) const {
  auto file = std::make_unique<TextFile>(HostPath(path));
  if (!file->IsOpen()) return nullptr;
  return file;
}

bool Platform::ReplaceFile(const std::string& path, const std::string& contents) const {
  const std::string host = HostPath(path);
  const std::string temporary = host + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // A failed open, write or flush removes the partial temporary and leaves the old file
    // untouched.
    if (!out || !out.write(contents.data(), static_cast<std::streamsize>(contents.size())) || !out.flush()) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  // The rename replaces an existing target in one step, so readers see either the old contents or
  // the new.
  std::filesystem::rename(temporary, host, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  return true;
}

void Platform::Print(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

int64_t MemoryInUse() {
  const struct mallinfo2 info = mallinfo2();
  // Bytes in use on the heap plus bytes in separately mapped blocks.
  return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

void Platform::Warn(const std::string& line) {
  std::fprintf(stderr, "vorkanth: %s\n", line.c_str());
}

}  // namespace platform
