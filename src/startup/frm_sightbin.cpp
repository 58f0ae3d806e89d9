#include "startup/frm_sightbin.h"

#include "startup/station.h"

namespace lv {

Frm_Sightbin::Frm_Sightbin(Station& station)
    : Form(station.platform().loop(), "Frm_Sightbin"),
      Lbl_Status(*this, "Lbl_Status"),
      Txt_Status(*this, "Txt_Status"),
      Cmd_Exit(*this, "Cmd_Exit"),
      station_(station) {}

void Frm_Sightbin::initializeComponent() {
  setCaption("Lensvault");
  move(0, 0, 9000, 4000);
  Lbl_Status.setCaption("Status:");
  Lbl_Status.move(240, 240, 1200, 255);
  Txt_Status.move(1560, 200, 4000, 315);
  Txt_Status.setLocked(true);
  Cmd_Exit.setCaption("E&XIT");
  Cmd_Exit.move(240, 800, 1500, 495);
  onLoad = [this] { Form_Load(); };
  Cmd_Exit.onClick = [this] { Cmd_Exit_Click(); };
}

void Frm_Sightbin::Form_Load() { Txt_Status.setText("Ready"); }

void Frm_Sightbin::Cmd_Exit_Click() { station_.platform().loop().end(); }

}  // namespace lv
