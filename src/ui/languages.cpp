// The interface language on screen.
//
// The main window's texts come from the string table and are applied as one
// ordered list; the options window has its own English and Spanish captions.
// Both language pairs (the main window's and the options window's) mirror into
// each other through the options window's boxes, which decide the language.
#include "ui/languages.h"

#include "runtime/control.h"
#include "runtime/text.h"
#include "startup/station.h"
#include "startup/string_table.h"
#include "startup/version.h"

namespace lv {

namespace {
using Target = MainWindowText::Target;
}  // namespace

// ApplyLanguages walks these rows from top to bottom, and the order matters because some lookups
// move or resize controls. One number may serve several controls (148 goes to Cmd_RestoreLeft and
// Cmd_RestoreRight), and one control may have two rows, as Cmd_Flip has 158 for its caption and
// 240 for its tooltip. Row 182 stands for a pair: ApplyLanguages may take 183 in its place, and
// 183 has no row of its own. The table is built on the first call, and the returned reference
// stays valid while the program runs.
const std::vector<MainWindowText>& mainWindowTexts() {
  // The inventory lists' column headers reuse the search results' numbers.
  static const std::vector<MainWindowText> rows = {
    {"Cmd_PrescriptionSave", Target::Caption, 71},
    {"Lbl_DataEntry", Target::Caption, 60},
    {"Lbl_SearchDataEntryArea", Target::Caption, 61},
    {"Lbl_UsedGlasses", Target::Caption, 62},
    {"Lbl_TotalInventoryList", Target::Caption, 63},
    {"Frm_Autorefractor", Target::CaptureTitle, 88},
    {"Lbl_NetworkJournalDown", Target::Caption, 141},
    {"Frm_Sightbin", Target::MainTitle, 147},
    {"Cmd_RestoreLeft", Target::Caption, 148},
    {"Cmd_RestoreRight", Target::Caption, 148},
    {"Lbl_Left_Amp", Target::Caption, 149},
    {"Lbl_Right_Amp", Target::Caption, 149},
    {"Chk_BlindLeft", Target::Caption, 150},
    {"Chk_BlindRight", Target::Caption, 150},
    {"Lbl_LeftCover", Target::Caption, 151},
    {"Lbl_RightCover", Target::Caption, 152},
    {"Lbl_Sphere_Left", Target::Caption, 153},
    {"Lbl_Sphere_Right", Target::Caption, 153},
    {"Lbl_Cylinder_Left", Target::Caption, 154},
    {"Lbl_Cylinder_Right", Target::Caption, 154},
    {"Lbl_Axis_Left", Target::Caption, 155},
    {"Lbl_Axis_Right", Target::Caption, 155},
    {"Lbl_LeftReadingPower", Target::Caption, 156},
    {"Lbl_RightReadingPower", Target::Caption, 156},
    {"Chk_AutoBypass", Target::Caption, 157},
    {"Cmd_Flip", Target::Caption, 158},
    {"Lbl_PracticePlay", Target::Caption, 159},
    {"Frm_Left_Right", Target::Caption, 160},
    {"frm_Gender", Target::Caption, 161},
    {"Opt_DoNotCare", Target::Caption, 162},
    {"Opt_EitherMaleFemale", Target::Caption, 163},
    {"Opt_Male", Target::Caption, 164},
    {"Opt_Female", Target::Caption, 165},
    {"Opt_Child", Target::Caption, 166},
    {"Frm_LensType", Target::Caption, 167},
    {"Opt_LensDoNotCare", Target::Caption, 168},
    {"Opt_LensBiFocal", Target::Caption, 169},
    {"Opt_Progressive", Target::Caption, 170},
    {"Opt_Readers", Target::Caption, 171},
    {"Opt_LensSingle", Target::Caption, 172},
    {"Cmd_CalculateDataClear", Target::Caption, 173},
    {"Lbl_ReadingNr", Target::Caption, 174},
    {"Lbl_PersonNr", Target::Caption, 175},
    {"Lbl_Number", Target::Caption, 176},
    {"Lbl_Used", Target::Caption, 177},
    {"Lbl_Age", Target::Caption, 178},
    {"Frm_PersonsList", Target::Caption, 179},
    {"Lbl_PersonNrs", Target::Caption, 180},
    {"Lbl_GlassesNr", Target::Caption, 181},
    {"Lbl_AutoRefresh", Target::AutoRefreshCaption, 182},
    {"Cmd_SetAdd", Target::Caption, 184},
    {"Cmd_ListPersons", Target::Caption, 185},
    {"Lbl_NoOverMinusAge", Target::Caption, 186},
    {"Chk_OverPlus", Target::Caption, 187},
    {"Lbl_OrvaneRule", Target::Caption, 188},
    {"Lbl_SetInventoryPointer", Target::Caption, 189},
    {"Frm_Selection", Target::Caption, 191},
    {"Cmd_PrintList", Target::Caption, 192},
    {"Lbl_NrToPrint", Target::Caption, 193},
    {"Chk_Prescription", Target::Caption, 194},
    {"Cmd_2Exact_Match", Target::Caption, 195},
    {"Chk_NOEquiv", Target::Caption, 196},
    {"Chk_NOEquivLeft", Target::Caption, 197},
    {"Chk_NOEquivRight", Target::Caption, 198},
    {"Lbl_MatchReading", Target::Caption, 199},
    {"Chk_PlusBifocals", Target::Caption, 200},
    {"Chk_OnlyBifocals", Target::Caption, 201},
    {"Frm_LeftSelection", Target::Caption, 202},
    {"Lbl_LeftNr", Target::Caption, 203},
    {"Lbl_LeftSphere", Target::Caption, 204},
    {"Lbl_RightSphere", Target::Caption, 204},
    {"Lbl_LeftCylinder", Target::Caption, 205},
    {"Lbl_RightCylinder", Target::Caption, 205},
    {"Lbl_LeftAxis", Target::Caption, 206},
    {"Lbl_RightAxis", Target::Caption, 206},
    {"Lbl_LeftAdd", Target::Caption, 207},
    {"Lbl_RightAdd", Target::Caption, 207},
    {"Lbl_RejectNr", Target::Caption, 208},
    {"Lbl_LeftMatchFlag", Target::Caption, 209},
    {"Lbl_MatchFlag", Target::Caption, 209},
    {"Lbl_GenderSearch", Target::Caption, 210},
    {"Lbl_HelpMeFindSomething", Target::Caption, 211},
    {"Cmd_RunAdvisor", Target::Caption, 212},
    {"Cmd_LeftResetCutBack", Target::Caption, 213},
    {"Cmd_LeftCutBackSearch", Target::Caption, 214},
    {"Cmd_Default", Target::Caption, 215},
    {"Cmd_MAX", Target::Caption, 216},
    {"Cmd_Search", Target::Caption, 217},
    {"Cmd_RightCutBackSearch", Target::Caption, 218},
    {"Cmd_RightResetCutBack", Target::Caption, 219},
    {"Cmd_BothCutBackSearch", Target::Caption, 220},
    {"Cmd_BothReset", Target::Caption, 221},
    {"Lbl_LeftCutBackCount", Target::Caption, 222},
    {"Lbl_RightCutBackCount", Target::Caption, 223},
    {"Lbl_Status", Target::Caption, 224},
    {"Frm_LeftInventory", Target::Caption, 226},
    {"Frm_RightInventory", Target::Caption, 227},
    {"Cmd_CloseProgram", Target::Caption, 86},
    {"Cmd_ClearReload", Target::Caption, 228},
    {"Lbl_LeftNrInv", Target::Caption, 203},
    {"Lbl_RightNrInv", Target::Caption, 203},
    {"Lbl_LeftSphereInv", Target::Caption, 204},
    {"Lbl_RightSphereInv", Target::Caption, 204},
    {"Lbl_LeftCylinderInv", Target::Caption, 205},
    {"Lbl_RightCylinderInv", Target::Caption, 205},
    {"Lbl_LeftAxisInv", Target::Caption, 206},
    {"Lbl_RightAxisInv", Target::Caption, 206},
    {"Lbl_LeftAddInv", Target::Caption, 207},
    {"Lbl_RightAddInv", Target::Caption, 207},
    {"Lbl_Gender", Target::Caption, 210},
    {"Lbl_RejectNrInv", Target::Caption, 208},
    {"Cmd_RestoreLeft", Target::ToolTip, 234},
    {"Chk_BlindLeft", Target::ToolTip, 235},
    {"Chk_DominantLeft", Target::ToolTip, 236},
    {"Cmd_RestoreRight", Target::ToolTip, 237},
    {"Chk_BlindRight", Target::ToolTip, 266},
    {"Chk_DominantRight", Target::ToolTip, 236},
    {"Txt_Left_AMP", Target::ToolTip, 238},
    {"Txt_Right_AMP", Target::ToolTip, 239},
    {"Cmd_Flip", Target::ToolTip, 240},
    {"Lbl_PracticePlay", Target::ToolTip, 241},
    {"Img_Backwards", Target::ToolTip, 242},
    {"Txt_Play_Person_Nr", Target::ToolTip, 243},
    {"Img_Forward", Target::ToolTip, 244},
    {"Frm_Left_Right", Target::ToolTip, 245},
    {"Lbl_Right_Prescription", Target::ToolTip, 246},
    {"Lbl_Left_Prescription", Target::ToolTip, 247},
    {"frm_Gender", Target::ToolTip, 248},
    {"Chk_Add_Either", Target::ToolTip, 249},
    {"Opt_DoNotCare", Target::ToolTip, 250},
    {"Txt_PersonNumber", Target::ToolTip, 252},
    {"Txt_Used", Target::ToolTip, 253},
    {"Txt_Age", Target::ToolTip, 254},
    {"Cmd_SetAdd", Target::ToolTip, 255},
    {"Frm_PersonsList", Target::ToolTip, 256},
    {"Cmd_ListPersons", Target::ToolTip, 257},
    {"Lbl_AutoRefresh", Target::ToolTip, 258},
    {"Txt_InventoryNr", Target::ToolTip, 259},
    {"Frm_LensType", Target::ToolTip, 260},
    {"Opt_LensDoNotCare", Target::ToolTip, 261},
    {"Opt_LensBiFocal", Target::ToolTip, 262},
    {"Opt_Progressive", Target::ToolTip, 263},
    {"Opt_Readers", Target::ToolTip, 264},
    {"Opt_LensSingle", Target::ToolTip, 265},
    {"Txt_UnmatchedCount", Target::ToolTip, 267},
    {"Txt_Sphere_Left", Target::ToolTip, 268},
    {"Txt_Cylinder_Left", Target::ToolTip, 269},
    {"Txt_Axis_Left", Target::ToolTip, 270},
    {"Txt_Sphere_Right", Target::ToolTip, 271},
    {"Txt_Cylinder_Right", Target::ToolTip, 272},
    {"Txt_Axis_Right", Target::ToolTip, 273},
    {"Txt_LeftReadingPower", Target::ToolTip, 274},
    {"Txt_LeftAdd", Target::ToolTip, 275},
    {"Txt_Sphere_Equ_Left", Target::ToolTip, 276},
    {"Txt_RightReadingPower", Target::ToolTip, 277},
    {"Txt_RightAdd", Target::ToolTip, 278},
    {"Txt_Sphere_Equ_Right", Target::ToolTip, 279},
    {"Cmd_PrescriptionSave", Target::ToolTip, 280},
    {"Cmd_CalculateDataClear", Target::ToolTip, 281},
    {"Frm_Selection", Target::ToolTip, 282},
    {"Cmd_PrintList", Target::ToolTip, 283},
    {"Chk_Prescription", Target::ToolTip, 284},
    {"Cmd_2Exact_Match", Target::ToolTip, 285},
    {"CMD_2DefDev4", Target::ToolTip, 286},
    {"CMD_2DefDev2", Target::ToolTip, 287},
    {"Cmd_Default", Target::ToolTip, 288},
    {"Cmd_2DefTimes2", Target::ToolTip, 289},
    {"Cmd_MAX", Target::ToolTip, 290},
    {"Lbl_Recommendation", Target::ToolTip, 291},
    {"Chk_NOEquiv", Target::ToolTip, 292},
    {"Chk_NOEquivLeft", Target::ToolTip, 293},
    {"Chk_NOEquivRight", Target::ToolTip, 294},
    {"Chk_PlusBifocals", Target::ToolTip, 295},
    {"Chk_OnlyBifocals", Target::ToolTip, 296},
    {"Lbl_Closeness", Target::ToolTip, 297},
    {"Lbl_LeftNr", Target::ToolTip, 298},
    {"Lbl_LeftSphere", Target::ToolTip, 299},
    {"Lbl_LeftCylinder", Target::ToolTip, 300},
    {"Lbl_LeftAxis", Target::ToolTip, 301},
    {"Lbl_LeftAdd", Target::ToolTip, 302},
    {"Lbl_PD", Target::ToolTip, 303},
    {"Lbl_RejectNr", Target::ToolTip, 304},
    {"Lbl_LeftMatchFlag", Target::ToolTip, 306},
    {"Lbl_RightSphere", Target::ToolTip, 307},
    {"Lbl_RightCylinder", Target::ToolTip, 308},
    {"Lbl_RightAxis", Target::ToolTip, 309},
    {"Lbl_RightAdd", Target::ToolTip, 310},
    {"Lbl_LeftSunGlasses", Target::ToolTip, 311},
    {"Lbl_LeftReading", Target::ToolTip, 312},
    {"Lbl_LeftProgressive", Target::ToolTip, 313},
    {"Lbl_LeftBifocals", Target::ToolTip, 314},
    {"Lbl_GenderSearch", Target::ToolTip, 315},
    {"Lbl_MatchFlag", Target::ToolTip, 316},
    {"Lbl_HelpMeFindSomething", Target::ToolTip, 317},
    {"Cmd_RunAdvisor", Target::ToolTip, 318},
    {"Cmd_Wizard_Help", Target::ToolTip, 319},
    {"Cmd_LeftResetCutBack", Target::ToolTip, 320},
    {"Cmd_LeftCutBackSearch", Target::ToolTip, 321},
    {"Cmd_Search", Target::ToolTip, 322},
    {"Cmd_RightCutBackSearch", Target::ToolTip, 323},
    {"Cmd_RightResetCutBack", Target::ToolTip, 324},
    {"Cmd_BothCutBackSearch", Target::ToolTip, 325},
    {"Cmd_BothReset", Target::ToolTip, 326},
    {"Txt_PrintNr", Target::ToolTip, 327},
    {"Lbl_MatchReading", Target::ToolTip, 328},
    {"Txt_LeftCutBackCount", Target::ToolTip, 329},
    {"Txt_RightCutBackCount", Target::ToolTip, 330},
    {"Frm_LeftInventory", Target::ToolTip, 331},
    {"Frm_RightInventory", Target::ToolTip, 332},
    {"Lbl_LeftNrInv", Target::ToolTip, 298},
    {"Lbl_LeftSphereInv", Target::ToolTip, 299},
    {"Lbl_LeftCylinderInv", Target::ToolTip, 300},
    {"Lbl_LeftAxisInv", Target::ToolTip, 301},
    {"Lbl_LeftAddInv", Target::ToolTip, 302},
    {"Lbl_PDInv", Target::ToolTip, 303},
    {"Lbl_RejectNrInv", Target::ToolTip, 304},
    {"Lbl_RightNrInv", Target::ToolTip, 298},
    {"Lbl_RightSphereInv", Target::ToolTip, 307},
    {"Lbl_RightCylinderInv", Target::ToolTip, 308},
    {"Lbl_RightAxisInv", Target::ToolTip, 309},
    {"Lbl_RightAddInv", Target::ToolTip, 310},
    {"Lbl_LeftSunGlassesInv", Target::ToolTip, 311},
    {"Lbl_RightReadingInv", Target::ToolTip, 312},
    {"Lbl_LeftProgressiveInv", Target::ToolTip, 313},
    {"Lbl_RightBifocalsInv", Target::ToolTip, 314},
    {"Lbl_Gender", Target::ToolTip, 315},
    {"Cmd_ClearReload", Target::ToolTip, 333},
    {"Cmd_CloseProgram", Target::ToolTip, 334},
    {"Lbl_LeftConfidenceValue", Target::Caption, 470},
    {"Lbl_RightConfidenceValue", Target::Caption, 470},
  };
  // Both functions that walk this table pass over a caption or tooltip row whose control is not
  // found, without any message. A misspelt name therefore shows up only as a text that never
  // changes.
  return rows;
}

// Each row holds a control name, the English caption and the Spanish caption, and SetLanguage
// picks one of the two. These texts have no string-table number, so a new row must fill both
// language columns here.
const std::vector<OptionsWindowCaption>& optionsWindowCaptions() {
  // "&&" shows one ampersand; the runs of blanks are part of the texts (they
  // break lines in word-wrapping captions and leave room for the sample HOME
  // button in the HOME box's caption).
  static const std::vector<OptionsWindowCaption> rows = [] {
    // The lambda runs once, on the first call. It is needed because the title row is put together
    // at run time, while the other rows are plain literals.
    std::vector<OptionsWindowCaption> r;
    // Both titles are static so that the pointers c_str() returns stay valid after the lambda has
    // returned; with ordinary locals they would point at destroyed strings. The padding differs
    // because the words do: the English title puts "Version" after 15 + 87 = 102 characters, the
    // Spanish one puts "Versiones" after 20 + 84 = 104.
    static const std::string englishTitle = "Program Options" + spaces(87) + "Version " + versionText();
    static const std::string spanishTitle = "Opciones de programa" + spaces(84) + "Versiones " + versionText();
    // A null control name marks the window's own title. SetLanguage tests for it before it
    // searches for a control.
    r.push_back({nullptr, englishTitle.c_str(), spanishTitle.c_str()});
    // The first column must match the name of a control in the options window, since SetLanguage
    // finds the control by that name and skips the row when there is none.
    r.insert(r.end(), {
        {"Lbl_HelpOptions", "Help with this Options Window (Click for help)", "Ayuda con esta ventana de opciones (haga clic para obtener ayuda)"},
        {"Frm_Options", "Set Program Options", "Establecer opciones de programa"},
        {"Frm_BifocalAdd", "BiFocal Add Chart", "Gráfico adicional BiFocal"},
        {"Lbl_From", "From Age", "De Edad"},
        {"Lbl_To", "To Age", "Hasto: Edad"},
        {"Lbl_Add", "Add Value", "Agregar valor"},
        {"Lbl_Max_Sphere_Overage", "1. Maximum Sphere Overage allowed to make the list:", "1. Exceso máximo de esfera permitido para hacer lista:"},
        {"Lbl_Max_Cylinder_Overage", "2. Maximum  Cylinder Overage allowed to make the list:", "2. Exceso máximo de cilindro permitido para hacer la lista:"},
        {"Lbl_Axis_Deviation", "3. (+ or -) Axis Deviation allowed to make the list:", "3. (+ o -) Desviación del eje permitida para hacer la lista:"},
        {"Lbl_Max_Cylinder", "4. Max Allowed Cylinder when NO Patient Astigmatism:", "4. Cilindro máximo permitido cuando NO hay astigmatismo del paciente:"},
        {"Lbl_Min_Sphere", "5. Minimum Sphere Value when above parameter is met:", "5. Valor minimo de esfera cuando se cumple el parámetro anterior:"},
        {"Lbl_CutBack", "6. Amount to Cut-Back Cylinder each time:", "6. Cantidad de recducción del cilindro cada vez:"},
        {"Lbl_ReaderPower", "7. Reader Mininum/Maximum power ====================>", "7. Potencia de lectura mínima / máxima =================>"},
        {"Cmd_ExactMatch", "Exact Match", "Coincidencia exacta"},
        {"Cmd_DefaultsDev4", "Defaults /4", "Por defecto /4"},
        {"Cmd_DefaultsDev2", "Defaults /2", "Por defecto /2"},
        {"Cmd_RestoreDefaults", "Restore Defaults", "Restaurar valores por defecto"},
        {"Cmd_DefaultsTimes2", "Defaults *2", "Por defecto *2"},
        {"Cmd_MAX", "MAX", "Máximo"},
        {"Frame1", "Program Language", "Programación del lenguaje"},
        {"Frm_Search_Options", "Change Search Options", "Cambiar las opciones de búsqueda"},
        {"Frm_BothEyeOptions", "Both Eye Options", "Ambas opciones de ojos"},
        {"Opt_LeftOnly", "Match Left Only  (BLIND in right eye)", "Coincidir solo con la izquierda (ojo derecho ciego)"},
        {"Opt_MatchBoth", "Match Both Equally", "Coincidir ambos por igual"},
        {"Chk_NOSpherical_Equivalent", "NO match on spherical equivalence.", "NO coincide con la equivalencia esférica."},
        {"Opt_RightOnly", "Match Right Only (BLIND in left eye)", "Coincidir solo con el derecho (CIEGO en el ojo izquierdo)"},
        {"Chk_MatchReadingAlso", "Match Reading Power", "Coincidir con el poder de lectura"},
        {"Lbl_Also", "also", "Además"},
        {"Lbl_OR", "OR", "O"},
        {"Chk_MatchReadingOnly", "only", "solamente"},
        {"Chk_IncludeEither", "Male && Female searches should include Either\"",
         "Las búsquedas masculinas y femeninas deben incluir Cualquiera\""},
        {"Frm_GeneralProgramOptions", "General Program Options", "Opciones generales del programa"},
        {"Chk_Diagnostic", "Set Program  diagnostic  mode.", "Configure el modo de diagnóstico del programa."},
        {"Chk_RefreshAddRemove", "Refresh screen upon Add/Remove", "Actualizar la pantalla al agregar o quitar"},
        {"Chk_PrintPrescription", "Print patient prescription on picklist.", "Imprima la receta del paciente en la lista de selección."},
        {"Chk_NOFocometer", "Disable Focometer Support.(*Gone*)", "Deshabilitar el soporte de Focometer. (*Gone*)"},
        {"Frm_HighestAllowableNumber", "    Highest Allowable", "Máximo permitido"},
        {"Lbl_InventoryiNumber", "Inventory Number", "Numero de inventario"},
        {"Chk_EnableAutorefractorDataCapture", "Enable Autorefractor Data Capture", "Habilitar la captura de datos con autorrefractor"},
        {"Chk_AutoSearch", "Automatic Search when changed.", "Búsqueda automática cuando se cambia."},
        {"Chk_AutoSearchWhenRead", "Enable automatic search when read.", "Habilite la búsqueda automática cuando se lea."},
        {"Chk_ConfidenceLevel", "Display Confidence Level.", "Muestra el nivel de confianza."},
        {"Chk_EnableHome", "Enable HOME button (   ) on main screen.", "Habilite el botón INICIO (  ) en la pantalla principal."},
        {"Chk_ShowLevel", "Show Correction Intensity Levels for both eyes.", "Muestra ambos ojos Nivel de intensidad de corrección."},
        {"Chk_Notes", "Enable Notes     Printout", "Habilitar la impre-   sión de notas"},
        {"Chk_PrintGlassesPrescriptions", "Print Glasses List Prescriptions.", "Imprimir recetas de la lista de anteojos."},
        {"Chk_RecordManual", "Record Manual Prescription Entries", "Registrar entradas manuales de la graduación"},
        {"Chk_EnableAutoRefresh", "Enable Auto Refresh", "Habilitar actualización automática"},
        {"Lbl_Line_Count", "Notes Line Count:=======>", "Recuento de nota líneas:==>"},
        {"Chk_EnableNetJournal", "Enable a Journal file on the network.", "Habilite un archivo bitácora en la red."},
        {"Frm_NetworkJournalPath", "Path to Network Journal File", "Ruta un archivo de diario de red"},
        {"Frm_OrvaneRules", "Orvanes Rules", "Reglas de Orvanes"},
        {"Chk_OrvaneRule", "Enable Orvanes Rules.", "Habilitar reglas de Orvanes."},
        {"Chk_NoOverCylinder", "NO Over Cylinder.", "NO Más cilindro."},
        {"Chk_NoOverplus", "NO Over     plus.", "NO Más     Más."},
        {"Chk_NoOverMinus", "No Over Minus if:", "NO Más menos si:"},
        {"Lbl_YrsOverMinus", "or greater", "o mayor"},
        {"Cmd_HelpWithRule", "HELP with Orvanes Rules", "Ayuda con las reglas de Orvanes"},
        {"Frm_Printer", "Use Printer:", "Usar impresora:"},
        {"Cmd_SaveContinue", "Save to File && Continue", "Guardar en archivo && Seguir"},
        {"Chk_UpTo50", "Up to -.50 Over Cylinder with Orvanes Rules", "Hasta -.50 Sobre cilindro con Orvanes Normas"},
        {"Cmd_Continue", "CONTINUE", "CONTINUAR"},
        {"Frm_SelectAutorefractor", "Select your Autorefractor", "Seleccione su Autorefractor"},
        {"Frm_ComPort", "Comm Port?", "Puerto de comunicaciones?"},
    });
    return r;
  }();
  return rows;
}

// Changes only what the adjustment gives and keeps the rest as it is. With just left = 600, a
// control at 300,120 and 1200 x 375 in size is moved to 600,120 with the same size.
void applyLayoutAdjustment(Control& c, const LayoutAdjustment& a) {
  // The test asks whether a value is present, not whether it is nonzero. The font comes before the
  // move, so if a new font alters the control's size, the move still has the last word and reads
  // the current measures for whatever the adjustment leaves out.
  if (a.fontSize) c.setFontSize(*a.fontSize);
  // All four measures go in one call; those without a value are filled with the control's present
  // ones.
  c.move(a.left.value_or(c.left()), a.top.value_or(c.top()), a.width.value_or(c.width()),
         a.height.value_or(c.height()));
  // An alignment of 0 is a value too and is applied; only a missing one is skipped. Controls other
  // than labels and text boxes ignore the setting.
  if (a.alignment) {
    // The kind must be checked before the cast, because static_cast does no check of its own at
    // run time.
    if (c.kind() == ControlKind::Label) static_cast<Label&>(c).setAlignment(*a.alignment);
    if (c.kind() == ControlKind::TextBox) static_cast<TextBox&>(c).setAlignment(*a.alignment);
  }
}

// Picks the English rows for this window out of the shared adjustment table. They are applied in
// table order, so when two rows set the same measure of one control, the later one stands.
void applyEnglishLayout(Form& window) {
  for (const LayoutAdjustment& a : layoutAdjustments()) {
    // The window is matched by its form name, so a renamed form would quietly lose its
    // adjustments.
    if (a.language != kLanguageEnglish || a.window != window.name()) continue;
    // The index goes into the search together with the name. A row whose control is not found is
    // skipped.
    if (Control* c = window.find(a.control, a.index)) applyLayoutAdjustment(*c, a);
  }
}

// Puts the English design texts on the main window from designText, without reading the current
// language or calling Translate. It follows the same table as ApplyLanguages and finishes with the
// layout, so the two functions must treat each target alike wherever a new one is added.
void applyEnglishDesignTexts(Form& main) {
  for (const MainWindowText& row : mainWindowTexts()) {
    const std::string text = designText(row.number);
    switch (row.target) {
      case Target::MainTitle: main.setCaption(withProgramVersion(text)); break;
      // This title belongs to the capture window, and only the main window's form is at hand here,
      // so the row is left out.
      case Target::CaptureTitle: break;
      case Target::ToolTip:
        if (Control* c = main.find(row.control)) c->setToolTipText(text);
        break;
      case Target::Caption:
      // The number is used as it stands in the row, so this caption is the text of 182 whatever
      // the auto-refresh option says. ApplyLanguages is the one that chooses between 182 and 183.
      case Target::AutoRefreshCaption:
        if (Control* c = main.find(row.control)) setControlCaption(*c, text);
        break;
    }
  }
  // The layout follows the texts, so its positions, sizes and fonts are the last ones set here.
  applyEnglishLayout(main);
}

// Captions are set on the concrete classes, so the control's kind selects the cast. The result is
// true when a caption was set and false for a kind without a case, which is left untouched. The
// callers in this file ignore the result, so a caption row that names such a control has no
// visible effect.
bool setControlCaption(Control& c, const std::string& text) {
  switch (c.kind()) {
    // Each case must cast to the class that its kind stands for, as nothing checks the cast. A
    // further kind of control with a caption needs its own case here before the tables can use it.
    case ControlKind::Label: static_cast<Label&>(c).setCaption(text); return true;
    case ControlKind::CheckBox: static_cast<CheckBox&>(c).setCaption(text); return true;
    case ControlKind::OptionButton: static_cast<OptionButton&>(c).setCaption(text); return true;
    case ControlKind::CommandButton: static_cast<CommandButton&>(c).setCaption(text); return true;
    case ControlKind::Frame: static_cast<Frame&>(c).setCaption(text); return true;
    default: return false;
  }
}

// Renews the texts of the main window and the title of the capture window in the current language,
// in one pass through the table. Unlike SetLanguage it does not check the language number first
// but passes it on to Translate as it is.
void Frm_Sightbin::ApplyLanguages() {
  Station& st = station();
  Frm_Advisor& strings = st.Frm_Advisor;
  for (const MainWindowText& row : mainWindowTexts()) {
    int number = row.number;
    // Chooses between the two auto-refresh captions by the box in the options window: a value of 1
    // keeps 182, and any other value moves on to 183. The row itself is constant, so only the
    // local copy of the number is raised.
    if (row.target == Target::AutoRefreshCaption && st.Frm_ProgramOptions.Chk_EnableAutoRefresh.value() != 1) {
      ++number;
    }
    // The language is read afresh for every text, and the lookup comes first:
    // some entries move or resize controls as they are looked up.
    const std::string text = strings.Translate(LanguageNumber, number);
    // The lookup has already run for this row, so whatever it does to the controls happens even
    // when the named control is not found below.
    switch (row.target) {
      case Target::MainTitle: setCaption(withProgramVersion(text)); break;
      // The one row that writes to another window, which is reached through the station because
      // find searches only this form.
      case Target::CaptureTitle: st.Frm_Autorefractor.setCaption(text); break;
      case Target::ToolTip:
        // A control can have a caption row and a tooltip row, and each leaves the other's text
        // alone.
        if (Control* c = find(row.control)) c->setToolTipText(text);
        break;
      case Target::Caption:
      case Target::AutoRefreshCaption:
        // Both kinds of caption are written the same way; they differ only in the number chosen
        // above.
        if (Control* c = find(row.control)) setControlCaption(*c, text);
        break;
    }
  }
  // Some entries put the panel's steppers back at their design tops; while
  // practice play is on they stay up with the rest of the panel.
  if (PracticePlayOn) PracticePlayLayout();
}

// Gives the options window its captions in the current language. It writes texts and moves the
// sample button but does not change LanguageNumber, so the number must be set before the call. The
// main window's own texts are the work of ApplyLanguages.
void Frm_Sightbin::SetLanguage() {
  // One copy serves the whole pass, so the captions cannot end up in two languages if the member
  // changes on the way.
  const int language = LanguageNumber;
  // With any other number the window keeps the captions it has. The choices below rely on this
  // test: what is not English there must be Spanish.
  if (language != kLanguageEnglish && language != kLanguageSpanish) return;
  Frm_ProgramOptions& po = station().Frm_ProgramOptions;
  for (const OptionsWindowCaption& row : optionsWindowCaptions()) {
    // Copied into a string of its own, which then serves either the window title or a control's
    // caption.
    const std::string text = language == kLanguageEnglish ? row.english : row.spanish;
    // Only the title row has no control name. It has to be caught first, since the other branch
    // searches by that name.
    if (!row.control) {
      po.setCaption(text);
    } else if (Control* c = po.find(row.control)) {
      // A control of a kind without a caption is passed over here, as the returned false is not
      // looked at.
      setControlCaption(*c, text);
    }
  }
  // The gap for the button lies at a different place in each caption of Chk_EnableHome: the
  // opening bracket follows 19 characters in English ("Enable HOME button ") and 25 in Spanish
  // ("Habilite el botón INICIO "). The button's left edge has to change with the text, or it would
  // no longer stand in the gap.
  po.Cmd_Sample.setLeft(language == kLanguageEnglish ? kSampleButtonLeftEnglish : kSampleButtonLeftSpanish);
}

// The main window's language pair mirrors into the options window's pair,
// whose handlers set the language. Each handler writes boxes only while its own
// box is checked, so the nested handlings a switch sets off end by themselves.
void Frm_Sightbin::Chk_English_Click() {
  Frm_ProgramOptions& po = station().Frm_ProgramOptions;
  // The boxes are mirrored only when this one has become checked. When it has been cleared,
  // perhaps by the Spanish handler, the other boxes are left as they are and only the call at the
  // end is made.
  if (Chk_English.value() == 1) {
    // The Spanish box is cleared before the options window is touched. If that sets off its
    // handler, the handler finds the value 0 and writes no boxes, so it cannot undo this choice.
    Chk_Español.setValue(0);
    po.Chk_English.setValue(1);
    po.Chk_Spanish.setValue(0);
  }
  // Called whether the box is checked or not, and after the mirroring, so that on a switch to
  // English the options window's handler finds its boxes already written.
  po.Chk_English_Click();
}

// The counterpart of Chk_English_Click. Going from English to Spanish, it turns the main window's
// pair from 1 and 0 into 0 and 1, then writes the same to the options window and lets the handler
// there act on it.
void Frm_Sightbin::Chk_Español_Click() {
  Frm_ProgramOptions& po = station().Frm_ProgramOptions;
  if (Chk_Español.value() == 1) {
    Chk_English.setValue(0);
    // Here the options window's English box is cleared before the Spanish one is set, so these two
    // writes do not leave both checked in between.
    po.Chk_English.setValue(0);
    po.Chk_Spanish.setValue(1);
  }
  // This too runs for a cleared box, so the options window's handler has to cope with both values.
  po.Chk_Spanish_Click();
}

// Connects the two language boxes and then the menus. The lambdas hold a plain pointer to this
// window, so they must not be called once it is gone.
void Frm_Sightbin::wireUi() {
  Chk_English.onClick = [this] { Chk_English_Click(); };
  Chk_Español.onClick = [this] { Chk_Español_Click(); };
  wireMenus();
}

}  // namespace lv
