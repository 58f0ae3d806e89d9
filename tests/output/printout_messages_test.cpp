// What the operator reads when a printout did not reach the printer, in
// both languages.
#include <gtest/gtest.h>

#include <string>

#include "output/printout_messages.h"

namespace lv {
namespace {

TEST(PrintoutMessages, SayWhereThePrintoutWentOrThatItIsLostInTheOperatorsLanguage) {
  const Printer::Refusal saved{"Clinic", "the job was refused: Not accepting jobs", "/data/printout-1.pdf", "", {}};
  Printer::Refusal notOpened = saved;
  notOpened.opened = {false, "no program can show PDF files"};
  const Printer::Refusal lost{"Clinic", "the job was refused: Forbidden", "", "/data/printout-1.pdf: Disk full", {}};
  const Printer::Refusal noPrinter{"", "", "", "/data/printout-1.pdf: Permission denied", {}};
  struct Case {
    const Printer::Refusal& refusal;
    int language;
    std::string text;
  } cases[] = {
      {saved, 1,
       "The printer \"Clinic\" did not take the printout (the job was refused: Not accepting jobs).\r\n"
       "It was saved as\r\n/data/printout-1.pdf"},
      {saved, 2,
       "La impresora \"Clinic\" no aceptó la impresión (the job was refused: Not accepting jobs).\r\n"
       "Se guardó como\r\n/data/printout-1.pdf"},
      {notOpened, 1,
       "The printer \"Clinic\" did not take the printout (the job was refused: Not accepting jobs).\r\n"
       "It was saved as\r\n/data/printout-1.pdf\r\n\r\nIt could not be opened: no program can show PDF files."},
      {notOpened, 2,
       "La impresora \"Clinic\" no aceptó la impresión (the job was refused: Not accepting jobs).\r\n"
       "Se guardó como\r\n/data/printout-1.pdf\r\n\r\nNo se pudo abrir: no program can show PDF files."},
      {lost, 1,
       "The printer \"Clinic\" did not take the printout (the job was refused: Forbidden), and it could not be "
       "saved as a PDF either (/data/printout-1.pdf: Disk full). Print it again."},
      {lost, 2,
       "La impresora \"Clinic\" no aceptó la impresión (the job was refused: Forbidden), y tampoco se pudo "
       "guardar como PDF (/data/printout-1.pdf: Disk full). Imprímala de nuevo."},
      {noPrinter, 1,
       "No printer is available, and the printout could not be saved as a PDF "
       "(/data/printout-1.pdf: Permission denied). Print it again."},
      {noPrinter, 2,
       "No hay ninguna impresora disponible, y la impresión no se pudo guardar como PDF "
       "(/data/printout-1.pdf: Permission denied). Imprímala de nuevo."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(printoutRefusedMessage(c.language, c.refusal), c.text);
  }
}

}  // namespace
}  // namespace lv
