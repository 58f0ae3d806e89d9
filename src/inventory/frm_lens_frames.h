#pragma once
// The lens and frame count window.
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_LensFrames : public Form {
 public:
  explicit Frm_LensFrames(Station& station);

  bool Showing = false;
  bool MSF_GridLocked = false;
  ControlArray<Grid> MSF_LensInventory{*this, "MSF_LensInventory", 0, 2};
 protected:
  void initializeComponent() override;

 private:
  Station& station_;
};

}  // namespace lv
