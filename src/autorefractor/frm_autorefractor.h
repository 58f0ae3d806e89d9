#pragma once
// The capture window: the serial link to the autorefractor and the last
// reading. Its six value boxes keep the reading as it came from the device,
// before anything was changed on the main window; the main window's restore
// buttons, the wizard and the pick list read them.
#include <cstdint>
#include <string>

#include "autorefractor/decoders.h"
#include "platform/serial_port.h"
#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

// The most bytes the receive buffer keeps of one message. A device that
// never leaves the line quiet stops growing it here; the message then counts
// as complete at the next look, since its length no longer changes.
inline constexpr std::int32_t kMaxReceiveBuffer = 32767;

class Frm_Autorefractor : public Form {
 public:
  explicit Frm_Autorefractor(Station& station);
  ~Frm_Autorefractor() override;

  // ======================================================== public fields
  // Everything received since the last processing, as 8-bit text (one
  // received byte a character), at most kMaxReceiveBuffer bytes.
  std::string buffer;
  std::int32_t ClockTimer = 0;    // ticks since the last look
  std::int64_t SecondTimer = 0;   // advanced by 2 at every look
  std::int32_t ShowTimer = -1;    // automatic-search countdown: -1 idle, 0 due
  std::string Input_resp;
  std::int32_t LastBufferSize = 0;  // length of buffer after the last receive
  std::int32_t LastLookSize = 0;    // LastBufferSize at the previous look
  std::string Cr, Lf, NewLine;
  bool Showing = false;
  bool EntryError = false;  // an eye of the last message failed its check
  std::int16_t CanonStep = 1;
  bool DelayDone = false;

  // The serial communications control (the platform's serial port).
  SerialPort& MSComm1;

  // ======================================================== controls
  // Index 0 is the left eye, 1 the right eye.
  ControlArray<Frame> Frm_LettEyeAuto{*this, "Frm_LettEyeAuto", {0}};
  ControlArray<Frame> Frm_RightEyeAuto{*this, "Frm_RightEyeAuto", {1}};
  ControlArray<TextBox> Txt_AutoSphere{*this, "Txt_AutoSphere", {0, 1}};
  ControlArray<TextBox> Txt_AutoCylinder{*this, "Txt_AutoCylinder", {0, 1}};
  ControlArray<TextBox> Txt_AutoAxis{*this, "Txt_AutoAxis", {0, 1}};
  ControlArray<Label> Lbl_AutoSphere{*this, "Lbl_AutoSphere", {0, 1}};
  ControlArray<Label> Lbl_AutoCylinder{*this, "Lbl_AutoCylinder", {0, 1}};
  ControlArray<Label> Lbl_AutoAxis{*this, "Lbl_AutoAxis", {0, 1}};
  TextBox Txt_LeftConfidenceValue{*this, "Txt_LeftConfidenceValue"};
  TextBox Txt_RightConfidenceValue{*this, "Txt_RightConfidenceValue"};
  Label Lbl_LeftConfidenceValue{*this, "Lbl_LeftConfidenceValue"};
  Label Lbl_RightConfidenceValue{*this, "Lbl_RightConfidenceValue"};
  CommandButton Cmd_LeftConfidenceUP{*this, "Cmd_LeftConfidenceUP"};
  CommandButton Cmd_LeftConfidenceDOWN{*this, "Cmd_LeftConfidenceDOWN"};
  CommandButton Cmd_RightConfidenceUP{*this, "Cmd_RightConfidenceUP"};
  CommandButton Cmd_RightConfidenceDOWN{*this, "Cmd_RightConfidenceDOWN"};
  // One eye's reading boxes by role, as the main window's eye view names
  // them: 0 the left eye, 1 the right eye.
  struct EyeBoxes {
    TextBox& sphere;
    TextBox& cylinder;
    TextBox& axis;
    TextBox& confidence;
  };
  EyeBoxes eye(int index) {
    return {.sphere = Txt_AutoSphere(index),
            .cylinder = Txt_AutoCylinder(index),
            .axis = Txt_AutoAxis(index),
            .confidence = index == 0 ? Txt_LeftConfidenceValue : Txt_RightConfidenceValue};
  }
  CommandButton Cmd_AutoClearLeft{*this, "Cmd_AutoClearLeft"};
  CommandButton Cmd_AutoClearRight{*this, "Cmd_AutoClearRight"};
  Frame Frm_AutoPerson{*this, "Frm_AutoPerson"};
  TextBox Txt_AutoReading{*this, "Txt_AutoReading"};
  CommandButton Cmd_AutoClearAll{*this, "Cmd_AutoClearAll"};
  Frame frm_AutoSearchOptions{*this, "frm_AutoSearchOptions"};
  Frame Frm_Notice{*this, "Frm_Notice"};
  Label Lbl_VerifyLeftRightConfidenceValues{*this, "Lbl_VerifyLeftRightConfidenceValues"};
  CommandButton Cmd_AutoSearch{*this, "Cmd_AutoSearch"};
  CommandButton Cmd_HideAutorefractorDataCaptureForm{*this, "Cmd_HideAutorefractorDataCaptureForm"};
  CheckBox Chk_AutoEnableAutoSearch{*this, "Chk_AutoEnableAutoSearch"};
  Label Lbl_AutoIncoming{*this, "Lbl_AutoIncoming"};
  Label Lbl_ErrorStatus{*this, "Lbl_ErrorStatus"};
  Label Lbl_Describe{*this, "Lbl_Describe"};
  Timer Tmr_CountDataFlow{*this, "Tmr_CountDataFlow"};
  Timer Tmr_Delay{*this, "Tmr_Delay"};

  // ======================================================== procedures
  // A complete message: decoded for the configured model, checked, handed to
  // the main window's entry panel and logged (serial_reception.cpp).
  void AutoProcessBuffer();
  // Index 0 clears the left eye, 1 the right eye; both eyes' captured values
  // then go back into the main window.
  void Clear_Eye(int Index);
  void Cmd_AutoSearch_Click();

  // Handlers (public so the tests and the view can drive them as events).
  void MSComm1_OnComm();
  void Tmr_CountDataFlow_Timer();
  void Form_Load();
  void Form_GotFocus();
  void Txt_LeftConfidenceValue_Change();
  void Txt_RightConfidenceValue_Change();

  // The two looks of the status label after a message was checked.
  void showAccepted();
  void showRejected();
  // The window's height, with the bottom description shown only when it fits.
  void setWindowHeight(int height);

 protected:
  void initializeComponent() override;

 private:
  void okLayout();
  // Wires the confidence boxes (frm_autorefractor_confidence.cpp).
  void wireConfidence();
  void Cmd_AutoClearAll_Click();
  void Cmd_HideAutorefractorDataCaptureForm_Click();
  void stepConfidence(TextBox& box, int step);
  void Txt_AutoSphere_DblClick(int Index);
  void Txt_AutoReading_Change();
  void Tmr_Delay_Timer();
  // Removes a processed message from the front of the buffer.
  void dropProcessed(std::size_t processed);
  Station& station_;
  // What the decoders keep between messages (autorefractor/model_table.cpp).
  DecoderMemory decoderMemory_;
};

}  // namespace lv
