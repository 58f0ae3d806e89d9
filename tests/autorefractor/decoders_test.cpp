// The per-model decoders: messages laid out at each model's own offsets, with
// both eyes, with an eye missing, with garbage and as the concatenation of
// two receive events; the replies byte for byte.
#include "autorefractor/decoders.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "device_messages.h"
#include "runtime/text.h"

namespace lv {

// Box texts in failure messages.
void PrintTo(const EyeTexts& e, std::ostream* os) {
  *os << "{\"" << e.sphere << "\", \"" << e.cylinder << "\", \"" << e.axis << "\"}";
}

namespace {

using namespace test::device;
using Outcome = Decoded::Outcome;
// Boxes are indexed by these two constants, while the case tables below list the right eye before
// the left.
constexpr int kLeft = CaptureTexts::kLeft;
constexpr int kRight = CaptureTexts::kRight;

// An eye passes the capture window's check when its three texts are numeric.
bool passes(const EyeTexts& e) {
  // One text that is not numeric rejects the whole eye. An empty text is not numeric, so an eye
  // left at {"", "", ""} fails here, and that is how a missing eye is kept from passing as a
  // measurement.
  return isCaptureNumeric(e.sphere) && isCaptureNumeric(e.cylinder) && isCaptureNumeric(e.axis);
}

// A case fixes both the exact box texts and whether each eye would be accepted, because a decoder
// may keep an unreadable field as sent and leave the rejection to the check.
struct Case {
  const char* name;
  std::string message;
  EyeTexts right, left;
  bool rightPasses, leftPasses;
  // Left out, the number is not compared at all. An empty string is a real expectation: the
  // decoder must hand over a number, and it must be empty.
  std::optional<std::string> reading = std::nullopt;  // checked when set
};

// Serves messages whose outcome is Reading, and that includes garbage: such a message is still
// handed over, and only the texts of its eyes make it fail. No reply may go out with a reading.
void expectCase(const Case& c, const Decoded& d) {
  SCOPED_TRACE(c.name);
  EXPECT_EQ(d.outcome, Outcome::Reading);
  EXPECT_EQ(d.boxes.eye[kRight], c.right);
  EXPECT_EQ(d.boxes.eye[kLeft], c.left);
  EXPECT_EQ(passes(d.boxes.eye[kRight]), c.rightPasses);
  EXPECT_EQ(passes(d.boxes.eye[kLeft]), c.leftPasses);
  if (c.reading) {
    EXPECT_EQ(d.readingNr, c.reading);
  }
  EXPECT_TRUE(d.reply.empty());
}

// What a decoder leaves for an eye the message does not contain: three empty texts, not zeros.
const EyeTexts kEmpty{};

// ---------------------------------------------------------------- Retinomax

TEST(Decoders, RetinomaxFixedColumns) {
  // The Retinomax message has no labels, so the width of each argument matters: six characters for
  // sphere and cylinder, three for the axis and the reading number. A shorter text would shift the
  // fields behind it.
  const std::string good = retinomax(" -1.25", " -0.50", " 90", "012", " +0.75", " -1.00", "180");
  // An unmeasured eye still fills its columns with blanks. The boxes get those blanks as sent, not
  // empty texts, and the eye fails because blanks alone are not numeric.
  const std::string noLeft = retinomax(" -1.25", " -0.50", " 90", "013", "      ", "      ", "   ");
  // In the case of 20 characters the right sphere (columns 9 to 14) is whole, but the message ends
  // inside the cylinder (17 to 22). That field comes out empty instead of holding its first four
  // characters, and the fields beyond the end, the reading number among them, are empty too.
  const std::vector<Case> cases = {
      {"both eyes", good, {" -1.25", " -0.50", " 90"}, {" +0.75", " -1.00", "180"}, true, true, "012"},
      {"split across two receive events", good.substr(0, 30) + good.substr(30),
       {" -1.25", " -0.50", " 90"}, {" +0.75", " -1.00", "180"}, true, true, "012"},
      {"left eye not measured", noLeft, {" -1.25", " -0.50", " 90"}, {"      ", "      ", "   "}, true, false, "013"},
      // 62 characters: the left axis field is cut short, so the eye is rejected
      // rather than taking "18" for 180.
      {"message of 62 characters", good.substr(0, 62), {" -1.25", " -0.50", " 90"}, {" +0.75", " -1.00", ""},
       true, false},
      {"message of 63 characters", good.substr(0, 63), {" -1.25", " -0.50", " 90"}, {" +0.75", " -1.00", "180"},
       true, true},
      {"message of 20 characters", good.substr(0, 20), {" -1.25", "", ""}, kEmpty, false, false, ""},
      {"garbage", "hello\r\n", kEmpty, kEmpty, false, false, ""},
  };
  for (const Case& c : cases) expectCase(c, decodeRetinomax(c.message));
}

// -------------------------------------------------------------- Retinomax 3

TEST(Decoders, Retinomax3Labels) {
  // Each eye is found by its own label, so either can come alone and the other stays empty. The
  // title line before the labels is not needed: two cases leave it out.
  const std::string right = retinomax3Eye("RR ", " -1.25", " -0.50", " 90");
  const std::string left = retinomax3Eye("LR ", " +2.00", " -0.25", "175");
  // The sphere is read 5 characters after the label's first letter. In the garbage case the right
  // label is at position 0, so its sphere field starts at the "L" of the next line and yields "LR
  // xx"; the left label is at 5, its field starts at 10, where the message ends, and yields an
  // empty text.
  const std::vector<Case> cases = {
      {"both eyes", "RETINOMAX 3\r\n" + right + left, {" -1.25", " -0.50", " 90"}, {" +2.00", " -0.25", "175"},
       true, true},
      {"split across two receive events", "RETINOMAX 3\r\n" + right.substr(0, 9) + (right.substr(9) + left),
       {" -1.25", " -0.50", " 90"}, {" +2.00", " -0.25", "175"}, true, true},
      {"left eye missing", right, {" -1.25", " -0.50", " 90"}, kEmpty, true, false},
      {"right eye missing", left, kEmpty, {" +2.00", " -0.25", "175"}, false, true},
      // The device's markers for a value it did not measure are no reading.
      {"cylinder not measured", retinomax3Eye("RR ", " -1.25", "  *.**", "***") + left,
       {" -1.25", "  *.**", "***"}, {" +2.00", " -0.25", "175"}, false, true},
      {"sphere not measured", retinomax3Eye("RR ", "  *.**", " -0.50", " 90") + left,
       {"  *.**", " -0.50", " 90"}, {" +2.00", " -0.25", "175"}, false, true},
      // An eye without cylinder has no axis to send, but the device's marker
      // says it did not measure one.
      {"no cylinder, axis marker", retinomax3Eye("RR ", " -1.25", "  0.00", "***") + left,
       {" -1.25", "  0.00", "***"}, {" +2.00", " -0.25", "175"}, false, true},
      {"no cylinder, no axis", retinomax3Eye("RR ", " -1.25", "  0.00", "   ") + left,
       {" -1.25", "  0.00", "0"}, {" +2.00", " -0.25", "175"}, true, true},
      {"axis 0", retinomax3Eye("RR ", " -1.25", " -0.50", "  0") + left, {" -1.25", " -0.50", "0"},
       {" +2.00", " -0.25", "175"}, true, true},
      {"garbage", "RR \r\nLR xx", {"LR xx", "", ""}, {"", "", ""}, false, false},
  };
  for (const Case& c : cases) expectCase(c, decodeRetinomax3(c.message));
}

// ------------------------------------------------------------- Humphrey 597

TEST(Decoders, Humphrey597Labels) {
  // The sphere, cylinder and axis labels are the same for both eyes, so only the words "RIGHT" and
  // "LEFT" tell whose values follow.
  const std::string right = "RIGHT\r\n" + humphreyEye("-1.25", "-0.50", "90");
  const std::string left = "LEFT\r\n" + humphreyEye("+0.75", "-1.00", "180");
  // The sphere loses its plus sign ("+0.75" becomes "0.75"), and "0.0" is written "0.00". Letters
  // in the axis field are kept, and reject the eye, beside a cylinder of -0.50; beside 0.00 they
  // become "0", since an eye without cylinder has no axis to give. The garbage case has a left
  // sphere label only, so just that box is filled.
  const std::vector<Case> cases = {
      {"both eyes", right + left, {"-1.25", "-0.50", "90"}, {"0.75", "-1.00", "180"}, true, true},
      {"split across two receive events", right.substr(0, 15) + (right.substr(15) + left),
       {"-1.25", "-0.50", "90"}, {"0.75", "-1.00", "180"}, true, true},
      {"left eye missing", right, {"-1.25", "-0.50", "90"}, kEmpty, true, false},
      // Labels after "LEFT" are the left eye's: the right eye is missing, not
      // a copy of the left.
      {"right eye missing", left, kEmpty, {"0.75", "-1.00", "180"}, false, true},
      // A zero sphere keeps the cylinder and axis measured with it.
      {"right sphere 0.0", "RIGHT\r\n" + humphreyEye("0.0", "-0.75", "180") + left, {"0.00", "-0.75", "180"},
       {"0.75", "-1.00", "180"}, true, true},
      {"left sphere 0.0", right + "LEFT\r\n" + humphreyEye("0.0", "-2.00", "45"), {"-1.25", "-0.50", "90"},
       {"0.00", "-2.00", "45"}, true, true},
      {"axis 0", "RIGHT\r\n" + humphreyEye("-1.25", "-0.50", "0") + left, {"-1.25", "-0.50", "0"},
       {"0.75", "-1.00", "180"}, true, true},
      {"axis letters with a cylinder", "RIGHT\r\n" + humphreyEye("-1.25", "-0.50", "xx") + left,
       {"-1.25", "-0.50", "xx"}, {"0.75", "-1.00", "180"}, false, true},
      {"axis letters without cylinder", "RIGHT\r\n" + humphreyEye("-1.25", "0.00", "xx") + left,
       {"-1.25", "0.00", "0"}, {"0.75", "-1.00", "180"}, true, true},
      {"garbage", "LEFT SPH: ab", kEmpty, {"ab", "", ""}, false, false},
  };
  for (const Case& c : cases) expectCase(c, decodeHumphrey597(c.message));
}

// ------------------------------------------------------------------ SureSight

TEST(Decoders, SureSightLabels) {
  // The last letter of each label, r or l, names the eye, so no heading separates the two. The
  // plus sign stays in the box, unlike with the Humphrey.
  const std::string right = sureSightEye('r', "-1.25", "-0.50", "90");
  const std::string left = sureSightEye('l', "+0.75", "-1.00", "180");
  // With the axis label missing the axis stays empty and the eye fails, even though its cylinder
  // is 0.00: "0" is filled in only where an axis field was sent. In the garbage case the label is
  // found, but the message ends before its value at 6 characters further on, so the sphere is
  // empty.
  const std::vector<Case> cases = {
      {"both eyes", right + left, {"-1.25", "-0.50", "90"}, {"+0.75", "-1.00", "180"}, true, true},
      {"split across two receive events", right.substr(0, 20) + (right.substr(20) + left),
       {"-1.25", "-0.50", "90"}, {"+0.75", "-1.00", "180"}, true, true},
      {"left eye missing", right, {"-1.25", "-0.50", "90"}, kEmpty, true, false},
      {"right axis label missing", "SPHr: -1.25\r\nCYLr: +0.00\r\n" + left, {"-1.25", "+0.00", ""},
       {"+0.75", "-1.00", "180"}, false, true},
      {"axis 0", sureSightEye('r', "-1.25", "-0.50", "0") + left, {"-1.25", "-0.50", "0"},
       {"+0.75", "-1.00", "180"}, true, true},
      {"axis letters with a cylinder", sureSightEye('r', "-1.25", "-0.50", "ab") + left, {"-1.25", "-0.50", "ab"},
       {"+0.75", "-1.00", "180"}, false, true},
      {"axis letters without cylinder", sureSightEye('r', "-1.25", "+0.00", "ab") + left, {"-1.25", "+0.00", "0"},
       {"+0.75", "-1.00", "180"}, true, true},
      {"garbage", "SPHr?", {"", "", ""}, kEmpty, false, false},
  };
  for (const Case& c : cases) expectCase(c, decodeSureSight(c.message));
}

// ---------------------------------------------------------------------- Nidek

CaptureTexts earlierReading() {
  // Stands for what the boxes hold before a message arrives. Its values occur in no message of
  // these tests, so a text left over from the earlier reading is recognised at once.
  CaptureTexts t;
  t.eye[kRight] = {"-3.00", "-1.00", "10"};
  t.eye[kLeft] = {"-2.50", "-0.75", "170"};
  return t;
}

// The Nidek boxes get the value of a field, not its text: two decimals, no plus sign and no zero
// before the point, so "-00.50" becomes "-.50" and "+00.75" becomes ".75". A field without digits
// has no value and is kept as sent.
TEST(Decoders, NidekReadings) {
  const std::string right = nidekEye("OR", "-01.25", "-00.50", "090");
  const std::string left = nidekEye("OL", "+00.75", "-01.00", "180");
  // Adds the model to a case, because the same message gives different axis texts for the two
  // models.
  struct NidekCase {
    Case c;
    NidekModel model;
  };
  // The models differ in the axis text. ARK-20/30 writes the plain number, "090" as "90". HandyRef
  // puts one zero before 90 and 5, giving "090" and "05", but leaves 180 and 0 without it.
  const std::vector<NidekCase> cases = {
      {{"both eyes", nidekMessage(right, left), {"-1.25", "-.50", "90"}, {".75", "-1.00", "180"}, true, true, "0012"},
       NidekModel::Ark2030},
      {{"HandyRef axis", nidekMessage(right, left), {"-1.25", "-.50", "090"}, {".75", "-1.00", "180"}, true, true,
        "0012"},
       NidekModel::HandyRef},
      {{"split across two receive events", nidekMessage(right.substr(0, 7), right.substr(7) + left),
        {"-1.25", "-.50", "90"}, {".75", "-1.00", "180"}, true, true, "0012"},
       NidekModel::Ark2030},
      {{"left eye missing", nidekMessage(right, ""), {"-1.25", "-.50", "90"}, kEmpty, true, false},
       NidekModel::Ark2030},
      {{"right eye missing", nidekMessage("", left), kEmpty, {".75", "-1.00", "180"}, false, true},
       NidekModel::HandyRef},
      // Axis 0 is a reading for both models.
      {{"ARK axis 0", nidekMessage(nidekEye("OR", "-01.25", "-00.50", "000"), left), {"-1.25", "-.50", "0"},
        {".75", "-1.00", "180"}, true, true},
       NidekModel::Ark2030},
      {{"HandyRef axis 0 and 5", nidekMessage(nidekEye("OR", "-01.25", "-00.50", "000"),
                                             nidekEye("OL", "+00.75", "-01.00", "005")),
        {"-1.25", "-.50", "0"}, {".75", "-1.00", "05"}, true, true},
       NidekModel::HandyRef},
      // Fields without digits are no measurement, never plano ".00".
      {{"fields without digits", nidekMessage(nidekEye("OR", "      ", "------", "   "), left),
        {"      ", "------", "   "}, {".75", "-1.00", "180"}, false, true},
       NidekModel::HandyRef},
      // A letter ends the number: "2E1" is 2, never read as 20.
      {{"letter after the digits", nidekMessage(nidekEye("OR", "-2E1  ", "-00.50", "9E1"), left),
        {"-2.00", "-.50", "9"}, {".75", "-1.00", "180"}, true, true},
       NidekModel::Ark2030},
      {{"no cylinder, no axis sent", nidekMessage(nidekEye("OR", "-01.25", "+00.00", "   "), left),
        {"-1.25", ".00", "0"}, {".75", "-1.00", "180"}, true, true},
       NidekModel::Ark2030},
      {{"garbage with the data mark", "DRM ORzzzzzzzzzzzzzzzzzz", {"zzzzzz", "zzzzzz", "zzz"}, kEmpty, false, false,
        ""},
       NidekModel::Ark2030},
  };
  // The earlier reading is passed in each time, so a case expecting an empty eye also proves that
  // a data message clears the eye it does not mention.
  for (const NidekCase& n : cases) expectCase(n.c, decodeNidek(n.c.message, earlierReading(), n.model));
}

// The device first asks to send; the decoder answers with a reply for the port and reports no
// reading. Data comes only in a later message.
TEST(Decoders, NidekRequestIsAnsweredWithTheDataRequest) {
  for (NidekModel model : {NidekModel::Ark2030, NidekModel::HandyRef}) {
    // The literal is split after \x01 because a hex escape takes in all hex digits that follow:
    // written together, \x01C would be the single character 0x1C.
    const Decoded d = decodeNidek("\x01" "C**\x02" "RS\x17\x04", earlierReading(), model);
    EXPECT_EQ(d.outcome, Outcome::Reply);
    // The numbers are ASCII control characters: 1 is SOH, 2 STX, 23 ETB, 4 EOT and 13 CR. The
    // comparison covers the whole reply, so the closing CR is required as well.
    EXPECT_EQ(d.reply, std::string({1, 'C', 'R', 'M', 2, 'S', 'D', 23, 4, 13}));
    EXPECT_EQ(d.boxes, earlierReading()) << "a request leaves the boxes alone";
  }
}

// The second message has a well-formed right eye but lacks the "DRM" mark, so the eye label alone
// does not make it data. The boxes come back unchanged, and the outcome is what tells the caller
// that they are not new.
TEST(Decoders, NidekMessageWithoutDataHoldsNoReading) {
  // Neither a request nor data: the earlier reading must not be handed over again.
  for (const std::string& message : {std::string("\x04\r\n"), std::string("OR -01.25-00.50090")}) {
    const Decoded d = decodeNidek(message, earlierReading(), NidekModel::Ark2030);
    EXPECT_EQ(d.outcome, Outcome::NoReading) << message;
    EXPECT_EQ(d.boxes, earlierReading());
    EXPECT_TRUE(d.reply.empty());
  }
}

// --------------------------------------------------------------------- Topcon

TEST(Decoders, TopconMarkers) {
  // A Topcon sphere is six characters wide but its cylinder only five. Fields are found by their
  // distance from the marker letter, so the texts given here must keep these widths.
  const std::string right = topconEye("R", "-01.25", "-0.50", " 90");
  const std::string left = topconEye("L", "+00.75", "-1.00", "180");
  // A number ends at the first letter, so no exponent is read: "-5e-1" gives -5.00 and not -0.5,
  // and "1E2" gives axis 1 and not 100. Fields without any digit stay as sent and fail the check.
  const std::vector<Case> cases = {
      {"both eyes", right + left, {"-1.25", "-.50", "90"}, {".75", "-1.00", "180"}, true, true},
      {"split across two receive events", right.substr(0, 4) + (right.substr(4) + left), {"-1.25", "-.50", "90"},
       {".75", "-1.00", "180"}, true, true},
      // A missing eye is not measured: no plano values for it.
      {"left eye missing", right, {"-1.25", "-.50", "90"}, kEmpty, true, false},
      {"right eye missing", left, kEmpty, {".75", "-1.00", "180"}, false, true},
      {"axis 0", topconEye("R", "-01.25", "-0.50", "  0") + left, {"-1.25", "-.50", "0"}, {".75", "-1.00", "180"},
       true, true},
      {"fields without digits", topconEye("R", "+--.--", "-.-- ", "abc") + left, {"+--.--", "-.-- ", "abc"},
       {".75", "-1.00", "180"}, false, true},
      {"letter after the digits", topconEye("R", "-1E1  ", "-5e-1", "1E2") + left, {"-1.00", "-5.00", "1"},
       {".75", "-1.00", "180"}, true, true},
      {"garbage", "xyz", kEmpty, kEmpty, false, false},
  };
  for (const Case& c : cases) expectCase(c, decodeTopcon(c.message));
}

// ---------------------------------------------------------------------- Canon

// Feeds a transmission line by line, as the capture window does, and records
// what came of each line.
struct CanonRun {
  // Starts with another patient's values, so the cases can tell whether a new transmission removes
  // them.
  CaptureTexts boxes = earlierReading();
  // Carries the decoder's progress from line to line. It must live as long as the transmission, so
  // each case uses a CanonRun of its own.
  CanonTransmission transmission;
  std::vector<Outcome> outcomes;
  std::string sent;
  // Lines given in one call continue the same transmission, and a further call would go on from
  // there.
  void feed(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      const Decoded d = decodeCanonLine(line, boxes, transmission);
      // The next line must be decoded on top of these boxes; otherwise the left eye's line would
      // not see what the right eye's line has filled in.
      boxes = d.boxes;
      outcomes.push_back(d.outcome);
      // Replies are joined without a separator, so the text shows both what was sent and how
      // often.
      sent += d.reply;
    }
  }
};

// Lines that carry no values, such as the header, are answered too. Only the closing line turns
// what was gathered into a reading, and it gets no reply.
TEST(Decoders, CanonTransmissionIsAcknowledgedLineByLine) {
  const std::string right = canonEye("R", "-01.25", "-0.50", " 90");
  const std::string left = canonEye("L", "+00.75", "-1.00", "180");
  CanonRun run;
  run.feed({kCanonHeader, kCanonVertex, kCanonColumns, right.substr(0, 8) + right.substr(8), left, kCanonClosing});
  EXPECT_EQ(run.outcomes, (std::vector<Outcome>{Outcome::Reply, Outcome::Reply, Outcome::Reply, Outcome::Reply,
                                                 Outcome::Reply, Outcome::Reading}));
  // 0x06 is the ASCII character ACK. Six lines go in and five ACKs come out.
  EXPECT_EQ(run.sent, std::string(5, '\x06')) << "one ACK per line but the closing one";
  EXPECT_EQ(run.boxes.eye[kRight], (EyeTexts{"-1.25", "-.50", "90"}));
  EXPECT_EQ(run.boxes.eye[kLeft], (EyeTexts{".75", "-1.00", "180"}));
}

TEST(Decoders, CanonTransmissions) {
  const std::string right = canonEye("R", "-01.25", "-0.50", " 90");
  const std::string left = canonEye("L", "+00.75", "-1.00", "180");
  // Unlike Case, it names the outcome expected of the last line, since a Canon transmission can
  // end without a reading.
  struct CanonCase {
    const char* name;
    std::vector<std::string> lines;
    Outcome last;
    EyeTexts right, left;
  };
  const EyeTexts goodRight{"-1.25", "-.50", "90"}, goodLeft{".75", "-1.00", "180"};
  // A header clears both eyes but is not required: both eye lines and a closing line are enough.
  // After a lost closing line the next header drops the first right eye, so the left eye alone
  // gives no reading. A closing line on its own leaves the boxes untouched. Unreadable eye lines
  // still count as received, so the outcome is Reading and the check has to reject the eye.
  const std::vector<CanonCase> cases = {
      // The previous patient's left eye is gone as soon as the transmission starts.
      {"left line lost", {kCanonHeader, right, kCanonClosing}, Outcome::NoReading, goodRight, kEmpty},
      {"right line lost", {kCanonHeader, kCanonVertex, left, kCanonClosing}, Outcome::NoReading, kEmpty, goodLeft},
      {"no header", {right, left, kCanonClosing}, Outcome::Reading, goodRight, goodLeft},
      {"closing line alone", {kCanonClosing}, Outcome::NoReading, earlierReading().eye[kRight],
       earlierReading().eye[kLeft]},
      {"closing line lost, next transmission", {kCanonHeader, right, left, kCanonHeader, left, kCanonClosing},
       Outcome::NoReading, kEmpty, goodLeft},
      {"axis 0", {kCanonHeader, canonEye("R", "-01.25", "-0.50", "  0"), left, kCanonClosing}, Outcome::Reading,
       {"-1.25", "-.50", "0"}, goodLeft},
      {"garbage in the eye line", {kCanonHeader, canonEye("R", "??????", "?????", "???"), left, kCanonClosing},
       Outcome::Reading, {"??????", "?????", "???"}, goodLeft},
  };
  for (const CanonCase& c : cases) {
    SCOPED_TRACE(c.name);
    CanonRun run;
    run.feed(c.lines);
    // The outcomes of the earlier lines are not compared here; the acknowledgement test covers
    // them.
    EXPECT_EQ(run.outcomes.back(), c.last);
    EXPECT_EQ(run.boxes.eye[kRight], c.right);
    EXPECT_EQ(run.boxes.eye[kLeft], c.left);
  }
  // A reading needs both eyes again after a completed transmission.
  CanonRun run;
  // No second header is sent. The right eye's line after the closing line must itself begin a new
  // transmission and clear the old left eye, or the second closing line would pair the new right
  // eye with it.
  run.feed({kCanonHeader, right, left, kCanonClosing, right, kCanonClosing});
  EXPECT_EQ(run.outcomes.back(), Outcome::NoReading);
  EXPECT_EQ(run.boxes.eye[kLeft], kEmpty);
}

// ------------------------------------------------------------ Burton Velo 20/10

TEST(Decoders, BurtonVelo2010Labels) {
  // The reading number is the five characters that start 3 after "No", here "00123". The garbage
  // case has no such label and expects an empty number.
  const std::string head = "VELO\r\nNo.00123\r\n";
  const std::string right = burtonEye("ES-R-R", " -1.25", " -0.50", " 90");
  const std::string left = burtonEye("ES-R-L", " +0.75", " -1.00", "180");
  // A zero cylinder is written "0", not ".00", and the blank axis beside it becomes "0" too. A
  // cylinder without digits is kept as sent, blanks included, so it cannot be mistaken for zero.
  // The garbage message ends right at the left label, which leaves all three left texts empty.
  const std::vector<Case> cases = {
      {"both eyes", head + right + left, {"-1.25", "-.50", "90"}, {".75", "-1.00", "180"}, true, true, "00123"},
      {"split across two receive events", head + right.substr(0, 12) + (right.substr(12) + left),
       {"-1.25", "-.50", "90"}, {".75", "-1.00", "180"}, true, true, "00123"},
      {"left eye missing", head + right, {"-1.25", "-.50", "90"}, kEmpty, true, false},
      {"no cylinder", head + burtonEye("ES-R-R", " -1.25", "  0.00", "   ") + left, {"-1.25", "0", "0"},
       {".75", "-1.00", "180"}, true, true},
      {"axis 0 with a cylinder", head + burtonEye("ES-R-R", " -1.25", " -0.50", "  0") + left, {"-1.25", "-.50", "0"},
       {".75", "-1.00", "180"}, true, true},
      // An empty cylinder is no measurement of "no cylinder".
      {"cylinder empty", head + burtonEye("ES-R-R", " -1.25", "      ", " 90") + left, {"-1.25", "      ", "90"},
       {".75", "-1.00", "180"}, false, true},
      {"cylinder letters", head + burtonEye("ES-R-R", " -1.25", " -x.xx", " 90") + left, {"-1.25", " -x.xx", "90"},
       {".75", "-1.00", "180"}, false, true},
      {"axis empty with a cylinder", head + burtonEye("ES-R-R", " -1.25", " -0.50", "   ") + left,
       {"-1.25", "-.50", "   "}, {".75", "-1.00", "180"}, false, true},
      {"garbage", "VELO ES-R-L", kEmpty, {"", "", ""}, false, false, ""},
  };
  for (const Case& c : cases) expectCase(c, decodeBurtonVelo2010(c.message));
}

// ------------------------------------------------- Shin Nippon 8001, Reichert RK600

TEST(Decoders, ShinNipponAndReichertLabels) {
  // Both models use the same labels and offsets, so one set of messages serves for both decoders.
  const std::string right = shinNipponEye("R S ", " -1.25", " -0.50", " 90");
  const std::string left = shinNipponEye("L S ", " +0.75", " -1.00", "180");
  // A blank cylinder ends up as an empty text here, while the Burton decoder keeps its blanks;
  // either way the eye fails. In the garbage case the sphere starts 5 characters after the label
  // and takes six of the question marks, and the cylinder, at 15, lies beyond the end of the
  // message.
  const std::vector<Case> cases = {
      {"both eyes", right + left, {"-1.25", "-.50", "90"}, {".75", "-1.00", "180"}, true, true},
      {"split across two receive events", right.substr(0, 20) + (right.substr(20) + left), {"-1.25", "-.50", "90"},
       {".75", "-1.00", "180"}, true, true},
      {"right eye missing", left, kEmpty, {".75", "-1.00", "180"}, false, true},
      {"no cylinder", shinNipponEye("R S ", " -1.25", " +0.00", "   ") + left, {"-1.25", "0", "0"},
       {".75", "-1.00", "180"}, true, true},
      {"axis 0 with a cylinder", shinNipponEye("R S ", " -1.25", " -0.50", "  0") + left, {"-1.25", "-.50", "0"},
       {".75", "-1.00", "180"}, true, true},
      // Blanks alone are removed to nothing: no cylinder was measured.
      {"cylinder blank", shinNipponEye("R S ", " -1.25", "      ", " 90") + left, {"-1.25", "", "90"},
       {".75", "-1.00", "180"}, false, true},
      {"garbage", "R S ??????????", {"??????", "", ""}, kEmpty, false, false},
  };
  for (const Case& c : cases) {
    // Both decoders must give the same result for each case. Only the Reichert one is also given
    // the earlier boxes, and none of their texts may appear.
    expectCase(c, decodeShinNippon8001(c.message));
    expectCase(c, decodeReichertRK600(c.message, earlierReading()));
  }
}

// The right eye in this message is well formed, yet it must not be taken over. Its box texts are
// emptied, so the check rejects it although the outcome is still Reading.
TEST(Decoders, ReichertPartialDataIsRejected) {
  const std::string message = "M VD 12.0\r\n" + shinNipponEye("R S ", " -1.25", " -0.50", " 90");
  const Decoded d = decodeReichertRK600(message, earlierReading());
  EXPECT_EQ(d.outcome, Outcome::Reading);
  EXPECT_EQ(d.boxes.eye[kRight], kEmpty);
  EXPECT_EQ(d.boxes.eye[kLeft], earlierReading().eye[kLeft]) << "the left eye keeps its earlier texts";
  EXPECT_FALSE(passes(d.boxes.eye[kRight]));
}

// ------------------------------------------------------- the capture checks

// A Canon transmission with the right eye line, this left eye line and the
// closing line: what the closing line leaves in the boxes.
Decoded canonWithLeft(const std::string& leftLine) {
  // Used only for its boxes and transmission state. The loop below does what feed() does, because
  // feed() does not keep the last Decoded, which is needed here.
  CanonRun run;
  const std::vector<std::string> lines = {kCanonHeader, canonEye("R", "-01.25", "-0.50", " 90"), leftLine,
                                          kCanonClosing};
  Decoded d;
  for (const std::string& line : lines) {
    d = decodeCanonLine(line, run.boxes, run.transmission);
    // Each line builds on the boxes the one before left; after the loop, d holds the result of the
    // closing line.
    run.boxes = d.boxes;
  }
  return d;
}

// One model's message whose right eye is well formed and whose left eye
// carries the case.
struct LeftEyeCase {
  const char* name;
  // The message is decoded while the case table is built, since each model has a decoder with
  // parameters of its own. The checking function only sees the result.
  Decoded decoded;
  EyeTexts left;
  bool leftPasses;
};

// The right eye is checked as well, so that a case cannot pass for the wrong reason: the rejection
// has to come from the left eye alone.
void expectLeftEyeCases(const std::vector<LeftEyeCase>& cases) {
  for (const LeftEyeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.decoded.outcome, Outcome::Reading);
    EXPECT_TRUE(passes(c.decoded.boxes.eye[kRight])) << "the right eye is well formed";
    EXPECT_EQ(c.decoded.boxes.eye[kLeft], c.left);
    EXPECT_EQ(passes(c.decoded.boxes.eye[kLeft]), c.leftPasses);
  }
}

// Well-formed right eyes, each model's own.
const std::string kRetinomax3Right = retinomax3Eye("RR ", " -1.25", " -0.50", " 90");
// The heading is part of the text because the Humphrey labels do not name the eye; cases append
// their own "LEFT" heading.
const std::string kHumphreyRight = "RIGHT\r\n" + humphreyEye("-1.25", "-0.50", "90");
const std::string kSureSightRight = sureSightEye('r', "-1.25", "-0.50", "90");
// Already holds the "DRM" mark, the reading number and the right eye, so a case only appends what
// starts with "OL". The literal is split before "DRM" because D is a hex digit and would otherwise
// join the \x01 escape.
const std::string kNidekHead = "\x01"
                               "DRM\x02"
                               "NO0012\r\n" +
                               nidekEye("OR", "-01.25", "-00.50", "090");
const std::string kTopconRight = topconEye("R", "-01.25", "-0.50", " 90");
const std::string kBurtonRight = "No.00123\r\n" + burtonEye("ES-R-R", " -1.25", " -0.50", " 90");
const std::string kShinNipponRight = shinNipponEye("R S ", " -1.25", " -0.50", " 90");

// Fixed columns leave no room for appending a left eye, so the whole message is built anew. The
// arguments must have their full widths of 6, 6 and 3 characters.
std::string retinomaxWithLeft(const std::string& s, const std::string& c, const std::string& a) {
  return retinomax(" -1.25", " -0.50", " 90", "012", s, c, a);
}

// Blanks around a number are allowed, but a tab is not, wherever it stands: " \t90" still begins
// with the tab once the blank is gone. A text of blanks only is not a number.
TEST(CaptureCheck, OnlyTheBlanksAroundATextAreRemoved) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {" -1.25 ", true}, {"+0.00", true},  {"90", true},      {"\t-1.25", false}, {"-1.25\t", false},
      {" \t90", false},  {"1\t5", false},  {"", false},       {"   ", false},     {"\t", false},
  };
  for (const auto& [text, numeric] : cases) {
    // The quotes make blanks and tabs at the ends of a failing text visible in the message.
    EXPECT_EQ(isCaptureNumeric(text), numeric) << '"' << text << '"';
  }
}

TEST(CaptureCheck, ATabBesideAValueRejectsTheEyeWhereTheTextIsKept) {
  // In the fields of fixed width the tab is counted within the width ("\t+0.75" is six
  // characters), so the fields after it stay in place. The Humphrey sphere shows that its plus
  // sign is dropped even behind a tab: "\t+0.75" becomes "\t0.75", and the tab still rejects the
  // eye.
  const std::vector<LeftEyeCase> cases = {
      {"Retinomax sphere", decodeRetinomax(retinomaxWithLeft("\t+0.75", " -1.00", "180")),
       {"\t+0.75", " -1.00", "180"}, false},
      {"Retinomax 3 cylinder", decodeRetinomax3(kRetinomax3Right + retinomax3Eye("LR ", " +2.00", "\t-0.25", "175")),
       {" +2.00", "\t-0.25", "175"}, false},
      {"Humphrey sphere",
       decodeHumphrey597(kHumphreyRight + "LEFT\r\n" + humphreyEye("\t+0.75", "-1.00", "180")),
       {"\t0.75", "-1.00", "180"}, false},
      {"SureSight axis", decodeSureSight(kSureSightRight + sureSightEye('l', "+0.75", "-1.00", "\t90")),
       {"+0.75", "-1.00", "\t90"}, false},
      {"Burton sphere", decodeBurtonVelo2010(kBurtonRight + burtonEye("ES-R-L", "\t+0.75", " -1.00", "180")),
       {"\t+0.75", "-1.00", "180"}, false},
      {"Shin Nippon cylinder",
       decodeShinNippon8001(kShinNipponRight + shinNipponEye("L S ", " +0.75", "\t-1.00", "180")),
       {".75", "\t-1.00", "180"}, false},
      {"Reichert axis",
       decodeReichertRK600(kShinNipponRight + shinNipponEye("L S ", " +0.75", " -1.00", "\t90"), earlierReading()),
       {".75", "-1.00", "\t90"}, false},
      // The models whose boxes get the field's value: the value reads past
      // the tab, and the box holds the number alone.
      {"ARK-20/30 sphere",
       decodeNidek(kNidekHead + nidekEye("OL", "\t+0.75", "-01.00", "180"), earlierReading(), NidekModel::Ark2030),
       {".75", "-1.00", "180"}, true},
      {"Topcon cylinder", decodeTopcon(kTopconRight + topconEye("L", "+00.75", "\t-1.0", "180")),
       {".75", "-1.00", "180"}, true},
      {"Canon axis", canonWithLeft(canonEye("L", "+00.75", "-1.00", "\t45")), {".75", "-1.00", "45"}, true},
  };
  expectLeftEyeCases(cases);
}

// An axis field without digits is "no axis" (written "0") only beside a
// cylinder field that came whole and reads 0; a field the message ends
// inside, or the device's marker of a value it did not measure, is no reading.
TEST(CaptureCheck, AnAxisWithoutDigitsIsZeroOnlyBesideAWholeZeroCylinder) {
  // These left eyes are whole, with a zero cylinder and a blank axis, and the cases cut them with
  // substr(). Here the cylinder takes positions 14 to 19: 20 characters end right after it, while
  // 18 end inside it and leave "  0.".
  const std::string retinomax3Plano = retinomax3Eye("LR ", " +2.00", "  0.00", "   ");
  // Ends after the axis label without a line end. One case uses it like that and gets no axis;
  // another adds blanks and a line end, which makes the axis field complete and gives "0".
  const std::string humphreyPlano = "LEFT\r\nSPH: +0.75  CYL: 0.00  * ";
  // The cylinder takes positions 9 to 13, so the first 14 characters end right after it.
  const std::string topconPlano = topconEye("L", "+00.75", "+0.00", "   ");
  // The cylinder takes positions 14 to 19. Cut to 20 or to 18 characters it gives ".00" in both
  // cases, and only the empty axis shows that the message was incomplete.
  const std::string burtonPlano = burtonEye("ES-R-L", " +0.75", "  0.00", "   ");
  // The cylinder takes positions 15 to 20, so 21 characters keep it whole and drop the axis. The
  // Reichert decoder gets the same cut.
  const std::string shinNipponPlano = shinNipponEye("L S ", " +0.75", " +0.00", "   ");
  // In "OL+00.75-00.\x04\r\n" the cylinder field starts at position 8 and takes in the end mark,
  // so it did not come whole. The axis field at 14 then holds only "\n", which is kept and fails.
  // With "+00.00" the cylinder is complete and the end mark is where the axis would be, so the
  // axis becomes "0" and the eye passes.
  const std::vector<LeftEyeCase> cases = {
      {"Retinomax marker", decodeRetinomax(retinomaxWithLeft(" +0.75", "  0.00", "***")),
       {" +0.75", "  0.00", "***"}, false},
      {"Retinomax 3 marker **", decodeRetinomax3(kRetinomax3Right + retinomax3Eye("LR ", " +2.00", "  0.00", " **")),
       {" +2.00", "  0.00", " **"}, false},
      {"Retinomax 3 marker *", decodeRetinomax3(kRetinomax3Right + retinomax3Eye("LR ", " +2.00", "  0.00", "  *")),
       {" +2.00", "  0.00", "  *"}, false},
      {"Retinomax 3 ends after the cylinder", decodeRetinomax3(kRetinomax3Right + retinomax3Plano.substr(0, 20)),
       {" +2.00", "  0.00", ""}, false},
      {"Retinomax 3 ends inside the cylinder", decodeRetinomax3(kRetinomax3Right + retinomax3Plano.substr(0, 18)),
       {" +2.00", "  0.", ""}, false},
      {"Humphrey marker", decodeHumphrey597(kHumphreyRight + "LEFT\r\n" + humphreyEye("+0.75", "0.00", "***")),
       {"0.75", "0.00", "***"}, false},
      {"Humphrey ends at the axis label", decodeHumphrey597(kHumphreyRight + humphreyPlano), {"0.75", "0.00", ""},
       false},
      {"Humphrey no axis before the line end", decodeHumphrey597(kHumphreyRight + humphreyPlano + "   \r\n"),
       {"0.75", "0.00", "0"}, true},
      {"SureSight marker", decodeSureSight(kSureSightRight + sureSightEye('l', "+0.75", "+0.00", "***")),
       {"+0.75", "+0.00", "***"}, false},
      {"SureSight ends at the axis label", decodeSureSight(kSureSightRight + "SPHl: +0.75\r\nCYLl: +0.00\r\nAXl:  "),
       {"+0.75", "+0.00", ""}, false},
      {"SureSight no axis before the line end",
       decodeSureSight(kSureSightRight + sureSightEye('l', "+0.75", "+0.00", "")), {"+0.75", "+0.00", "0"}, true},
      {"ARK-20/30 ends inside the cylinder",
       decodeNidek(kNidekHead + "OL+00.75-00.", earlierReading(), NidekModel::Ark2030), {".75", ".00", ""}, false},
      {"HandyRef ends inside the cylinder",
       decodeNidek(kNidekHead + "OL+00.75-00.", earlierReading(), NidekModel::HandyRef), {".75", ".00", ""}, false},
      {"HandyRef cylinder cut by the end of transmission",
       decodeNidek(kNidekHead + "OL+00.75-00.\x04\r\n", earlierReading(), NidekModel::HandyRef),
       {".75", ".00", "\n"}, false},
      {"HandyRef ends after the cylinder",
       decodeNidek(kNidekHead + "OL+00.75+00.00", earlierReading(), NidekModel::HandyRef), {".75", ".00", ""}, false},
      {"HandyRef no axis before the end of transmission",
       decodeNidek(kNidekHead + "OL+00.75+00.00\x04\r\n", earlierReading(), NidekModel::HandyRef),
       {".75", ".00", "0"}, true},
      {"ARK-20/30 marker",
       decodeNidek(kNidekHead + nidekEye("OL", "+00.75", "+00.00", "***"), earlierReading(), NidekModel::Ark2030),
       {".75", ".00", "***"}, false},
      {"Topcon marker", decodeTopcon(kTopconRight + topconEye("L", "+00.75", "+0.00", "** ")),
       {".75", ".00", "** "}, false},
      {"Topcon ends after the cylinder", decodeTopcon(kTopconRight + topconPlano.substr(0, 14)), {".75", ".00", ""},
       false},
      {"Topcon no axis", decodeTopcon(kTopconRight + topconPlano), {".75", ".00", "0"}, true},
      {"Canon marker", canonWithLeft(canonEye("L", "+00.75", "+0.00", "***")), {".75", ".00", "***"}, false},
      {"Canon line ends after the cylinder", canonWithLeft(canonEye("L", "+00.75", "+0.00", "").substr(0, 15) + "\r"),
       {".75", ".00", ""}, false},
      {"Burton marker", decodeBurtonVelo2010(kBurtonRight + burtonEye("ES-R-L", " +0.75", "  0.00", "***")),
       {".75", "0", "***"}, false},
      {"Burton ends after the cylinder", decodeBurtonVelo2010(kBurtonRight + burtonPlano.substr(0, 20)),
       {".75", ".00", ""}, false},
      {"Burton ends inside the cylinder", decodeBurtonVelo2010(kBurtonRight + burtonPlano.substr(0, 18)),
       {".75", ".00", ""}, false},
      {"Shin Nippon marker",
       decodeShinNippon8001(kShinNipponRight + shinNipponEye("L S ", " +0.75", " +0.00", "*  ")),
       {".75", "0", "*"}, false},
      {"Shin Nippon ends after the cylinder", decodeShinNippon8001(kShinNipponRight + shinNipponPlano.substr(0, 21)),
       {".75", ".00", ""}, false},
      {"Reichert ends after the cylinder",
       decodeReichertRK600(kShinNipponRight + shinNipponPlano.substr(0, 21), earlierReading()), {".75", ".00", ""},
       false},
  };
  expectLeftEyeCases(cases);
}

// An axis with digits that the message ends inside may be a longer axis cut
// short ("18" of "180"): no reading, for every model that reads the axis at
// its place.
TEST(CaptureCheck, AnAxisTheMessageEndsInsideIsNoAxis) {
  // The cylinders here are not zero, so the rule that fills in "0" cannot apply. Each message
  // stops after the "18" of the axis: for Retinomax 3 the axis starts at position 24, and 26
  // characters leave two of its three digits. "18" is numeric and would pass the check, so the
  // decoder itself has to leave the axis empty.
  const std::vector<LeftEyeCase> cases = {
      {"Retinomax 3", decodeRetinomax3(kRetinomax3Right + retinomax3Eye("LR ", " +2.00", " -0.25", "180").substr(0, 26)),
       {" +2.00", " -0.25", ""}, false},
      {"Humphrey", decodeHumphrey597(kHumphreyRight + "LEFT\r\nSPH: +0.75  CYL: -1.00  * 18"), {"0.75", "-1.00", ""},
       false},
      {"SureSight", decodeSureSight(kSureSightRight + "SPHl: +0.75\r\nCYLl: -1.00\r\nAXl:  18"),
       {"+0.75", "-1.00", ""}, false},
      {"HandyRef", decodeNidek(kNidekHead + "OL+00.75-01.0018", earlierReading(), NidekModel::HandyRef),
       {".75", "-1.00", ""}, false},
      {"Topcon", decodeTopcon(kTopconRight + "L +00.75 -1.00 18"), {".75", "-1.00", ""}, false},
      {"Canon", canonWithLeft("L  +00.75 -1.00  18"), {".75", "-1.00", ""}, false},
      {"Burton", decodeBurtonVelo2010(kBurtonRight + burtonEye("ES-R-L", " +0.75", " -1.00", "180").substr(0, 24)),
       {".75", "-1.00", ""}, false},
      {"Shin Nippon",
       decodeShinNippon8001(kShinNipponRight + shinNipponEye("L S ", " +0.75", " -1.00", "180").substr(0, 28)),
       {".75", "-1.00", ""}, false},
  };
  expectLeftEyeCases(cases);
}

}  // namespace
}  // namespace lv
