// Eye-column reversal and the HOME button.
//
// The reversal shows the right eye's column first: the left edges of the
// twin controls of the two eye columns and of the two inventory frames are
// exchanged (their tops and sizes stay), the result frame is re-captioned and
// the tab order follows the new column order. FlipLeftFirst tells the result
// lines, the no-match report and the wizard which eye comes first.
//
// HOME puts the window back at the top left corner at its design size and
// tells the operator what changed.
#include <array>
#include <string>
#include <utility>

#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

namespace {

// Twins whose left edges the reversal exchanges, in the order they move.
std::array<std::pair<Control*, Control*>, 20> twins(Frm_Sightbin& w) {
  return {{{&w.Frm_LeftInventory, &w.Frm_RightInventory},
           {&w.Cmd_RestoreLeft, &w.Cmd_RestoreRight},
           {&w.Chk_BlindLeft, &w.Chk_BlindRight},
           {&w.Chk_DominantLeft, &w.Chk_DominantRight},
           {&w.Txt_LeftConfidenceValue, &w.Txt_RightConfidenceValue},
           {&w.Cmd_LeftConfidenceUP, &w.Cmd_RightConfidenceUP},
           {&w.Cmd_LeftConfidenceDown, &w.Cmd_RightConfidenceDown},
           {&w.Txt_Sphere_Left, &w.Txt_Sphere_Right},
           {&w.Cmd_SphereLeftUp, &w.Cmd_SphereRightUp},
           {&w.Cmd_SphereLeftDown, &w.Cmd_SphereRightDown},
           {&w.Txt_Cylinder_Left, &w.Txt_Cylinder_Right},
           {&w.Cmd_CylinderLeftUp, &w.Cmd_CylinderRightUp},
           {&w.Cmd_CylinderLeftDown, &w.Cmd_CylinderRightDown},
           {&w.Txt_Axis_Left, &w.Txt_Axis_Right},
           {&w.Txt_LeftReadingPower, &w.Txt_RightReadingPower},
           {&w.Txt_LeftAdd, &w.Txt_RightAdd},
           {&w.Cmd_AddLeftUp, &w.Cmd_AddRightUp},
           {&w.Cmd_AddLeftDown, &w.Cmd_AddRightDown},
           {&w.Txt_Sphere_Equ_Left, &w.Txt_Sphere_Equ_Right},
           {&w.Lbl_LeftCover, &w.Lbl_RightCover}}};
}

// Tab places of the eye shown first and of the one shown second: sphere,
// cylinder and axis of one eye run on into those of the other; the adds, the
// net powers and the SE boxes come later in pairs, first eye first. The
// places between belong to the window's other controls.
void assignTabPlaces(const EyeView& first, const EyeView& second) {
  first.sphere.setTabIndex(10);
  first.cylinder.setTabIndex(11);
  first.axis.setTabIndex(12);
  first.netPower.setTabIndex(20);
  first.add.setTabIndex(16);
  first.sphereEqu.setTabIndex(90);
  second.sphere.setTabIndex(13);
  second.cylinder.setTabIndex(14);
  second.axis.setTabIndex(15);
  second.netPower.setTabIndex(21);
  second.add.setTabIndex(17);
  second.sphereEqu.setTabIndex(91);
}

// A 16-bit whole number for the size report; a window placed beyond that
// range (far out on a wide desktop) is reported with its real value.
std::string reportNumber(int v) { return formatNumber(v, "###0"); }

}  // namespace

void Frm_Sightbin::wireReversal() {
  Cmd_Flip.onClick = [this] { Cmd_Flip_Click(); };
  Cmd_Sizer.onClick = [this] { Cmd_Sizer_Click(); };
}

void Frm_Sightbin::Cmd_Flip_Click() {
  Frm_Advisor& texts = station().Frm_Advisor;
  // The Match-Only boxes end at fixed places for the new order, whatever
  // their earlier positions; the reset buttons keep theirs.
  if (FlipLeftFirst) {
    FlipLeftFirst = false;
    Chk_NOEquivLeft.setLeft(4560);
    Chk_NOEquivRight.setLeft(2600);
  } else {
    FlipLeftFirst = true;
    Chk_NOEquivLeft.setLeft(2600);
    Chk_NOEquivRight.setLeft(4560);
  }
  Cmd_LeftResetCutBack.setCaption(texts.Translate(LanguageNumber, 494));
  Cmd_RightResetCutBack.setCaption(texts.Translate(LanguageNumber, 495));
  Frm_LeftSelection.setCaption(texts.Translate(LanguageNumber, FlipLeftFirst ? 202 : 491));
  Frm_LeftRight.setCaption("");
  flipleft();
  if (FlipLeftFirst)
    TabIndexleft();
  else
    TabIndexRight();

  // The result lines follow the eye order, so a filled prescription is
  // searched again, whether automatic search is on or not.
  if (!trim(Txt_Sphere_Left.text()).empty() && !trim(Txt_Sphere_Right.text()).empty()) Search_Click();
}

void Frm_Sightbin::flipleft() {
  for (auto [left, right] : twins(*this)) {
    SaveLeftPosition = static_cast<std::int16_t>(left->left());
    left->setLeft(right->left());
    right->setLeft(SaveLeftPosition);
  }
}

void Frm_Sightbin::TabIndexleft() { assignTabPlaces(LeftEye, RightEye); }

void Frm_Sightbin::TabIndexRight() { assignTabPlaces(RightEye, LeftEye); }

void Frm_Sightbin::Cmd_Sizer_Click() {
  Frm_Advisor& texts = station().Frm_Advisor;
  const int H = height(), W = width(), L = left(), T = top();
  setHeight(10830);
  setWidth(14295);
  setLeft(0);
  setTop(0);
  const int W2 = width(), H2 = height(), L2 = left(), T2 = top();

  auto t = [&](int n) { return texts.Translate(LanguageNumber, n); };
  const std::string crlf = "\r\n";
  const std::string indent(9, ' ');
  std::string text = t(471) + reportNumber(W) + t(472) + reportNumber(H) + t(473) + crlf + indent +
                     reportNumber(L) + t(474) + reportNumber(T) + t(475) + crlf + crlf + t(476) +
                     reportNumber(W2) + t(472) + reportNumber(H2) + t(473) + crlf + indent + reportNumber(L2) +
                     t(474) + reportNumber(T2) + t(475);
  platform().loop().msgBox(text, mb::OkOnly, t(442));
}

}  // namespace lv
