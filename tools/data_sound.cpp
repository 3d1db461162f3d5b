/*
 * Synthesizes game sound effects and music as mono float sample vectors at kSampleRate, and
 * encodes such vectors into Ogg Vorbis files. Every sound is built by mixing tones and filtered
 * noise bursts into a Track buffer. Tones carry a pitch sweep, an envelope and vibrato. MakeEffect
 * and MakeTrack pick an effect, a composed song or a jingle by number, then low-pass and normalize
 * it; effects also get a short fade-out. Songs are generated from a per-number Song setting as
 * bass, pad or arpeggio, drums and a seeded random lead motif, in a wrapping Track so they loop
 * without a seam. WriteOggVorbis encodes any sample vector on its own, feeding the encoder in
 * chunks and writing Ogg pages as they fill.
 */
#include "data_sound.hpp"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "data_canvas.hpp"

namespace data_gen {

namespace {

// One full turn in radians. Phases here are kept in cycles (0..1) and are only multiplied by this
// for sin() and for filter coefficients.
constexpr float kTau = 6.2831853f;
constexpr float kRate = static_cast<float>(kSampleRate);

enum class Wave { kSine, kSquare, kPulse, kSaw, kTriangle };

float F(int v) { return static_cast<float>(v); }
// Truncates toward zero, so a length shorter than one sample gives 0 and the loops that use it do
// nothing.
int Samples(float seconds) { return static_cast<int>(seconds * kRate); }

// Band-limited step (PolyBLEP): takes the edge off the jumps of the square
// and saw waves, which would otherwise alias and leave the coder ringing.
float Blep(float t, float dt) {
  // t is the phase in cycles and dt is the phase step per sample. Just after a jump (t < dt) this
  // returns -(1-t/dt)^2, rising from -1 to 0. Just before the wrap (t > 1-dt) it returns
  // (1+(t-1)/dt)^2, rising from 0 to 1. Adding it to a +/-1 step spreads the jump over two
  // samples.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

float Wrap01(float x) { return x - std::floor(x); }

float Osc(Wave wave, float phase, float dt) {
  phase = Wrap01(phase);
  // Clamping dt to half a cycle keeps the two Blep regions (t < dt and t > 1-dt) from overlapping
  // at very high frequencies.
  dt = std::min(dt, 0.5f);
  switch (wave) {
    case Wave::kSine: return std::sin(phase * kTau);
    case Wave::kSquare:
      // The second Blep is taken at the phase shifted by half a cycle, so the falling edge at 0.5
      // is treated like the wrap. Its sign is flipped because that edge goes down.
      return 0.6f * ((phase < 0.5f ? 1.0f : -1.0f) + Blep(phase, dt) - Blep(Wrap01(phase + 0.5f), dt));
    case Wave::kPulse:
      // A 25% duty pulse: shifting by 0.75 moves the falling edge at 0.25 onto the wrap point.
      // Square, pulse and saw are scaled to 0.6, while sine and triangle peak at 1.
      return 0.6f * ((phase < 0.25f ? 1.0f : -1.0f) + Blep(phase, dt) - Blep(Wrap01(phase + 0.75f), dt));
    case Wave::kSaw: return 0.6f * (2 * phase - 1 - Blep(phase, dt));
    case Wave::kTriangle: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
  }
  return 0;
}

// A gentle low-pass over the whole sound; with `circular` the filter runs
// round the loop twice so that the end flows into the start.
void Soften(std::vector<float>& s, float cutoff, bool circular) {
  // One-pole low-pass: each sample moves state toward the input by the fraction a = 1 -
  // exp(-2*pi*cutoff/rate), so a higher cutoff gives a larger a and less smoothing.
  const float a = 1.0f - std::exp(-kTau * cutoff / kRate);
  float state = 0;
  // The first pass only warms up state from the buffer's own end and discards its output. Without
  // it, state would start at 0 and the loop would fade in from silence at its start.
  if (circular)
    for (float v : s) state += a * (v - state);
  for (float& v : s) {
    state += a * (v - state);
    v = state;
  }
}

// Equal temperament with MIDI note 69 at 440 Hz: note 81 gives 880 Hz and note 57 gives 220 Hz.
// Fractional notes are accepted.
float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// A buffer that the notes are mixed into. With `wrap` set, what sounds past
// the end comes round to the start, so a looping track has no seam.
struct Track {
  std::vector<float> s;
  bool wrap = false;

  // The length comes from Samples(), so it is truncated to whole samples.
  explicit Track(float seconds, bool looped = false) : s(static_cast<size_t>(Samples(seconds)), 0.0f), wrap(looped) {}

  void Add(int i, float v) {
    if (s.empty()) return;
    if (wrap) {
      // With wrap on, a track of 100 samples maps i = 130 to 30. C++ % keeps the sign of i, so a
      // negative i stays negative and is dropped by the check below.
      i %= static_cast<int>(s.size());
    } else if (i >= static_cast<int>(s.size())) {
      return;
    }
    if (i >= 0) s[static_cast<size_t>(i)] += v;
  }
};

struct Tone {
  float f0 = 440, f1 = 440;  // frequency sweeps exponentially from f0 to f1
  Wave wave = Wave::kSquare;
  float volume = 0.5f;
  float attack = 0.005f;
  // Multiplies the attack envelope, so it shapes the tone during its whole duration and not only
  // after the attack.
  float decay = 0.0f;        // exponential fall per second; 0 holds to the release
  // Seconds of linear fade-out added after the duration, on top of the tone's length.
  float release = 0.02f;
  float vibrato = 0.0f;      // in semitones, at 6 Hz
};

void AddTone(Track& t, float start, float duration, const Tone& tone) {
  // Renders count + tail samples from sample first. The tail is the release, so a tone sounds for
  // duration plus release.
  const int first = Samples(start), count = Samples(duration);
  const int tail = Samples(tone.release);
  float phase = 0;
  for (int i = 0; i < count + tail; ++i) {
    const float time = F(i) / kRate;
    // k stops at 1, so during the release the pitch holds at f1.
    const float k = std::min(1.0f, time / duration);
    // Exponential sweep: with f0 = 1400 and f1 = 500, halfway through the tone f is
    // sqrt(1400*500), about 837 Hz.
    float f = tone.f0 * std::pow(tone.f1 / tone.f0, k);
    // Scales the pitch by 2^(vibrato/12 * sin(2*pi*6*t)), a swing of +/- vibrato semitones.
    if (tone.vibrato > 0) f *= std::pow(2.0f, tone.vibrato / 12.0f * std::sin(kTau * 6.0f * time));
    // Phase accumulates per sample instead of being computed as f*t, so sweeps and vibrato change
    // pitch without jumps in the waveform.
    phase += f / kRate;
    float env = tone.attack > 0 ? std::min(1.0f, time / tone.attack) : 1.0f;
    if (tone.decay > 0) env *= std::exp(-tone.decay * time);
    // Release ramps linearly from the envelope's value at the end of the duration down to 0 over
    // tail samples. The max() keeps the divisor at least 1.
    if (i >= count) env *= 1.0f - F(i - count) / F(std::max(1, tail));
    t.Add(first + i, Osc(tone.wave, phase, f / kRate) * tone.volume * env);
  }
}

struct NoiseBurst {
  float volume = 0.5f;
  float cutoff0 = 4000, cutoff1 = 400;  // the low-pass sweeps between these
  float decay = 6.0f;
  float attack = 0.002f;
  // When set, AddNoise takes the first difference of the low-passed noise, a crude high-pass, and
  // triples it to restore level.
  bool bright = false;  // high-passed: a hiss rather than a rumble
};

void AddNoise(Track& t, float start, float duration, const NoiseBurst& n, uint64_t seed) {
  // Each call draws from its own Rng built from seed, so separate calls with different seeds give
  // different noise.
  Rng rng(seed);
  const int first = Samples(start), count = Samples(duration);
  float low = 0, prev = 0;
  for (int i = 0; i < count; ++i) {
    const float time = F(i) / kRate;
    const float k = time / duration;
    // The cutoff sweeps exponentially from cutoff0 to cutoff1 across the duration, and the filter
    // coefficient is recomputed each sample to follow it.
    const float fc = n.cutoff0 * std::pow(n.cutoff1 / n.cutoff0, k);
    const float a = 1.0f - std::exp(-kTau * fc / kRate);
    const float white = rng.Range(-1, 1);
    low += a * (white - low);
    float v = low;
    if (n.bright) {
      v = low - prev;
      prev = low;
      v *= 3.0f;
    }
    // The attack is floored at 0.1 ms so the ramp never divides by zero.
    float env = std::min(1.0f, time / std::max(n.attack, 1e-4f)) * std::exp(-n.decay * time);
    // Noise has no release tail, so the last 10 ms of the duration fade linearly to zero instead.
    env *= std::min(1.0f, (duration - time) / 0.01f);
    t.Add(first + i, v * n.volume * env * 1.8f);
  }
}

// Scales all samples so the largest magnitude becomes peak. If the top is 2.0 and peak is 0.7,
// each sample is halved and then multiplied by 0.7. An empty or silent buffer is left untouched.
void Normalize(std::vector<float>& s, float peak) {
  float top = 0;
  for (float v : s) top = std::max(top, std::fabs(v));
  if (top <= 0) return;
  for (float& v : s) v = v / top * peak;
}

// ---------------------------------------------------------------- effects

Tone Sweep(float f0, float f1, Wave w, float vol, float decay = 0) {
  // Only frequency, wave, volume and decay are set. Attack, release and vibrato keep Tone's
  // defaults until a caller overrides them.
  Tone t;
  t.f0 = f0;
  t.f1 = f1;
  t.wave = w;
  t.volume = vol;
  t.decay = decay;
  return t;
}

void Explosion(Track& t, float length, float low, uint64_t seed) {
  NoiseBurst n;
  n.volume = 0.9f;
  n.cutoff0 = 3000;
  n.cutoff1 = low;
  // Decay scales with length so the noise has fallen to about exp(-3), near 5%, at its end. For
  // length 2.2 that is about 1.36 per second.
  n.decay = 3.0f / length;
  AddNoise(t, 0, length, n, seed);
  // A falling sine under the noise gives the body of the blast. It decays as 4/length and lasts
  // 80% of the length plus its release.
  Tone thump = Sweep(110, 35, Wave::kSine, 0.7f, 4.0f / length);
  AddTone(t, 0, length * 0.8f, thump);
}

void Arpeggio(Track& t, const std::vector<float>& notes, float step, Wave w, float vol) {
  for (size_t i = 0; i < notes.size(); ++i) {
    // Equal start and end frequencies give a fixed pitch.
    Tone tone = Sweep(Midi(notes[i]), Midi(notes[i]), w, vol, 8.0f);
    tone.release = 0.05f;
    // Notes start step apart and last 1.6 steps, so each overlaps the next. With three notes at
    // step 0.08, the last starts at 0.16 and ends with its release at 0.338 s, inside a 0.35 s
    // track.
    AddTone(t, F(static_cast<int>(i)) * step, step * 1.6f, tone);
  }
}

std::vector<float> Effect(int number) {
  // Effect tracks do not wrap, so anything sounding past a track's length is dropped.
  switch (number) {
    case 1: {  // laser columns: a falling then rising zap
      Track t(0.4f);
      AddTone(t, 0, 0.12f, Sweep(1400, 500, Wave::kSquare, 0.5f));
      AddTone(t, 0.1f, 0.28f, Sweep(500, 1800, Wave::kPulse, 0.45f, 5));
      return t.s;
    }
    case 2: {  // the home planet blows: a long roar
      Track t(2.2f);
      Explosion(t, 2.2f, 60, 2);
      AddTone(t, 0, 2.0f, Sweep(200, 30, Wave::kSaw, 0.35f, 1.2f));
      return t.s;
    }
    case 3: {  // hit spark: a metallic tick
      Track t(0.09f);
      NoiseBurst n;
      n.cutoff0 = 9000;
      n.cutoff1 = 5000;
      n.decay = 40;
      n.bright = true;
      AddNoise(t, 0, 0.09f, n, 3);
      AddTone(t, 0, 0.06f, Sweep(2400, 1900, Wave::kSquare, 0.3f, 40));
      return t.s;
    }
    case 5: {  // a wet step: ground eyes dig, the blob swallows a shot
      Track t(0.22f);
      Tone w = Sweep(260, 90, Wave::kTriangle, 0.7f, 10);
      w.vibrato = 2.0f;
      AddTone(t, 0, 0.2f, w);
      NoiseBurst n;
      n.cutoff0 = 900;
      n.cutoff1 = 200;
      n.decay = 14;
      n.volume = 0.4f;
      AddNoise(t, 0, 0.2f, n, 5);
      return t.s;
    }
    case 6: {  // enemy cannon: a short pew
      Track t(0.14f);
      AddTone(t, 0, 0.13f, Sweep(900, 260, Wave::kSquare, 0.5f, 12));
      return t.s;
    }
    case 7: {  // the bomb: a flash and a deep boom
      Track t(1.3f);
      AddTone(t, 0, 0.15f, Sweep(3000, 300, Wave::kSaw, 0.5f, 10));
      Explosion(t, 1.3f, 50, 7);
      return t.s;
    }
    case 8: {  // small explosion
      Track t(0.4f);
      Explosion(t, 0.4f, 180, 8);
      return t.s;
    }
    case 10: {  // boss dies: a long, crackling explosion
      Track t(2.4f);
      Explosion(t, 2.4f, 50, 10);
      for (int k = 0; k < 6; ++k) {
        Track burst(0.3f);
        Explosion(burst, 0.3f, 300, 100u + static_cast<uint64_t>(k));
        // Six bursts are rendered into their own buffers and mixed at half level, starting at 0.1
        // s and then every 0.25 s. The last one starts at 1.35 s.
        for (size_t i = 0; i < burst.s.size(); ++i) t.Add(Samples(0.25f * F(k) + 0.1f) + static_cast<int>(i), burst.s[i] * 0.5f);
      }
      return t.s;
    }
    case 11: {  // main gun: a bright blip
      Track t(0.08f);
      AddTone(t, 0, 0.07f, Sweep(1600, 900, Wave::kPulse, 0.45f, 20));
      return t.s;
    }
    case 12: {  // heavy shot: a low thump with a zap
      Track t(0.25f);
      AddTone(t, 0, 0.22f, Sweep(420, 120, Wave::kSquare, 0.5f, 10));
      AddTone(t, 0, 0.08f, Sweep(1200, 800, Wave::kSine, 0.3f, 20));
      return t.s;
    }
    case 13: {  // grenade bursts
      Track t(0.6f);
      Explosion(t, 0.6f, 120, 13);
      return t.s;
    }
    case 14: {  // grenade thrown: a whoosh
      Track t(0.28f);
      NoiseBurst n;
      n.cutoff0 = 300;
      n.cutoff1 = 3000;
      n.decay = 6;
      n.attack = 0.06f;
      AddNoise(t, 0, 0.28f, n, 14);
      return t.s;
    }
    case 15: {  // small energy: a rising three-note pickup
      Track t(0.35f);
      Arpeggio(t, {72, 76, 79}, 0.08f, Wave::kPulse, 0.4f);
      return t.s;
    }
    case 16: {  // big pickup: four notes and a sparkle
      Track t(0.55f);
      Arpeggio(t, {72, 76, 79, 84}, 0.08f, Wave::kSquare, 0.35f);
      AddTone(t, 0.32f, 0.2f, Sweep(Midi(96), Midi(96), Wave::kSine, 0.25f, 12));
      return t.s;
    }
    case 17: {  // hit: a short thud
      Track t(0.07f);
      AddTone(t, 0, 0.06f, Sweep(300, 120, Wave::kSquare, 0.5f, 30));
      return t.s;
    }
    case 18: {  // shot absorbed: a hard clank
      Track t(0.15f);
      AddTone(t, 0, 0.14f, Sweep(1250, 1200, Wave::kSquare, 0.35f, 25));
      AddTone(t, 0, 0.14f, Sweep(1870, 1800, Wave::kSquare, 0.25f, 30));
      return t.s;
    }
    case 19: {  // beams: a humming buzz
      Track t(0.45f);
      Tone hum = Sweep(220, 240, Wave::kSaw, 0.45f, 2);
      hum.vibrato = 0.6f;
      AddTone(t, 0, 0.42f, hum);
      AddTone(t, 0, 0.42f, Sweep(443, 480, Wave::kSaw, 0.2f, 3));
      return t.s;
    }
    case 21: {  // special shot: a rising bwip
      Track t(0.16f);
      AddTone(t, 0, 0.15f, Sweep(500, 1400, Wave::kPulse, 0.45f, 8));
      return t.s;
    }
    case 22: {  // menu step and small chips: a blip
      Track t(0.07f);
      AddTone(t, 0, 0.06f, Sweep(Midi(84), Midi(84), Wave::kSquare, 0.4f, 15));
      return t.s;
    }
    case 23: {  // reward: a two-note chime
      Track t(0.5f);
      Arpeggio(t, {79, 84}, 0.12f, Wave::kTriangle, 0.6f);
      return t.s;
    }
    case 24: {  // chips: a coin
      Track t(0.35f);
      Arpeggio(t, {88, 93}, 0.06f, Wave::kSquare, 0.35f);
      return t.s;
    }
    case 25: {  // weapon reward: a bright arpeggio
      Track t(0.55f);
      Arpeggio(t, {67, 71, 74, 79}, 0.09f, Wave::kPulse, 0.4f);
      return t.s;
    }
    case 26: {  // inventory opens and closes: a two-tone swish
      Track t(0.22f);
      AddTone(t, 0, 0.1f, Sweep(600, 900, Wave::kTriangle, 0.5f, 6));
      AddTone(t, 0.09f, 0.12f, Sweep(900, 1300, Wave::kTriangle, 0.5f, 10));
      return t.s;
    }
    case 27: {  // cursor tick
      Track t(0.05f);
      AddTone(t, 0, 0.04f, Sweep(Midi(91), Midi(91), Wave::kPulse, 0.35f, 30));
      return t.s;
    }
    case 28: {  // the ship is destroyed: a falling roar
      Track t(1.8f);
      AddTone(t, 0, 1.2f, Sweep(900, 60, Wave::kSaw, 0.45f, 1.5f));
      Explosion(t, 1.8f, 70, 28);
      return t.s;
    }
    case 29: {  // the ship is hit: a harsh buzz
      Track t(0.28f);
      Tone buzz = Sweep(320, 110, Wave::kSaw, 0.55f, 6);
      buzz.vibrato = 3;
      AddTone(t, 0, 0.26f, buzz);
      return t.s;
    }
    case 30: {  // side pair: a double pew
      Track t(0.2f);
      AddTone(t, 0, 0.08f, Sweep(1300, 600, Wave::kPulse, 0.45f, 15));
      AddTone(t, 0.08f, 0.1f, Sweep(1300, 600, Wave::kPulse, 0.45f, 15));
      return t.s;
    }
    case 33: {  // warning: a wailing siren for as long as the alarm lasts
      Track t(4.8f);
      // The siren is written straight into the buffer instead of through AddTone, because its
      // pitch follows a continuous sine LFO.
      const int n = static_cast<int>(t.s.size());
      float phase = 0;
      for (int i = 0; i < n; ++i) {
        const float time = F(i) / kRate;
        // The pitch swings 700 +/- 260 Hz once per 1.33 s. The quarter-turn offset starts it at
        // the low point, sin(-pi/2) = -1, which gives 440 Hz.
        const float f = 700 + 260 * std::sin(kTau * 0.75f * time - kTau / 4);
        phase += f / kRate;
        float env = std::min(1.0f, time / 0.05f) * std::min(1.0f, (4.8f - time) / 0.2f);
        // A sine at twice the phase adds an octave above. It is passed dt 0 because sine takes no
        // Blep.
        t.s[static_cast<size_t>(i)] = (Osc(Wave::kSquare, phase, f / kRate) * 0.5f + Osc(Wave::kSine, phase * 2, 0) * 0.25f) * env;
      }
      return t.s;
    }
    case 34: {  // fast shot: a quick high zap
      Track t(0.11f);
      AddTone(t, 0, 0.1f, Sweep(2600, 1200, Wave::kSaw, 0.45f, 15));
      return t.s;
    }
    default: {  // unused numbers still get a soft blip, so the run has no gap
      Track t(0.08f);
      // For example, number 4 plays MIDI 64 and number 9 plays MIDI 69.
      AddTone(t, 0, 0.07f, Sweep(Midi(60 + F(number)), Midi(60 + F(number)), Wave::kTriangle, 0.3f, 20));
      return t.s;
    }
  }
}

// ---------------------------------------------------------------- music

enum class Style { kCalm, kAction, kBoss, kHappy, kMystic };

struct Song {
  // Tempo in beats per minute, with four beats to a bar.
  int bpm;
  int bars;
  int root;      // MIDI note of the key
  bool minor;
  Style style;
};

Song SongOf(int number) {
  switch (number) {
    case 2: return {112, 8, 62, true, Style::kAction};    // eye planet
    case 3: return {140, 8, 64, true, Style::kBoss};      // boss approach, kind 1
    case 4: return {150, 8, 57, true, Style::kBoss};      // kind 2
    case 5: return {132, 8, 60, true, Style::kBoss};      // kind 3
    case 11: return {120, 8, 60, false, Style::kHappy};   // final score
    case 12: return {128, 8, 57, true, Style::kAction};   // opening corridor
    case 13: return {90, 4, 65, false, Style::kMystic};   // transformation
    case 14: return {120, 8, 64, true, Style::kAction};   // volcano planet
    case 16: return {96, 4, 67, false, Style::kCalm};     // planet choice
    case 18: return {110, 4, 62, false, Style::kCalm};    // walk mode
    case 19: return {124, 8, 55, true, Style::kAction};   // first two planets
    case 20: return {116, 8, 59, true, Style::kAction};   // skull planet
    case 22: return {118, 8, 62, true, Style::kHappy};    // title
    // For example, number 7 gets root 62 in major, and number 8 gets root 63 in minor.
    default: return {100, 4, 60 + number % 5, number % 2 == 0, Style::kCalm};  // spare tracks
  }
}

// degree counts scale steps from root. The octave is floor division, so degree -1 gives octave -1
// and step 6, which is root - 2 in minor. Degree 9 gives octave 1 and step 2.
float ScaleNote(int root, bool minor, int degree) {
  static const int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
  static const int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
  const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
  const int step = degree - octave * 7;
  return F(root + 12 * octave + (minor ? kMinor[step] : kMajor[step]));
}

// A falling sine, 150 to 45 Hz, for a kick drum.
void Kick(Track& t, float at) { AddTone(t, at, 0.15f, Sweep(150, 45, Wave::kSine, 0.8f, 18)); }

void Snare(Track& t, float at, uint64_t seed) {
  NoiseBurst n;
  n.cutoff0 = 6000;
  n.cutoff1 = 2500;
  n.decay = 25;
  n.volume = 0.45f;
  AddNoise(t, at, 0.14f, n, seed);
  // A short triangle tone under the noise gives the snare a pitched body.
  AddTone(t, at, 0.08f, Sweep(200, 160, Wave::kTriangle, 0.3f, 30));
}

void Hat(Track& t, float at, uint64_t seed) {
  NoiseBurst n;
  n.cutoff0 = 9000;
  n.cutoff1 = 8000;
  n.decay = 60;
  n.volume = 0.25f;
  n.bright = true;
  // Very short, high-passed noise for a hi-hat.
  AddNoise(t, at, 0.04f, n, seed);
}

std::vector<float> Compose(int number) {
  const Song song = SongOf(number);
  // At 120 bpm a beat is 0.5 s and a bar 2 s, so 8 bars make a 16 s loop.
  const float beat = 60.0f / F(song.bpm);
  const float bar = beat * 4;
  // Wrap is on, so releases and notes running past the end spill onto the start of the loop.
  Track t(bar * F(song.bars), true);
  Rng rng(1000u + static_cast<uint64_t>(number));

  // Chord roots as scale degrees, four to a phrase.
  static const int kMinorChords[][4] = {{0, 5, 2, 6}, {0, 3, 4, 0}, {0, 6, 5, 4}};
  static const int kMajorChords[][4] = {{0, 4, 5, 3}, {0, 3, 4, 4}, {0, 5, 3, 4}};
  // The progression is one of three, picked by number % 3. Its four entries are used in turn by
  // bar % 4.
  const int* chords = song.minor ? kMinorChords[number % 3] : kMajorChords[number % 3];

  // Mystic and calm songs use a triangle lead. Other songs use a square for odd numbers and a
  // pulse for even ones.
  const Wave lead_wave = song.style == Style::kMystic ? Wave::kTriangle
                         : song.style == Style::kCalm ? Wave::kTriangle
                                                       : (number % 2 ? Wave::kSquare : Wave::kPulse);

  // A two-bar motif (rhythm and contour) that each phrase repeats over its chords.
  struct Note {
    // at and len are in beats and step is a scale degree.
    float at, len;
    int step;
  };
  std::vector<Note> motif;
  {
    float at = 0;
    int step = 2;
    // The motif spans 8 beats, two bars. The small tolerance stops float build-up of the positions
    // from adding an extra note at the very end.
    while (at < 8 - 0.01f) {
      // For boss and action songs, 60% of steps are half beats. Otherwise 30% are two beats and
      // the rest one beat. Because of short-circuiting, the number of random draws per step
      // depends on the style.
      const float len = (song.style == Style::kBoss || song.style == Style::kAction) && rng.Unit() < 0.6f ? 0.5f
                        : rng.Unit() < 0.3f                                                              ? 2.0f
                                                                                                         : 1.0f;
      // A note is played with 85% chance, leaving rests. Its length is cut so it ends by beat 8.
      if (rng.Unit() < 0.85f) motif.push_back({at, std::min(len, 8 - at), step});
      step += rng.Int(-2, 2);
      // The contour moves by a random walk of up to two scale steps, kept between degree -2 and
      // degree 7.
      step = std::clamp(step, -2, 7);
      // Time advances whether or not a note was placed.
      at += len;
    }
  }

  for (int b = 0; b < song.bars; ++b) {
    const float start = F(b) * bar;
    const int chord = chords[b % 4];
    // bass
    for (int q = 0; q < 4; ++q) {
      const bool eighths = song.style == Style::kAction || song.style == Style::kBoss;
      for (int e = 0; e < (eighths ? 2 : 1); ++e) {
        const float at = start + F(q) * beat + F(e) * beat / 2;
        // Bass sits two octaves below the root. Eighth-note styles repeat the chord root, and the
        // others play the chord's fifth (degree + 4) on the third beat.
        const int deg = chord + ((q == 2 && !eighths) ? 4 : 0);
        Tone bass = Sweep(Midi(ScaleNote(song.root - 24, song.minor, deg)), Midi(ScaleNote(song.root - 24, song.minor, deg)),
                          Wave::kTriangle, 0.55f, 3);
        AddTone(t, at, (eighths ? beat / 2 : beat) * 0.9f, bass);
      }
    }
    // pad or arpeggio on the chord
    for (int k = 0; k < 3; ++k) {
      // The chord tones are chord, chord+2 and chord+4 (a triad), an octave below the root.
      const float note = ScaleNote(song.root - 12, song.minor, chord + 2 * k);
      if (song.style == Style::kMystic || song.style == Style::kCalm) {
        for (int s = 0; s < 8; ++s) {
          // Tone k plays in eighth slots where s % 3 == k, so the triad cycles 0,1,2,0,1,2,0,1
          // across the bar, raised an octave.
          if (s % 3 != k) continue;
          Tone arp = Sweep(Midi(note + 12), Midi(note + 12), Wave::kSine, 0.18f, 5);
          arp.release = 0.1f;
          AddTone(t, start + F(s) * beat / 2, beat / 2, arp);
        }
      } else {
        Tone pad = Sweep(Midi(note), Midi(note), Wave::kSaw, 0.07f, 0.6f);
        pad.attack = 0.05f;
        pad.release = 0.1f;
        // Other styles hold a soft saw pad for 95% of the bar.
        AddTone(t, start, bar * 0.95f, pad);
      }
    }
    // drums
    if (song.style != Style::kMystic) {
      for (int e = 0; e < 8; ++e) {
        const float at = start + F(e) * beat / 2;
        // The noise seed depends on song, bar and eighth.
        const uint64_t seed = static_cast<uint64_t>(number * 1000 + b * 10 + e);
        if (song.style != Style::kCalm) {
          // The kick falls on beats 1 and 3, or on every beat for bosses. The snare falls on beats
          // 2 and 4. Calm songs get only hats.
          if (e % 4 == 0 || (song.style == Style::kBoss && e % 2 == 0)) Kick(t, at);
          if (e % 4 == 2) Snare(t, at, seed);
        }
        Hat(t, at, seed + 7);
        // Bosses add a hat on each sixteenth offbeat.
        if (song.style == Style::kBoss) Hat(t, at + beat / 4, seed + 9);
      }
    }
  }
  // the lead plays the motif, moved onto each phrase's chords
  for (int b = 0; b < song.bars; b += 2) {
    const int chord = chords[b % 4];
    // The second and fourth phrases are answers: from beat 4 on, their motif notes drop one scale
    // step.
    const bool answer = (b / 2) % 2 == 1;
    for (const Note& n : motif) {
      // The motif step is moved by the chord of the phrase's first bar.
      const int step = chord + n.step + (answer && n.at >= 4 ? -1 : 0);
      Tone lead = Sweep(Midi(ScaleNote(song.root, song.minor, step)), Midi(ScaleNote(song.root, song.minor, step)),
                        lead_wave, song.style == Style::kCalm ? 0.3f : 0.22f, 1.5f);
      lead.vibrato = 0.15f;
      lead.release = 0.04f;
      // Each note lasts 85% of its motif length. Notes in the last phrase can wrap round to the
      // loop start.
      AddTone(t, F(b) * bar + n.at * beat, n.len * beat * 0.85f, lead);
    }
  }
  // tanh soft-clips the mix into (-1, 1), with 1.2 gain before it.
  for (float& v : t.s) v = std::tanh(v * 1.2f);
  return t.s;
}

std::vector<float> Jingle(const std::vector<float>& notes, const std::vector<float>& lengths, float step, Wave w,
                          float tail) {
  // The length is the sum of lengths times step, plus the tail. For the stage-clear call, 10 units
  // of 0.13 s plus 1.0 s give 2.3 s. lengths needs at least as many entries as notes.
  float total = 0;
  for (float l : lengths) total += l * step;
  Track t(total + tail);
  float at = 0;
  for (size_t i = 0; i < notes.size(); ++i) {
    const bool last = i + 1 == notes.size();
    const float len = lengths[i] * step;
    // The last note decays more slowly, wavers more and releases over the whole tail, so the
    // jingle rings out.
    Tone tone = Sweep(Midi(notes[i]), Midi(notes[i]), w, 0.35f, last ? 0.8f : 2.0f);
    tone.vibrato = last ? 0.25f : 0.1f;
    tone.release = last ? tail : 0.05f;
    AddTone(t, at, len, tone);
    // Each note is doubled two octaves down by a triangle bass of the same length.
    Tone bass = Sweep(Midi(notes[i] - 24), Midi(notes[i] - 24), Wave::kTriangle, 0.35f, 1.0f);
    bass.release = last ? tail : 0.05f;
    AddTone(t, at, len, bass);
    at += len;
  }
  return t.s;
}

}  // namespace

std::vector<float> MakeEffect(int number) {
  std::vector<float> s = Effect(number);
  // The order matters: filtering before normalizing makes the peak check see the softened signal.
  Soften(s, 7000, false);
  // Headroom: the coder's ringing must not push the decoded sound past full scale.
  Normalize(s, 0.7f);
  // A short fade so that no effect ends on a click.
  const size_t fade = std::min(s.size(), static_cast<size_t>(Samples(0.005f)));
  // At i = 0 the last sample is scaled by 0, and the gain rises linearly toward earlier samples.
  // min() keeps this inside buffers shorter than the fade.
  for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  return s;
}

std::vector<float> MakeTrack(int number) {
  std::vector<float> s;
  if (number == 6) {  // stage clear: a short fanfare, played once
    s = Jingle({72, 76, 79, 84, 79, 84}, {1, 1, 1, 2, 1, 4}, 0.13f, Wave::kSquare, 1.0f);
  } else if (number == 15) {  // game over: a slow fall, played once
    s = Jingle({76, 74, 72, 71, 69, 68, 69}, {2, 2, 2, 2, 3, 1, 6}, 0.22f, Wave::kTriangle, 1.5f);
  } else {
    s = Compose(number);
  }
  // Only composed tracks loop, so only they get the circular filter pass that matches end to
  // start. The two jingles are filtered as one-shots.
  Soften(s, 6000, number != 6 && number != 15);
  // Normalizing after Compose's tanh sets the final peak regardless of how hard the mix was
  // clipped.
  Normalize(s, 0.6f);
  return s;
}

// Returns false and sets error on failure. The file is opened before encoding starts, so a failure
// after opening leaves the file created.
bool WriteOggVorbis(const std::string& path, const std::vector<float>& samples, float quality, int serial,
                    std::string& error) {
  // The unique_ptr closes the file on every return path.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  vorbis_info info;
  vorbis_info_init(&info);
  // Sets up one channel at kSampleRate in variable-bitrate mode at the given quality.
  if (vorbis_encode_init_vbr(&info, 1, kSampleRate, quality) != 0) {
    vorbis_info_clear(&info);
    error = "vorbis encoder refused the settings";
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", "The Vorkanth remake");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // serial becomes the Ogg stream's serial number.
  ogg_stream_init(&stream, serial);

  bool ok = true;
  auto write_page = [&](const ogg_page& page) {
    // ok is sticky: after one failed write, && skips all later writes. Failure is reported only at
    // the end.
    ok = ok && std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file.get()) ==
                   static_cast<size_t>(page.header_len);
    ok = ok && std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file.get()) ==
                   static_cast<size_t>(page.body_len);
  };
  ogg_packet header, header_comment, header_code;
  vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &header_comment);
  ogg_stream_packetin(&stream, &header_code);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) write_page(page);

  auto drain = [&] {
    ogg_packet packet;
    // Takes each block the encoder has ready, analyses it, and passes its packets through the
    // bitrate manager into the stream. Pages are written as they fill.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) write_page(page);
      }
    }
  };
  constexpr size_t kChunk = 4096;
  for (size_t at = 0; at < samples.size(); at += kChunk) {
    const size_t n = std::min(kChunk, samples.size() - at);
    // The encoder buffer is per channel, and only channel 0 exists here. Samples go in chunks of
    // up to 4096.
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
    std::copy(samples.begin() + static_cast<std::ptrdiff_t>(at), samples.begin() + static_cast<std::ptrdiff_t>(at + n),
              buffer[0]);
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    drain();
  }
  // Writing zero samples marks the end of input, so the following drain emits the final packets.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) write_page(page);

  // Encoder state is torn down after the last page is written. An empty input still yields a file
  // with headers and the end-of-stream packets.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  if (!ok) error = "short write to " + path;
  return ok;
}

}  // namespace data_gen
