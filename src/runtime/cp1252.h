#pragma once
// Windows-1252, the 8-bit code page of every file the stations share, and
// the UTF-8 text the program holds in memory.
//
// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in the code page;
// they are read as the control characters U+0081, U+008D, U+008F, U+0090 and
// U+009D and written back as the same bytes, so any file survives a read and
// a write unchanged.
#include <cstddef>
#include <string>
#include <string_view>

namespace lv {

// The bytes of a Windows-1252 text as UTF-8.
std::string cp1252ToUtf8(std::string_view bytes);

// UTF-8 text as Windows-1252 bytes; a character the code page lacks, and a
// byte that is not valid UTF-8, is written as "?".
std::string utf8ToCp1252(const std::string& utf8);

// The code point of the Windows-1252 byte b.
char32_t cp1252ToCodePoint(unsigned char b);

// The Windows-1252 byte of a code point, or -1 when the code page lacks it.
int codePointToCp1252(char32_t cp);

// Decodes the UTF-8 character at pos and moves pos past it. Returns false for
// a byte that does not start a valid character (overlong forms, surrogates
// and values above U+10FFFF included); pos then moves past that one byte.
bool decodeUtf8(const std::string& text, std::size_t& pos, char32_t& cp);

// Appends the UTF-8 form of a code point.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace lv
