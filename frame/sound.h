// How the game plays its sounds. Effect k is asset max_img + k, music track m
// is asset max_img + 34 + m. An effect cuts off the effect before it on
// `channel`; a track replaces the track before it on `Mchannel`.
#pragma once

#include "frame/numeric.h"

struct Game;

// Stops `channel` and keeps there the channel that plays effect k.
void PlayEffect(Game& game, Int k);
// Stops `Mchannel` and keeps there the channel that plays track m.
void PlayMusic(Game& game, Int m);
// Stops `Mchannel` and keeps there the channel that plays effect k (a warning
// that takes the music's place).
void PlayEffectAsMusic(Game& game, Int k);
// Keeps effect k in `channel` without stopping the effect before it.
void PlayEffectKept(Game& game, Int k);
// Plays effect k on a channel of its own that is neither stopped nor kept.
void PlayEffectLoose(Game& game, Int k);
void StopMusic(Game& game);
void PauseMusic(Game& game);
void ResumeMusic(Game& game);
void SetMusicVolume(Game& game, Float volume);
