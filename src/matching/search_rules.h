#pragma once
// When an option change or a cut-back runs the search again.
#include "startup/frm_sightbin.h"

namespace lv {

// The options window's "Automatic Search when changed." box is checked.
bool automaticSearch(Frm_Sightbin& w);

// A search set off by a handler (the S E A R C H button counts its own).
void searchAgain(Frm_Sightbin& w);

// Most option controls: automatic search on and SkipSearch False.
void searchIfAutomatic(Frm_Sightbin& w);

// The per-eye "Match Only" boxes and the presets: automatic search on,
// whatever SkipSearch says.
void searchIfAutomaticIgnoringSkip(Frm_Sightbin& w);

}  // namespace lv
