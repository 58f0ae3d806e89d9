#include "autorefractor/model_table.h"

namespace lv {

namespace {

using D = ReadingNrDisplay;

const char* const kFullyTested = "Fully tested and operational with this model.";
const char* const kRefractorOnly = "Fully tested and operational with this model in Refractor mode only.";

std::vector<AutorefractorModel> buildTable() {
  std::vector<AutorefractorModel> t;
  auto add = [&t](AutorefractorModel m) { t.push_back(std::move(m)); };
  add({"NIKON RETINOMAX2", "Opt_NikonRetinomax2", "Retinomax 2 or K-Plus 2",
       "Set for Retinomax 2 or K-Plus 2 set in Ref mode only", "9600,n,8,1", false, D::Shown, D::Shown,
       "\r\n     Retinomax 2", 0, 1, 26, 10});
  add({"NIKON RETINOMAX3", "Opt_NikonRetinomax3", "Retinomax 3 or K-Plus 3",
       "Set for Retinomax 3 or K-Plus 3 set in Ref mode only", "9600,n,8,2", false, D::Shown, D::Shown,
       "     Retinomax 3", 0, 2, 26, 10});
  add({"NIKON RETINOMAX", "Opt_NikonRetinomax", "Nikon Retinomax or K-Plus",
       "Set for Retinomax or K-Plus set in Ref mode only", "1200,n,8,2", false, D::Shown, D::Shown,
       " Nikon Retinomax", 0, 0, 0, 10});
  add({"HUMPHREY 597", "Opt_Humphrey597", "Humphrey 597", "", "9600,n,8,1", false, D::Unchanged, D::Shown,
       "     Humphrey 597", 1, 0, 0, 2});
  add({"WELCHALLYN SURESIGHT", "Opt_WelchAllynSuresight", "Welch Allyn Suresight", kFullyTested, "9600,n,8,1", true,
       D::Unchanged, D::Unchanged, " Welch Allyn Suresight", 1, 2, 0, 10});
  add({"MARCONIDEK ARK-20/30", "Opt_MarcoNidekArk", "Marco Nidek Ark-20/30", kFullyTested, "9600,o,8,1", false,
       D::Shown, D::Shown, " Marco Nidek ARK-20/30", 1, 3, 0, 2});
  add({"MARCONIDEK HANDYREF", "Opt_MarcoNidekHandyRef", "Marco Nidek HandyRef", kFullyTested, "9600,o,8,1", false,
       D::Shown, D::Shown, " Marco Nidek HandyRef", 1, 4, 0, 2});
  add({"CANON RK-2", "Opt_CanonRK2", "Canon RK-2 Auto Ref-Kera", kRefractorOnly, "9600,n,8,1", false, D::Hidden,
       D::Hidden, " Canon RK-2", 0, 4, 0, 2});
  add({"TOPCON KR-3000-7000", "Opt_KR_3000_7000", "Topcon KR-3000-7000",
       "Fully tested with KR-3000 in Refractor mode only.  Documentation indicates it should work with KR-7000.",
       "9600,n,7,2", false, D::Hidden, D::Hidden, " TOPCON KR-3000-7000", 1, 1, 0, 2});
  add({"BURTON VELO 20-10", "Opt_Burton2010", "Burton Velo 20/10 Ref-Kera", kRefractorOnly, "9600,n,8,1", false,
       D::Hidden, D::Shown, " Burton Velo 20/10", 0, 3, 0, 10});
  add({"SHIN NIPPON 8001", "Opt_ShinNippon8001", "Shin Nippon 8100", "", "9600,n,8,1", false, D::Hidden, D::Shown,
       " Shin Nippon 8001", 2, 0, 0, 10});
  add({"REICHERT RK600", "Opt_Reichert_RK600", "Reichert RK600 AR/Kera", "", "9600,n,8,1", false, D::Hidden,
       D::Shown, " Reichert RK600", 2, 1, 0, 50});
  add({kNoAutorefractor, "Opt_NoAutorefractor", "None", "", "", false, D::Unchanged, D::Unchanged, "", 2, 2, 0, 10});
  return t;
}

}  // namespace

const std::vector<AutorefractorModel>& AutorefractorModelTable() {
  static const std::vector<AutorefractorModel> table = buildTable();
  return table;
}

const AutorefractorModel* findAutorefractorModel(const std::string& keyword) {
  for (const auto& m : AutorefractorModelTable())
    if (m.keyword == keyword) return &m;
  return nullptr;
}

int quietPeriodTicks(const std::string& keyword) {
  const AutorefractorModel* m = findAutorefractorModel(keyword);
  return m ? m->quietTicks : 0;
}

const AutorefractorModel* findAutorefractorModelByOption(const std::string& optionName) {
  for (const auto& m : AutorefractorModelTable())
    if (m.optionName == optionName) return &m;
  return nullptr;
}

}  // namespace lv
