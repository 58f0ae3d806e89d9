#pragma once
// Puts a pair of glasses straight into the in-memory inventory, for tests
// that judge pairs without loading an inventory file.
#include <cstdint>
#include <string>

#include "startup/frm_sightbin.h"

namespace lv::test {

// One eye's lenses.
struct Lens {
  double sphere, cylinder;
  int axis;
  double add = 0;
};

// The pair at record position k: bag number, both eyes, gender, PD size and
// rejects (the lens-type flags are left as they are).
inline void putPair(Frm_Sightbin& sb, int k, int bag, Lens l, Lens r, std::int16_t gender, const std::string& pd,
                    std::int16_t rejects = 0) {
  sb.InventoryNr[k] = static_cast<std::int16_t>(bag);
  sb.InventorySphereLeft[k] = l.sphere;
  sb.InventoryCylinderLeft[k] = l.cylinder;
  sb.InventoryAxisLeft[k] = static_cast<std::int16_t>(l.axis);
  sb.InventoryAddLeft[k] = l.add;
  sb.InventorySphereRight[k] = r.sphere;
  sb.InventoryCylinderRight[k] = r.cylinder;
  sb.InventoryAxisRight[k] = static_cast<std::int16_t>(r.axis);
  sb.InventoryAddRight[k] = r.add;
  sb.InventoryGender[k] = gender;
  sb.InventoryPD[k] = pd;
  sb.InventoryRejects[k] = rejects;
}

}  // namespace lv::test
