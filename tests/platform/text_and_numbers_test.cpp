/*
 * Checks the text helpers used to read game data: ParseInt and ParseFloat on loosely formatted
 * numbers, TextFile line reading and the file-type query through HeadlessPlatform, and the Random
 * generator's range and repeatability. Test files are written to the system temp folder and
 * removed afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless_platform.h"
#include "platform/random.h"
#include "platform/text_file.h"

namespace {

// ParseInt skips leading blanks, accepts a sign, reads '$' as hex and '%' as binary, and stops at
// the first character that does not fit, so "%102" stops at the 2 and gives 2; with nothing
// readable it gives 0, and the sum wraps at 32 bits, so 4294967297, which is 2^32 + 1, gives 1.
TEST(TextToNumber, Integers) {
  const struct {
    const char* text;
    int32_t value;
  } cases[] = {
      {"42", 42},           {"  -5x", -5},     {"+7", 7},      {"\t12 34", 12},  {"$1F", 31},
      {"$ff", 255},         {"-$10", -16},     {"%101", 5},    {"%102", 2},      {"", 0},
      {"abc", 0},           {"-", 0},          {"$", 0},       {"3.9", 3},       {"2147483647", 2147483647},
      {"2147483648", INT32_MIN},  // 32-bit arithmetic wraps
      {"4294967297", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::ParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextToNumber, Reals) {
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"2.0", 2.0f}, {" 1.5", 1.5f}, {"-0.25x", -0.25f}, {"+3", 3.0f}, {".5", 0.5f},
      {"3.", 3.0f},  {"", 0.0f},     {"x1", 0.0f},       {".", 0.0f}, {"0.1", 0.1f},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::ParseFloat(c.text), c.value) << '"' << c.text << '"';
  // Sixty nines overflow a float to infinity, and a digit sixty places after the point underflows
  // to 0.
  EXPECT_TRUE(std::isinf(platform::ParseFloat(std::string(60, '9'))));
  EXPECT_EQ(platform::ParseFloat("0." + std::string(60, '0') + "1"), 0.0f);
}

TEST(TextFile, LinesEndAtLineFeedNulOrEnd) {
  const struct {
    std::string bytes;
    std::vector<std::string> lines;  // what ReadLine gives until the end, then one more read
  } cases[] = {
      {"1\n2\n", {"1", "2", ""}},
      {"1\r\n2\r\n", {"1", "2", ""}},
      {"1\n2", {"1", "2", ""}},  // no final line feed
      {std::string("a\0b\n", 4), {"a", "b", ""}},
      {"", {""}},
  };
  const auto dir = std::filesystem::temp_directory_path() / "vorkanth_text_file_test";
  std::filesystem::create_directories(dir);
  platform::HeadlessPlatform machine;
  machine.SetDataFolder(dir.string());
  for (const auto& c : cases) {
    std::ofstream(dir / "t.txt", std::ios::binary) << c.bytes;
    auto file = machine.ReadFile("t.txt");
    ASSERT_TRUE(file);
    std::vector<std::string> lines;
    while (!file->Eof()) lines.push_back(machine.ReadLine(*file));
    lines.push_back(machine.ReadLine(*file));  // a read at the end gives an empty line
    EXPECT_EQ(lines, c.lines) << c.bytes;
  }
  // FileType gives 1 for a file, 2 for a folder and 0 for nothing, with paths resolved under the
  // data folder.
  EXPECT_EQ(machine.FileType("t.txt"), 1);
  EXPECT_EQ(machine.FileType("."), 2);
  EXPECT_EQ(machine.FileType("missing.txt"), 0);
  EXPECT_EQ(machine.ReadFile("missing.txt"), nullptr);
  std::filesystem::create_directories(dir / "map");
  std::ofstream(dir / "map" / "planet0.txt") << "5\n";
  EXPECT_EQ(machine.FileType("map\\planet0.txt"), 1);  // the game's own paths use backslashes
  std::filesystem::remove_all(dir);
}

TEST(TextFile, OverlongLineIsCutNotHeld) {
  const auto path = std::filesystem::temp_directory_path() / "vorkanth_long_line.txt";
  // Everything after the first kMaxLine characters of a line is discarded, so the next read starts
  // at the following line, "8".
  std::ofstream(path, std::ios::binary) << std::string(platform::TextFile::kMaxLine + 100, '7') << "\n8\n";
  platform::TextFile file(path.string());
  EXPECT_EQ(file.ReadLine().size(), platform::TextFile::kMaxLine);
  EXPECT_EQ(file.ReadLine(), "8");
  std::filesystem::remove(path);
}

TEST(Random, RndStaysInHalfOpenRangeWhicheverOrder) {
  platform::Random random;
  for (int i = 0; i < 100000; ++i) {
    // Swapped bounds are put in order first, so both calls must land in [0, 16).
    const double a = random.Rnd(0, 16);
    const double b = random.Rnd(16, 0);
    EXPECT_TRUE(a >= 0 && a < 16);
    EXPECT_TRUE(b >= 0 && b < 16);
  }
  EXPECT_EQ(random.Rnd(3, 3), 3);
  // Bounds so close that rounding would land on the upper one.
  const double low = 1.0, high = std::nextafter(1.0, 2.0);
  // With the two bounds one double apart, any rounding up would give high, so every result must
  // stay below it.
  for (int i = 0; i < 1000; ++i) EXPECT_LT(random.Rnd(low, high), high);
}

TEST(Random, SameSequenceEveryRun) {
  // Two separately built generators agree draw for draw, so the starting seed is fixed and not
  // taken from the clock.
  platform::Random first, second;
  for (int i = 0; i < 100; ++i) EXPECT_EQ(first.Rnd(-5, 5), second.Rnd(-5, 5));
}

}  // namespace
