#pragma once
// The field reader shared by every text file of the station, and the test
// whether a name is an existing file.
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace lv {

// Reads the next comma-separated field of input file InFile.
//
// Blanks and tabs before a field are skipped. A field that starts with a
// double quote is everything up to the next double quote (commas and blanks
// kept); whatever follows up to and including the next comma or line end is
// skipped, and a missing closing quote ends the field at the line end.
// Otherwise the field runs to the next comma, line end or end of file, with
// blanks and tabs at its end removed. CR LF, a lone LF and a lone CR all end
// a line; a blank line gives one empty field. The comma or line end that
// ends a field is consumed.
//
// When nothing is left after the field, and for a number that is not open
// for input, the file is closed and EOF_Found is set true; the field just
// read is still returned (empty when there was nothing to read).
std::string Get_Record(Files& files, int InFile, bool& EOF_Found);

// The fields of one line (without its line end), split by the rules of
// Get_Record: blanks around a field dropped, a quoted field taken whole, a
// comma at the end giving one more empty field. A line of blanks gives one
// empty field.
std::vector<std::string> splitFields(std::string_view line);
// The same fields as views into the line (which must outlive them), in a
// vector the caller keeps from line to line: nothing is copied or allocated
// once the vector has grown.
void splitFieldViews(std::string_view line, std::vector<std::string_view>& fields);
// The first `keep` of those fields (all of them when the line has fewer),
// and the number of fields the line has in all: a record judged by its
// first fields and its length needs no more cut out.
std::size_t splitLeadingFieldViews(std::string_view line, std::size_t keep, std::vector<std::string_view>& fields);

// One line of a text file: its number (from 1, counting every line end),
// its text without the line end, and whether a line end closed it (false
// only for a last line that stops at the end of the file).
struct TextLine {
  int number = 0;
  std::string_view text;
  bool ended = false;
};

// The lines of a file's text, one at a time, so that a damaged line never
// lends fields to or borrows fields from its neighbours. CR LF, a lone LF
// and a lone CR each end a line; a byte-order mark at the very start is
// skipped. The text must outlive the reader.
class LineReader {
 public:
  explicit LineReader(std::string_view text);
  // The next line; false when the text is used up.
  bool next(TextLine& line);
  // Where the next line starts: just past the line end of the last one.
  std::size_t position() const { return pos_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int number_ = 0;
};

// A line holding nothing but blanks and tabs (or nothing at all).
bool isBlankLine(std::string_view line);
// The line without the NUL bytes in front of it: an append that the system
// cut short can leave a run of them where its record should be.
std::string_view withoutLeadingNuls(std::string_view line);

// True when Filename names an existing file that is not a folder; false for
// a folder, a missing file, an empty or malformed name and any other error.
bool FileExists(Files& files, const std::string& Filename);

}  // namespace lv
