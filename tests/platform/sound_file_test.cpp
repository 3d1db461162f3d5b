#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
// the game's; the heap count of each test checks what is.
struct SystemLeaksIgnored {
#ifdef VORKANTH_HEAP_FROM_SANITIZER
  SystemLeaksIgnored() { __lsan_disable(); }
  ~SystemLeaksIgnored() { __lsan_enable(); }
#endif
};

// The SDL platform with its mixer on the dummy driver, over a scratch folder.
struct Mixer {
  [[maybe_unused]] SystemLeaksIgnored ignored;
  DataFolder data;
  std::unique_ptr<platform::Platform> machine;

  Mixer() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    machine = platform::CreateSdlPlatform();
    machine->SetDataFolder(data.Path());
  }
  bool Open() {
    machine->LoadSound("none.ogg", false, false);  // the first load opens the mixer
    return static_cast<platform::SdlPlatform&>(*machine).AudioOpen();
  }
};

std::string DefaultEffect(int k = 1) {
  std::ifstream in(std::filesystem::path(VORKANTH_DATA_DIR) / ("sound_vkn/" + std::to_string(k) + ".ogg"),
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A mono 16-bit PCM WAV of `samples` samples of silence.
std::string Wav(uint32_t samples) {
  auto le = [](uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
  };
  return "RIFF" + le(36 + samples * 2, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(22050, 4) +
         le(44100, 4) + le(2, 2) + le(16, 2) + "data" + le(samples * 2, 4) + std::string(samples * 2, '\0');
}

// A one-note MIDI file of 60 quarter notes at one second each, 44 bytes.
std::string Midi() {
  const std::string track("\x00\xff\x51\x03\x0f\x42\x40"  // a second a quarter
                          "\x00\x90\x3c\x40"              // note on
                          "\x3c\x80\x3c\x40"              // off 60 quarters later
                          "\x00\xff\x2f\x00",
                          19);
  return std::string("MThd\0\0\0\x06\0\0\0\x01\0\x01MTrk\0\0\0", 21) + static_cast<char>(track.size()) + track;
}

// The mixer would decode these, each with a decoder of its own: the game's
// sounds are Ogg Vorbis, and nothing else reaches it.
TEST(SoundFiles, OnlyOggVorbisReachesTheMixer) {
  Mixer mixer;
  if (!mixer.Open()) GTEST_SKIP() << "no audio, even the dummy driver";
  mixer.data.WriteText("sound_vkn/1.ogg", DefaultEffect());
  mixer.data.WriteText("sound_vkn/2.ogg", Wav(2205));
  mixer.data.WriteText("sound_vkn/3.ogg", Midi());
  for (const bool stream : {false, true}) {
    EXPECT_NE(mixer.machine->LoadSound("sound_vkn/1.ogg", false, stream), platform::kNoSound) << stream;
    EXPECT_EQ(mixer.machine->LoadSound("sound_vkn/2.ogg", false, stream), platform::kNoSound) << stream;
    EXPECT_EQ(mixer.machine->LoadSound("sound_vkn/3.ogg", false, stream), platform::kNoSound) << stream;
  }
}

// Files found by fuzzing, and an Ogg Vorbis file cut after its first page:
// the mixer gives them up and keeps no file of them. The last one, a sound
// followed by the first page of another, is one on which the system's
// libvorbisfile (1.3.7) itself keeps 8 bytes, which the bound allows.
TEST(SoundFiles, UndecodableSoundsKeepNoFileOpen) {
  Mixer mixer;
  if (!mixer.Open()) GTEST_SKIP() << "no audio, even the dummy driver";
  const std::string files[] = {
      std::string("YOTI\x87[\x04", 7),
      std::string("idiosndi\x9a\0\0", 11),
      DefaultEffect().substr(0, 58),
      DefaultEffect(1) + DefaultEffect(2).substr(0, 58),
  };
  constexpr int kFiles = std::size(files);
  for (int f = 0; f < kFiles; ++f) mixer.data.WriteText("sound_vkn/" + std::to_string(f) + ".ogg", files[f]);
  const auto load = [&](int i) {
    return mixer.machine->LoadSound("sound_vkn/" + std::to_string(i % kFiles) + ".ogg", false, i / kFiles % 2 == 0);
  };
  for (int i = 0; i < 2 * kFiles; ++i) load(i);  // effects and tracks
  const int64_t before = HeapInUse();
  constexpr int kLoads = 400;
  for (int i = 0; i < kLoads; ++i) EXPECT_EQ(load(i), platform::kNoSound) << i % kFiles;
  // Far under a file handle's worth (some 4 KiB) per load.
  EXPECT_LT(HeapInUse() - before, kLoads * 16);
}

}  // namespace
