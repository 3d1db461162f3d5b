// Text files read line by line, as the game's data files are: a line ends at
// a line feed, a NUL byte or the end of the file; carriage returns are dropped;
// a read at the end of the file gives an empty line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace platform {

class TextFile {
 public:
  explicit TextFile(const std::string& host_path);
  bool IsOpen() const { return in_.is_open(); }
  bool Eof();
  std::string ReadLine();

  // A line longer than this keeps its first kMaxLine characters; the rest of
  // it is skipped, so a garbled file cannot make the game hold gigabytes.
  static constexpr size_t kMaxLine = 65536;

 private:
  std::ifstream in_;
};

// Reads every line of `text` as ReadLine would, for tests and in-memory data.
// Calls `line(std::string)` once per line, the last one included.
template <class Fn>
void ForEachTextLine(const std::string& text, Fn line) {
  std::string current;
  for (char c : text) {
    if (c == '\n' || c == '\0') {
      line(current);
      current.clear();
    } else if (c != '\r') {
      current += c;
    }
  }
  line(current);
}

// Text to number, the rules of every file the game reads. An integer: leading
// white space, an optional sign, then decimal digits, or "$" and hexadecimal
// digits, or "%" and binary digits, up to the first other character; no
// digits gives 0. Too many digits wrap modulo 2^32, as 32-bit arithmetic does.
int32_t ParseInt(const std::string& text);
// A real in plain decimal notation (sign, digits, point, digits), as 32 bits.
float ParseFloat(const std::string& text);

}  // namespace platform
