#include "startup/station.h"

namespace lv {

Station::Station(Platform& platform) : platform_(platform), Frm_Sightbin(*this) {}

Station::~Station() = default;

void Station::start() { Frm_Sightbin.show(); }

}  // namespace lv
