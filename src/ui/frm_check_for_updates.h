#pragma once
// The version window.
#include <string>

#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_CheckForUpdates : public Form {
 public:
  explicit Frm_CheckForUpdates(Station& station);


 protected:
  void initializeComponent() override;

 private:
  Station& station_;
};

}  // namespace lv
