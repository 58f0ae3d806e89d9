#pragma once
// What the operator reads when a printout did not reach a printer: where it
// went instead and, when it could not be opened, why and what to install; or
// that it is lost and must be printed again. The texts are the station's own
// (startup/station_texts.h).
#include <string>

#include "platform/launcher.h"
#include "platform/printer.h"

namespace lv {

// A printout that went to a PDF for want of a printer.
std::string printoutSavedMessage(int languageNumber, const std::string& pdf, const LaunchResult& opened);

// A printout the print system did not take.
std::string printoutRefusedMessage(int languageNumber, const Printer::Refusal& refusal);

}  // namespace lv
