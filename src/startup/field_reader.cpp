#include "startup/field_reader.h"

#include <string_view>

namespace lv {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Position just after the line end that starts at pos (CR LF, LF or CR).
std::size_t afterLineEnd(std::string_view text, std::size_t pos) {
  if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') return pos + 2;
  return pos + 1;
}

// Position just after the comma or line end at pos, or the end of the text.
std::size_t afterSeparator(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  return text[pos] == ',' ? pos + 1 : afterLineEnd(text, pos);
}

}  // namespace

std::string Get_Record(Files& files, int InFile, bool& EOF_Found) {
  std::string field;
  const std::string_view text = files.pending(InFile);
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  if (i < text.size()) {
    if (text[i] == '"') {
      const std::size_t start = i + 1;
      const std::size_t end = text.find_first_of("\"\r\n", start);
      field.assign(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
      if (end == std::string_view::npos) {
        i = text.size();
      } else if (text[end] == '"') {
        i = afterSeparator(text, text.find_first_of(",\r\n", end + 1));
      } else {
        i = afterLineEnd(text, end);  // no closing quote on this line
      }
    } else {
      const std::size_t end = std::min(text.find_first_of(",\r\n", i), text.size());
      std::size_t last = end;
      while (last > i && isBlank(text[last - 1])) --last;
      field.assign(text.substr(i, last - i));
      i = afterSeparator(text, end);
    }
  } else {
    i = text.size();
  }
  files.skip(InFile, i);
  if (files.eof(InFile)) {
    files.close(InFile);
    EOF_Found = true;
  }
  return field;
}

bool FileExists(Files& files, const std::string& Filename) {
  const auto attributes = files.attributes(Filename);
  return attributes && !attributes->directory;
}

}  // namespace lv
