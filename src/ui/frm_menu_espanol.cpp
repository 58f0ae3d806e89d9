/*
 * Builds the Spanish menu window from a design text and connects its items to the main window. The
 * constructor keeps the station, and initializeComponent first applies the design and then gives
 * each command item a click handler. A click goes straight through that handler to a method of the
 * main window, so this window holds no command logic or state of its own. A change to a command in
 * the main window therefore takes effect here as well, while a new command needs a menu member, a
 * design line and a handler.
 */
#include "ui/frm_menu_espanol.h"

#include "runtime/design.h"
#include "startup/station.h"

namespace lv {

namespace {

// A narrow strip: 9690 x 555 twips under its menu bar.
constexpr const char* kDesign = R"design(
form Caption="Menú Español" Move=0,0,9810,1305 BackColor=Cyan BorderStyle=3 MinButton=false MaxButton=false
Lbl_SpanishMenu Move=120,90,9450,375 Caption="Opciones de menú en español" BackColor=Yellow ForeColor=Red
                FontSize=13.5 FontBold=true Alignment=2
SpanishFile Caption="&La Fila"
SpanishSaveDeletedRejectedInventory Caption="Guardar inventario eliminado / rechazado"
SpanishSaveUnMatchedMeasurementsFile Caption="Guardar Archivo de Medidas sin Coincidencias"
SpanishLoadPreviousAutorefractorAndManualMeasurements Caption="Cargar previo Autorefractor y medidas"
SpanishRemoveAllReadersFromInventory Caption="Borrar todos los lentes para leer del inventario"
SpanishReports Caption="&Reportes"
SpanishDeletedItemsReports Caption="Reporte de Artículos Borrados."
SpanishRejectedItemReport Caption="Reporte de Artículos Rechazados."
SpanishVacancyLocationReports Caption="Reporte de Ubicación de Vacantes (Incluye Artículos Borrados). "
SpanishDisplayMeasurementsWithoutAMatch Caption="Muestra Medidas sin coincidencias."
SpanishListAllReaders Caption="Enlista todos los lentes para leer."
SetOptions Caption="&Opciones"
SpanishTopHelp Caption="&Ayuda"
SpanishHelp Caption="Ayuda"
SpanishHelpReportsDropdown Caption="Ayuda con Reportes Desplegables"
SpanishHelpFileDropdown Caption="Ayuda con el Archivo desplegable"
SpanishHelpPrescriptionModificationWizard Caption="Ayuda con la Modificación de lectura en el Programa"
SpanishEnableDisablePracticePlay Caption="Habilitar/Deshabilitar Prueba de Entrenamiento"
SpanishAbout Caption="Acerca de"
SpanishUpdateProgram Caption="Actualizar programa"
SpanishTrainingShowAutorefractorDataCaptureWindow Caption="Entrenamiento: Mostrar la Ventana de Captura de Datos del Autorefractor"
SpanishExit Caption="&Salir"
)design";

}  // namespace

// The platform must be ready by now, since its loop goes to the base class. The main window is not
// touched until initializeComponent.
Frm_MenúEspañol::Frm_MenúEspañol(Station& station)
    : Form(station.platform().loop(), "Frm_MenúEspañol"), station_(station) {}

// The three headings SpanishFile, SpanishReports and SpanishTopHelp get no handler, because they
// only hold other items.
void Frm_MenúEspañol::initializeComponent() {
  // The design goes in before any handler is set, so nothing it changes on an item can run a
  // main-window command.
  applyDesign(*this, kDesign);

  // Each item is one call of the main window's handler.
  Frm_Sightbin& main = station_.Frm_Sightbin;
  // Capturing the local reference by reference is sound after this method returns: the lambda then
  // refers to the main window itself, which must outlive these items.
  SpanishSaveDeletedRejectedInventory.onClick = [&main] { main.SaveDeletedRejectedInventory_Click(); };
  SpanishSaveUnMatchedMeasurementsFile.onClick = [&main] { main.SaveUNMatchedMeasurementsFile_Click(); };
  SpanishLoadPreviousAutorefractorAndManualMeasurements.onClick = [&main] {
    main.LoadPreviousAutorefractorMeasurements_Click();
  };
  SpanishRemoveAllReadersFromInventory.onClick = [&main] { main.RemoveReadersFromInventory_Click(); };
  SpanishDeletedItemsReports.onClick = [&main] { main.DeletedReport_Click(); };
  SpanishRejectedItemReport.onClick = [&main] { main.RejectedReport_Click(); };
  SpanishVacancyLocationReports.onClick = [&main] { main.VacantLocationsReport_Click(); };
  SpanishDisplayMeasurementsWithoutAMatch.onClick = [&main] { main.DisplayNoMatchMeasurements_Click(); };
  SpanishListAllReaders.onClick = [&main] { main.DisplayListOfReadersInInventory_Click(); };
  // A top-level entry without items below it, so the click on the bar itself runs the command.
  SetOptions.onClick = [&main] { main.SetOptions_Click(); };
  SpanishHelp.onClick = [&main] { main.HelpProgram_Click(); };
  SpanishHelpReportsDropdown.onClick = [&main] { main.HelpReportsDropdown_Click(); };
  SpanishHelpFileDropdown.onClick = [&main] { main.HelpFileDropdown_Click(); };
  SpanishHelpPrescriptionModificationWizard.onClick = [&main] { main.HelpPrescriptionModificationWizard_Click(); };
  SpanishEnableDisablePracticePlay.onClick = [&main] { main.EnableDisablePracticePlay_Click(); };
  SpanishAbout.onClick = [&main] { main.TellAbout_Click(); };
  SpanishUpdateProgram.onClick = [&main] { main.UpdateProgram_Click(); };
  SpanishTrainingShowAutorefractorDataCaptureWindow.onClick = [&main] { main.AutoRefractorDataCapture_Click(); };
  // Like SetOptions, this entry acts directly from the menu bar.
  SpanishExit.onClick = [&main] { main.ExitProgram_Click(); };
}

}  // namespace lv
