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
  bool MSF_Gridlocked_Saved = false;
  ControlArray<Grid> MSF_LensInventory{*this, "MSF_LensInventory", 0, 2};
  ControlArray<TextBox> Txt_LensTotal{*this, "Txt_LensTotal", 0, 2};
  TextBox Txt_FrameAdult65{*this, "Txt_FrameAdult65"};
  TextBox Txt_FrameAdult67{*this, "Txt_FrameAdult67"};
  TextBox Txt_FrameAdult70{*this, "Txt_FrameAdult70"};
  TextBox Txt_FrameChild57{*this, "Txt_FrameChild57"};
  TextBox Txt_FrameChild61{*this, "Txt_FrameChild61"};
  TextBox Txt_FrameChild65{*this, "Txt_FrameChild65"};
  TextBox Txt_FrameAdultTotal{*this, "Txt_FrameAdultTotal"};
  TextBox Txt_FrameChildTotal{*this, "Txt_FrameChildTotal"};

  // The lens total of grid Index and the frame total of its side.
  void ComputeTotalLensFrames(int Index);
 protected:
  void initializeComponent() override;

 private:
  Station& station_;
};

}  // namespace lv
