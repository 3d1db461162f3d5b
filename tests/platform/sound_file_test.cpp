#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "data_folder.h"
#include "heap_in_use.h"
#include "platform/sdl_platform.h"

#ifdef VORKANTH_HEAP_FROM_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The system libraries under SDL keep allocations until exit that are not
// the game's; the heap count of the test checks what is.
struct SystemLeaksIgnored {
#ifdef VORKANTH_HEAP_FROM_SANITIZER
  SystemLeaksIgnored() { __lsan_disable(); }
  ~SystemLeaksIgnored() { __lsan_enable(); }
#endif
};

// Files no decoder takes, as a player's folder may hold: the mixer must give
// them up without keeping anything of them.
TEST(SoundFiles, UndecodableSoundsLeaveNothingBehind) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  [[maybe_unused]] const SystemLeaksIgnored ignored;
  DataFolder data;
  data.WriteText("sound_vkn/1.ogg", std::string("YOTI\x87[\x04", 7));
  data.WriteText("sound_vkn/2.ogg", std::string("idiosndi\x9a\0\0", 11));
  const auto machine = platform::CreateSdlPlatform();
  machine->SetDataFolder(data.Path());
  // The first loads open the mixer and its decoders.
  for (int i = 0; i < 4; ++i) machine->LoadSound("sound_vkn/1.ogg", false, false);
  if (!static_cast<platform::SdlPlatform&>(*machine).AudioOpen()) GTEST_SKIP() << "no audio, even the dummy driver";
  const int64_t before = HeapInUse();
  constexpr int kLoads = 200;
  for (int i = 0; i < kLoads; ++i) {
    const std::string file = "sound_vkn/" + std::to_string(1 + i % 2) + ".ogg";
    EXPECT_EQ(machine->LoadSound(file, false, i % 3 == 0), platform::kNoSound);  // effects and tracks
  }
  // Well under a file handle's worth per load.
  EXPECT_LT(HeapInUse() - before, kLoads * 16);
}

}  // namespace
