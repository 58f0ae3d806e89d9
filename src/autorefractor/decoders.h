#pragma once
// The message layouts of the autorefractor models: each decoder turns one
// received message (everything collected until the line went quiet) into the
// six texts of the capture boxes, or into the reply the device waits for.
//
// The decoders are pure: they read the message and the texts the boxes hold
// now, and say what the boxes hold afterwards; the capture window writes
// them, validates them and sends the replies. Positions count from 1, as the
// devices' layouts are given; the message is 8-bit text, one byte a
// character.
#include <array>
#include <optional>
#include <string>

namespace lv {

// The texts of one eye's three capture boxes.
struct EyeTexts {
  std::string sphere, cylinder, axis;
  bool operator==(const EyeTexts&) const = default;
};

// The six capture boxes, index 0 the left eye and 1 the right eye (the
// capture window's box arrays use the same order).
struct CaptureTexts {
  static constexpr int kLeft = 0;
  static constexpr int kRight = 1;
  std::array<EyeTexts, 2> eye;
  bool operator==(const CaptureTexts&) const = default;
};

struct Decoded {
  enum class Outcome {
    Reading,    // the boxes hold a reading to validate and hand over
    Reply,      // send `reply` to the device; nothing is validated or logged
    NoReading,  // the message holds no reading: nothing is handed over or logged
  };
  Outcome outcome = Outcome::NoReading;
  CaptureTexts boxes;                     // the six box texts afterwards
  std::optional<std::string> readingNr;   // the device's reading number, for models that send one
  std::string reply;                      // bytes to send (Reply only)
};

// The check every capture box must pass before its eye is handed over, and
// the test a decoder's pattern makes of a received text: once the blanks
// around it are removed, the text is a decimal number (optional sign, digits,
// at most one point). Only blanks are removed: a tab, like any other
// character, makes the text no number, so a device's tab never reaches the
// entry panel.
bool isCaptureNumeric(const std::string& text);

// Replies, byte for byte.
// The Nidek models' data request: SOH "CRM" STX "SD" ETB EOT CR.
inline const std::string kNidekDataRequest = std::string("\x01" "CRM" "\x02" "SD" "\x17" "\x04" "\r");
// The Canon acknowledgement after every line but the closing one.
inline const std::string kCanonAck = std::string("\x06");

// Retinomax and Retinomax 2: fixed columns, and the reading number.
Decoded decodeRetinomax(const std::string& message);
// Retinomax 3: each eye after its "RR " / "LR " label.
Decoded decodeRetinomax3(const std::string& message);
// Humphrey 597: "SPH:", "CYL:" and "*" labels; the left eye after "LEFT".
Decoded decodeHumphrey597(const std::string& message);
// Welch Allyn SureSight: one label per value ("SPHr" ... "AXl").
Decoded decodeSureSight(const std::string& message);

// The two Nidek models differ only in how the axis is written.
enum class NidekModel { Ark2030, HandyRef };
// Nidek: a "C**" request is answered with the data request; a "DRM" message
// holds both eyes after "OR" / "OL" and the reading number after "NO".
Decoded decodeNidek(const std::string& message, const CaptureTexts& kept, NidekModel model);

// Topcon KR-3000/7000: each eye after its "R" / "L" marker.
Decoded decodeTopcon(const std::string& message);

// Canon RK-2 sends a transmission as one line per message and waits for an
// acknowledgement after each; the eye lines fill the boxes and the closing
// line hands them over. What the transmission has brought so far:
struct CanonTransmission {
  bool open = false;   // a line has come since the last closing line
  bool right = false;  // the right-eye line has come in this transmission
  bool left = false;   // the left-eye line has come in this transmission
};
Decoded decodeCanonLine(const std::string& line, const CaptureTexts& kept, CanonTransmission& transmission);

// What decoding keeps from one message to the next: the Canon sends its
// transmission as one message per line.
struct DecoderMemory {
  CanonTransmission canon;
};

// One model's decoder as the model table names it: the message, the boxes
// as they stand, and what decoding keeps between messages.
using ModelDecoder = Decoded (*)(const std::string& message, const CaptureTexts& kept, DecoderMemory& memory);

// Burton Velo 20/10: "ES-R-R" / "ES-R-L" labels, the reading number after "No".
Decoded decodeBurtonVelo2010(const std::string& message);
// Shin Nippon 8001: "R S " / "L S " labels.
Decoded decodeShinNippon8001(const std::string& message);
// Reichert RK600: as the Shin Nippon; a message holding "M VD" carries only
// partial data and is rejected (the right eye is emptied, the left kept).
Decoded decodeReichertRK600(const std::string& message, const CaptureTexts& kept);

}  // namespace lv
