#pragma once
// One station: the platform and every window of the system, for the whole run.
#include <memory>

#include "platform/platform.h"
#include "startup/frm_sightbin.h"

namespace lv {

class Station {
 public:
  explicit Station(Platform& platform);
  ~Station();
  Station(const Station&) = delete;
  Station& operator=(const Station&) = delete;

  Platform& platform() { return platform_; }

  // Runs the main window's load (the start-up sequence) and shows it.
  void start();

 private:
  Platform& platform_;

 public:
  Frm_Sightbin Frm_Sightbin;
};

}  // namespace lv
