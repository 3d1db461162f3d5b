/*
 * Reads host text files line by line and turns text into 32-bit numbers by the game's rules.
 * TextFile opens its file in binary mode, and ReadLine pulls single bytes from the stream buffer,
 * so it alone decides where a line ends. Eof peeks without consuming anything, so a loop can test
 * Eof before each ReadLine. ParseInt and ParseFloat stand apart from the file class: each skips
 * leading white space and stops at the first character it cannot use.
 */
#include "platform/text_file.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace platform {

// Binary mode hands every byte through untranslated, carriage returns included, so ReadLine sees
// and drops them itself.
TextFile::TextFile(const std::string& host_path) : in_(host_path, std::ios::binary) {}

bool TextFile::Eof() {
  // A file that failed to open counts as ended, so a read loop over it runs no times.
  return !in_.is_open() || in_.peek() == std::char_traits<char>::eof();
}

std::string TextFile::ReadLine() {
  std::string line;
  if (!in_.is_open()) return line;
  // sbumpc returns each byte as a non-negative int and eof() only at the end, so a 0xFF byte is
  // not taken for the end of the file.
  std::streambuf* buf = in_.rdbuf();
  for (;;) {
    const int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof() || c == '\n' || c == '\0') break;
    if (c == '\r') continue;
    // Bytes past kMaxLine are still consumed, so the next call starts on the next line and not
    // inside this one.
    if (line.size() < kMaxLine) line += static_cast<char>(c);
  }
  return line;
}

int32_t ParseInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  uint32_t base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i < text.size() && text[i] == '%') {
    base = 2;
    ++i;
  }
  uint32_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    uint32_t digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<uint32_t>(c - '0');
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = static_cast<uint32_t>(c - 'a' + 10);
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = static_cast<uint32_t>(c - 'A' + 10);
    } else {
      break;
    }
    // A digit too large for the base ends the number: "%102" stops at the '2' and gives binary 10,
    // that is 2.
    if (digit >= base) break;
    value = value * base + digit;  // unsigned: wraps, never overflows
  }
  // Negating in unsigned arithmetic lets "-2147483648" come out as the smallest int32 although
  // 2147483648 does not fit in an int32.
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

float ParseFloat(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  const size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const size_t digits_start = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  }
  const size_t length = i - digits_start;
  // Nothing but a sign, or a lone point, gives 0: "-" and "+." both return 0.0f.
  if (length == 0 || (length == 1 && text[digits_start] == '.')) return 0.0f;
  float value = 0.0f;
  // from_chars takes no "+" sign; it takes "-".
  const size_t from = text[start] == '+' ? digits_start : start;
  const auto result = std::from_chars(text.data() + from, text.data() + i, value);
  if (result.ec != std::errc()) {
    // Out of range: keep the sign, as a 32-bit real would overflow to infinity.
    if (result.ec == std::errc::result_out_of_range) {
      // Without an exponent, only a long digit string is out of range: a first nonzero digit after
      // the point means too small (0), one before it means too large; "1" followed by 50 zeros
      // gives HUGE_VALF.
      bool tiny = true;
      for (size_t k = digits_start; k < i; ++k) {
        if (text[k] >= '1' && text[k] <= '9') {
          // A digit before the point means a huge value.
          size_t point = text.find('.', digits_start);
          if (point == std::string::npos || point > k) tiny = false;
          break;
        }
      }
      if (tiny) return 0.0f;
      return text[start] == '-' ? -HUGE_VALF : HUGE_VALF;
    }
    return 0.0f;
  }
  return value;
}

}  // namespace platform
