// The main window's design values.
#include "startup/frm_sightbin.h"

namespace lv {

void Frm_Sightbin::designLayout() {
  setCaption("Lensvault");
  move(0, 0, 14295, 10830);
}

}  // namespace lv
