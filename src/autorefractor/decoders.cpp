#include "autorefractor/decoders.h"

#include <optional>
#include <utility>

#include "runtime/text.h"

namespace lv {

namespace {

using Eye = EyeTexts;
constexpr int kLeft = CaptureTexts::kLeft;
constexpr int kRight = CaptureTexts::kRight;

// Position (from 1) of the first `what` at or after position `from`; 0 when
// the message does not hold it there.
std::size_t position(const std::string& text, const std::string& what, std::size_t from = 1) {
  if (from < 1) from = 1;
  if (from - 1 > text.size()) return 0;
  const std::size_t p = text.find(what, from - 1);
  return p == std::string::npos ? 0 : p + 1;
}

bool holds(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The n characters from position p on (fewer where the message ends, none
// beyond it).
std::string cut(const std::string& text, std::size_t p, std::size_t n) {
  if (p < 1 || p - 1 >= text.size()) return "";
  return text.substr(p - 1, n);
}

// A field the message ends inside is no value at all.
std::string wholeCut(const std::string& text, std::size_t p, std::size_t n) {
  std::string c = cut(text, p, n);
  return c.size() == n ? c : "";
}

std::string withoutChar(std::string text, char drop) {
  std::erase(text, drop);
  return text;
}
std::string withoutBlanks(const std::string& text) { return withoutChar(text, ' '); }

// The part before the first carriage return.
std::string beforeCr(const std::string& text) { return text.substr(0, text.find('\r')); }

// The leading number of a received field, read the way a device's value is
// read: blanks, tabs and line feeds ignored, then a sign, digits and one
// point up to the first other character (no exponent: "2E1" is 2). Nothing
// when the field has no digit there: a text that merely starts with letters
// or marks holds no number, though its value is 0.
std::optional<double> leadingNumber(const std::string& text) {
  std::string number;
  bool digits = false, point = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\n') continue;
    if ((c == '+' || c == '-') && number.empty()) {
      number += c;
    } else if (c >= '0' && c <= '9') {
      number += c;
      digits = true;
    } else if (c == '.' && !point) {
      number += c;
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return std::nullopt;
  return val(number);
}

// A pattern applied to a received text: a number is shown through the
// pattern, any other text stays as cut.
std::string patterned(const std::string& text, const std::string& pattern) {
  return isCaptureNumeric(text) ? formatNumber(val(text), pattern) : text;
}

// An eye measured without cylinder has no axis to send. Only a cylinder
// field that came whole and is itself a zero says so: one the message ends
// inside ("-00."), a device's marker ("*.**") or a field that merely reads 0
// ("0.00D") is no measurement of "no cylinder".
bool noCylinder(const std::string& field, std::size_t length) {
  return field.size() == length && isCaptureNumeric(withoutBlanks(field)) && val(field) == 0;
}

// The message ended inside the field: it has fewer characters than its
// layout gives it, and no line end of its own among them. A field the
// message ends inside is no value at all, whatever part of it came.
bool cutShort(const std::string& field, std::size_t length) {
  return field.size() < length && field.find_first_of("\r\n") == std::string::npos;
}

// The device's marker of a value it did not measure: "*", "**", "***".
bool marked(const std::string& field) { return holds(field, "*"); }

// What an axis field without a number stands for: no axis ("0") for an eye
// without cylinder, unless it is the device's marker of an axis it did not
// measure. Otherwise it stays as received, so that the eye is rejected.
std::string missingAxis(const std::string& field, bool withoutCylinder) {
  return withoutCylinder && !marked(field) ? "0" : field;
}

// A received power shown through the pattern as its value. A field without
// a number stays as received, so validation rejects it instead of taking it
// for a plano ".00".
std::string powerValue(const std::string& field) {
  const std::optional<double> v = leadingNumber(field);
  return v ? formatNumber(*v, "#.00") : field;
}

enum class AxisStyle {
  Whole,         // at least one digit: 0 is "0", 90 is "90"
  HundredsZero,  // a leading zero below 100: 0 is "0", 5 is "05", 90 is "090"
};

// A received axis as its whole value. A field without a number is an axis
// the device did not send: it counts as 0 only when the eye has no cylinder,
// and otherwise stays as received so that the eye is rejected.
std::string axisValue(const std::string& field, AxisStyle style, bool withoutCylinder) {
  if (cutShort(field, 3)) return "";
  const std::optional<double> v = leadingNumber(field);
  if (!v) return missingAxis(field, withoutCylinder);
  std::string whole = formatNumber(*v, "0");
  if (style == AxisStyle::HundredsZero && whole != "0") {
    const std::size_t digitsAt = whole[0] == '-' ? 1 : 0;
    if (whole.size() - digitsAt < 3) whole.insert(digitsAt, "0");
  }
  return whole;
}

// The zero-axis rule for models whose axis is kept as received: an axis that
// reads 0 is written "0"; one without a number only when the eye has no
// cylinder. `field` is the axis as cut from the message, `axis` what the
// model makes of it.
std::string zeroAxis(const std::string& field, const std::string& axis, bool withoutCylinder) {
  if (cutShort(field, 3)) return "";
  if (const std::optional<double> v = leadingNumber(axis)) return *v == 0 ? "0" : axis;
  return missingAxis(axis, withoutCylinder);
}

Decoded reading(const CaptureTexts& boxes) {
  Decoded d;
  d.outcome = Decoded::Outcome::Reading;
  d.boxes = boxes;
  return d;
}

Decoded reading(Eye right, Eye left) {
  CaptureTexts boxes;
  boxes.eye[kRight] = std::move(right);
  boxes.eye[kLeft] = std::move(left);
  return reading(boxes);
}

// ---- Retinomax 3 ---------------------------------------------------------

Eye retinomax3Eye(const std::string& message, const std::string& label) {
  const std::size_t p = position(message, label);
  if (p == 0) return {};
  Eye e;
  // The device marks a value it did not measure with asterisks ("*.**",
  // "***"); they stay as received and the eye is rejected.
  e.sphere = cut(message, p + 5, 6);
  e.cylinder = cut(message, p + 14, 6);
  const std::string axis = cut(message, p + 24, 3);
  e.axis = zeroAxis(axis, axis, noCylinder(e.cylinder, 6));
  return e;
}

// ---- Humphrey 597 ----------------------------------------------------------

// One eye from its labels, searched from `from`; a label at or after `before`
// (when not 0) belongs to the other eye and counts as missing.
Eye humphreyEye(const std::string& message, std::size_t from, std::size_t before) {
  const auto label = [&](const std::string& what) {
    const std::size_t p = position(message, what, from);
    return before != 0 && p >= before ? 0 : p;
  };
  Eye e;
  bool withoutCylinder = false;
  if (const std::size_t s = label("SPH:"); s != 0) {
    // A zero sphere comes in a shorter field than the others.
    e.sphere = message.compare(s - 1, 8, "SPH: 0.0") == 0 ? "0.00"
                                                         : withoutChar(withoutBlanks(cut(message, s + 5, 6)), '+');
  }
  if (const std::size_t c = label("CYL:"); c != 0) {
    const std::string cylinder = cut(message, c + 5, 6);
    e.cylinder = withoutBlanks(cylinder);
    withoutCylinder = noCylinder(cylinder, 6);
  }
  if (const std::size_t a = label("*"); a != 0) {
    const std::string axis = cut(message, a + 2, 3);
    e.axis = zeroAxis(axis, beforeCr(withoutBlanks(axis)), withoutCylinder);
  }
  return e;
}

// ---- SureSight -------------------------------------------------------------

Eye sureSightEye(const std::string& message, const std::string& suffix) {
  Eye e;
  if (const std::size_t s = position(message, "SPH" + suffix); s != 0) e.sphere = cut(message, s + 6, 5);
  if (const std::size_t c = position(message, "CYL" + suffix); c != 0) e.cylinder = cut(message, c + 6, 5);
  if (const std::size_t a = position(message, "AX" + suffix); a != 0) {
    const std::string axis = cut(message, a + 6, 3);
    e.axis = zeroAxis(axis, beforeCr(axis), noCylinder(e.cylinder, 5));
  }
  return e;
}

// ---- Nidek, Topcon, Canon: values read from the fields -----------------------

struct ValueLayout {
  std::size_t sphereAt, sphereLength, cylinderAt, cylinderLength, axisAt;
  AxisStyle axisStyle;
};

// The eye whose fields lie at the layout's offsets from p (0: the offsets
// are positions in the message).
Eye valueEye(const std::string& message, std::size_t p, const ValueLayout& l) {
  Eye e;
  e.sphere = powerValue(cut(message, p + l.sphereAt, l.sphereLength));
  const std::string cylinder = cut(message, p + l.cylinderAt, l.cylinderLength);
  e.cylinder = powerValue(cylinder);
  e.axis = axisValue(cut(message, p + l.axisAt, 3), l.axisStyle, noCylinder(cylinder, l.cylinderLength));
  return e;
}

// The eye after its label; empty boxes when the message lacks the label.
Eye labelledValueEye(const std::string& message, const std::string& label, const ValueLayout& l) {
  const std::size_t p = position(message, label);
  return p == 0 ? Eye{} : valueEye(message, p, l);
}

// ---- Burton, Shin Nippon, Reichert: fields kept as text ----------------------

struct TextLayout {
  std::size_t sphereAt, cylinderAt, axisAt;
  bool removeBlanks;
};

Eye textEye(const std::string& message, const std::string& label, const TextLayout& l) {
  const std::size_t p = position(message, label);
  if (p == 0) return {};
  const auto field = [&](const std::string& text) { return l.removeBlanks ? withoutBlanks(text) : text; };
  Eye e;
  e.sphere = field(patterned(cut(message, p + l.sphereAt, 6), "#.00"));
  const std::string cylinder = cut(message, p + l.cylinderAt, 6);
  e.cylinder = field(patterned(cylinder, "#.00"));
  const std::string axis = cut(message, p + l.axisAt, 3);
  if (cutShort(axis, 3)) {
    e.axis = "";
  } else if (noCylinder(cylinder, 6)) {
    // No cylinder, so the axis is not read, unless it is the device's marker
    // of a value it did not measure.
    e.cylinder = "0";
    e.axis = marked(axis) ? field(axis) : "0";
  } else {
    e.axis = field(patterned(axis, "###"));
    // The pattern drops a zero axis; a field that really reads 0 is axis 0.
    if (e.axis.empty() && isCaptureNumeric(axis)) e.axis = "0";
  }
  return e;
}

}  // namespace

bool isCaptureNumeric(const std::string& text) {
  // Tabs aside, the shared test already removes only blanks.
  return text.find('\t') == std::string::npos && isNumeric(text);
}

Decoded decodeRetinomax(const std::string& message) {
  CaptureTexts boxes;
  Eye& right = boxes.eye[kRight];
  right.sphere = wholeCut(message, 9, 6);
  right.cylinder = wholeCut(message, 17, 6);
  right.axis = wholeCut(message, 25, 3);
  Eye& left = boxes.eye[kLeft];
  left.sphere = wholeCut(message, 45, 6);
  left.cylinder = wholeCut(message, 53, 6);
  left.axis = wholeCut(message, 61, 3);
  Decoded d = reading(boxes);
  d.readingNr = cut(message, 36, 3);
  return d;
}

Decoded decodeRetinomax3(const std::string& message) {
  return reading(retinomax3Eye(message, "RR "),
                 retinomax3Eye(message, "LR "));
}

Decoded decodeHumphrey597(const std::string& message) {
  const std::size_t left = position(message, "LEFT");
  CaptureTexts boxes;
  boxes.eye[kRight] = humphreyEye(message, 1, left);
  // Without "LEFT" the left eye is missing: its boxes stay empty.
  if (left != 0) boxes.eye[kLeft] = humphreyEye(message, left, 0);
  return reading(boxes);
}

Decoded decodeSureSight(const std::string& message) {
  return reading(sureSightEye(message, "r"),
                 sureSightEye(message, "l"));
}

Decoded decodeNidek(const std::string& message, const CaptureTexts& kept, NidekModel model) {
  Decoded d;
  d.boxes = kept;
  if (holds(message, "C**")) {
    // The device asks for the command before it sends its data.
    d.outcome = Decoded::Outcome::Reply;
    d.reply = kNidekDataRequest;
    return d;
  }
  if (!holds(message, "DRM")) return d;  // no data: the last reading must not be handed over again
  const ValueLayout layout{2, 6, 8, 6, 14, model == NidekModel::HandyRef ? AxisStyle::HundredsZero : AxisStyle::Whole};
  d = reading(labelledValueEye(message, "OR", layout), labelledValueEye(message, "OL", layout));
  const std::size_t n = position(message, "NO");
  d.readingNr = n == 0 ? "" : cut(message, n + 2, 4);
  return d;
}

Decoded decodeTopcon(const std::string& message) {
  constexpr ValueLayout layout{2, 6, 9, 5, 15, AxisStyle::Whole};
  return reading(labelledValueEye(message, "R", layout),
                 labelledValueEye(message, "L", layout));
}

Decoded decodeCanonLine(const std::string& line, const CaptureTexts& kept, CanonTransmission& transmission) {
  constexpr ValueLayout layout{4, 6, 11, 5, 18, AxisStyle::Whole};
  const bool header = holds(line, "CANON RK-2") || holds(line, "VD:") || holds(line, "SPH");
  const bool right = !header && holds(line, "R ");
  const bool left = !header && !right && holds(line, "L ");
  Decoded d;
  d.boxes = kept;
  if (header || right || left) {
    // A new transmission starts with empty boxes, so that an eye line lost on
    // the way cannot leave the previous patient's eye behind. A header after
    // eye lines starts a new one too (the closing line was lost).
    if (!transmission.open || (header && (transmission.right || transmission.left))) {
      d.boxes = CaptureTexts{};
      transmission = CanonTransmission{true, false, false};
    }
    if (right) {
      d.boxes.eye[kRight] = valueEye(line, 0, layout);
      transmission.right = true;
    }
    if (left) {
      d.boxes.eye[kLeft] = valueEye(line, 0, layout);
      transmission.left = true;
    }
    d.outcome = Decoded::Outcome::Reply;
    d.reply = kCanonAck;
    return d;
  }
  // The closing line: a reading only when both eye lines came before it.
  const bool complete = transmission.open && transmission.right && transmission.left;
  transmission = CanonTransmission{};
  if (complete) d.outcome = Decoded::Outcome::Reading;
  return d;
}

Decoded decodeBurtonVelo2010(const std::string& message) {
  constexpr TextLayout layout{7, 14, 22, false};
  Decoded d = reading(textEye(message, "ES-R-R", layout),
                      textEye(message, "ES-R-L", layout));
  const std::size_t n = position(message, "No");
  d.readingNr = n == 0 ? "" : cut(message, n + 3, 5);
  return d;
}

Decoded decodeShinNippon8001(const std::string& message) {
  constexpr TextLayout layout{5, 15, 26, true};
  return reading(textEye(message, "R S ", layout),
                 textEye(message, "L S ", layout));
}

Decoded decodeReichertRK600(const std::string& message, const CaptureTexts& kept) {
  if (holds(message, "M VD")) {
    CaptureTexts boxes = kept;
    boxes.eye[kRight] = Eye{};
    return reading(boxes);
  }
  return decodeShinNippon8001(message);
}

}  // namespace lv
