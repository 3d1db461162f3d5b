// make_data OUTDIR [MANIFEST]: writes the game's default data folder:
// config.txt, Sprites/1.png ... from the sprite manifest, the sound effects
// and the music. Every byte follows from the code and the manifest, so two
// runs give the same folder.
#include <png.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data_canvas.hpp"
#include "data_manifest.hpp"
#include "data_paint.hpp"
#include "data_sound.hpp"

#ifndef VORKANTH_SPRITE_MANIFEST
#define VORKANTH_SPRITE_MANIFEST "sprite_manifest.txt"
#endif

namespace {

namespace fs = std::filesystem;
using data_gen::ManifestRow;

constexpr int kSpriteCount = 1948;
// Low quality keeps the folder small; the sounds are simple synth tones.
constexpr float kEffectQuality = 0.3f;
constexpr float kMusicQuality = 0.2f;

bool WritePng(const std::string& path, const data_gen::Canvas& canvas, std::string& error) {
  const std::vector<uint8_t> rgb = canvas.ToRgb8();
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(canvas.width());
  image.height = static_cast<png_uint_32>(canvas.height());
  image.format = PNG_FORMAT_RGB;
  if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) == 0) {
    error = path + ": " + image.message;
    return false;
  }
  return true;
}

bool WriteConfig(const fs::path& out, std::string& error) {
  // A 512 x 448 window at 60 Hz, drawn at scale 2 by OpenGL with hard pixel edges.
  std::ofstream file(out / "config.txt", std::ios::binary);
  file << "512\n448\n0\n60\n2.0\n2.0\n0\n0\n";
  if (!file) error = "cannot write config.txt";
  return static_cast<bool>(file);
}

bool WriteSprites(const fs::path& out, const std::vector<ManifestRow>& rows, std::string& error) {
  for (const ManifestRow& row : rows) {
    for (int n = row.first; n <= row.last; ++n) {
      data_gen::Canvas canvas(row.width, row.HeightOf(n));
      if (!data_gen::PaintSprite(row, n, canvas, error)) return false;
      if (!WritePng((out / "Sprites" / (std::to_string(n) + ".png")).string(), canvas, error)) return false;
    }
  }
  return true;
}

bool WriteSounds(const fs::path& out, std::string& error) {
  for (int k = 1; k <= data_gen::kEffectCount; ++k) {
    const std::string path = (out / "sound_vkn" / (std::to_string(k) + ".ogg")).string();
    if (!data_gen::WriteOggVorbis(path, data_gen::MakeEffect(k), kEffectQuality, 1000 + k, error)) return false;
  }
  for (int m = 1; m <= data_gen::kTrackCount; ++m) {
    const std::string path = (out / "sound_vkn" / "music" / (std::to_string(m) + ".ogg")).string();
    if (!data_gen::WriteOggVorbis(path, data_gen::MakeTrack(m), kMusicQuality, 2000 + m, error)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: make_data OUTDIR [SPRITE_MANIFEST]\n");
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  const fs::path out = argv[1];
  const std::string manifest_path = argc == 3 ? argv[2] : VORKANTH_SPRITE_MANIFEST;

  std::string error;
  std::vector<ManifestRow> rows;
  if (!data_gen::ReadManifest(manifest_path, rows, error) || !data_gen::CheckCoverage(rows, kSpriteCount, error)) {
    std::fprintf(stderr, "make_data: %s\n", error.c_str());
    return 1;
  }

  // Start the generated folders afresh: a stale sprite past the last number
  // would be loaded by the game and shift every sound's asset number.
  std::error_code ec;
  fs::remove_all(out / "Sprites", ec);
  fs::remove_all(out / "sound_vkn", ec);
  fs::create_directories(out / "Sprites", ec);
  fs::create_directories(out / "sound_vkn" / "music", ec);
  if (ec) {
    std::fprintf(stderr, "make_data: cannot create folders in %s: %s\n", out.string().c_str(), ec.message().c_str());
    return 1;
  }

  if (!WriteConfig(out, error) || !WriteSprites(out, rows, error) || !WriteSounds(out, error)) {
    std::fprintf(stderr, "make_data: %s\n", error.c_str());
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("make_data: %d sprites, %d effects, %d tracks in %s (%.1f s)\n", kSpriteCount, data_gen::kEffectCount,
              data_gen::kTrackCount, out.string().c_str(), seconds);
  return 0;
}
