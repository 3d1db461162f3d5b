// "config.txt" through ReadConfig and OpenDisplay on the headless platform:
// whatever the file holds, the display gets a usable size, scale and rate.
#include <cmath>
#include <cstdint>

#include "frame/startup.h"
#include "fuzz_support.h"

namespace {

const fuzz::ScratchFolder& Folder() {
  static const fuzz::ScratchFolder folder("config");
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Folder().Write("config.txt", data, size);
  platform::HeadlessPlatform machine;
  machine.SetDataFolder(Folder().Path());
  Game game(machine);
  const Config config = ReadConfig(game);
  fuzz::Check(config.width > 0 && config.height > 0, "a positive display size");
  fuzz::Check(config.hertz > 0, "a positive refresh rate");
  fuzz::Check(std::isfinite(config.scale_x) && config.scale_x > 0, "a usable horizontal scale");
  fuzz::Check(std::isfinite(config.scale_y) && config.scale_y > 0, "a usable vertical scale");
  OpenDisplay(game, config);
  fuzz::Check(machine.GraphicsOpen(), "the display opens");
  return 0;
}
