// PNG decoding for the sprites: RGBA pixels, with the mask colour made
// transparent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Rgb {
  uint8_t r = 255, g = 0, b = 255;
};

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

// The largest side accepted; a sprite file claiming more is treated as broken
// rather than allowed to take gigabytes.
constexpr int kMaxImageSide = 4096;

// False (and `error` set) when the data is not a PNG that libpng can decode.
bool DecodePng(const uint8_t* data, size_t size, Rgb mask, Pixels& out, std::string& error);
bool DecodePngFile(const std::string& host_path, Rgb mask, Pixels& out, std::string& error);

}  // namespace platform
