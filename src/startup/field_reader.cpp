#include "startup/field_reader.h"

#include <algorithm>
#include <cstring>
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

// The first of the characters a, b, c at or after pos, or npos. A plain
// loop: the standard search for any of a set looks each byte up in the set
// with a call of its own.
std::size_t findAny(std::string_view text, std::size_t pos, char a, char b, char c) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  for (const char* p = begin + pos; p < end; ++p)
    if (*p == a || *p == b || *p == c) return static_cast<std::size_t>(p - begin);
  return std::string_view::npos;
}

// Reads the field that starts at i (after its leading blanks) and moves i
// past the comma or line end that ends it; comma tells whether a comma did.
// The field is a view into the text: nothing is copied.
std::string_view readField(std::string_view text, std::size_t& i, bool& comma) {
  comma = false;
  while (i < text.size() && isBlank(text[i])) ++i;
  if (i >= text.size()) {
    i = text.size();
    return {};
  }
  if (text[i] == '"') {
    const std::size_t start = i + 1;
    const std::size_t end = findAny(text, start, '"', '\r', '\n');
    const std::string_view field =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (end == std::string_view::npos) {
      i = text.size();
    } else if (text[end] == '"') {
      const std::size_t sep = findAny(text, end + 1, ',', '\r', '\n');
      comma = sep != std::string_view::npos && text[sep] == ',';
      i = afterSeparator(text, sep);
    } else {
      i = afterLineEnd(text, end);  // no closing quote on this line
    }
    return field;
  }
  const std::size_t end = std::min(findAny(text, i, ',', '\r', '\n'), text.size());
  std::size_t last = end;
  while (last > i && isBlank(text[last - 1])) --last;
  const std::string_view field = text.substr(i, last - i);
  comma = end < text.size() && text[end] == ',';
  i = afterSeparator(text, end);
  return field;
}

}  // namespace

std::string Get_Record(Files& files, int InFile, bool& EOF_Found) {
  const std::string_view text = files.pending(InFile);
  std::size_t i = 0;
  bool comma = false;
  std::string field(readField(text, i, comma));
  files.skip(InFile, i);
  if (files.eof(InFile)) {
    files.close(InFile);
    EOF_Found = true;
  }
  return field;
}

void splitFieldViews(std::string_view line, std::vector<std::string_view>& fields) {
  // The rules of readField in one pass over the line; a quoted field, which
  // is rare, is left to readField itself.
  fields.clear();
  const char* const begin = line.data();
  const char* const end = begin + line.size();
  const char* p = begin;
  for (;;) {
    while (p < end && isBlank(*p)) ++p;
    if (p < end && *p == '"') {
      std::size_t i = static_cast<std::size_t>(p - begin);
      bool comma = false;
      fields.push_back(readField(line, i, comma));
      p = begin + i;
      if (!comma) break;
      if (p >= end) {
        fields.emplace_back();  // a comma at the very end opens one more field
        break;
      }
      continue;
    }
    const char* const start = p;
    while (p < end && *p != ',' && *p != '\r' && *p != '\n') ++p;
    const char* last = p;
    while (last > start && isBlank(last[-1])) --last;
    fields.emplace_back(start, static_cast<std::size_t>(last - start));
    if (p >= end || *p != ',') break;  // the end of the line (or a line end in it)
    if (++p >= end) {
      fields.emplace_back();
      break;
    }
  }
}

std::vector<std::string> splitFields(std::string_view line) {
  std::vector<std::string_view> views;
  splitFieldViews(line, views);
  return std::vector<std::string>(views.begin(), views.end());
}

LineReader::LineReader(std::string_view text) : text_(text) {
  // The mark as it arrives through the code page, and as raw bytes.
  for (std::string_view bom : {std::string_view("\xC3\xAF\xC2\xBB\xC2\xBF"), std::string_view("\xEF\xBB\xBF")})
    if (text_.substr(0, bom.size()) == bom) {
      pos_ = bom.size();
      break;
    }
}

// The next position of c at or after pos, kept in cache from call to call:
// each line end is looked for with one fast search, not byte by byte.
std::size_t LineReader::nextOf(char c, std::size_t& cache) {
  if (cache == std::string_view::npos) return cache;  // none left
  if (cache == kNotLooked || cache < pos_) {
    const void* hit = std::memchr(text_.data() + pos_, c, text_.size() - pos_);
    cache = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text_.data()) : std::string_view::npos;
  }
  return cache;
}

bool LineReader::next(TextLine& line) {
  if (pos_ >= text_.size()) return false;
  const std::size_t end = std::min(nextOf('\r', nextCr_), nextOf('\n', nextLf_));
  line.number = ++number_;
  if (end == std::string_view::npos) {
    line.text = text_.substr(pos_);
    line.ended = false;
    pos_ = text_.size();
    return true;
  }
  line.text = text_.substr(pos_, end - pos_);
  line.ended = true;
  pos_ = afterLineEnd(text_, end);
  return true;
}

bool isBlankLine(std::string_view line) {
  for (char c : line)
    if (!isBlank(c)) return false;
  return true;
}

std::string_view withoutLeadingNuls(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == '\0') ++i;
  return line.substr(i);
}

bool FileExists(Files& files, const std::string& Filename) {
  const auto attributes = files.attributes(Filename);
  return attributes && !attributes->directory;
}

}  // namespace lv
