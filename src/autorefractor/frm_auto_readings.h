#pragma once
// The readings list window.
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_AutoReadings : public Form {
 public:
  explicit Frm_AutoReadings(Station& station);

  bool Showing = false;

 protected:
  void initializeComponent() override;

 private:
  Station& station_;
};

}  // namespace lv
