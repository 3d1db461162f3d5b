// The text-line reader and the text-to-number rules: a file read line by
// line must give the lines the in-memory reader gives, and every line must
// read as the number the rules say.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/text_file.h"

namespace {

const fuzz::ScratchFolder& Folder() {
  static const fuzz::ScratchFolder folder("text_lines");
  return folder;
}

// The integer rules written out again, the plain way: 64-bit arithmetic
// reduced to 32 bits at every step.
int32_t ExpectedInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  int base = 10;
  if (i < text.size() && (text[i] == '$' || text[i] == '%')) base = text[i++] == '$' ? 16 : 2;
  uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0 || digit >= base) break;
    value = (value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit)) & 0xFFFFFFFFu;
  }
  if (negative) value = (0x100000000u - value) & 0xFFFFFFFFu;
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// The real rules against the C library on the same characters: a sign,
// digits, a point and digits.
void CheckFloat(const std::string& line) {
  const float value = platform::ParseFloat(line);
  fuzz::Check(!std::isnan(value), "ParseFloat gives no NaN");
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || (line[i] >= '\t' && line[i] <= '\r'))) ++i;
  const size_t start = i;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
  size_t digits = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i, ++digits;
  if (i < line.size() && line[i] == '.') {
    ++i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) {
    fuzz::Check(value == 0.0f, "ParseFloat without digits gives 0");
    return;
  }
  const std::string number = line.substr(start, i - start);
  errno = 0;
  const float expected = std::strtof(number.c_str(), nullptr);
  if (errno != ERANGE) {
    fuzz::Check(value == expected, "ParseFloat agrees with strtof");
  } else if (std::isinf(expected)) {
    fuzz::Check(value == expected, "ParseFloat overflows to the signed infinity");
  } else {
    fuzz::Check(std::fabs(value) <= 1.2e-38f, "ParseFloat underflows to a tiny value");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Folder().Write("lines.txt", data, size);

  std::vector<std::string> read;
  platform::TextFile file(Folder().HostPath("lines.txt"));
  fuzz::Check(file.IsOpen(), "the written file opens");
  while (!file.Eof()) read.push_back(file.ReadLine());
  fuzz::Check(file.ReadLine().empty(), "a read at the end gives an empty line");

  std::vector<std::string> expected;
  platform::ForEachTextLine(text, [&](const std::string& line) {
    expected.push_back(line.substr(0, platform::TextFile::kMaxLine));
  });
  // The in-memory reader also reports the empty line after a last line end.
  if (text.empty() || text.back() == '\n' || text.back() == '\0') {
    fuzz::Check(!expected.empty() && expected.back().empty(), "a trailing empty line");
    expected.pop_back();
  }
  fuzz::Check(read == expected, "the file gives the lines of the text");

  for (const std::string& line : read) {
    fuzz::Check(platform::ParseInt(line) == ExpectedInt(line), "ParseInt follows the rules");
    CheckFloat(line);
  }
  return 0;
}
