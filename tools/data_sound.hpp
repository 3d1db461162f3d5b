// Sound effects and music of the default data set: synthesized here and
// written as Ogg Vorbis.
#pragma once

#include <string>
#include <vector>

namespace data_gen {

constexpr int kSampleRate = 22050;
constexpr int kEffectCount = 34;
constexpr int kTrackCount = 22;

// Mono samples in -1..1 at kSampleRate.
std::vector<float> MakeEffect(int number);
std::vector<float> MakeTrack(int number);

// Encodes mono samples as Ogg Vorbis; the stream serial is fixed so the
// same samples always give the same bytes.
bool WriteOggVorbis(const std::string& path, const std::vector<float>& samples, float quality, int serial,
                    std::string& error);

}  // namespace data_gen
