#pragma once
// The readings log: one line per recorded prescription, in the data folder
// and, while the network journal is on, in the shared network folder too.
// The main window's WriteAutorefractorPrescription appends it.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace lv {

inline constexpr const char* kReadingsLogFileName = "AutoRefractorReadings.txt";

// One reading as the main window's boxes hold it; index 0 left eye, 1 right eye.
struct AutoReading {
  std::string personNumber, age;
  std::array<std::string, 2> sphere, cylinder, axis;
};

// The line of the log without its line end: person number (leading blanks
// removed), age, the right eye's sphere, cylinder and axis, the left eye's,
// the date and the time, separated by commas. Each number is the box's text
// with the blanks around it removed; a text that is not a plain number (a
// decimal comma, trailing letters) is written as the number the station reads
// from it, so no field can split the line; an empty box gives an empty field.
std::string autoReadingRecordLine(const AutoReading& reading, const DateTime& when);

// Hands each record line of a readings file (the log or its practice copy)
// to `use`, in the file's order, one line at a time: the log only grows, so
// its readers keep what they show and never the whole file. The NULs that a
// cut-short append can leave in front of a line are dropped and blank lines
// passed over; the line is only valid during the call. False when the file
// cannot be opened or a read fails on the way (what was handed over is then
// not the whole file).
bool forEachReadingsLine(const std::string& path, const std::function<void(std::string_view)>& use);

}  // namespace lv
