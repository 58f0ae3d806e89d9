/*
 * Builds the list of autorefractor models once, on first use, and answers lookups by keyword or by
 * option button from it. Small adapters give decoders with different parameters one common
 * signature, so a row can hold its decoder as a plain value. Decoding a message is then a keyword
 * lookup followed by a call through the row found. The table itself does not change afterwards;
 * what must last between messages lives in the memory the caller passes in.
 */
#include "autorefractor/model_table.h"

namespace lv {

namespace {

using D = ReadingNrDisplay;

const char* const kFullyTested = "Fully tested and operational with this model.";
const char* const kRefractorOnly = "Fully tested and operational with this model in Refractor mode only.";

// The decoders in the table's one shape.
template <Decoded (*decode)(const std::string&)>
Decoded fromMessage(const std::string& message, const CaptureTexts&, DecoderMemory&) {
  return decode(message);
}
// For a decoder that also needs the boxes as they stood before the message. The decoder is a
// template argument, so each use is a function of its own and needs no captured state.
template <Decoded (*decode)(const std::string&, const CaptureTexts&)>
Decoded keeping(const std::string& message, const CaptureTexts& kept, DecoderMemory&) {
  return decode(message, kept);
}
// Both Nidek models share one decoder; the template argument fixes which of them a row means.
template <NidekModel model>
Decoded nidek(const std::string& message, const CaptureTexts& kept, DecoderMemory&) {
  return decodeNidek(message, kept, model);
}
// Hands on only the Canon part of the memory, by reference, so what one line leaves there is
// present for the next.
Decoded canon(const std::string& message, const CaptureTexts& kept, DecoderMemory& memory) {
  return decodeCanonLine(message, kept, memory.canon);
}

// The rows are filled by position, so they must follow the field order of AutorefractorModel; a
// field inserted in the middle of that struct shifts the values in each row.
std::vector<AutorefractorModel> buildTable() {
  std::vector<AutorefractorModel> t;
  auto add = [&t](AutorefractorModel m) { t.push_back(std::move(m)); };
  // The four numbers are column, row, keyword padding and quiet ticks. Here the button stands in
  // column 0, row 1, the padding is 26, and a message ends after 10 ticks of 200 ms, that is 2
  // seconds.
  add({"NIKON RETINOMAX2", "Opt_NikonRetinomax2", "Retinomax 2 or K-Plus 2",
       "Set for Retinomax 2 or K-Plus 2 set in Ref mode only", "9600,n,8,1", false, D::Shown, D::Shown,
       "\r\n     Retinomax 2", 0, 1, 26, 10, fromMessage<decodeRetinomax>,
       "----- Retinomax 2 -----"});
  add({"NIKON RETINOMAX3", "Opt_NikonRetinomax3", "Retinomax 3 or K-Plus 3",
       "Set for Retinomax 3 or K-Plus 3 set in Ref mode only", "9600,n,8,2", false, D::Shown, D::Shown,
       "     Retinomax 3", 0, 2, 26, 10, fromMessage<decodeRetinomax3>, "----- Retinomax 3 -----"});
  // Third in the table but at row 0 of its column: the button's place is independent of the order
  // of the entries.
  add({"NIKON RETINOMAX", "Opt_NikonRetinomax", "Nikon Retinomax or K-Plus",
       "Set for Retinomax or K-Plus set in Ref mode only", "1200,n,8,2", false, D::Shown, D::Shown,
       " Nikon Retinomax", 0, 0, 0, 10, fromMessage<decodeRetinomax>, "--- Nikon Retinomax ---"});
  add({"HUMPHREY 597", "Opt_Humphrey597", "Humphrey 597", "", "9600,n,8,1", false, D::Unchanged, D::Shown,
       "     Humphrey 597", 1, 0, 0, 2, fromMessage<decodeHumphrey597>, " Humphrey 597 "});
  // The one row that sets forcesPortOne.
  add({"WELCHALLYN SURESIGHT", "Opt_WelchAllynSuresight", "Welch Allyn Suresight", kFullyTested, "9600,n,8,1", true,
       D::Unchanged, D::Unchanged, " Welch Allyn Suresight", 1, 2, 0, 10, fromMessage<decodeSureSight>,
       " Welch Allyn Suresight "});
  add({"MARCONIDEK ARK-20/30", "Opt_MarcoNidekArk", "Marco Nidek Ark-20/30", kFullyTested, "9600,o,8,1", false,
       D::Shown, D::Shown, " Marco Nidek ARK-20/30", 1, 3, 0, 2, nidek<NidekModel::Ark2030>,
       " Marco Nidek ARK-20/30 "});
  add({kHandyRef, "Opt_MarcoNidekHandyRef", "Marco Nidek HandyRef", kFullyTested, "9600,o,8,1", false,
       D::Shown, D::Shown, " Marco Nidek HandyRef", 1, 4, 0, 2, nidek<NidekModel::HandyRef>,
       " Marco Nidek HandyRef "});
  // Two ticks, 400 ms, end a message here, and the decoder joins up the lines through its memory.
  add({"CANON RK-2", "Opt_CanonRK2", "Canon RK-2 Auto Ref-Kera", kRefractorOnly, "9600,n,8,1", false, D::Hidden,
       D::Hidden, " Canon RK-2", 0, 4, 0, 2, canon, "------ CANON RK-2 -----"});
  add({"TOPCON KR-3000-7000", "Opt_KR_3000_7000", "Topcon KR-3000-7000",
       "Fully tested with KR-3000 in Refractor mode only.  Documentation indicates it should work with KR-7000.",
       "9600,n,7,2", false, D::Hidden, D::Hidden, " TOPCON KR-3000-7000", 1, 1, 0, 2, fromMessage<decodeTopcon>,
       "- TOPCON KR-3000-7000 -"});
  add({"BURTON VELO 20-10", "Opt_Burton2010", "Burton Velo 20/10 Ref-Kera", kRefractorOnly, "9600,n,8,1", false,
       D::Hidden, D::Shown, " Burton Velo 20/10", 0, 3, 0, 10, fromMessage<decodeBurtonVelo2010>,
       "-- BURTON VELO 20-10 --"});
  add({"SHIN NIPPON 8001", "Opt_ShinNippon8001", "Shin Nippon 8100", "", "9600,n,8,1", false, D::Hidden, D::Shown,
       " Shin Nippon 8001", 2, 0, 0, 10, fromMessage<decodeShinNippon8001>, ""});
  // The longest quiet period in the table: 50 ticks of 200 ms, so a message counts as complete
  // only after 10 seconds without a new character.
  add({"REICHERT RK600", "Opt_Reichert_RK600", "Reichert RK600 AR/Kera", "", "9600,n,8,1", false, D::Hidden,
       D::Shown, " Reichert RK600", 2, 1, 0, 50, keeping<decodeReichertRK600>,
       "-- Reichert RK600 --"});
  // The null decoder marks this row; decodeModelMessage tests for it before calling. The empty
  // line settings leave the port's own in force.
  add({kNoAutorefractor, "Opt_NoAutorefractor", "None", "", "", false, D::Unchanged, D::Unchanged, "", 2, 2, 0, 10, nullptr,
       std::string(23, '-')});
  return t;
}

}  // namespace

// The static is built on the first call and lives until the program ends. As it is const and never
// grows, pointers to its entries stay valid for callers to keep.
const std::vector<AutorefractorModel>& AutorefractorModelTable() {
  static const std::vector<AutorefractorModel> table = buildTable();
  return table;
}

// The result points into the table, so the caller must not delete it.
const AutorefractorModel* findAutorefractorModel(const std::string& keyword) {
  for (const auto& m : AutorefractorModelTable())
    if (m.keyword == keyword) return &m;
  return nullptr;
}

// An unknown keyword gives 0, which differs from "NONE": that has a row and so gives its 10 ticks.
int quietPeriodTicks(const std::string& keyword) {
  const AutorefractorModel* m = findAutorefractorModel(keyword);
  return m ? m->quietTicks : 0;
}

const AutorefractorModel* findAutorefractorModelByOption(const std::string& optionName) {
  for (const auto& m : AutorefractorModelTable())
    if (m.optionName == optionName) return &m;
  return nullptr;
}

// An unknown keyword and a row without a decoder end alike: a Reading with the boxes unchanged, no
// reading number and no reply. The null test must come before the call through the pointer.
Decoded decodeModelMessage(const std::string& keyword, const std::string& message, const CaptureTexts& before,
                           DecoderMemory& memory) {
  const AutorefractorModel* m = findAutorefractorModel(keyword);
  if (!m || !m->decode) return Decoded{Decoded::Outcome::Reading, before, std::nullopt, ""};
  return m->decode(message, before, memory);
}

}  // namespace lv
