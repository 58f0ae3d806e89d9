#pragma once
// The running program's version numbers.
namespace lv {
inline constexpr int kProgramVersionMajor = 7;
inline constexpr int kProgramVersionMinor = 5;
inline constexpr int kProgramVersionRevision = 11;
}  // namespace lv
