#include "ui/frm_menu_espanol.h"

#include "startup/station.h"

namespace lv {

Frm_MenúEspañol::Frm_MenúEspañol(Station& station)
    : Form(station.platform().loop(), "Frm_MenúEspañol"), station_(station) {}

void Frm_MenúEspañol::initializeComponent() {
  setCaption("Menú Español");
  // A narrow strip: 9690 x 555 twips under its menu bar.
  move(0, 0, 9810, 1305);
  setBackColor(kCyan);
  setBorderStyle(3);
  setMinButton(false);
  setMaxButton(false);

  Lbl_SpanishMenu.move(120, 90, 9450, 375);
  Lbl_SpanishMenu.setCaption("Opciones de menú en español");
  Lbl_SpanishMenu.setAlignment(2);
  Lbl_SpanishMenu.setForeColor(kRed);
  Lbl_SpanishMenu.setBackColor(kYellow);
  Lbl_SpanishMenu.setFontSize(13.5);
  Lbl_SpanishMenu.setFontBold(true);

  SpanishFile.setCaption("&La Fila");
  SpanishSaveDeletedRejectedInventory.setCaption("Guardar inventario eliminado / rechazado");
  SpanishSaveUnMatchedMeasurementsFile.setCaption("Guardar Archivo de Medidas sin Coincidencias");
  SpanishLoadPreviousAutorefractorAndManualMeasurements.setCaption("Cargar previo Autorefractor y medidas");
  SpanishRemoveAllReadersFromInventory.setCaption("Borrar todos los lentes para leer del inventario");
  SpanishReports.setCaption("&Reportes");
  SpanishDeletedItemsReports.setCaption("Reporte de Artículos Borrados.");
  SpanishRejectedItemReport.setCaption("Reporte de Artículos Rechazados.");
  SpanishVacancyLocationReports.setCaption("Reporte de Ubicación de Vacantes (Incluye Artículos Borrados). ");
  SpanishDisplayMeasurementsWithoutAMatch.setCaption("Muestra Medidas sin coincidencias.");
  SpanishListAllReaders.setCaption("Enlista todos los lentes para leer.");
  SetOptions.setCaption("&Opciones");
  SpanishTopHelp.setCaption("&Ayuda");
  SpanishHelp.setCaption("Ayuda");
  SpanishHelpReportsDropdown.setCaption("Ayuda con Reportes Desplegables");
  SpanishHelpFileDropdown.setCaption("Ayuda con el Archivo desplegable");
  SpanishHelpPrescriptionModificationWizard.setCaption("Ayuda con la Modificación de lectura en el Programa");
  SpanishEnableDisablePracticePlay.setCaption("Habilitar/Deshabilitar Prueba de Entrenamiento");
  SpanishAbout.setCaption("Acerca de");
  SpanishUpdateProgram.setCaption("Actualizar programa");
  SpanishTrainingShowAutorefractorDataCaptureWindow.setCaption(
      "Entrenamiento: Mostrar la Ventana de Captura de Datos del Autorefractor");
  SpanishExit.setCaption("&Salir");

  // Each item is one call of the main window's handler.
  Frm_Sightbin& main = station_.Frm_Sightbin;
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
  SetOptions.onClick = [&main] { main.SetOptions_Click(); };
  SpanishHelp.onClick = [&main] { main.HelpProgram_Click(); };
  SpanishHelpReportsDropdown.onClick = [&main] { main.HelpReportsDropdown_Click(); };
  SpanishHelpFileDropdown.onClick = [&main] { main.HelpFileDropdown_Click(); };
  SpanishHelpPrescriptionModificationWizard.onClick = [&main] { main.HelpPrescriptionModificationWizard_Click(); };
  SpanishEnableDisablePracticePlay.onClick = [&main] { main.EnableDisablePracticePlay_Click(); };
  SpanishAbout.onClick = [&main] { main.TellAbout_Click(); };
  SpanishUpdateProgram.onClick = [&main] { main.UpdateProgram_Click(); };
  SpanishTrainingShowAutorefractorDataCaptureWindow.onClick = [&main] { main.AutoRefractorDataCapture_Click(); };
  SpanishExit.onClick = [&main] { main.ExitProgram_Click(); };
}

}  // namespace lv
