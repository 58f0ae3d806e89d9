#pragma once
// Preparing the capture window's serial port while the options file is read,
// before the start-up opens it (Frm_Sightbin::OpenSerialPort).
namespace lv {

class Station;
struct AutorefractorModel;

// Applies a model named by the options file: the main window's
// reading-number controls, the model's port and line settings, the model
// label made visible, and the model's option selected in the options window.
// The "None" entry only selects its option.
void applyAutorefractorModelAtStartup(Station& station, const AutorefractorModel& model);

// Applies a port number from the options file: 1 to 16 become the port's
// number and select that port option; 0 selects "None" and leaves the port's
// number alone.
void applyComPortAtStartup(Station& station, int port);

}  // namespace lv
