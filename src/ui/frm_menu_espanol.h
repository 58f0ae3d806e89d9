#pragma once
// The Spanish menu window.
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_MenúEspañol : public Form {
 public:
  explicit Frm_MenúEspañol(Station& station);


 protected:
  void initializeComponent() override;

 private:
  Station& station_;
};

}  // namespace lv
