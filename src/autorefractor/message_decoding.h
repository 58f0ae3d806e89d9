#pragma once
// The one place where a model's own message layout is read: the capture
// window hands every complete message of a model of the table (all but
// "NONE") to decodeModelMessage and acts on what comes back. Decoding is a
// pure function of the keyword, the message and the boxes as they stood.
#include <array>
#include <optional>
#include <string>

#include "autorefractor/decoders.h"

namespace lv {

// The capture window's six value boxes; index 0 the left eye, 1 the right eye.
struct CaptureBoxes {
  std::array<std::string, 2> sphere, cylinder, axis;
  bool operator==(const CaptureBoxes&) const = default;
};

// What a decoder made of one message.
struct DecodedMessage {
  enum class Outcome {
    Reading,    // the boxes hold a reading to check and hand over
    Reply,      // send the reply; nothing is checked, handed over or logged
    NoReading,  // the message holds no reading: nothing is handed over or logged
  };
  Outcome outcome = Outcome::Reading;
  // The six box texts after the message (8-bit text, as received); a box
  // the decoder does not write comes back as it was. Kept whatever the
  // outcome, as a device may send one eye per acknowledged line.
  CaptureBoxes boxes;
  // A new reading number for Txt_AutoReading, when the message carries one.
  std::optional<std::string> readingNumber;
  // The bytes the device waits for (Reply only).
  std::string reply;
};

// What decoding keeps from one message to the next: the Canon sends its
// transmission as one message per line.
struct DecoderMemory {
  CanonTransmission canon;
};

// Decodes a complete message for the model with this keyword. The message
// is the capture window's buffer: 8-bit text, one received byte a
// character, at most kMaxReceiveBuffer bytes long. The boxes are passed as
// 8-bit text too; the window shows them as Windows-1252. A keyword without a
// decoder of its own ("NONE") leaves the boxes to be checked as they stand.
DecodedMessage decodeModelMessage(const std::string& keyword, const std::string& message,
                                  const CaptureBoxes& before, DecoderMemory& memory);

}  // namespace lv
