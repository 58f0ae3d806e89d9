/*
 * Looks up one message in a fixed two-language table and fills its numbered places with the
 * caller's values. A name of StationText serves as the row's index, so a lookup is a plain array
 * access, and a compile-time check keeps names and rows in step. stationText joins the parts:
 * rowOf picks the row, the language number picks the column, and fill copies the pattern while
 * putting in the arguments. fileErrorWords sits on top and maps error numbers to names. The table
 * is constant and nothing is kept between calls, so calls may come in any order.
 */
#include "startup/station_texts.h"

#include <cstddef>
#include <vector>

#include "startup/string_table.h"

namespace lv {

namespace {

// One message in both languages. The name takes no part in a lookup at run time; it is there so
// that rowsInOrder can compare it with the row's position. Both texts are patterns that get the
// same argument list, so %1 must stand for the same value in English and in Spanish even where the
// word order differs.
struct Row {
  StationText name;
  const char* english;
  const char* spanish;
};

using T = StationText;

// One row per name of StationText, in its order.
constexpr Row kRows[] = {
    // ------------------------------------------------ start-up
    {T::DataFolderCannotBeMade,
     "The data folder %1 cannot be created. The program cannot record anything and will end.",
     "No se puede crear la carpeta de datos %1. El programa no puede registrar nada y se cerrará."},
    {T::OptionsFileUnreadable,
     "The options file %1 cannot be read, even after the options were saved. Check that the folder can be written "
     "to. The program will end.",
     "No se puede leer el archivo de opciones %1, ni siquiera después de guardar las opciones. Compruebe que se "
     "puede escribir en la carpeta. El programa se cerrará."},
    {T::OptionsUnsupportedModel,
     "Unsupported autorefractor model \"%1\" was selected in options file!\r\n%2\r\n-- Exiting",
     "¡Se seleccionó un modelo de autorrefractor no admitido \"%1\" en el archivo de opciones!\r\n%2\r\n- Saliendo"},
    // ------------------------------------------------ the journal
    {T::JournalSavedNowhere,
     "This record was saved NOWHERE: not in the local journal %1 (error %2)%3.\r\n"
     "Write it down on paper: %4.\r\n"
     "The record line, to copy as well:",
     "Este registro NO se guardó en ninguna parte: ni en el diario local %1 (error %2)%3.\r\n"
     "Anótelo en papel: %4.\r\n"
     "La línea del registro, para copiarla también:"},
    {T::JournalNorNetworkNorOutbox, ", not in the network journal, not in the outbox",
     ", ni en el diario de red, ni en la bandeja de salida"},
    {T::JournalNotSavedLocally, "The record was NOT saved in the local journal %1 (error %2): %3. %4",
     "El registro NO se guardó en el diario local %1 (error %2): %3. %4"},
    {T::JournalInNetwork, "It is in the network journal.", "Está en el diario de red."},
    {T::JournalWaitsInOutbox, "It waits in the outbox for the network journal.",
     "Espera en la bandeja de salida para el diario de red."},
    {T::JournalRecordGivenOut, "bag number %1, given out to person number %2",
     "la bolsa número %1, entregada a la persona número %2"},
    {T::JournalRecordReturned, "bag number %1, returned to stock by person number %2",
     "la bolsa número %1, devuelta al inventario por la persona número %2"},
    {T::JournalRecordRejected, "bag number %1, rejected (reject number %2), person number %3",
     "la bolsa número %1, rechazada (rechazo número %2), persona número %3"},
    {T::JournalRecordRejectedNoPerson, "bag number %1, rejected (reject number %2)",
     "la bolsa número %1, rechazada (rechazo número %2)"},
    {T::JournalRecordMeasurement, "the prescription saved without a match", "la receta guardada sin coincidencia"},
    {T::JournalOnlyLocal,
     "This record is in the local journal only: it reached neither the network journal %1 nor the outbox %2, "
     "and it will not be sent later, so the other stations do not see it. Write it down on paper: %3.\r\n"
     "The record line, to copy as well:",
     "Este registro está solo en el diario local: no llegó ni al diario de red %1 ni a la bandeja de salida %2, "
     "y no se enviará más tarde, así que las demás estaciones no lo ven. Anótelo en papel: %3.\r\n"
     "La línea del registro, para copiarla también:"},
    {T::JournalLockNotOffered,
     "The network journal's folder does not offer file locks, so two stations could give out one bag at the same "
     "moment. Giving out still works; when two stations share this folder, check the persons list before handing "
     "over a pair.",
     "La carpeta del diario de red no admite bloqueos de archivo, así que dos estaciones podrían entregar la misma "
     "bolsa en el mismo momento. Se puede seguir entregando; si dos estaciones comparten esta carpeta, revise la "
     "lista de personas antes de entregar un par."},
    {T::DamagedLines,
     "The file %1 has %2 damaged line(s), passed over or read only in part: line(s) %3. All its other lines were "
     "read.",
     "El archivo %1 tiene %2 línea(s) dañada(s), omitidas o leídas solo en parte: línea(s) %3. Todas las demás "
     "líneas se leyeron."},
    {T::DamagedLinesMore, " and %1 more", " y %1 más"},
    // ------------------------------------------------ file errors
    {T::FileError, " (error %1: %2)", " (error %1: %2)"},
    {T::FileErrorBadName, "Bad file name or number", "Nombre o número de archivo incorrecto"},
    {T::FileErrorNotFound, "File not found", "Archivo no encontrado"},
    {T::FileErrorBadMode, "Bad file mode", "Modo de archivo incorrecto"},
    {T::FileErrorAlreadyOpen, "File already open", "El archivo ya está abierto"},
    {T::FileErrorDiskFull, "Disk full", "Disco lleno"},
    {T::FileErrorPermission, "Permission denied", "Permiso denegado"},
    {T::FileErrorAccess, "Path/File access error", "Error de acceso a la ruta o al archivo"},
    {T::FileErrorPathNotFound, "Path not found", "Ruta no encontrada"},
    {T::FileErrorOther, "Error %1", "Error %1"},
    // ------------------------------------------------ exports
    {T::ExportDeletedNotCopied,
     "The Deleted / Rejected Inventory File was NOT created: the previous file could not be copied to %1%2\r\n"
     "The previous file is kept: %3",
     "El archivo de inventario eliminado / rechazado NO se creó: no se pudo copiar el archivo anterior a %1%2\r\n"
     "El archivo anterior se conserva: %3"},
    {T::ExportDeletedNotCreated, "The Deleted / Rejected Inventory File was NOT created: %1%2",
     "El archivo de inventario eliminado / rechazado NO se creó: %1%2"},
    {T::ExportUnmatchedNotCreated, "The Unmatched Prescriptions File was NOT created: %1%2",
     "El archivo de recetas incomparables NO se creó: %1%2"},
    // ------------------------------------------------ the save prompt
    {T::SaveBoxNotANumber, "The %1 box holds %2, which is not a number. The prescription was not saved.",
     "La casilla %1 contiene %2, que no es un número. La receta no se guardó."},
    {T::SaveBoxLeftSphere, "left sphere", "esfera izquierda"},
    {T::SaveBoxLeftCylinder, "left cylinder", "cilindro izquierdo"},
    {T::SaveBoxLeftAxis, "left axis", "eje izquierdo"},
    {T::SaveBoxLeftNetPower, "left net power", "potencia neta izquierda"},
    {T::SaveBoxLeftSphereEqu, "left spherical equivalent", "equivalente esférico izquierdo"},
    {T::SaveBoxRightSphere, "right sphere", "esfera derecha"},
    {T::SaveBoxRightCylinder, "right cylinder", "cilindro derecho"},
    {T::SaveBoxRightAxis, "right axis", "eje derecho"},
    {T::SaveBoxRightNetPower, "right net power", "potencia neta derecha"},
    {T::SaveBoxRightSphereEqu, "right spherical equivalent", "equivalente esférico derecho"},
    {T::SaveTableFull,
     "The prescription was saved in the journal, but the list of unmatched prescriptions already holds %1 and does "
     "not show it in the report or the export.",
     "La receta se guardó en el diario, pero la lista de recetas sin coincidencia ya tiene %1 y no la muestra en el "
     "informe ni en la exportación."},
    // ------------------------------------------------ give-out and return
    {T::GiveOutNowGivenToOther,
     "Pair number %1 is now given out to person %2, not to person %3 (changed at another station). It is not "
     "returned.",
     "El par número %1 está ahora entregado a la persona %2, no a la persona %3 (cambiado en otra estación). No se "
     "devuelve."},
    {T::GiveOutAlreadyGivenOut,
     "Pair number %1 has already been given out to person %2 (at another station or earlier). It is not given out "
     "again.",
     "El par número %1 ya fue entregado a la persona %2 (en otra estación o antes). No se entrega otra vez."},
    // ------------------------------------------------ showing files and pages
    {T::HelpDocumentNotShown, "The help document %1 could not be shown: %2.",
     "No se pudo mostrar el documento de ayuda %1: %2."},
    {T::ReportNotShown, "The report was written to %1, but it could not be shown: %2.",
     "El informe se escribió en %1, pero no se pudo mostrar: %2."},
    {T::DownloadPageNotShown, "The download page %1 could not be opened: %2.",
     "No se pudo abrir la página de descarga %1: %2."},
    {T::PrintoutSavedAsPdf, "No printer is available: the printout was saved as\r\n%1",
     "No hay ninguna impresora: la impresión se guardó como\r\n%1"},
    {T::PrintoutNotShown, "It could not be opened: %1.", "No se pudo abrir: %1."},
    {T::PrintoutRefusedSaved, "The printer \"%1\" did not take the printout (%2).\r\nIt was saved as\r\n%3",
     "La impresora \"%1\" no aceptó la impresión (%2).\r\nSe guardó como\r\n%3"},
    {T::PrintoutRefusedLost,
     "The printer \"%1\" did not take the printout (%2), and it could not be saved as a PDF either (%3). Print it "
     "again.",
     "La impresora \"%1\" no aceptó la impresión (%2), y tampoco se pudo guardar como PDF (%3). Imprímala de "
     "nuevo."},
    {T::PrintoutNoPrinterLost,
     "No printer is available, and the printout could not be saved as a PDF (%1). Print it again.",
     "No hay ninguna impresora disponible, y la impresión no se pudo guardar como PDF (%1). Imprímala de nuevo."},
    {T::PrintStepJobRefused, "the print system refused the job", "el sistema de impresión rechazó el trabajo"},
    {T::PrintStepNotStarted, "the document could not be started", "no se pudo empezar el documento"},
    {T::PrintStepNotSent, "the document could not be sent", "no se pudo enviar el documento"},
    {T::PrintStepNotEnded, "the document could not be ended", "no se pudo terminar el documento"},
    {T::PrintStepWithDetail, "%1: %2", "%1: %2"},
    {T::WhyFileMissing, "the file is not there", "el archivo no existe"},
    {T::WhyFolderMissing, "the folder %1 is not there", "la carpeta %1 no existe"},
    {T::WhyNotExecutable, "the file cannot be run as a program", "el archivo no se puede ejecutar como programa"},
    {T::WhyNotAWebAddress, "it is not a web address", "no es una dirección web"},
    {T::WhyNoOpener, "this computer has no program to open files with (%1 is not installed)",
     "este equipo no tiene ningún programa para abrir archivos (%1 no está instalado)"},
    {T::WhyNothingOpensIt, "no program on this computer can open it (%1 ended with status %2)",
     "ningún programa de este equipo puede abrirlo (%1 terminó con el estado %2)"},
    {T::WhyCannotStart, "the program %1 could not be started", "no se pudo iniciar el programa %1"},
    {T::InstallPdfViewer, "To read it, install a PDF viewer.", "Para leerlo, instale un visor de PDF."},
    {T::InstallTextEditor, "To read it, install a text editor.", "Para leerlo, instale un editor de texto."},
    {T::InstallWebBrowser, "To open it, install a web browser.", "Para abrirla, instale un navegador web."},
};

// Walks the table at compile time and compares each row's name with its position. A row left out,
// doubled or swapped puts a name off its index: if the rows carried the names 0, 1, 3, the third
// would hold 3 at position 2 and the result would be false. The texts are not looked at, so an
// English text beside the wrong Spanish one still builds.
constexpr bool rowsInOrder() {
  std::size_t i = 0;
  for (const Row& row : kRows)
    if (static_cast<std::size_t>(row.name) != i++) return false;
  // After a full walk i is the number of rows. Rows missing at the very end put no name out of
  // place, so only this comparison notices them. It works because the names count up from 0
  // without explicit values and Count stands last.
  return i == static_cast<std::size_t>(StationText::Count);
}
// Turns a mismatch into a build error. Without it a misplaced row would show the operator a
// different message, and nothing at run time would report it.
static_assert(rowsInOrder(), "one row per StationText name, in the order of the names");

// Finds a row by index alone. The reference points into the constant table, so the row and its
// texts stay valid for the whole run.
const Row& rowOf(StationText text) {
  // A negative value becomes a very large unsigned one here, so the single upper-bound test in the
  // next line covers it too.
  const auto i = static_cast<std::size_t>(text);
  // A value outside the table, such as Count itself, falls back to row 0, the data folder message,
  // so the read stays inside the array.
  return kRows[i < std::size(kRows) ? i : 0];
}

// Each %n once, left to right; a number without an argument stays as it is.
std::string fill(const char* pattern, std::initializer_list<std::string> args) {
  // An initializer_list has no index operator, so the arguments are copied into a vector, where
  // place %n can pick element n - 1.
  const std::vector<std::string> values(args);
  std::string out;
  // The loop reads only the pattern and writes only to out, so an argument that itself contains %1
  // or %%, such as a file name, is copied as it is and not filled again. Going byte by byte does
  // not break the Spanish letters, because in UTF-8 no byte of a multi-byte character equals '%'.
  for (const char* p = pattern; *p != '\0'; ++p) {
    // Looking at p[1] stays within the text, since *p is not the terminator here. For a '%' that
    // ends the pattern, p[1] is the terminator, neither test matches, and the '%' is copied as a
    // plain character.
    if (*p == '%' && p[1] == '%') {
      out += '%';
      // Steps past the second '%'. Otherwise the next turn would take it as the start of a place,
      // and "%%1" would give "%" followed by the first argument instead of "%1".
      ++p;
    } else if (*p == '%' && p[1] >= '1' && p[1] <= '9' &&
               static_cast<std::size_t>(p[1] - '1') < values.size()) {
      // One digit is read, so "%10" is place 1 followed by a 0. The digit test runs before the
      // subtraction is cast, which keeps the index between 0 and 8. With the arguments "120" and
      // "45", the pattern "bag number %1, given out to person number %2" becomes "bag number 120,
      // given out to person number 45".
      out += values[static_cast<std::size_t>(p[1] - '1')];
      ++p;
    } else {
      // Ordinary characters land here, and so does a '%' whose place has no argument. With two
      // arguments, "%3" goes out as '%' in this turn and '3' in the next, so the missing value
      // stays visible in the message.
      out += *p;
    }
  }
  return out;
}

}  // namespace

// Any language number but the Spanish one takes the English column, unlike stringTableText, which
// gives an empty string for an unknown language. The arguments go in as given and are not
// translated, so a caller that inserts words, such as the name of a box, has to fetch them in the
// same language first.
std::string stationText(int Number, StationText text, std::initializer_list<std::string> args) {
  const Row& row = rowOf(text);
  return fill(Number == kLanguageSpanish ? row.spanish : row.english, args);
}

// Returns the pattern as it stands in the table: no place is filled and "%%" is not shortened, so
// the places of the two languages can be compared. The pointer refers to constant text that the
// caller must not free.
const char* stationTextEnglish(StationText text) { return rowOf(text).english; }
const char* stationTextSpanish(StationText text) { return rowOf(text).spanish; }

// Gives the words alone, without brackets or number; the FileError row has the form for joining a
// number with its words. Error 53 gives "File not found" in English and "Archivo no encontrado" in
// Spanish.
std::string fileErrorWords(int Number, int error) {
  switch (error) {
    // Zero gives an empty string; the default branch would have made it "Error 0".
    case 0: return "";
    // The listed numbers pass no arguments, so a place written into one of their rows would reach
    // the operator as a bare "%1".
    case 52: return stationText(Number, T::FileErrorBadName);
    case 53: return stationText(Number, T::FileErrorNotFound);
    case 54: return stationText(Number, T::FileErrorBadMode);
    case 55: return stationText(Number, T::FileErrorAlreadyOpen);
    case 61: return stationText(Number, T::FileErrorDiskFull);
    case 70: return stationText(Number, T::FileErrorPermission);
    case 75: return stationText(Number, T::FileErrorAccess);
    case 76: return stationText(Number, T::FileErrorPathNotFound);
    // A number without a row of its own keeps its value in the text: 57 gives "Error 57" in both
    // languages. Negative numbers take this branch as well.
    default: return stationText(Number, T::FileErrorOther, {std::to_string(error)});
  }
}

}  // namespace lv
