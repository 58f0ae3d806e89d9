#pragma once
// The help-areas window.
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_HelpAreas : public Form {
 public:
  explicit Frm_HelpAreas(Station& station);

  bool Showing = false;

 protected:
  void initializeComponent() override;

 private:
  Station& station_;
};

}  // namespace lv
