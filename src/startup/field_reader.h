#pragma once
// The field reader shared by every text file of the station, and the test
// whether a name is an existing file.
#include <string>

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

// True when Filename names an existing file that is not a folder; false for
// a folder, a missing file, an empty or malformed name and any other error.
bool FileExists(Files& files, const std::string& Filename);

}  // namespace lv
