#pragma once
// The save-prescription prompt.
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_SavePrescription : public Form {
 public:
  explicit Frm_SavePrescription(Station& station);

  bool Showing = false;

 protected:
  void initializeComponent() override;

 private:
  Station& station_;
};

}  // namespace lv
