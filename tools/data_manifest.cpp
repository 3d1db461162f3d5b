/*
 * Turns manifest text into ManifestRow values and checks that together they cover the sprite
 * numbers. ParseManifest cuts the text into lines, drops a trailing '\r', skips blank lines and
 * lines whose first non-blank character is '#', and hands every other line to ParseRow. It stops
 * at the first bad row with a message naming that line. ReadManifest loads a whole file and parses
 * it, and CheckCoverage then walks the parsed rows in order. `rows` is cleared first, so after a
 * failure it holds only the rows before the bad line.
 */
#include "data_manifest.hpp"

#include <charconv>
#include <fstream>
#include <sstream>

namespace data_gen {

namespace {

// Succeeds only when from_chars reads a decimal int from the whole string, so an empty string,
// '12a' and values outside the int range all fail.
bool ToInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Splits off the next blank-separated word; the rest stays in `line`.
std::string_view NextWord(std::string_view& line) {
  size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) {
    line = {};
    return {};
  }
  line.remove_prefix(start);
  size_t end = line.find_first_of(" \t");
  std::string_view word = line.substr(0, end);
  line = end == std::string_view::npos ? std::string_view{} : line.substr(end);
  return word;
}

bool ParseRow(std::string_view line, ManifestRow& row, std::string& why) {
  const std::string_view numbers = NextWord(line);
  const std::string_view size = NextWord(line);
  const std::string_view role = NextWord(line);
  const std::string_view look = NextWord(line);
  // NextWord returns empty only once the line is used up, so an empty look means at least one of
  // the four words is missing.
  if (look.empty()) {
    why = "needs numbers, size, role and look";
    return false;
  }
  // Without a dash, substr(0, npos) is the whole word and is read again as the last number, so '7'
  // is the run 7-7. '7-' fails on its empty tail.
  const size_t dash = numbers.find('-');
  if (!ToInt(numbers.substr(0, dash), row.first) ||
      !ToInt(dash == std::string_view::npos ? numbers : numbers.substr(dash + 1), row.last) ||
      row.first < 1 || row.last < row.first) {
    why = "bad numbers '" + std::string(numbers) + "'";
    return false;
  }
  // '16x20+4' gives width 16, height 20 and grow 4. Without a '+', the height runs to the end of
  // the word and grow stays at the 0 set below.
  const size_t x = size.find('x');
  const size_t plus = size.find('+');
  row.grow = 0;
  if (x == std::string_view::npos || !ToInt(size.substr(0, x), row.width) ||
      !ToInt(size.substr(x + 1, plus == std::string_view::npos ? std::string_view::npos : plus - x - 1),
             row.height) ||
      (plus != std::string_view::npos && !ToInt(size.substr(plus + 1), row.grow)) || row.width < 1 ||
      row.height < 1 || row.grow < 0) {
    why = "bad size '" + std::string(size) + "'";
    return false;
  }
  row.role = std::string(role);
  row.look = std::string(look);
  const size_t note = line.find_first_not_of(" \t");
  row.note = note == std::string_view::npos ? std::string() : std::string(line.substr(note));
  return true;
}

}  // namespace

bool ParseManifest(std::string_view text, std::vector<ManifestRow>& rows, std::string& error) {
  rows.clear();
  int line_number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t start = line.find_first_not_of(" \t");
    // A '#' after the first word is not a comment; it ends up in a field or in the note.
    if (start == std::string_view::npos || line[start] == '#') continue;
    ManifestRow row;
    std::string why;
    if (!ParseRow(line, row, why)) {
      error = "manifest line " + std::to_string(line_number) + ": " + why;
      return false;
    }
    row.line = line_number;
    rows.push_back(std::move(row));
  }
  return true;
}

bool ReadManifest(const std::string& path, std::vector<ManifestRow>& rows, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseManifest(text.str(), rows, error);
}

// Rows 1-4, 5-5 and 6-10 move next through 1, 5, 6 and 11, which passes for count 10. A gap or an
// overlap shows up as a first number other than next.
bool CheckCoverage(const std::vector<ManifestRow>& rows, int count, std::string& error) {
  int next = 1;
  for (const ManifestRow& row : rows) {
    if (row.first != next) {
      error = "manifest line " + std::to_string(row.line) + ": expected sprite " + std::to_string(next) +
              ", found " + std::to_string(row.first);
      return false;
    }
    next = row.last + 1;
  }
  if (next != count + 1) {
    error = "manifest ends at sprite " + std::to_string(next - 1) + ", expected " + std::to_string(count);
    return false;
  }
  return true;
}

}  // namespace data_gen
