// Feeds arbitrary bytes to one message decoder, chosen when the target is
// built, and checks what must hold for any message whatever it holds: the
// decoder returns, a reply is the model's own reply byte for byte, a message
// without a reading leaves the boxes alone, and an eye that would pass the
// capture window's check was read from digits the message really holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "autorefractor/decoders.h"

namespace {

using lv::CaptureTexts;
using lv::Decoded;
using lv::EyeTexts;
using Outcome = Decoded::Outcome;

void check(bool ok) {
  if (!ok) std::abort();
}

bool passes(const EyeTexts& e) {
  return lv::isCaptureNumeric(e.sphere) && lv::isCaptureNumeric(e.cylinder) && lv::isCaptureNumeric(e.axis);
}

bool holdsDigit(const std::string& text) { return text.find_first_of("0123456789") != std::string::npos; }

CaptureTexts earlier() {
  CaptureTexts t;
  t.eye[CaptureTexts::kRight] = {"-3.00", "-1.00", "10"};
  t.eye[CaptureTexts::kLeft] = {"-2.50", "-0.75", "170"};
  return t;
}

// A fresh reading: no plano values made up from a message without digits.
void checkReading(const Decoded& d, const std::string& message) {
  check(d.outcome == Outcome::Reading && d.reply.empty());
  for (const EyeTexts& e : d.boxes.eye) {
    if (passes(e)) check(holdsDigit(message));
  }
}

[[maybe_unused]] void checkNidek(const std::string& message, lv::NidekModel model) {
  const Decoded d = lv::decodeNidek(message, earlier(), model);
  if (d.outcome == Outcome::Reply) {
    check(d.reply == lv::kNidekDataRequest && d.boxes == earlier());
  } else if (d.outcome == Outcome::NoReading) {
    check(d.boxes == earlier() && d.reply.empty());
  } else {
    checkReading(d, message);
  }
}

// The input as a Canon transmission: one line per line feed.
[[maybe_unused]] void checkCanon(const std::string& input) {
  lv::CanonTransmission transmission;
  CaptureTexts boxes = earlier();
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = input.find('\n', start);
    const std::string line = input.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const Decoded d = lv::decodeCanonLine(line, boxes, transmission);
    if (d.outcome == Outcome::Reply) check(d.reply == lv::kCanonAck);
    if (d.outcome == Outcome::NoReading) check(d.boxes == boxes && d.reply.empty());
    if (d.outcome == Outcome::Reading) checkReading(d, input);
    boxes = d.boxes;
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string message(reinterpret_cast<const char*>(data), size);
#if defined(LV_FUZZ_RETINOMAX)
  checkReading(lv::decodeRetinomax(message), message);
#elif defined(LV_FUZZ_RETINOMAX3)
  checkReading(lv::decodeRetinomax3(message), message);
#elif defined(LV_FUZZ_HUMPHREY597)
  checkReading(lv::decodeHumphrey597(message), message);
#elif defined(LV_FUZZ_SURESIGHT)
  checkReading(lv::decodeSureSight(message), message);
#elif defined(LV_FUZZ_NIDEK_ARK)
  checkNidek(message, lv::NidekModel::Ark2030);
#elif defined(LV_FUZZ_NIDEK_HANDYREF)
  checkNidek(message, lv::NidekModel::HandyRef);
#elif defined(LV_FUZZ_TOPCON)
  checkReading(lv::decodeTopcon(message), message);
#elif defined(LV_FUZZ_CANON)
  checkCanon(message);
#elif defined(LV_FUZZ_BURTON_VELO2010)
  checkReading(lv::decodeBurtonVelo2010(message), message);
#elif defined(LV_FUZZ_SHIN_NIPPON8001)
  checkReading(lv::decodeShinNippon8001(message), message);
#elif defined(LV_FUZZ_REICHERT_RK600)
  const Decoded d = lv::decodeReichertRK600(message, earlier());
  if (message.find("M VD") != std::string::npos) {
    // Partial data: the right eye is emptied and rejected, the left kept.
    check(d.boxes.eye[CaptureTexts::kRight] == EyeTexts{} &&
          d.boxes.eye[CaptureTexts::kLeft] == earlier().eye[CaptureTexts::kLeft]);
  } else {
    checkReading(d, message);
  }
#else
#error "choose the decoder with LV_FUZZ_<name>"
#endif
  return 0;
}
