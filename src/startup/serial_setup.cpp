// The autorefractor's serial port as the start-up prepares and opens it.
#include "startup/serial_setup.h"

#include "autorefractor/model_table.h"
#include "startup/station.h"

namespace lv {

void applyAutorefractorModelAtStartup(Station& station, const AutorefractorModel& model) {
  Frm_Sightbin& main = station.Frm_Sightbin;
  Frm_ProgramOptions& options = station.Frm_ProgramOptions;
  if (model.keyword == kNoAutorefractor) {
    options.Opt_NoAutorefractor.setValue(true);
    return;
  }
  // The port belongs to the capture window, which comes to life with it.
  Frm_Autorefractor& capture = station.Frm_Autorefractor;
  capture.load();
  SerialPort& port = capture.MSComm1;

  if (model.startupReadingNr != ReadingNrDisplay::Unchanged) {
    const bool shown = model.startupReadingNr == ReadingNrDisplay::Shown;
    main.Lbl_ReadingNr.setVisible(shown);
    main.Txt_ReadingNr.setVisible(shown);
  }
  if (model.forcesPortOne) port.setCommPort(1);
  port.setSettings(model.lineSettings);
  main.Lbl_AutorefractorType.setVisible(true);
  options.modelOption(model).setValue(true);
}

void applyComPortAtStartup(Station& station, int port) {
  Frm_ProgramOptions& options = station.Frm_ProgramOptions;
  if (port >= 1 && port <= 16) {
    station.Frm_Autorefractor.load();
    station.Frm_Autorefractor.MSComm1.setCommPort(port);
    options.Opt_Com(port).setValue(true);
  } else {
    options.Opt_Com(0).setValue(true);
  }
}

void Frm_Sightbin::OpenSerialPort() {
  // The same settings for every model, "NONE" included. A port that is
  // missing or busy simply stays closed: no message, no serial data, and the
  // remaining settings still go to the port for a later opening.
  Frm_Autorefractor& capture = station().Frm_Autorefractor;
  capture.load();
  SerialPort& port = capture.MSComm1;
  port.setInBufferSize(1024);
  port.setPortOpen(true);
  port.setDtrEnable(true);
  port.setEofEnable(false);
  port.setHandshaking(0);
  // Input is taken as text: the port hands over its bytes as they came.
  port.setRThreshold(1);
  port.setRtsEnable(true);
}

}  // namespace lv
