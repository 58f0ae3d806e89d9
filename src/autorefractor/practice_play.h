#pragma once
// Practice play: a trainee replays logged readings person by person, as if
// they had just come from the autorefractor. Its procedures are the main
// window's (practice_play.cpp); these are the names it shares.
namespace lv {

// The practice copy of the readings log, beside the log in the same folder:
// made once, when it is missing, and read once per run.
inline constexpr const char* kPracticeFileName = "AutoRefractorReadings_Practice.txt";

// The highest practice person number.
inline constexpr int kMaxPracticePerson = 32000;

// How far the prescription panel moves up while the practice row shows.
inline constexpr int kPracticeShift = 260;

// The pictures of the practice row's back and forward arrows, drawn by the
// view (the main window and the wizard name them).
inline constexpr const char* kPictureArrowLeft = "arrow-left";
inline constexpr const char* kPictureArrowRight = "arrow-right";

}  // namespace lv
