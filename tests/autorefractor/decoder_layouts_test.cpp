// Every model's layout typed out character by character, independent of the
// message builders: each field sits between "~" marks, so a field read one
// position too early or too late picks up a mark or loses a sign or a digit
// and the box no longer matches. Positions in the comments count from 1.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "autorefractor/decoders.h"

namespace lv {

void PrintTo(const EyeTexts& e, std::ostream* os);

namespace {

constexpr int kLeft = CaptureTexts::kLeft;
constexpr int kRight = CaptureTexts::kRight;

struct LayoutCase {
  const char* model;
  Decoded decoded;
  EyeTexts right, left;
  std::optional<std::string> reading;
};

CaptureTexts kept() {
  CaptureTexts t;
  t.eye[kRight] = {"-9.00", "-9.00", "99"};
  t.eye[kLeft] = {"-8.00", "-8.00", "88"};
  return t;
}

// Canon: one line per message, the eye lines answered, the closing line a reading.
Decoded canon(const std::vector<std::string>& lines) {
  CaptureTexts boxes = kept();
  CanonTransmission transmission;
  Decoded d;
  for (const std::string& line : lines) {
    d = decodeCanonLine(line, boxes, transmission);
    boxes = d.boxes;
  }
  return d;
}

TEST(DecoderLayouts, EveryFieldIsReadAtItsOwnPosition) {
  // Fixed columns: 1-8 marks, right sphere 9-14, 15-16, cylinder 17-22, 23-24,
  // axis 25-27, 28-35, reading 36-38, 39-44, left sphere 45-50, 51-52,
  // cylinder 53-58, 59-60, axis 61-63.
  const std::string retinomax =
      "~~~~~~~~"
      "-01.25~~-00.50~~175"
      "~~~~~~~~042~~~~~~"
      "+02.00~~-01.75~~005\r\n";
  // From the label's first character: sphere +5 (6), cylinder +14 (6), axis +24 (3).
  const std::string retinomax3 =
      "RETINOMAX~3\r\n"
      "RR ~~-01.25~~~-00.50~~~~175\r\n"
      "LR ~~+02.00~~~-01.75~~~~005\r\n";
  // "SPH:" +5 (6), "CYL:" +5 (6), "*" +2 (3); the left eye after "LEFT".
  const std::string humphrey =
      "RIGHT\r\n"
      "SPH:~-01.25~CYL:~-00.50~*~175\r\n"
      "LEFT\r\n"
      "SPH:~+02.00~CYL:~-01.75~*~005\r\n";
  // Each label +6: sphere and cylinder 5 characters, axis 3.
  const std::string sureSight =
      "SPHr~~-1.25~\r\nCYLr~~-0.50~\r\nAXr~~~175~\r\n"
      "SPHl~~+2.00~\r\nCYLl~~-1.75~\r\nAXl~~~005~\r\n";
  // "OR" / "OL" +2 sphere (6), +8 cylinder (6), +14 axis (3), back to back;
  // "NO" +2 the reading (4).
  const std::string nidek =
      "\x01"
      "DRM\x02"
      "NO0042~\r\n"
      "OR-01.25-00.50175~\r\n"
      "OL+02.00-01.75005~\r\n"
      "\x04";
  // "R" / "L" +2 sphere (6), +9 cylinder (5), +15 axis (3).
  const std::string topcon =
      "R~-01.25~-0.50~175\r\n"
      "L~+02.00~-1.75~005\r\n";
  // From the start of each line: sphere 4-9, cylinder 11-15, axis 18-20.
  const std::vector<std::string> canonLines = {"CANON RK-2\r", "R ~-01.25~-0.50~~175\r", "L ~+02.00~-1.75~~005\r",
                                               "\r"};
  // "ES-R-R" / "ES-R-L" +7 sphere (6), +14 cylinder (6), +22 axis (3); "No" +3
  // the reading (5).
  const std::string burton =
      "No~00042~\r\n"
      "ES-R-R~-01.25~-00.50~~175~\r\n"
      "ES-R-L~+02.00~-01.75~~005~\r\n";
  // "R S " / "L S " +5 sphere (6), +15 cylinder (6), +26 axis (3).
  const std::string shinNippon =
      "R S ~-01.25~~~~-00.50~~~~~175~\r\n"
      "L S ~+02.00~~~~-01.75~~~~~005~\r\n";

  const EyeTexts asSentRight{"-01.25", "-00.50", "175"}, asSentLeft{"+02.00", "-01.75", "005"};
  const EyeTexts valueRight{"-1.25", "-.50", "175"}, valueLeft{"2.00", "-1.75", "5"};
  const std::vector<LayoutCase> cases = {
      {"Retinomax", decodeRetinomax(retinomax), asSentRight, asSentLeft, "042"},
      {"Retinomax 3", decodeRetinomax3(retinomax3), asSentRight, asSentLeft, std::nullopt},
      {"Humphrey 597", decodeHumphrey597(humphrey), asSentRight, {"02.00", "-01.75", "005"}, std::nullopt},
      {"SureSight", decodeSureSight(sureSight), {"-1.25", "-0.50", "175"}, {"+2.00", "-1.75", "005"}, std::nullopt},
      {"ARK-20/30", decodeNidek(nidek, kept(), NidekModel::Ark2030), valueRight, valueLeft, "0042"},
      {"HandyRef", decodeNidek(nidek, kept(), NidekModel::HandyRef), valueRight, {"2.00", "-1.75", "05"}, "0042"},
      {"Topcon", decodeTopcon(topcon), valueRight, valueLeft, std::nullopt},
      {"Canon", canon(canonLines), valueRight, valueLeft, std::nullopt},
      {"Burton Velo 20/10", decodeBurtonVelo2010(burton), valueRight, valueLeft, "00042"},
      {"Shin Nippon 8001", decodeShinNippon8001(shinNippon), valueRight, valueLeft, std::nullopt},
      {"Reichert RK600", decodeReichertRK600(shinNippon, kept()), valueRight, valueLeft, std::nullopt},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.model);
    EXPECT_EQ(c.decoded.outcome, Decoded::Outcome::Reading);
    EXPECT_EQ(c.decoded.boxes.eye[kRight], c.right);
    EXPECT_EQ(c.decoded.boxes.eye[kLeft], c.left);
    EXPECT_EQ(c.decoded.readingNr, c.reading);
  }
}

}  // namespace
}  // namespace lv
