#pragma once
// What the operator is told when a file or page could not be shown: which
// one, why in plain words, and what to install when another program would
// help, all in the current language.
#include <string>

#include "platform/launcher.h"
#include "startup/station_texts.h"

namespace lv {

// Why, in words, in language Number ("the file is not there", ...). A
// failure of no known kind gives the launcher's own reason.
std::string launchFailureWords(int Number, const LaunchResult& result);

// True when installing a program would let the file be shown: nothing on
// the computer opens files, or nothing opens this kind of file.
bool installWouldHelp(const LaunchResult& result);

// The message for a file or page that could not be shown: head (a text with
// %1 for what and %2 for the reason), then, on a line of its own after an
// empty one, the install hint when installing would help.
std::string notShownMessage(int Number, StationText head, const std::string& what, const LaunchResult& result,
                            StationText install);

}  // namespace lv
