#pragma once
// A main window loaded without its start-up, with a few pairs in the
// in-memory inventory and the dispensing rules off, for driving the wizard:
// open it from the main window's button, act on it inside the modal show,
// and look at both windows afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "startup/station.h"
#include "support/headless_platform.h"
#include "support/inventory_pairs.h"

namespace lv::test {

class WizardStation : public ::testing::Test {
 protected:
  HeadlessPlatform p;
  Station st{p};
  Frm_Sightbin& main = st.Frm_Sightbin;
  Frm_ProgramOptions& options = st.Frm_ProgramOptions;
  Frm_Autorefractor& capture = st.Frm_Autorefractor;
  Frm_Advisor& wizard = st.Frm_Advisor;

  void SetUp() override {
    main.EyevaultFlag = true;  // the load then skips the start-up sequence
    main.load();
    options.load();
    // Loaded at start-up with the serial port; its load resets the wizard's
    // multipliers, so it must not happen first in the middle of a test.
    capture.load();
    main.LanguageNumber = 1;
    options.Chk_English.setValue(1);
    for (auto [value, text] : {std::pair{&main.Max_Sphere_OverageValue, "1.00"},
                               {&main.Max_Cylinder_OverageValue, "1.00"},
                               {&main.Axis_DeviationValue, "15"},
                               {&main.Max_CylinderValue, ".5"},
                               {&main.Min_SphereValue, "0"},
                               {&main.Txt_CutBackValue, "0.25"}}) {
      *value = text;
    }
    main.Max_Sphere_OverageValueDefault = "1.00";
    main.Max_Cylinder_OverageValueDefault = "1.00";
    main.Axis_DeviationValueDefault = "15";
    main.Max_CylinderValueDefault = ".5";
    main.Min_SphereValueDefault = "0";
    main.Txt_CutBackValueDefault = "0.25";
    main.LeftToleranceMultiplier = main.RightToleranceMultiplier = 1.0;
    main.MatchBothValue = true;
    main.LeftOnlyValue = main.RightOnlyValue = false;
    main.FlipLeftFirst = true;
    for (CheckBox* rule : {&options.Chk_OrvaneRule, &options.Chk_NoOverplus, &options.Chk_NoOverCylinder,
                           &options.Chk_NoOverMinus, &options.Chk_UpTo50, &options.Chk_IncludeEither,
                           &options.Chk_AutoSearch})
      rule->setValue(0);
    main.InventoryLoaded = true;
    main.InventoryCount = 0;
  }

  // A pair at the next record position.
  int addPair(int bag, Lens l, Lens r) {
    const int k = ++main.InventoryCount;
    putPair(main, k, bag, l, r, 0, "M");
    return k;
  }

  // Types one eye's prescription on the main window.
  void prescribe(bool left, const std::string& sphere, const std::string& cylinder, const std::string& axis) {
    (left ? main.Txt_Sphere_Left : main.Txt_Sphere_Right).userSetText(sphere);
    (left ? main.Txt_Cylinder_Left : main.Txt_Cylinder_Right).userSetText(cylinder);
    (left ? main.Txt_Axis_Left : main.Txt_Axis_Right).userSetText(axis);
  }
  // The reading the capture window holds for one eye.
  void captured(bool left, const std::string& sphere, const std::string& cylinder, const std::string& axis) {
    const int i = left ? 0 : 1;
    capture.Txt_AutoSphere(i).setText(sphere);
    capture.Txt_AutoCylinder(i).setText(cylinder);
    capture.Txt_AutoAxis(i).setText(axis);
  }

  // Opens the wizard from the main window's button; `inside` runs while it
  // is shown (after its activation), then Exit closes it.
  void openWizard(const std::function<void()>& inside = {}) {
    p.headless().onModalOnce("Frm_Advisor", [this, inside](Form&) {
      if (inside) inside();
      if (wizard.visible()) wizard.Cmd_Exit.userClick();
    });
    main.Cmd_RunAdvisor.userClick();
  }

  std::string t(int n) { return wizard.Translate(1, n); }
  int searches() const { return main.searchCount(); }
};

}  // namespace lv::test
