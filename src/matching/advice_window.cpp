// The advice after every completed search: the main window reads the
// prescription, the levels and the search's result, runs the advice rules and
// shows what they give.
#include "matching/advice.h"
#include "runtime/colors.h"
#include "runtime/flag_scope.h"
#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

void Frm_Sightbin::Make_Recommendation() {
  // A search that ends while the advice lets events run asks for one more
  // run, so the advice always describes the last search.
  if (RecommendationBusy) {
    RecommendationAgain = true;
    return;
  }
  FlagScope busy(RecommendationBusy);
  do {
    RecommendationAgain = false;
    GlassesNeeded = false;
    GlassesOptional = false;

    AdviceInput in;
    in.sphereLeft = val(Txt_Sphere_Left.text());
    in.cylinderLeft = val(Txt_Cylinder_Left.text());
    in.axisLeft = val(Txt_Axis_Left.text());
    in.addLeft = val(Txt_LeftAdd.text());
    in.sphereRight = val(Txt_Sphere_Right.text());
    in.cylinderRight = val(Txt_Cylinder_Right.text());
    in.axisRight = val(Txt_Axis_Right.text());
    in.addRight = val(Txt_RightAdd.text());
    in.savedAdd = val(LeftAddSave);
    in.age = val(Txt_Age.text());
    in.levelLeft = val(Txt_Left_AMP.text());
    in.levelRight = val(Txt_Right_AMP.text());
    in.firstRowTo = val(station().Frm_ProgramOptions.Txt_To(0).text());
    in.readingPower = GetReadingPower();
    in.foundCount = FoundCount;
    in.alsoMatchReading = Chk_PlusBifocals.value() == 1;

    const std::int16_t language = LanguageNumber;
    Frm_Advisor& strings = station().Frm_Advisor;
    const AdviceOutcome out = makeAdvice(in, [&](int n) { return strings.Translate(language, n); });

    if (out.emptyPrescription) {
      Lbl_Recommendation.setVisible(false);
      Lbl_Recommendation.setCaption("");
    } else {
      Lbl_Recommendation.setVisible(true);
      for (int i = 1; i <= kAdviceLines; ++i) RecommendationLines[i] = out.lines[i];
      Lbl_Recommendation.setCaption(out.caption);
    }
    if (out.ageMissing) {
      // Stays until the age box sees an age or the panel is cleared.
      Txt_Age.setBackColor(kYellow);
      Lbl_Age.setBackColor(kYellow);
    }
    // Kept until the levels are next computed.
    if (out.rightLevelRaised) Txt_Right_AMP.setText(".001");
    if (out.leftLevelRaised) Txt_Left_AMP.setText(".001");
    if (out.flashWizard) {
      WizardFlashCounter = 3;
      WizardFlash = true;
      Cmd_RunAdvisor.setBackColor(kGreen);
    }
    GlassesNeeded = out.glassesNeeded;
    GlassesOptional = out.glassesOptional;

    if (out.yieldsToEvents) platform().loop().doEvents();
  } while (RecommendationAgain);
}

}  // namespace lv
