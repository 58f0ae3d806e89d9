// Until the per-model layouts are read, a model's message leaves the capture
// boxes as they stand (the boxes are then checked and handed over as they
// are, as for "NONE"). The per-model decoders replace this file.
#include "autorefractor/message_decoding.h"

namespace lv {

DecodedMessage decodeModelMessage(const std::string& /*keyword*/, const std::string& /*message*/,
                                  const CaptureBoxes& before) {
  return DecodedMessage{DecodedMessage::Outcome::Reading, before, std::nullopt, ""};
}

}  // namespace lv
