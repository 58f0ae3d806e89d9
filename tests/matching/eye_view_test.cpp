// Each eye's view names that eye's own controls in every role: the one place
// that binds them, so a box given to the wrong role or eye shows here.
#include <gtest/gtest.h>

#include <string>

#include "support/test_station.h"

namespace lv::test {
namespace {

// Compares the controls, values and handlers that each eye's view refers to with the window's own
// members of that eye. A table pairs a role with a function that picks it from a view and with the
// control name expected for the left and the right eye; index 0 is left and 1 is right. Values and
// capture boxes are then compared by address and handlers by member pointer. A role missing from
// the table is not checked, so a new control role needs its own row here.
TEST(EyeView, EveryRoleIsThatEyesOwnControl) {
  TestStation s;
  struct Role {
    const char* role;
    // A lambda without captures converts to this plain function pointer. Returning the common
    // Control base lets text boxes, labels, check boxes and buttons share one table.
    const Control& (*of)(const EyeView&);
    const char* left;
    const char* right;
  };
  const Role roles[] = {
      {"sphere", [](const EyeView& e) -> const Control& { return e.sphere; }, "Txt_Sphere_Left", "Txt_Sphere_Right"},
      {"cylinder", [](const EyeView& e) -> const Control& { return e.cylinder; }, "Txt_Cylinder_Left",
       "Txt_Cylinder_Right"},
      {"axis", [](const EyeView& e) -> const Control& { return e.axis; }, "Txt_Axis_Left", "Txt_Axis_Right"},
      {"add", [](const EyeView& e) -> const Control& { return e.add; }, "Txt_LeftAdd", "Txt_RightAdd"},
      {"netPower", [](const EyeView& e) -> const Control& { return e.netPower; }, "Txt_LeftReadingPower",
       "Txt_RightReadingPower"},
      {"sphereEqu", [](const EyeView& e) -> const Control& { return e.sphereEqu; }, "Txt_Sphere_Equ_Left",
       "Txt_Sphere_Equ_Right"},
      {"confidence", [](const EyeView& e) -> const Control& { return e.confidence; }, "Txt_LeftConfidenceValue",
       "Txt_RightConfidenceValue"},
      {"summary", [](const EyeView& e) -> const Control& { return e.summary; }, "Lbl_Left_Prescription",
       "Lbl_Right_Prescription"},
      {"blind", [](const EyeView& e) -> const Control& { return e.blind; }, "Chk_BlindLeft", "Chk_BlindRight"},
      {"cutBackSearch", [](const EyeView& e) -> const Control& { return e.cutBackSearch; }, "Cmd_LeftCutBackSearch",
       "Cmd_RightCutBackSearch"},
      {"resetCutBack", [](const EyeView& e) -> const Control& { return e.resetCutBack; }, "Cmd_LeftResetCutBack",
       "Cmd_RightResetCutBack"},
      {"cutBackCount", [](const EyeView& e) -> const Control& { return e.cutBackCount; }, "Txt_LeftCutBackCount",
       "Txt_RightCutBackCount"},
  };
  for (const Role& r : roles) {
    EXPECT_EQ(r.of(s.main.eye(0)).name(), r.left) << r.role;
    EXPECT_EQ(r.of(s.main.eye(1)).name(), r.right) << r.role;
  }
  // The values and handlers by address.
  EXPECT_EQ(&s.main.LeftEye.sphereRead, &s.main.LeftSphereRead);
  EXPECT_EQ(&s.main.RightEye.cylinderRead, &s.main.RightCylinderRead);
  EXPECT_EQ(&s.main.LeftEye.matchOnly, &s.main.LeftOnlyValue);
  EXPECT_EQ(&s.main.RightEye.multiplier, &s.main.RightToleranceMultiplier);
  EXPECT_TRUE(s.main.LeftEye.axisChange == &Frm_Sightbin::Txt_axis_left_Change);
  EXPECT_TRUE(s.main.RightEye.resetCutBackClick == &Frm_Sightbin::Cmd_RightResetCutBack_Click);
  // The capture window's boxes of the same eye.
  for (int i = 0; i <= 1; ++i) {
    // The struct is returned by value, but its members refer to the window's boxes, which is why
    // their addresses can match the indexed controls.
    const Frm_Autorefractor::EyeBoxes b = s.capture.eye(i);
    EXPECT_EQ(&b.sphere, &s.capture.Txt_AutoSphere(i));
    EXPECT_EQ(&b.axis, &s.capture.Txt_AutoAxis(i));
    EXPECT_EQ(b.confidence.name(), i == 0 ? "Txt_LeftConfidenceValue" : "Txt_RightConfidenceValue");
  }
}

}  // namespace
}  // namespace lv::test
