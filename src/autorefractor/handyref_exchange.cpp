// The exchange the Marco Nidek HandyRef needs before it sends readings: a
// DTR pulse when the port was closed, the wait for the device to raise DSR
// and send its request, and the data request in answer. It runs at start-up
// and at C L E A R. Every wait lets the event loop run (the receive handler
// collects the device's answer meanwhile) and is bounded, so a device that
// is switched off or not connected never holds the station up for long.
#include "runtime/flag_scope.h"
#include "startup/station.h"

namespace lv {

namespace {

// DTR is held low this long so that the device sees a fresh connection.
constexpr int kDtrLowMs = 2000;
// How long the device has to raise DSR, and to end each transmission.
constexpr int kDeviceReadyMs = 5000;
constexpr int kAnswerMs = 5000;
// The event loop's own bound on a wait, past the timer's, should the timer
// not get to run.
constexpr int kLoopMarginMs = 1000;

// The data request of the exchange: SOH "CRM" STX "SD" ETB EOT, without the
// carriage return the decoder's request ends with.
const std::string kExchangeRequest = std::string("\x01" "CRM" "\x02" "SD" "\x17" "\x04");

}  // namespace

void Frm_Sightbin::wireHandyRef() { Tmr_HandyRef.onTimer = [this] { Tmr_HandyRef_Timer(); }; }

void Frm_Sightbin::Tmr_HandyRef_Timer() {
  TimeupFlag = true;
  Tmr_HandyRef.setEnabled(false);  // once per arming
}

void Frm_Sightbin::armHandyRefTimer(int ms) {
  TimeupFlag = false;
  // Stopped first, so that arming a running timer starts its interval anew.
  Tmr_HandyRef.setEnabled(false);
  Tmr_HandyRef.setInterval(ms);
  Tmr_HandyRef.setEnabled(true);
}

bool Frm_Sightbin::waitForHandyRef(const std::function<bool()>& done) {
  const int bound = Tmr_HandyRef.interval() + kLoopMarginMs;
  platform().loop().waitUntil([&] { return done() || TimeupFlag; }, bound);
  return done();
}

void Frm_Sightbin::SendInitString() {
  // A C L E A R pressed while an exchange waits must not start a second one
  // inside it: the first goes on and answers the device.
  if (handyRefExchangeRunning_) return;
  FlagScope running(handyRefExchangeRunning_);
  struct StopTimer {
    Timer& t;
    ~StopTimer() { t.setEnabled(false); }
  } stopTimer{Tmr_HandyRef};

  Frm_Autorefractor& capture = station().Frm_Autorefractor;
  SerialPort& port = capture.MSComm1;
  const auto emptyBuffer = [&] {
    // The sizes go with the text, so no later look completes a message that
    // is no longer there.
    capture.buffer.clear();
    capture.LastBufferSize = 0;
    capture.LastLookSize = 0;
    RecEotFlag = 0;
  };
  const auto deviceReady = [&] {
    armHandyRefTimer(kDeviceReadyMs);
    return waitForHandyRef([&] { return port.dsrHolding(); });
  };
  const auto transmissionEnded = [&] {
    armHandyRefTimer(kAnswerMs);
    waitForHandyRef([&] { return RecEotFlag != 0; });
  };

  if (!port.portOpen()) {
    if (!port.setPortOpen(true)) return;  // a missing or busy port: nothing to talk to
    port.setDtrEnable(false);
    armHandyRefTimer(kDtrLowMs);
    waitForHandyRef([] { return false; });
  }
  emptyBuffer();
  if (!deviceReady()) return;
  port.setDtrEnable(true);
  transmissionEnded();
  if (capture.buffer.find("C**") == std::string::npos) return;
  emptyBuffer();
  if (!deviceReady()) return;
  if (!port.output(kExchangeRequest)) return;
  transmissionEnded();
  // The port stays open: what the device sends now is completed and decoded
  // as any message, and its later requests are answered by the decoder.
}

}  // namespace lv
