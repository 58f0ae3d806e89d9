#pragma once
// The one place where a model's own message layout is read: the capture
// window hands every complete message of a model of the table (all but
// "NONE") to decodeModelMessage and acts on what comes back. Decoding is a
// pure function of the keyword, the message and the boxes as they stood.
#include <array>
#include <optional>
#include <string>

namespace lv {

// The capture window's six value boxes; index 0 the left eye, 1 the right eye.
struct CaptureBoxes {
  std::array<std::string, 2> sphere, cylinder, axis;
  bool operator==(const CaptureBoxes&) const = default;
};

// What a decoder made of one message.
struct DecodedMessage {
  // The six box texts after the message; a box the decoder does not write
  // comes back as it was.
  CaptureBoxes boxes;
  // A new reading number for Txt_AutoReading, when the message carries one.
  std::optional<std::string> readingNumber;
  // A reply the device expects (a data request, an acknowledgement). When
  // set, it is sent and the message ends there: no check, no hand-over, no
  // countdown and no readings-log line; the boxes above are still kept, as
  // a device may send one eye per acknowledged line.
  std::optional<std::string> reply;
};

// Decodes a complete message for the model with this keyword. The message
// is the capture window's buffer: UTF-8 text in which each received byte is
// one Windows-1252 character (positions count characters), at most
// kMaxReceiveBuffer characters long. Replies are sent as Windows-1252.
DecodedMessage decodeModelMessage(const std::string& keyword, const std::string& message,
                                  const CaptureBoxes& before);

}  // namespace lv
