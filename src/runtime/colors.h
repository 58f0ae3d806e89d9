#pragma once
#include <cstdint>

namespace lv {

// Colours are kept as the system stores them: &H00BBGGRR longs. Values with the
// high bit set are system colours (button face, window background, ...); the
// view maps them to the desktop palette.
using Color = std::int32_t;

// The colours in use, each named once; designs name them as in kNamedColors.
constexpr Color kBlack = 0x00000000;
constexpr Color kWhite = 0x00FFFFFF;
constexpr Color kRed = 0x000000FF;
constexpr Color kGreen = 0x0000FF00;
constexpr Color kBlue = 0x00FF0000;
constexpr Color kYellow = 0x0000FFFF;         // the tolerance preset in force
constexpr Color kCyan = 0x00FFFF00;           // the other preset buttons
constexpr Color kLightGrey = 0x00E0E0E0;      // locked tolerance boxes
constexpr Color kChangedYellow = 0x0080FFFF;  // light yellow (255, 255, 128): count cells changed since the last save
constexpr Color kGrey = 0x00C0C0C0;
constexpr Color kNavy = 0x00800000;
constexpr Color kDarkRed = 0x00000080;
constexpr Color kPaleYellow = 0x00C0FFFF;   // 255, 255, 192: advice, help and note labels
constexpr Color kPaleBlue = 0x00FFF0E0;     // banners
constexpr Color kLightOrange = 0x0080C0FF;  // 255, 192, 128
constexpr Color kLightCyan = 0x00FFFFC0;    // 192, 255, 255
constexpr Color kOrange = 0x000080FF;       // 255, 128, 0
constexpr Color kLightRed = 0x008080FF;     // 255, 128, 128
constexpr Color kDeepRed = 0x000000C0;      // 192, 0, 0

// System colours.
constexpr Color kSysButtonFace = static_cast<Color>(0x8000000F);
constexpr Color kSysButtonText = static_cast<Color>(0x80000012);
constexpr Color kSysWindow = static_cast<Color>(0x80000005);
constexpr Color kSysWindowText = static_cast<Color>(0x80000008);

struct NamedColor {
  const char* name;
  Color value;
};

// The names a design uses for the colours above.
inline constexpr NamedColor kNamedColors[] = {
    {"Black", kBlack},           {"White", kWhite},         {"Red", kRed},
    {"Green", kGreen},           {"Blue", kBlue},           {"Yellow", kYellow},
    {"Cyan", kCyan},             {"LightGrey", kLightGrey}, {"LightYellow", kChangedYellow},
    {"Grey", kGrey},             {"Navy", kNavy},           {"DarkRed", kDarkRed},
    {"PaleYellow", kPaleYellow}, {"PaleBlue", kPaleBlue},   {"LightOrange", kLightOrange},
    {"LightCyan", kLightCyan},   {"Orange", kOrange},       {"LightRed", kLightRed},
    {"DeepRed", kDeepRed},       {"ButtonFace", kSysButtonFace}, {"ButtonText", kSysButtonText},
    {"Window", kSysWindow},      {"WindowText", kSysWindowText},
};

constexpr bool isSystemColor(Color c) { return (static_cast<std::uint32_t>(c) & 0x80000000u) != 0; }

// Resolves a colour to 0x00BBGGRR, mapping system colours to a classic desktop palette.
Color resolveColor(Color c);

}  // namespace lv
