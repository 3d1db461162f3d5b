// The generated default data folder: complete, sized as the manifest says,
// invisible sprites blank, and the same bytes on every run.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data_manifest.hpp"

namespace {

namespace fs = std::filesystem;
using data_gen::ManifestRow;

// Asset counts the folder must hold: FolderIsComplete expects files 1..count in each run and no
// file numbered count + 1.
constexpr int kSprites = 1948;
constexpr int kEffects = 34;
constexpr int kTracks = 22;

const fs::path kData = VORKANTH_DATA_DIR;

// Reads the sprite manifest; a read failure marks the calling test failed with ReadManifest's
// error text and still returns the rows as left, so a loop over an empty result checks nothing.
std::vector<ManifestRow> Manifest() {
  std::vector<ManifestRow> rows;
  std::string error;
  EXPECT_TRUE(data_gen::ReadManifest(VORKANTH_SPRITE_MANIFEST, rows, error)) << error;
  return rows;
}

// The whole file as raw bytes; a file that cannot be opened gives an empty string, so a byte
// comparison against it fails instead of throwing.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path Sprite(int n) { return kData / "Sprites" / (std::to_string(n) + ".png"); }

struct Pixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

// Decodes a PNG through libpng's simplified API into packed 8-bit RGB, three bytes per pixel; any
// failure returns empty Pixels, which callers detect by the empty rgb or the 0 x 0 size.
Pixels Decode(const fs::path& path) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  Pixels out;
  if (!png_image_begin_read_from_file(&image, path.string().c_str())) return out;
  image.format = PNG_FORMAT_RGB;
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  // Row stride 0 lets libpng use the image's natural row width.
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) return {};
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  return out;
}

// Counts pixels that are exactly (255, 0, 255); a sprite is blank when every pixel matches, e.g. a
// 16 x 16 sprite has 768 bytes and must count 256.
size_t MagentaCount(const Pixels& p) {
  size_t count = 0;
  for (size_t i = 0; i + 2 < p.rgb.size(); i += 3)
    if (p.rgb[i] == 255 && p.rgb[i + 1] == 0 && p.rgb[i + 2] == 255) ++count;
  return count;
}

TEST(SpriteManifest, CoversEverySpriteExactlyOnce) {
  const std::vector<ManifestRow> rows = Manifest();
  std::string error;
  EXPECT_TRUE(data_gen::CheckCoverage(rows, kSprites, error)) << error;
}

// Each case is checked against a total of four sprites, so rows that stop at 3 do not cover it.
TEST(SpriteManifest, RejectsGapsAndOverlaps) {
  const struct {
    const char* text;
    bool covers;
  } cases[] = {
      {"1-3 16x16 tile tile:sea a\n4 8x8 icon mark b\n", true},
      {"1-2 16x16 tile tile:sea a\n4 8x8 icon mark b\n", false},  // 3 missing
      {"1-3 16x16 tile tile:sea a\n3-4 8x8 icon mark b\n", false},  // 3 twice
      {"1-3 16x16 tile tile:sea a\n", false},                      // ends early
  };
  for (const auto& c : cases) {
    std::vector<ManifestRow> rows;
    std::string error;
    ASSERT_TRUE(data_gen::ParseManifest(c.text, rows, error)) << error;
    EXPECT_EQ(data_gen::CheckCoverage(rows, 4, error), c.covers) << c.text;
  }
  std::vector<ManifestRow> rows;
  std::string error;
  // A row with a size not written as width x height, and fields missing, must be rejected, with
  // the error naming the line.
  EXPECT_FALSE(data_gen::ParseManifest("1 16 tile tile:sea\n", rows, error));
  EXPECT_NE(error.find("line 1"), std::string::npos);
}

TEST(GameData, FolderIsComplete) {
  // The exact eight lines config.txt must hold; the assertion inside the loop stops before config
  // is indexed past its eighth entry.
  const char* const config[] = {"512", "448", "0", "60", "2.0", "2.0", "0", "0"};
  std::ifstream in(kData / "config.txt");
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    ASSERT_LT(lines, 8) << "config.txt has more than eight lines";
    EXPECT_EQ(line, config[lines]) << "config.txt line " << lines + 1;
    ++lines;
  }
  EXPECT_EQ(lines, 8);

  // The game loads each run until the first missing number.
  const struct {
    fs::path folder;
    const char* extension;
    int count;
  } runs[] = {{kData / "Sprites", ".png", kSprites},
              {kData / "sound_vkn", ".ogg", kEffects},
              {kData / "sound_vkn" / "music", ".ogg", kTracks}};
  for (const auto& run : runs) {
    for (int n = 1; n <= run.count; ++n)
      EXPECT_TRUE(fs::is_regular_file(run.folder / (std::to_string(n) + run.extension))) << run.folder << " " << n;
    // A file at count + 1 would extend the run the game loads past what the counts expect.
    EXPECT_FALSE(fs::exists(run.folder / (std::to_string(run.count + 1) + run.extension))) << run.folder;
  }
  // Numbers 1..34 are effects and 35..56 map to music tracks 1..22, e.g. n = 35 reads music/1.ogg;
  // each must start with the Ogg capture pattern, and a file shorter than four bytes gives a
  // shorter string and fails.
  for (int n = 1; n <= kEffects + kTracks; ++n) {
    const fs::path path = n <= kEffects ? kData / "sound_vkn" / (std::to_string(n) + ".ogg")
                                        : kData / "sound_vkn" / "music" / (std::to_string(n - kEffects) + ".ogg");
    EXPECT_EQ(Slurp(path).substr(0, 4), "OggS") << path;
  }
}

TEST(GameData, SpritesHaveTheManifestSizes) {
  for (const ManifestRow& row : Manifest()) {
    for (int n = row.first; n <= row.last; ++n) {
      const Pixels p = Decode(Sprite(n));
      ASSERT_FALSE(p.rgb.empty()) << "sprite " << n << " does not decode";
      EXPECT_EQ(p.width, row.width) << "sprite " << n;
      // Height is asked per sprite number, since one manifest row may give its sprites different
      // heights.
      EXPECT_EQ(p.height, row.HeightOf(n)) << "sprite " << n;
      // Hit areas and blanks never show; everything else shows something.
      if (row.Invisible()) {
        EXPECT_EQ(MagentaCount(p), p.rgb.size() / 3) << "sprite " << n << " should be blank";
      } else {
        EXPECT_LT(MagentaCount(p), p.rgb.size() / 3) << "sprite " << n << " is blank";
      }
    }
  }
}

TEST(GameData, SizesThatTheRulesDependOn) {
  const struct {
    int sprite, width, height;
    const char* why;
  } cases[] = {
      {1, 16, 16, "blank cell"},
      {2, 16, 16, "hit box of the shell and the volcano"},
      {602, 16, 16, "pickup square"},
      {608, 16, 16, "crate snaps to the 16-pixel grid"},
      {1709, 192, 24, "title band centred above the menu"},
      {1718, 256, 8, "energy bar slides under the strip"},
      {1719, 256, 36, "HUD strip from y 188 to the bottom"},
      {1776, 24, 28, "ship centre at (+12, +14)"},
      {1854, 6, 12, "main gun shot centred at X_Player + 9"},
      {1884, 64, 64, "shrimp and hell-head hit area"},
      {1900, 4, 16, "laser hit area, first step"},
      {1923, 48, 192, "laser hit area, last step"},
  };
  // A sprite that fails to decode reports 0 x 0 and so fails both checks.
  for (const auto& c : cases) {
    const Pixels p = Decode(Sprite(c.sprite));
    EXPECT_EQ(p.width, c.width) << c.sprite << ": " << c.why;
    EXPECT_EQ(p.height, c.height) << c.sprite << ": " << c.why;
  }
}

TEST(GameData, SecondRunGivesTheSameBytes) {
  // Beside the folder under test, so that build trees never share it.
  const fs::path again = kData.string() + ".again";
  // Clears a tree left by an earlier aborted run so stale files are not compared.
  fs::remove_all(again);
  const std::string command =
      std::string("\"") + VORKANTH_MAKE_DATA + "\" \"" + again.string() + "\" \"" + VORKANTH_SPRITE_MANIFEST + "\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Only files in the regenerated tree are visited; each is compared byte for byte with the file
  // at the same relative path in the folder under test.
  for (const auto& entry : fs::recursive_directory_iterator(again)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), again);
    EXPECT_TRUE(Slurp(entry.path()) == Slurp(kData / relative)) << relative;
  }
  fs::remove_all(again);
}

}  // namespace
