// A sound file through the SDL platform's sound loader (SDL2_mixer), as an
// effect (decoded whole when loaded) and as a music track (opened when
// loaded, decoded while it plays); only what starts as Ogg Vorbis reaches the
// mixer. The dummy audio driver opens the mixer without a sound card.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "fuzz_support.h"
#include "platform/sdl_platform.h"

namespace {

const fuzz::ScratchFolder& Folder() {
  static const fuzz::ScratchFolder folder("sound");
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A platform keeps every sound it loaded until it closes, and opening the
  // mixer takes longer than most inputs: a new one every so many inputs.
  constexpr int kInputsPerPlatform = 64;
  static std::unique_ptr<platform::Platform> machine;
  static int inputs = 0;
  if (inputs++ % kInputsPerPlatform == 0) {
    machine.reset();
    machine = platform::CreateSdlPlatform();
    machine->SetDataFolder(Folder().Path());
  }
  Folder().Write("sound_vkn/1.ogg", data, size);
  const int effect = machine->LoadSound("sound_vkn/1.ogg", false, false);
  const int track = machine->LoadSound("sound_vkn/1.ogg", true, true);
  // Playing starts the track's decoder on its first buffers.
  machine->StopChannel(machine->PlaySound(effect));
  machine->StopChannel(machine->PlaySound(track));
  return 0;
}
