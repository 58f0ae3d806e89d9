#include "startup/field_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The first of the characters a, b, c at or after p, or end; begin is where
// the text starts. Sixteen bytes are compared at a time where the processor
// can (fields and line ends are found in every line of every file the
// station loads), the last few of a text by looking again at its final
// sixteen.
[[gnu::always_inline]] inline const char* findAny3(const char* const begin, const char* p, const char* const end,
                                                   char a, char b, char c) {
#if defined(__SSE2__)
  const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b), vc = _mm_set1_epi8(c);
  const auto stops = [&](const char* at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i hit =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)), _mm_cmpeq_epi8(v, vc));
    return static_cast<unsigned>(_mm_movemask_epi8(hit));
  };
  for (; end - p >= 16; p += 16)
    if (const unsigned mask = stops(p)) return p + __builtin_ctz(mask);
  if (p < end && end - begin >= 16) {
    const char* const last = end - 16;
    const unsigned mask = stops(last) >> (p - last);
    return mask ? p + __builtin_ctz(mask) : end;
  }
#else
  static_cast<void>(begin);
#endif
  while (p < end && *p != a && *p != b && *p != c) ++p;
  return p;
}

// The first comma, CR or LF at or after p, or end.
const char* findStop(const char* const begin, const char* p, const char* const end) {
  return findAny3(begin, p, end, ',', '\r', '\n');
}

#if defined(__SSE2__)
// Bits for the sixteen bytes at `at` (fewer at the end of the text, the
// rest zero): which are commas, and which are any of a line end or a double
// quote, the two that are rare inside a line. A text of sixteen bytes or
// more is never read outside itself.
struct Chunk {
  unsigned commas = 0, rare = 0;
  const char* from = nullptr;  // where the bits were taken (at, or before it at the end)
  int shift = 0;
};
[[gnu::always_inline]] inline Chunk chunkAt(const char* const begin, const char* const at, const char* const end) {
  Chunk c;
  if (end - at >= 16 || end - begin >= 16) {
    c.from = end - at >= 16 ? at : end - 16;
    c.shift = static_cast<int>(at - c.from);
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c.from));
    const __m128i rare = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')),
                                                   _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
                                      _mm_cmpeq_epi8(v, _mm_set1_epi8('"')));
    c.commas = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(',')))) >> c.shift;
    c.rare = static_cast<unsigned>(_mm_movemask_epi8(rare)) >> c.shift;
    return c;
  }
  c.from = at;
  for (int k = 0; at + k < end && k < 16; ++k) {
    if (at[k] == ',') c.commas |= 1u << k;
    if (at[k] == '\r' || at[k] == '\n' || at[k] == '"') c.rare |= 1u << k;
  }
  return c;
}

// The number of bits set in a mask, without the processor's own count (not
// every processor the station runs on has it).
inline int bitCount64(std::uint64_t m) {
  m = m - ((m >> 1) & 0x5555555555555555ull);
  m = (m & 0x3333333333333333ull) + ((m >> 2) & 0x3333333333333333ull);
  m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((m * 0x0101010101010101ull) >> 56);
}

// Splits a line that holds no double quote before its first line end, with
// every comma found sixteen bytes at a time and the fields cut out sixty-four
// bytes at a time (a loop over a few commas, ended anew for every sixteen
// bytes, costs more than finding them); false (fields untouched) for a line
// with a quote, which the full rules read. Only the first `keep` fields are
// cut out; total counts them all.
bool splitUnquoted(std::string_view line, std::vector<std::string_view>& fields, std::size_t keep,
                   std::size_t& total) {
  const char* const begin = line.data();
  const char* const end = begin + line.size();
  const std::size_t before = fields.size();
  const char* start = begin;
  std::size_t count = 0;
  // Inlined: it runs for every field of every record.
  const auto add = [&](const char* stop) __attribute__((always_inline)) {
    if (count++ < keep) {
      const char* first = start;
      while (first < stop && isBlank(*first)) ++first;
      const char* last = stop;
      while (last > first && isBlank(last[-1])) --last;
      fields.emplace_back(first, static_cast<std::size_t>(last - first));
    }
    start = stop + 1;
  };
  for (const char* at = begin; at < end; at += 64) {
    std::uint64_t commas = 0, rare = 0;
    const char* const blockEnd = end - at > 64 ? at + 64 : end;
    for (const char* q = at; q < blockEnd; q += 16) {
      const Chunk c = chunkAt(begin, q, end);
      const int k = static_cast<int>(q - at);
      commas |= static_cast<std::uint64_t>(c.commas) << k;
      rare |= static_cast<std::uint64_t>(c.rare) << k;
    }
    std::uint64_t lineEnds = 0;
    if (rare) {  // a line end or a quote: told apart only here
      std::uint64_t quotes = 0;
      for (std::uint64_t m = rare; m; m &= m - 1) {
        const int k = __builtin_ctzll(m);
        (at[k] == '"' ? quotes : lineEnds) |= 1ull << k;
      }
      if (lineEnds) {  // what follows the line end is no part of the line
        const std::uint64_t below = (lineEnds & (0ull - lineEnds)) - 1;
        commas &= below;
        quotes &= below;
      }
      if (quotes) {
        fields.resize(before);
        return false;
      }
    }
    for (; commas && count < keep; commas &= commas - 1) add(at + __builtin_ctzll(commas));
    count += static_cast<std::size_t>(bitCount64(commas));  // the fields not kept are only counted
    if (lineEnds) {
      add(at + __builtin_ctzll(lineEnds));
      total = count;
      return true;
    }
  }
  add(end);
  total = count;
  return true;
}
#endif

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
  const std::size_t end = static_cast<std::size_t>(findStop(text.data(), text.data() + i, text.data() + text.size()) -
                                                   text.data());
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
#if defined(__SSE2__)
  std::size_t total = 0;
  if (splitUnquoted(line, fields, std::string_view::npos, total)) return;
#endif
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
    p = findStop(begin, p, end);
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

std::size_t splitLeadingFieldViews(std::string_view line, std::size_t keep, std::vector<std::string_view>& fields) {
#if defined(__SSE2__)
  fields.clear();
  std::size_t total = 0;
  if (splitUnquoted(line, fields, keep, total)) return total;
#endif
  splitFieldViews(line, fields);
  const std::size_t all = fields.size();
  if (all > keep) fields.resize(keep);
  return all;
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

bool LineReader::next(TextLine& line) {
  if (pos_ >= text_.size()) return false;
  const char* const begin = text_.data();
  const char* const end = begin + text_.size();
  // CR and LF looked for together, sixteen bytes at a time: one short
  // search per line, whichever of them ends it.
  const char* const stop = findAny3(begin, begin + pos_, end, '\r', '\n', '\n');
  line.number = ++number_;
  if (stop == end) {
    line.text = text_.substr(pos_);
    line.ended = false;
    pos_ = text_.size();
    return true;
  }
  const std::size_t at = static_cast<std::size_t>(stop - begin);
  line.text = text_.substr(pos_, at - pos_);
  line.ended = true;
  pos_ = afterLineEnd(text_, at);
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
