// The headless platform keeps every channel it ever handed out, so that a
// test can ask about any of them; in a long run that record is what grows.
// Here sounds go to a fixed set of slots, as the real mixer's, so what the
// heap shows is the game's own.
#pragma once

#include <cstdint>

#include "platform/headless_platform.h"

class FixedChannelPlatform : public platform::HeadlessPlatform {
 public:
  platform::Channel AllocChannel() override { return Next(); }
  platform::Channel PlaySound(int) override { return Next(); }
  void StopChannel(platform::Channel) override {}
  void PauseChannel(platform::Channel) override {}
  void ResumeChannel(platform::Channel) override {}
  void SetChannelVolume(platform::Channel, float) override {}

 private:
  platform::Channel Next() {
    slot_ = (slot_ + 1) % 17;
    return {slot_, ++generation_};
  }
  int32_t slot_ = 0;
  uint32_t generation_ = 0;
};
