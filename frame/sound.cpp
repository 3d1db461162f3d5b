/*
 * Maps effect and track numbers onto the shared asset list after the images, and routes playback
 * through the two kept channels. The Play* calls differ only in which kept channel they stop first
 * and where they store the new one.
 */
#include "frame/sound.h"

#include "frame/game.h"

namespace {

constexpr Int kEffectCount = 34;

platform::Channel Play(Game& game, Int asset) { return game.platform.PlaySound(game.assets.Sound(asset)); }
Int EffectAsset(const Game& game, Int k) { return game.max_img + k; }
Int MusicAsset(const Game& game, Int m) { return game.max_img + kEffectCount + m; }

}  // namespace

void PlayEffect(Game& game, Int k) {
  game.platform.StopChannel(game.channel);
  game.channel = Play(game, EffectAsset(game, k));
}

void PlayMusic(Game& game, Int m) {
  game.platform.StopChannel(game.Mchannel);
  game.Mchannel = Play(game, MusicAsset(game, m));
}

void PlayEffectAsMusic(Game& game, Int k) {
  game.platform.StopChannel(game.Mchannel);
  game.Mchannel = Play(game, EffectAsset(game, k));
}

// The earlier effect keeps sounding but can no longer be stopped through `channel`.
void PlayEffectKept(Game& game, Int k) { game.channel = Play(game, EffectAsset(game, k)); }

// The returned channel is dropped, so this sound cannot be stopped or paused later.
void PlayEffectLoose(Game& game, Int k) { Play(game, EffectAsset(game, k)); }

void StopMusic(Game& game) { game.platform.StopChannel(game.Mchannel); }
void PauseMusic(Game& game) { game.platform.PauseChannel(game.Mchannel); }
void ResumeMusic(Game& game) { game.platform.ResumeChannel(game.Mchannel); }
void SetMusicVolume(Game& game, Float volume) { game.platform.SetChannelVolume(game.Mchannel, volume); }
