/*
 * Decodes a PNG, from memory or from a file, into tightly packed RGBA rows using libpng's
 * simplified API. The size is checked against 1..kMaxImageSide from the header alone, before the
 * pixel buffer is allocated. Every pixel whose colour equals the mask becomes fully transparent
 * black. DecodePngFile reads the whole file into memory and hands it to DecodePng.
 */
#include "platform/png_image.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {

bool DecodePng(const uint8_t* data, size_t size, Rgb mask, Pixels& out, std::string& error) {
  png_image image;
  // The simplified API needs a zeroed struct with its version set.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) {
    error = image.message;
    return false;
  }
  if (image.width == 0 || image.height == 0 || image.width > kMaxImageSide ||
      image.height > kMaxImageSide) {
    png_image_free(&image);
    error = "image size out of range";
    return false;
  }
  // Asking for RGBA converts palette, grey and 16-bit files to 4 bytes per pixel; row stride 0
  // means tightly packed.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    // Only the colour is compared, so a masked pixel is cleared whatever its alpha was.
    if (rgba[i] == mask.r && rgba[i + 1] == mask.g && rgba[i + 2] == mask.b) {
      // Black under the mask keeps smoothing from bleeding magenta into edges.
      rgba[i] = rgba[i + 1] = rgba[i + 2] = rgba[i + 3] = 0;
    }
  }
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba = std::move(rgba);
  return true;
}

bool DecodePngFile(const std::string& host_path, Rgb mask, Pixels& out, std::string& error) {
  std::ifstream in(host_path, std::ios::binary);
  if (!in) {
    error = "cannot open file";
    return false;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodePng(bytes.data(), bytes.size(), mask, out, error);
}

}  // namespace platform
