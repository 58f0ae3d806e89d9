#pragma once
// What the operator reads when a printout did not reach the printer: where it
// went instead, or that it is lost and must be printed again. English and
// Spanish side by side.
#include <string>

#include "platform/printer.h"

namespace lv {

std::string printoutRefusedMessage(int languageNumber, const Printer::Refusal& refusal);

}  // namespace lv
