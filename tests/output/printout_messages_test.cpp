// What the operator reads when a printout did not reach the printer, in
// both languages.
#include <gtest/gtest.h>

#include <string>

#include "output/printout_messages.h"

namespace lv {
namespace {

// The message depends on which parts of the refusal are filled in. A printer name or its absence
// picks the opening, a saved path leads to "It was saved as", and without one the text asks for
// another print. In the last case there is no path at all, so the failed step is given as the
// reason instead of a file error.
TEST(PrintoutMessages, SayWhereThePrintoutWentOrThatItIsLostInTheOperatorsLanguage) {
  using Step = Printer::Step;
  // The fourth value is the path of the saved PDF. With the last member left at its default, the
  // message says nothing about opening the file.
  const Printer::Refusal saved{"Clinic", Step::JobRefused, "Not accepting jobs", "/data/printout-1.pdf", "", 0, {}};
  Printer::Refusal notOpened = saved;
  notOpened.opened = {false, "no program can show PDF files"};
  // No saved path here; the fifth and sixth values are the path that was tried and the error
  // number. 61 must come out as "Disk full" in English and "Disco lleno" in Spanish.
  const Printer::Refusal lost{"Clinic", Step::JobRefused, "Forbidden", "", "/data/printout-1.pdf", 61, {}};
  // An empty printer name means there was no printer, so no step is mentioned. Error 70 is worded
  // as a denied permission.
  const Printer::Refusal noPrinter{"", Step::None, "", "", "/data/printout-1.pdf", 70, {}};
  // Each step the print system can stop at, worded, with and without its own words.
  const Printer::Refusal notEnded{"Clinic", Step::NotEnded, "", "/data/printout-1.pdf", "", 0, {}};
  // The print system's own words follow the step after a colon and stay as received: "Broken pipe"
  // is not translated in the Spanish text.
  const Printer::Refusal notSent{"Clinic", Step::NotSent, "Broken pipe", "/data/printout-1.pdf", "", 0, {}};
  // With no words from the print system the step stands alone, without a colon or an empty tail.
  const Printer::Refusal notStarted{"Clinic", Step::NotStarted, "", "/data/printout-1.pdf", "", 0, {}};
  // The document could not even be ended, and there is no printer.
  const Printer::Refusal notDrawn{"", Step::NotEnded, "", "", "", 0, {}};
  // Each case holds a reference, not a copy, so the refusals above have to live as long as this
  // table. The texts are compared exactly, including the \r\n line breaks.
  struct Case {
    const Printer::Refusal& refusal;
    int language;
    std::string text;
  } cases[] = {
      {saved, 1,
       "The printer \"Clinic\" did not take the printout (the print system refused the job: Not accepting jobs).\r\n"
       "It was saved as\r\n/data/printout-1.pdf"},
      {saved, 2,
       "La impresora \"Clinic\" no aceptó la impresión (el sistema de impresión rechazó el trabajo: Not accepting jobs).\r\n"
       "Se guardó como\r\n/data/printout-1.pdf"},
      {notOpened, 1,
       "The printer \"Clinic\" did not take the printout (the print system refused the job: Not accepting jobs).\r\n"
       "It was saved as\r\n/data/printout-1.pdf\r\n\r\nIt could not be opened: no program can show PDF files."},
      {notOpened, 2,
       "La impresora \"Clinic\" no aceptó la impresión (el sistema de impresión rechazó el trabajo: Not accepting jobs).\r\n"
       "Se guardó como\r\n/data/printout-1.pdf\r\n\r\nNo se pudo abrir: no program can show PDF files."},
      {lost, 1,
       "The printer \"Clinic\" did not take the printout (the print system refused the job: Forbidden), and it could not be "
       "saved as a PDF either (/data/printout-1.pdf: Disk full). Print it again."},
      {lost, 2,
       "La impresora \"Clinic\" no aceptó la impresión (el sistema de impresión rechazó el trabajo: Forbidden), y "
       "tampoco se pudo guardar como PDF (/data/printout-1.pdf: Disco lleno). Imprímala de nuevo."},
      {noPrinter, 1,
       "No printer is available, and the printout could not be saved as a PDF "
       "(/data/printout-1.pdf: Permission denied). Print it again."},
      {noPrinter, 2,
       "No hay ninguna impresora disponible, y la impresión no se pudo guardar como PDF "
       "(/data/printout-1.pdf: Permiso denegado). Imprímala de nuevo."},
      {notEnded, 1,
       "The printer \"Clinic\" did not take the printout (the document could not be ended).\r\n"
       "It was saved as\r\n/data/printout-1.pdf"},
      {notEnded, 2,
       "La impresora \"Clinic\" no aceptó la impresión (no se pudo terminar el documento).\r\n"
       "Se guardó como\r\n/data/printout-1.pdf"},
      {notSent, 2,
       "La impresora \"Clinic\" no aceptó la impresión (no se pudo enviar el documento: Broken pipe).\r\n"
       "Se guardó como\r\n/data/printout-1.pdf"},
      {notStarted, 1,
       "The printer \"Clinic\" did not take the printout (the document could not be started).\r\n"
       "It was saved as\r\n/data/printout-1.pdf"},
      {notDrawn, 2,
       "No hay ninguna impresora disponible, y la impresión no se pudo guardar como PDF "
       "(no se pudo terminar el documento). Imprímala de nuevo."},
  };
  for (const Case& c : cases) {
    // Adds the expected text to a failure, which tells the cases apart when several share one
    // refusal.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(printoutRefusedMessage(c.language, c.refusal), c.text);
  }
}

}  // namespace
}  // namespace lv
