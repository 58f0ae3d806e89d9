#include "output/printout_messages.h"

namespace lv {

namespace {

struct Text {
  const char* english;
  const char* spanish;
};

// %1, %2 and %3 are filled in order: each language places them as its words need.
constexpr Text kRefusedSaved = {"The printer \"%1\" did not take the printout (%2).\r\nIt was saved as\r\n%3",
                                "La impresora \"%1\" no aceptó la impresión (%2).\r\nSe guardó como\r\n%3"};
constexpr Text kRefusedLost = {
    "The printer \"%1\" did not take the printout (%2), and it could not be saved as a PDF either (%3). "
    "Print it again.",
    "La impresora \"%1\" no aceptó la impresión (%2), y tampoco se pudo guardar como PDF (%3). "
    "Imprímala de nuevo."};
constexpr Text kNoPrinterLost = {
    "No printer is available, and the printout could not be saved as a PDF (%1). Print it again.",
    "No hay ninguna impresora disponible, y la impresión no se pudo guardar como PDF (%1). Imprímala de nuevo."};
constexpr Text kNotOpened = {"\r\n\r\nIt could not be opened: %1", "\r\n\r\nNo se pudo abrir: %1"};

std::string fill(const Text& t, int languageNumber, const std::string& a1, const std::string& a2 = "",
                 const std::string& a3 = "") {
  const std::string pattern = languageNumber == 2 ? t.spanish : t.english;
  const std::string* args[] = {&a1, &a2, &a3};
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '3') {
      out += *args[pattern[i + 1] - '1'];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace

std::string printoutRefusedMessage(int languageNumber, const Printer::Refusal& r) {
  if (r.printer.empty()) return fill(kNoPrinterLost, languageNumber, r.notSaved);
  if (r.pdf.empty()) return fill(kRefusedLost, languageNumber, r.printer, r.reason, r.notSaved);
  std::string text = fill(kRefusedSaved, languageNumber, r.printer, r.reason, r.pdf);
  if (!r.opened.ok) text += fill(kNotOpened, languageNumber, r.opened.reason);
  return text;
}

}  // namespace lv
