// Serial reception on the capture window: collecting the incoming text,
// deciding by the line's quiet period that a message is complete, and
// turning a complete message into the patient's prescription (decode, check
// both eyes, hand over to the entry panel, count down to the automatic
// search, log the reading).
#include <algorithm>
#include <array>
#include <string>

#include "autorefractor/frm_autorefractor.h"
#include "autorefractor/model_table.h"
#include "platform/files.h"
#include "runtime/cp1252.h"
#include "runtime/text.h"
#include "startup/station.h"

namespace lv {

namespace {

constexpr char kEot = 4;

}  // namespace

// ======================================================== reception

void Frm_Autorefractor::MSComm1_OnComm() {
  if (MSComm1.commEvent() != comm_event::Receive) return;
  // Received bytes are kept as they came; beyond the bound they are dropped,
  // so a device that never goes quiet cannot grow the buffer without limit.
  std::string incoming = MSComm1.input();
  const std::size_t room = buffer.size() < static_cast<std::size_t>(kMaxReceiveBuffer)
                               ? static_cast<std::size_t>(kMaxReceiveBuffer) - buffer.size()
                               : 0;
  if (incoming.size() > room) incoming.resize(room);
  buffer += incoming;
  LastBufferSize = static_cast<std::int32_t>(buffer.size());

  if (!Showing) {
    Frm_Advisor& wizard = station_.Frm_Advisor;
    wizard.Showing = false;
    wizard.hide();
    wizard.WizardLeftDone = false;
    wizard.WizardRightDone = false;
    Showing = true;
    show(false);
    loop().doEvents();
  }

  if (station_.Frm_Sightbin.AutoRefractorType == kHandyRef && !buffer.empty() && buffer.back() == kEot) {
    station_.Frm_Sightbin.RecEotFlag = True;
    buffer += "\r\n";
    LastBufferSize = static_cast<std::int32_t>(buffer.size());
  }
}

void Frm_Autorefractor::Tmr_CountDataFlow_Timer() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  ++ClockTimer;

  // The automatic search, counted down after a good capture. While the box
  // is unticked the countdown waits at 0.
  if (ShowTimer > 0) {
    --ShowTimer;
  } else if (ShowTimer == 0 && Chk_AutoEnableAutoSearch.value() == 1) {
    ShowTimer = -1;
    Cmd_AutoSearch_Click();
  }

  if (ClockTimer < quietPeriodTicks(main.AutoRefractorType)) return;
  // While a wizard reaction changes the prescription step by step (its
  // searches let this timer run), a reading must not be handed over under
  // it: the look waits for the first tick after the wizard is done.
  if (station_.Frm_Advisor.seriesRunning()) return;
  // A look: compare the buffer with what the previous look saw.
  ClockTimer = 0;
  SecondTimer += 2;
  if (LastBufferSize == 0) return;
  if (LastBufferSize == LastLookSize) {
    AutoProcessBuffer();
    return;
  }
  // Still arriving.
  main.Chk_AutoBypass.setValue(0);
  Lbl_AutoIncoming.setVisible(true);
  Lbl_AutoIncoming.setCaption(station_.Frm_Advisor.Translate(main.LanguageNumber, 97));
  main.Mark_Incoming();
  station_.Frm_Advisor.Opt_Left1.setValue(true);
  station_.Frm_Advisor.Opt_Right1.setValue(true);
  Lbl_ErrorStatus.setVisible(false);
  LastLookSize = LastBufferSize;
}

// ======================================================== one complete message

void Frm_Autorefractor::dropProcessed(std::size_t processed) {
  buffer.erase(0, std::min(processed, buffer.size()));
  LastBufferSize = static_cast<std::int32_t>(buffer.size());
  LastLookSize = 0;
}

void Frm_Autorefractor::AutoProcessBuffer() {
  Frm_Sightbin& main = station_.Frm_Sightbin;
  EntryError = false;
  Lbl_AutoIncoming.setVisible(false);
  main.RefreshList = true;

  // What has arrived so far is this message. The hand-over can let events
  // run (a search started by a changed option); bytes of the next message
  // received meanwhile stay for the next looks.
  const std::size_t processed = buffer.size();
  const std::string keyword = main.AutoRefractorType;
  if (!findAutorefractorModel(keyword)) {
    // Only an options file written with a model this program does not know
    // gets here; nothing sensible can be done with its messages.
    Frm_Advisor& tr = station_.Frm_Advisor;
    loop().msgBox(tr.Translate(main.LanguageNumber, 447), mb::Critical, tr.Translate(main.LanguageNumber, 445));
    station_.platform().files().close(main.Filenum);
    loop().end();
  }

  if (keyword != kNoAutorefractor) {
    // A HandyRef message opens the port again should it have been closed
    // (already open: nothing happens).
    if (keyword == kHandyRef) MSComm1.setPortOpen(true);
    // The decoders read and write 8-bit text, as the device sent it; the
    // boxes show it as Windows-1252.
    CaptureTexts before;
    for (int i = 0; i <= 1; ++i) {
      const EyeBoxes boxes = eye(i);
      before.eye[i] = {utf8ToCp1252(boxes.sphere.text()), utf8ToCp1252(boxes.cylinder.text()),
                       utf8ToCp1252(boxes.axis.text())};
    }
    const Decoded decoded = decodeModelMessage(keyword, buffer, before, decoderMemory_);
    for (int i = 0; i <= 1; ++i) {
      const EyeBoxes boxes = eye(i);
      const EyeTexts& texts = decoded.boxes.eye[i];
      boxes.sphere.setText(cp1252ToUtf8(texts.sphere));
      boxes.cylinder.setText(cp1252ToUtf8(texts.cylinder));
      boxes.axis.setText(cp1252ToUtf8(texts.axis));
    }
    if (decoded.readingNr) {
      Txt_AutoReading.setText(cp1252ToUtf8(*decoded.readingNr));
      main.Txt_ReadingNr.setText(Txt_AutoReading.text());
    }
    if (decoded.outcome != Decoded::Outcome::Reading) {
      // A reply the device waits for before it goes on, or a message without
      // a reading: it ends here, and the last reading is not handed over again.
      if (decoded.outcome == Decoded::Outcome::Reply) MSComm1.output(decoded.reply);
      dropProcessed(processed);
      return;
    }
  }

  // Both eyes must hold numbers. A rejected eye rejects the whole message,
  // whichever eye it is: nothing of it reaches the entry panel, the label
  // says so, no search runs and nothing is logged, so the previous patient's
  // prescription is never searched or recorded under this reading.
  auto eyeIsNumeric = [this](int i) {
    return isCaptureNumeric(Txt_AutoSphere(i).text()) && isCaptureNumeric(Txt_AutoCylinder(i).text()) &&
           isCaptureNumeric(Txt_AutoAxis(i).text());
  };
  EntryError = !eyeIsNumeric(0) || !eyeIsNumeric(1);
  if (EntryError)
    showRejected();
  else
    showAccepted();

  if (!EntryError) {
    // Each eye in turn, left first, into the entry panel.
    for (int i = 0; i <= 1; ++i) {
      const EyeView& e = main.eye(i);
      (main.*e.resetCutBackClick)();
      e.sphere.setText(Txt_AutoSphere(i).text());
      e.cylinder.setText(Txt_AutoCylinder(i).text());
      // The axis 180 is the same meridian as 0, which the entry panel uses.
      if (val(Txt_AutoAxis(i).text()) == 180) Txt_AutoAxis(i).setText("0");
      e.axis.setText(Txt_AutoAxis(i).text());
      e.confidence.setText("10");
      // Again by hand: a box that already held the text ran nothing.
      (main.*e.sphereChange)();
      (main.*e.cylinderChange)();
      (main.*e.axisChange)();
    }

    if (val(main.Txt_Age.text()) != 0) main.Cmd_SetAdd_Click();
  }

  dropProcessed(processed);

  if (EntryError) return;
  if (Chk_AutoEnableAutoSearch.value() == 1 && Lbl_ErrorStatus.caption().find("OK") != std::string::npos)
    ShowTimer = 15;
  main.WriteAutorefractorPrescription();
}

}  // namespace lv
