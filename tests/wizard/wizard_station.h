#pragma once
// A main window loaded without its start-up, with a few pairs in the
// in-memory inventory and the dispensing rules off, for driving the wizard:
// open it from the main window's button, act on it inside the modal show,
// and look at both windows afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/inventory_pairs.h"
#include "support/test_station.h"

namespace lv::test {

class WizardStation : public ::testing::Test, public TestStation {
 protected:
  Frm_ProgramOptions& options = po;

  void SetUp() override {
    skipStartup({.loadOptions = true, .loadCapture = true, .plainMatching = true, .rulesOff = true});
  }

  // A pair at the next record position.
  int addPair(int bag, Lens l, Lens r) {
    const int k = ++main.InventoryCount;
    putPair(main, k, bag, l, r, 0, "M");
    return k;
  }

  // Types one eye's prescription on the main window.
  void prescribe(bool left, const std::string& sphere, const std::string& cylinder, const std::string& axis) {
    const EyeView& e = left ? main.LeftEye : main.RightEye;
    e.sphere.userSetText(sphere);
    e.cylinder.userSetText(cylinder);
    e.axis.userSetText(axis);
  }
  // The reading the capture window holds for one eye.
  void captured(bool left, const std::string& sphere, const std::string& cylinder, const std::string& axis) {
    const Frm_Autorefractor::EyeBoxes boxes = capture.eye(left ? 0 : 1);
    boxes.sphere.setText(sphere);
    boxes.cylinder.setText(cylinder);
    boxes.axis.setText(axis);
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

  std::string t(int n) { return text(n); }
  int searches() const { return main.searchCount(); }
};

}  // namespace lv::test
