#pragma once
// The About window: two pictures of people the mission helped, with their
// stories. Its texts are set once, when it is first shown, so it keeps the
// language of that moment.
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

// The built-in pictures the view draws for the two images.
inline constexpr const char* kPictureLady = "about-lady";
inline constexpr const char* kPictureMan = "about-man";

class Frm_About : public Form {
 public:
  explicit Frm_About(Station& station);

  // True while the Help menu has the window on screen.
  bool Showing = false;

  Label Lbl_About0{*this, "Lbl_About0"};
  Line Line1{*this, "Line1"};
  Image Img_Lady{*this, "Img_Lady"};
  Image Img_Man{*this, "Img_Man"};
  Line Line2{*this, "Line2"};
  Label Label1{*this, "Label1"};
  Line Line3{*this, "Line3"};
  Frame Frm_Lady{*this, "Frm_Lady"};
  Label Lbl_Lady{*this, "Lbl_Lady"};
  CommandButton Cmd_AboutClose{*this, "Cmd_AboutClose"};
  Frame Frm_Man{*this, "Frm_Man"};
  Label Lbl_Man{*this, "Lbl_Man"};

  void Form_Load();
  void Cmd_AboutClose_Click();

 protected:
  void initializeComponent() override;

 private:
  Station& station_;
};

}  // namespace lv
