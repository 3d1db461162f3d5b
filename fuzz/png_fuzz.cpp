// A sprite file through DecodePng, and through the headless platform's
// size-only reader.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/png_image.h"

namespace {

// Built on first call and shared by every input of the process, so each input overwrites the same
// sprite file in one folder.
const fuzz::ScratchFolder& Folder() {
  static const fuzz::ScratchFolder folder("png");
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Pixels pixels;
  std::string error;
  if (platform::DecodePng(data, size, platform::Rgb{}, pixels, error)) {
    fuzz::Check(pixels.width > 0 && pixels.width <= platform::kMaxImageSide, "a width in range");
    fuzz::Check(pixels.height > 0 && pixels.height <= platform::kMaxImageSide, "a height in range");
    // Decoded pixels are RGBA at four bytes each, so a 3 by 2 image must hold 24 bytes.
    fuzz::Check(pixels.rgba.size() == static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4,
                "four bytes a pixel");
  }
  Folder().Write("Sprites/1.png", data, size);
  platform::HeadlessPlatform machine;
  machine.SetDataFolder(Folder().Path());
  // With decoding off, LoadImage takes only the width and height from the PNG header, so the
  // checks below test that reader, not DecodePng.
  machine.SetDecodeImages(false);
  const int image = machine.LoadImage("Sprites/1.png");
  if (image != platform::kNoImage) {
    fuzz::Check(machine.ImageWidth(image) > 0 && machine.ImageWidth(image) <= platform::kMaxImageSide,
                "a header width in range");
    fuzz::Check(machine.ImageHeight(image) > 0 && machine.ImageHeight(image) <= platform::kMaxImageSide,
                "a header height in range");
  }
  return 0;
}
