// The main window's menus and the Spanish menu window: every item reaches its
// command, and each Spanish item does exactly what its English twin does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ui/ui_station.h"

namespace lv {
namespace {

using test::UiStation;

// What a station has done since the start-up: the windows shown, the programs
// started, the messages and every file of the data folder, with the
// station's own temporary folder left out so two stations compare.
std::string effects(UiStation& s, bool ended) {
  // Each station has its own temporary folder, so its path would make any two reports differ.
  const std::string root = s.p.root();
  auto rel = [&root](std::string text) {
    // Searches again after each replacement until the folder's path no longer occurs, so a text
    // that names it several times is fully converted. A path such as root + "/documents/x" becomes
    // "<root>/documents/x".
    for (size_t at; (at = text.find(root)) != std::string::npos;) text.replace(at, root.size(), "<root>");
    return text;
  };
  std::ostringstream out;
  // The Spanish menu window is left out because only the Spanish way opens it; with it, no pair of
  // reports could be equal.
  for (const std::string& m : s.p.headless().modalsShown)
    if (m != "Frm_MenúEspañol") out << "modal " << m << "\n";
  for (const auto& r : s.p.fakeLauncher().requests) out << r.kind << " " << rel(r.target) << "\n";
  for (const auto& b : s.p.messageBoxes()) out << "box " << rel(b.text) << "\n";
  if (ended) out << "ended\n";
  if (s.main.PracticePlayOn) out << "practice on\n";
  std::vector<std::string> files;
  // Walks the subfolders too, so a file that a command writes anywhere below the documents folder
  // appears in the report.
  for (const auto& e : std::filesystem::recursive_directory_iterator(s.p.documentsDir()))
    if (e.is_regular_file()) files.push_back(e.path().string());
  // The directory iterator gives no fixed order, so the paths are sorted to make two reports
  // comparable.
  std::sort(files.begin(), files.end());
  // The contents follow the file name on the next line. This is what lets an expected text such as
  // "JournalFile.txt" plus a line break and "2,True,1," check how a file begins.
  for (const std::string& f : files) out << "file " << rel(f) << "\n" << rel(test::readBytes(f)) << "\n";
  return out.str();
}

// Runs an action; true when it ended the program.
template <typename F>
bool ends(F action) {
  // Only ProgramEnded counts as an end. Any other exception passes through and fails the test.
  try {
    action();
    return false;
  } catch (const ProgramEnded&) {
    return true;
  }
}

// Finds an item by name, so the tables can hold plain strings. The checks are EXPECT because
// ASSERT can be used only in functions that return void. The cast relies on the kind checked just
// before it.
Menu& menuOf(Form& form, const std::string& name) {
  Control* c = form.find(name);
  EXPECT_NE(c, nullptr) << name;
  EXPECT_EQ(c->kind(), ControlKind::Menu) << name;
  return *static_cast<Menu*>(c);
}

// The expected text is searched for inside the English item's report, so it may be part of a line
// or run across a line break. In it, {n} is replaced by the language number.
struct MenuCase {
  const char* english;   // item of the main window's menu bar
  const char* spanish;   // item of the Spanish menu window
  const char* expected;  // a line of what it does, in English; {help} stands for the language's help document
};

// SetOptions has the same name in both windows; they are still two items, because each is looked
// up in its own form.
const MenuCase kMenus[] = {
    {"SaveDeletedRejectedInventory", "SpanishSaveDeletedRejectedInventory",
     "file <root>/documents/Eyevault/Total_Inventory_Deleted_Rejected.txt"},
    {"SaveUNMatchedMeasurementsFile", "SpanishSaveUnMatchedMeasurementsFile",
     "file <root>/documents/Eyevault/Total_Inventory_UnMatched.txt"},
    {"LoadPreviousAutorefractorMeasurements", "SpanishLoadPreviousAutorefractorAndManualMeasurements",
     "modal Frm_AutoReadings"},
    {"RemoveReadersFromInventory", "SpanishRemoveAllReadersFromInventory", "JournalFile.txt\n2,True,1,"},
    {"DeletedReport", "SpanishDeletedItemsReports", "editor <root>/documents/Eyevault/Total_Inventory_Report.txt"},
    {"RejectedReport", "SpanishRejectedItemReport", "00005 01"},
    {"VacantLocationsReport", "SpanishVacancyLocationReports", "00003"},
    {"DisplayNoMatchMeasurements", "SpanishDisplayMeasurementsWithoutAMatch",
     "editor <root>/documents/Eyevault/Total_Inventory_Report.txt"},
    {"DisplayListOfReadersInInventory", "SpanishListAllReaders", "00002"},
    {"SetOptions", "SetOptions", "modal Frm_ProgramOptions"},
    {"HelpProgram", "SpanishHelp", "modal Frm_HelpAreas"},
    {"HelpReportsDropdown", "SpanishHelpReportsDropdown", "document <root>/programfiles/Lensvault/Reports_Dropdown_Help-{n}.pdf"},
    {"HelpFileDropdown", "SpanishHelpFileDropdown", "document <root>/programfiles/Lensvault/File_Dropdown_Help-{n}.pdf"},
    {"HelpPrescriptionModificationWizard", "SpanishHelpPrescriptionModificationWizard",
     "document <root>/programfiles/Lensvault/Prescription_Modification_Wizard_Help-{n}.pdf"},
    {"EnableDisablePracticePlay", "SpanishEnableDisablePracticePlay", "practice on"},
    {"TellAbout", "SpanishAbout", "modal Frm_About"},
    {"UpdateProgram", "SpanishUpdateProgram", "modal Frm_CheckForUpdates"},
    {"AutoRefractorDataCapture", "SpanishTrainingShowAutorefractorDataCaptureWindow", "modal Frm_Autorefractor"},
    {"ExitProgram", "SpanishExit", "ended"},
};

class MenuMapping : public ::testing::TestWithParam<int> {};

// Every row runs on two fresh stations, one for each menu, because the commands change files and
// settings. Both start in the same language, so the menu used is the only difference between the
// two reports.
TEST_P(MenuMapping, EverySpanishItemDoesWhatItsEnglishTwinDoes) {
  const int language = GetParam();
  for (const MenuCase& c : kMenus) {
    SCOPED_TRACE(c.english);
    UiStation english;
    ASSERT_TRUE(english.startIn(language));
    english.forgetStartup();
    const bool englishEnded = ends([&] { menuOf(english.main, c.english).userClick(); });
    const std::string did = effects(english, englishEnded);

    UiStation spanish;
    ASSERT_TRUE(spanish.startIn(language));
    spanish.forgetStartup();
    // The item is clicked while the Spanish window is open, and the window is then closed so that
    // the outer click can return. For the exit item the close is not reached, since ProgramEnded
    // is thrown first.
    spanish.p.headless().onModalOnce("Frm_MenúEspañol", [&](Form& window) {
      menuOf(window, c.spanish).userClick();
      window.userClose();
    });
    // For the exit item the exception travels out of the handler and through the click that opened
    // the window, and is caught here.
    const bool spanishEnded = ends([&] { spanish.main.SpanishMenu.userClick(); });
    // Equality alone would also hold if both items did nothing, which is why the expected text is
    // looked for afterwards.
    EXPECT_EQ(effects(spanish, spanishEnded), did);

    std::string expected = c.expected;
    // Replaces the three characters of {n} once; texts without it stay as they are. In Spanish,
    // "File_Dropdown_Help-{n}.pdf" becomes "File_Dropdown_Help-2.pdf".
    if (size_t at = expected.find("{n}"); at != std::string::npos) expected.replace(at, 3, std::to_string(language));
    EXPECT_NE(did.find(expected), std::string::npos) << "expected: " << expected << "\ngot:\n" << did;
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MenuMapping, ::testing::Values(1, 2));

// The menu bar is not part of the language switch: a station started in Spanish still shows the
// English captions, in this order and with the blanks before the last one.
TEST(Menus, TheMenuBarKeepsItsEnglishCaptionsInSpanish) {
  UiStation s;
  ASSERT_TRUE(s.startIn(2));
  std::vector<std::string> bar;
  for (Menu* m : s.main.menuBar()) bar.push_back(m->caption());
  EXPECT_EQ(bar, (std::vector<std::string>{"&File", "&Reports", "&Options", "&Help", "&Exit",
                                           "           &Menú Español"}));
  EXPECT_EQ(s.main.TellAbout.caption(), "&About");
}

struct CaptionCase {
  const char* item;
  const char* caption;
};

// Every item of both menus, with its caption exactly as the operator sees it
// (access keys, trailing blanks and full stops included).
const CaptionCase kEnglishCaptions[] = {
    {"FileMenu", "&File"},
    {"SaveDeletedRejectedInventory", "&Save Deleted / Rejected Inventory"},
    {"SaveUNMatchedMeasurementsFile", "Save &Un-Matched Measurements File"},
    {"LoadPreviousAutorefractorMeasurements", "&Load Previous Autorefractor and Manual Measurements"},
    {"RemoveReadersFromInventory", "&Remove all Readers from inventory."},
    {"ReportsMenu", "&Reports"},
    {"DeletedReport", "&Deleted Item Report"},
    {"RejectedReport", "&Rejected Item Report"},
    {"VacantLocationsReport", "&Vacant Location Report (Includes Deleted items)"},
    {"DisplayNoMatchMeasurements", "&Display Measurements without a match"},
    {"DisplayListOfReadersInInventory", "&List all Readers"},
    {"SetOptions", "&Options"},
    {"HelpMenu", "&Help"},
    {"HelpProgram", "&Help"},
    {"HelpReportsDropdown", "Help &Reports Dropdown"},
    {"HelpFileDropdown", "Help &File Dropdown"},
    {"HelpPrescriptionModificationWizard", "Help &Prescription Modification Wizard"},
    {"EnableDisablePracticePlay", "&Enable / Disable Practice Play"},
    {"TellAbout", "&About"},
    {"UpdateProgram", "&Update Program"},
    {"AutoRefractorDataCapture", "&Training: Show autorefractor Data Capture Window"},
    {"ExitProgram", "&Exit"},
    {"SpanishMenu", "           &Menú Español"},
};

// Looked up in the Spanish window, where SetOptions carries a Spanish caption although the main
// window's item of that name is in English.
const CaptionCase kSpanishCaptions[] = {
    {"SpanishFile", "&La Fila"},
    {"SpanishSaveDeletedRejectedInventory", "Guardar inventario eliminado / rechazado"},
    {"SpanishSaveUnMatchedMeasurementsFile", "Guardar Archivo de Medidas sin Coincidencias"},
    {"SpanishLoadPreviousAutorefractorAndManualMeasurements", "Cargar previo Autorefractor y medidas"},
    {"SpanishRemoveAllReadersFromInventory", "Borrar todos los lentes para leer del inventario"},
    {"SpanishReports", "&Reportes"},
    {"SpanishDeletedItemsReports", "Reporte de Artículos Borrados."},
    {"SpanishRejectedItemReport", "Reporte de Artículos Rechazados."},
    {"SpanishVacancyLocationReports", "Reporte de Ubicación de Vacantes (Incluye Artículos Borrados). "},
    {"SpanishDisplayMeasurementsWithoutAMatch", "Muestra Medidas sin coincidencias."},
    {"SpanishListAllReaders", "Enlista todos los lentes para leer."},
    {"SetOptions", "&Opciones"},
    {"SpanishTopHelp", "&Ayuda"},
    {"SpanishHelp", "Ayuda"},
    {"SpanishHelpReportsDropdown", "Ayuda con Reportes Desplegables"},
    {"SpanishHelpFileDropdown", "Ayuda con el Archivo desplegable"},
    {"SpanishHelpPrescriptionModificationWizard", "Ayuda con la Modificación de lectura en el Programa"},
    {"SpanishEnableDisablePracticePlay", "Habilitar/Deshabilitar Prueba de Entrenamiento"},
    {"SpanishAbout", "Acerca de"},
    {"SpanishUpdateProgram", "Actualizar programa"},
    {"SpanishTrainingShowAutorefractorDataCaptureWindow",
     "Entrenamiento: Mostrar la Ventana de Captura de Datos del Autorefractor"},
    {"SpanishExit", "&Salir"},
};

// Neither menu follows the language, so the same two tables must hold for stations started in
// either one.
TEST(Menus, EveryItemOfBothMenusHasItsExactCaptionInEitherLanguage) {
  for (int language : {1, 2}) {
    SCOPED_TRACE(language);
    UiStation s;
    ASSERT_TRUE(s.startIn(language));
    for (const CaptionCase& c : kEnglishCaptions) EXPECT_EQ(menuOf(s.main, c.item).caption(), c.caption);
    // The checks of the Spanish captions sit in the handler and would be skipped silently if the
    // window never opened; this flag turns that into a failure.
    bool shown = false;
    s.p.headless().onModalOnce("Frm_MenúEspañol", [&](Form& window) {
      shown = true;
      EXPECT_EQ(window.caption(), "Menú Español");
      for (const CaptionCase& c : kSpanishCaptions) EXPECT_EQ(menuOf(window, c.item).caption(), c.caption);
      window.userClose();
    });
    s.main.SpanishMenu.userClick();
    EXPECT_TRUE(shown);
  }
}

TEST(Menus, TheSpanishWindowStaysOpenAcrossItsCommands) {
  UiStation s;
  ASSERT_TRUE(s.startIn(1));
  s.forgetStartup();
  // The visibility is recorded after each command, because once the handler closes the window it
  // can no longer be told whether a command had closed it earlier.
  std::vector<bool> openAfter;
  s.p.headless().onModalOnce("Frm_MenúEspañol", [&](Form& window) {
    Frm_MenúEspañol& menu = s.st.Frm_MenúEspañol;
    EXPECT_EQ(menu.Lbl_SpanishMenu.caption(), "Opciones de menú en español");
    menu.SpanishAbout.userClick();
    openAfter.push_back(window.visible());
    // A second run of the same command shows that the window is not only still visible but still
    // takes clicks.
    menu.SpanishAbout.userClick();
    openAfter.push_back(window.visible());
    window.userClose();
  });
  s.main.SpanishMenu.userClick();
  // The list is in the order of opening: the menu window once, then one About window for each
  // command. A menu window that was closed and opened again would appear twice.
  EXPECT_EQ(s.p.headless().modalsShown,
            (std::vector<std::string>{"Frm_MenúEspañol", "Frm_About", "Frm_About"}));
  EXPECT_EQ(openAfter, (std::vector<bool>{true, true}));
  EXPECT_FALSE(s.st.Frm_MenúEspañol.visible());
  EXPECT_FALSE(s.st.Frm_About.Showing);
}

TEST(Menus, SalirEndsTheProgramWhileTheSpanishWindowIsOpen) {
  UiStation s;
  ASSERT_TRUE(s.startIn(2));
  // The handler does not close the window: the exit item throws while the window is still open,
  // and the exception must reach the click that opened it without being swallowed on the way.
  s.p.headless().onModalOnce("Frm_MenúEspañol", [&](Form&) { s.st.Frm_MenúEspañol.SpanishExit.userClick(); });
  EXPECT_THROW(s.main.SpanishMenu.userClick(), ProgramEnded);
}

}  // namespace
}  // namespace lv
