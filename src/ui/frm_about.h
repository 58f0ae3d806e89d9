#pragma once
// The About window.
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_About : public Form {
 public:
  explicit Frm_About(Station& station);

  bool Showing = false;

 protected:
  void initializeComponent() override;

 private:
  Station& station_;
};

}  // namespace lv
