#pragma once
// A started station with an autorefractor model of the test's choice on the
// fake serial port, driven on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_station.h"

namespace lv::test {

// The capture boxes as a decoded message leaves them: sphere, cylinder and
// axis of the left eye, then of the right eye.
inline void setCaptureBoxes(Frm_Autorefractor& capture, const std::vector<std::string>& left,
                            const std::vector<std::string>& right) {
  for (int i = 0; i <= 1; ++i) {
    const std::vector<std::string>& eye = i == 0 ? left : right;
    const Frm_Autorefractor::EyeBoxes boxes = capture.eye(i);
    boxes.sphere.setText(eye[0]);
    boxes.cylinder.setText(eye[1]);
    boxes.axis.setText(eye[2]);
  }
}

// The options of a station with capture on and this model; automatic search
// when read, the confidence display and the language as asked.
inline std::vector<std::string> captureOptions(const std::string& model, bool autoSearch = false,
                                               bool confidence = false, int language = 1) {
  auto f = designOptionsFields();
  f[6] = "YES";  // autorefractor capture enabled
  f[7] = model;
  f[36] = confidence ? "YES" : "NO";
  f[37] = autoSearch ? "YES" : "NO";
  f[56] = std::to_string(language);
  return f;
}

// Starts a station of its own with those options; false when it ended.
inline bool startCapture(TestStation& s, const std::string& model, bool autoSearch = false) {
  s.writeOptions(captureOptions(model, autoSearch));
  return s.start();
}

class CaptureStation : public ::testing::Test, public TestStation {
 protected:
  FakeSerialPort& port = p.fakeSerial();
  int searches = 0;

  // Starts the station with this model; automatic search when read on or off.
  void startWith(const std::string& model, bool autoSearch = false, bool confidence = false, int language = 1) {
    writeOptions(captureOptions(model, autoSearch, confidence, language));
    ASSERT_TRUE(start());
    // Every search ends by showing its count after "Found:".
    const std::string found = text(26);
    main.Txt_Status.onChange = [this, found] {
      if (main.Txt_Status.text().rfind(found, 0) == 0) ++searches;
    };
  }

  // Lets time pass up to the tick at which the data-flow timer has just
  // looked, so a test knows where the next looks fall.
  void syncToLook() {
    for (int i = 0; i < 60; ++i) {
      p.advance(200);
      if (capture.ClockTimer == 0) return;
    }
    FAIL() << "no look within 60 ticks";
  }
  void ticks(int n) { p.advance(200 * static_cast<std::int64_t>(n)); }

  void setBoxes(const std::vector<std::string>& left, const std::vector<std::string>& right) {
    setCaptureBoxes(capture, left, right);
  }
  static std::vector<std::string> typed(const EyeView& e) {
    return {e.sphere.text(), e.cylinder.text(), e.axis.text()};
  }
  std::vector<std::string> mainLeft() const { return typed(main.LeftEye); }
  std::vector<std::string> mainRight() const { return typed(main.RightEye); }

  std::string localLog() const { return p.documentsDir() + "/Eyevault/AutoRefractorReadings.txt"; }
  // The lines of the local readings log.
  std::vector<std::string> logLines() const { return fileLines(localLog()); }
};

}  // namespace lv::test
