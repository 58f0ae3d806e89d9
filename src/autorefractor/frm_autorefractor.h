#pragma once
// The capture window: the serial link to the autorefractor and the last reading.
#include <cstdint>
#include <string>

#include "platform/serial_port.h"
#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_Autorefractor : public Form {
 public:
  explicit Frm_Autorefractor(Station& station);

  // Public fields.
  std::string buffer;
  std::int32_t LastBufferSize = 0;
  std::int16_t LastLookSize = 0;
  std::int32_t ClockTimer = 0;
  std::string Cr, Lf, NewLine;
  bool Showing = false;
  std::int32_t ShowTimer = -1;

  // The serial communications control (the platform's serial port).
  SerialPort& MSComm1;

  // The last reading, index 0 left eye, 1 right eye.
  ControlArray<TextBox> Txt_AutoSphere{*this, "Txt_AutoSphere", {0, 1}};
  ControlArray<TextBox> Txt_AutoCylinder{*this, "Txt_AutoCylinder", {0, 1}};
  ControlArray<TextBox> Txt_AutoAxis{*this, "Txt_AutoAxis", {0, 1}};
  ControlArray<TextBox> Txt_AutoReading{*this, "Txt_AutoReading", {0, 1}};
  TextBox Txt_LeftConfidenceValue{*this, "Txt_LeftConfidenceValue"};
  TextBox Txt_RightConfidenceValue{*this, "Txt_RightConfidenceValue"};
  Frame Frm_Notice{*this, "Frm_Notice"};
  Label Lbl_LeftConfidenceValue{*this, "Lbl_LeftConfidenceValue"};
  Label Lbl_RightConfidenceValue{*this, "Lbl_RightConfidenceValue"};
  CommandButton Cmd_LeftConfidenceUP{*this, "Cmd_LeftConfidenceUP"};
  CommandButton Cmd_LeftConfidenceDOWN{*this, "Cmd_LeftConfidenceDOWN"};
  CommandButton Cmd_RightConfidenceUP{*this, "Cmd_RightConfidenceUP"};
  CommandButton Cmd_RightConfidenceDOWN{*this, "Cmd_RightConfidenceDOWN"};
  CheckBox Chk_AutoEnableAutoSearch{*this, "Chk_AutoEnableAutoSearch"};
  Timer Tmr_CountDataFlow{*this, "Tmr_CountDataFlow"};

  void Form_Load();
  void Txt_LeftConfidenceValue_Change();
  void Txt_RightConfidenceValue_Change();

 protected:
  void initializeComponent() override;

 private:
  // Wires the confidence boxes (frm_autorefractor_confidence.cpp).
  void wireConfidence();
  Station& station_;
};

}  // namespace lv
