// Each model's messages go to that model's decoder; what it makes of them
// comes back in the capture window's terms.
#include <optional>

#include "autorefractor/decoders.h"
#include "autorefractor/message_decoding.h"

namespace lv {

namespace {

// Regroups the boxes from one array per value to one record per eye, the shape the decoders take.
// The index is the eye in both, 0 left and 1 right, so no value changes sides.
CaptureTexts textsOf(const CaptureBoxes& boxes) {
  CaptureTexts t;
  for (int i = 0; i <= 1; ++i) t.eye[i] = {boxes.sphere[i], boxes.cylinder[i], boxes.axis[i]};
  return t;
}

// The inverse of textsOf. All six texts come from the decoder's result, so a box it did not write
// keeps its text only if the result carries that text along.
CaptureBoxes boxesOf(const CaptureTexts& texts) {
  CaptureBoxes b;
  for (int i = 0; i <= 1; ++i) {
    b.sphere[i] = texts.eye[i].sphere;
    b.cylinder[i] = texts.eye[i].cylinder;
    b.axis[i] = texts.eye[i].axis;
  }
  return b;
}

// Reading is what falls out of the switch. Without a default case, a compiler that warns of
// unhandled enumerators can point here when an outcome is added.
DecodedMessage::Outcome outcomeOf(Decoded::Outcome o) {
  switch (o) {
    case Decoded::Outcome::Reply: return DecodedMessage::Outcome::Reply;
    case Decoded::Outcome::NoReading: return DecodedMessage::Outcome::NoReading;
    case Decoded::Outcome::Reading: break;
  }
  return DecodedMessage::Outcome::Reading;
}

// The decoder of the model with this keyword; nothing for a keyword without one.
std::optional<Decoded> decode(const std::string& keyword, const std::string& message, const CaptureTexts& kept,
                              DecoderMemory& memory) {
  // Whole keywords are compared, so the order of these tests does not matter: "NIKON RETINOMAX3"
  // does not match "NIKON RETINOMAX".
  if (keyword == "NIKON RETINOMAX3") return decodeRetinomax3(message);
  if (keyword == "NIKON RETINOMAX2" || keyword == "NIKON RETINOMAX") return decodeRetinomax(message);
  if (keyword == "BURTON VELO 20-10") return decodeBurtonVelo2010(message);
  if (keyword == "SHIN NIPPON 8001") return decodeShinNippon8001(message);
  if (keyword == "REICHERT RK600") return decodeReichertRK600(message, kept);
  if (keyword == "HUMPHREY 597") return decodeHumphrey597(message);
  if (keyword == "WELCHALLYN SURESIGHT") return decodeSureSight(message);
  if (keyword == "MARCONIDEK ARK-20/30") return decodeNidek(message, kept, NidekModel::Ark2030);
  if (keyword == "MARCONIDEK HANDYREF") return decodeNidek(message, kept, NidekModel::HandyRef);
  if (keyword == "TOPCON KR-3000-7000") return decodeTopcon(message);
  // The memory is the caller's object, passed by reference so that it outlasts this one line of
  // the transmission.
  if (keyword == "CANON RK-2") return decodeCanonLine(message, kept, memory.canon);
  return std::nullopt;
}

}  // namespace

DecodedMessage decodeModelMessage(const std::string& keyword, const std::string& message,
                                  const CaptureBoxes& before, DecoderMemory& memory) {
  const std::optional<Decoded> d = decode(keyword, message, textsOf(before), memory);
  // An empty result is not the same as NoReading: it counts as a Reading, with the boxes as they
  // were passed in.
  if (!d) return DecodedMessage{DecodedMessage::Outcome::Reading, before, std::nullopt, ""};
  return DecodedMessage{outcomeOf(d->outcome), boxesOf(d->boxes), d->readingNr, d->reply};
}

}  // namespace lv
