/*
 * Builds autorefractor messages as strings for tests. Fixed-column models go through Line, which
 * pads the gaps between fields with blanks, while two models are joined from labelled text
 * instead. Values are passed in already formatted, and nothing checks that they fit their columns.
 */
#pragma once
// Messages laid out as each autorefractor model sends them: fields at the
// model's own positions, counted from 1, or at offsets from its labels.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "runtime/text.h"

namespace lv::test::device {

// A line of text with fields placed at positions counted from 1; the gaps
// are blanks.
class Line {
 public:
  // Grows the line only when the field ends past it, then overwrites in place, so a later field
  // wins where two overlap. On an empty line, at(9, "ABC") gives eight blanks and ABC, 11
  // characters. pos must be at least 1, because pos - 1 is unsigned and would wrap.
  Line& at(std::size_t pos, const std::string& text) {
    if (s_.size() < pos - 1 + text.size()) s_.resize(pos - 1 + text.size(), ' ');
    s_.replace(pos - 1, text.size(), text);
    return *this;
  }
  // Fields at offsets from where `label` starts, the label at position 1.
  static Line labelled(const std::string& label, const std::vector<std::pair<std::size_t, std::string>>& fields) {
    Line l;
    l.at(1, label);
    // Offset 0 is the label's own first character, so offset 5 lands at position 6.
    for (const auto& [offset, text] : fields) l.at(1 + offset, text);
    return l;
  }
  std::string str() const { return s_; }
  operator std::string() const { return s_; }

 private:
  std::string s_;
};

inline std::string retinomax(const std::string& rs, const std::string& rc, const std::string& ra, const std::string& nr,
                             const std::string& ls, const std::string& lc, const std::string& la) {
  // An empty last field still pads the line, here to 60 characters.
  return Line().at(1, "NIKON").at(9, rs).at(17, rc).at(25, ra).at(36, nr).at(45, ls).at(53, lc).at(61, la).str() +
         "\r\n";
}

inline std::string retinomax3Eye(const std::string& label, const std::string& s, const std::string& c,
                                 const std::string& a) {
  return Line::labelled(label, {{5, s}, {14, c}, {24, a}}).str() + "\r\n";
}

inline std::string humphreyEye(const std::string& s, const std::string& c, const std::string& a) {
  return "SPH: " + s + "  CYL: " + c + "  * " + padLeft(a, 3) + "\r\n";
}

inline std::string sureSightEye(char eye, const std::string& s, const std::string& c, const std::string& a) {
  // The std::string comes first because a literal plus a char would be pointer arithmetic.
  return std::string("SPH") + eye + ": " + s + "\r\nCYL" + eye + ": " + c + "\r\nAX" + eye + ":  " + a + "\r\n";
}

inline std::string nidekEye(const std::string& label, const std::string& s, const std::string& c,
                            const std::string& a) {
  // Sphere and cylinder have six characters each: OR, -01.25, -00.50 and 090 give
  // "OR-01.25-00.50090".
  return Line::labelled(label, {{2, s}, {8, c}, {14, a}}).str() + "\r\n";
}

inline std::string nidekMessage(const std::string& right, const std::string& left) {
  // The literal is split after \x01 because the D that follows is a hex digit and would join the
  // escape.
  return "\x01"
         "DRM\x02"
         "NO0012\r\n" +
         right + left + "\x04";
}

inline std::string topconEye(const std::string& marker, const std::string& s, const std::string& c,
                             const std::string& a) {
  return Line::labelled(marker, {{2, s}, {9, c}, {15, a}}).str() + "\r\n";
}

inline std::string canonEye(const std::string& marker, const std::string& s, const std::string& c,
                            const std::string& a) {
  // Canon lines end in a bare carriage return, as do the constants below.
  return Line().at(1, marker).at(4, s).at(11, c).at(18, a).str() + "\r";
}

inline std::string burtonEye(const std::string& label, const std::string& s, const std::string& c,
                             const std::string& a) {
  return Line::labelled(label, {{7, s}, {14, c}, {22, a}}).str() + "\r\n";
}

inline std::string shinNipponEye(const std::string& label, const std::string& s, const std::string& c,
                                 const std::string& a) {
  return Line::labelled(label, {{5, s}, {15, c}, {26, a}}).str() + "\r\n";
}

inline const std::string kCanonHeader = "CANON RK-2\r";
inline const std::string kCanonVertex = "VD: 12.00\r";
inline const std::string kCanonColumns = "    SPH   CYL  AX\r";
inline const std::string kCanonClosing = "\r";

}  // namespace lv::test::device
