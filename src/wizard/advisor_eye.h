#pragma once
// One eye of the wizard and the same eye of the main window, by role, so
// each procedure is written once for both eyes. Internal to src/wizard/.
#include <array>
#include <string>

#include "startup/station.h"
#include "wizard/frm_advisor.h"

namespace lv {

struct Frm_Advisor::Eye {
  bool left;
  Frame& frame;
  TextBox& wellness;
  Label& tolerance;
  std::array<OptionButton*, 6> options;
  CheckBox& blind;
  Label& blindLabel;
  CommandButton& restore;
  Label& ampLabel;
  TextBox& amp;
  Image& addMinus;
  Label& addCylinder;
  Label& lblSphere;
  TextBox& sphere;
  CommandButton& sphereUp;
  CommandButton& sphereDown;
  Label& lblCylinder;
  TextBox& cylinder;
  CommandButton& cylinderUp;
  CommandButton& cylinderDown;
  Label& lblAxis;
  TextBox& axis;
  Label& lblAdd;
  TextBox& add;
  CommandButton& addUp;
  CommandButton& addDown;
  Label& lblSe;
  TextBox& se;
  Label& caseHeading;
  Label& tryBifocals;
  Label& tryAsterisk;
  std::array<CheckBox*, 4> cases;  // cases 1 to 4
  Label& switchSe;                 // case 1's action
  Label& clearCylinder;            // case 2's action
  Label& multiple;                 // cases 3 and 4
  Label& halfCylinder;
  std::array<bool*, 4> skips;  // the case skip flags, cases 1 to 4
  bool& done;
  std::string& saveSphere;
  std::string& saveCylinder;
  std::string& saveAxis;
  bool& saveDone;
};

// The same eye of the main window.
inline EyeView& mainEye(Frm_Sightbin& m, bool left) { return left ? m.LeftEye : m.RightEye; }

}  // namespace lv
