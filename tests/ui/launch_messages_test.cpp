// Why a file or page could not be shown, in the operator's words.
#include "ui/launch_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace lv {
namespace {

// The words are a clause without a capital or a full stop, because the station's messages place
// them inside a sentence of their own, after a colon.
TEST(LaunchMessages, EveryKindOfFailureIsWordedInBothLanguages) {
  struct Case {
    LaunchResult result;
    bool install;
    const char* english;
    const char* spanish;
  };
  // The words come from the kind of failure and, where needed, from the last two fields: the
  // folder /d, the program xdg-open, the status 3. The path in the launcher's sentence is left
  // out, and so is "Permission denied" in the CannotStart row.
  const Case cases[] = {
      {{false, "File not found: /h/x.pdf", LaunchFailure::FileMissing, "", ""}, false, "the file is not there",
       "el archivo no existe"},
      {{false, "Folder not found: /d", LaunchFailure::FolderMissing, "", "/d"}, false, "the folder /d is not there",
       "la carpeta /d no existe"},
      {{false, "Not executable: /d/m.sh", LaunchFailure::NotExecutable, "", ""}, false,
       "the file cannot be run as a program", "el archivo no se puede ejecutar como programa"},
      {{false, "Not a web address: -x", LaunchFailure::NotAWebAddress, "", ""}, false, "it is not a web address",
       "no es una dirección web"},
      {{false, "xdg-open is not installed", LaunchFailure::NoOpener, "xdg-open", ""}, true,
       "this computer has no program to open files with (xdg-open is not installed)",
       "este equipo no tiene ningún programa para abrir archivos (xdg-open no está instalado)"},
      {{false, "xdg-open could not open /h/x.pdf (exit status 3)", LaunchFailure::NothingOpensIt, "xdg-open", "3"},
       true, "no program on this computer can open it (xdg-open ended with status 3)",
       "ningún programa de este equipo puede abrirlo (xdg-open terminó con el estado 3)"},
      {{false, "Cannot start xdg-open: Permission denied", LaunchFailure::CannotStart, "xdg-open", "Permission denied"},
       true, "the program xdg-open could not be started", "no se pudo iniciar el programa xdg-open"},
      // A failure of no known kind keeps the launcher's own reason.
      {{false, "something else", LaunchFailure::None, "", ""}, false, "something else", "something else"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(launchFailureWords(1, c.result), c.english);
    EXPECT_EQ(launchFailureWords(2, c.result), c.spanish);
    // Whether installing something would help does not depend on the language. The English words
    // are added to name the row, since the loop sets no trace.
    EXPECT_EQ(installWouldHelp(c.result), c.install) << c.english;
  }
  // A result without a failure must not lead to advice either.
  EXPECT_FALSE(installWouldHelp(LaunchResult{}));
}

}  // namespace
}  // namespace lv
