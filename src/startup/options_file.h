#pragma once
// The options file: one line of 57 positional settings, the stored copy of
// the options window's controls. Reading it is the main window's start-up
// step (Frm_Sightbin::loadOptionsOnce); this is the writing side and the
// file's place.
#include <string>

namespace lv {

class Station;
class Platform;

// The folder of the options file: the all-users folder, "Application Data",
// "Specvault".
std::string optionsFolder(Platform& platform);
// The options file itself, for reading and writing alike.
std::string optionsFilePath(Platform& platform);

// Replaces the options file with `line` (no line end; CR LF is added). The
// line goes whole into a temporary file beside the options file, which is
// then renamed over it, so a crash or a full disk never leaves a truncated
// file behind: on any failure the old file (or none) stays as it was. The
// folder is created when missing; the new file is left hidden and
// read-only. Returns whether the file was replaced; callers that follow the
// station's rules ignore a failure.
bool writeOptionsFile(Station& station, const std::string& line);

}  // namespace lv
