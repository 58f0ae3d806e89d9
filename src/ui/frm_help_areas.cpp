/*
 * Offers one clickable label per area of the main window, each opening its own help document, and
 * three more labels that open the PDF reader's download page. Clicks go from the wired handlers to
 * OpenHelpDocument or to the platform's launcher. Captions come from string table entries 58 to 70
 * and are written by setTexts, separately from the layout.
 */
#include "ui/frm_help_areas.h"

#include "runtime/design.h"
#include "startup/station.h"
#include "startup/string_table.h"
#include "ui/help_documents.h"
#include "ui/launch_messages.h"

namespace lv {

namespace {

// Client area 10455 x 4455 twips; the areas in the order of the main window,
// drawn like the main window's area labels.
constexpr const char* kDesign = R"design(
form Caption="Help for Areas of Screen." Move=0,0,10575,4905 BackColor=Cyan BorderStyle=3 MinButton=false
     MaxButton=false
Lbl_HellpInstroduction Move=120,60,10215,255 FontSize=9.75 FontBold=true
Lbl_DataEntry Move=120,345,10215,255 BackColor=White ForeColor=Black FontBold=true Alignment=2 BorderStyle=1
Lbl_SearchDataEntryArea Move=120,630,10215,255 BackColor=White ForeColor=Black FontBold=true Alignment=2
                        BorderStyle=1
Lbl_HelpMeFindSomething Move=2220,915,6015,255 BackColor=Yellow ForeColor=Black FontBold=true Alignment=2
                        BorderStyle=1
Lbl_TotalInventoryList Move=120,1200,10215,255 BackColor=White ForeColor=Black FontBold=true Alignment=2
                       BorderStyle=1
Lbl_UsedGlasses Move=2220,1485,6015,255 BackColor=White ForeColor=Black FontBold=true Alignment=2 BorderStyle=1
Label1 Move=120,1800,10215,450 FontSize=9.75 Alignment=2 WordWrap=true
Lbl_Adobe0 Move=120,2310,10215,540 ForeColor=Red FontSize=18 FontBold=true Alignment=2 BorderStyle=1
Lbl_Adobe Move=120,2880,10215,600 ForeColor=Red FontSize=12 FontBold=true Alignment=2 WordWrap=true
Lbl_Adobe2 Move=1320,3510,4680,330 ForeColor=Red FontSize=12 FontBold=true FontUnderline=true Alignment=1
Lbl_Adobe3 Move=6120,3510,3960,330 ForeColor=Red FontSize=12 FontBold=true
Cmd_Close Move=4327,3900,1800,480 BackColor=LightOrange FontSize=13.5 FontBold=true Style=1 Cancel=true
)design";

}  // namespace

// The station is kept by reference and must outlive this window. Its platform is already used here
// for the event loop, so it has to be ready before the window is constructed.
Frm_HelpAreas::Frm_HelpAreas(Station& station) : Form(station.platform().loop(), "Frm_HelpAreas"), station_(station) {}

void Frm_HelpAreas::initializeComponent() {
  applyDesign(*this, kDesign);
  // Labels act as buttons here. Lbl_HellpInstroduction, Label1 and Lbl_Adobe3 get no handler, so
  // clicking them opens nothing.
  Lbl_DataEntry.onClick = [this] { Lbl_DataEntry_Click(); };
  Lbl_HelpMeFindSomething.onClick = [this] { Lbl_HelpMeFindSomething_Click(); };
  Lbl_SearchDataEntryArea.onClick = [this] { Lbl_SearchDataEntryArea_Click(); };
  Lbl_TotalInventoryList.onClick = [this] { Lbl_TotalInventoryList_Click(); };
  Lbl_UsedGlasses.onClick = [this] { Lbl_UsedGlasses_Click(); };
  Lbl_Adobe0.onClick = [this] { Lbl_Adobe0_Click(); };
  Lbl_Adobe.onClick = [this] { Lbl_Adobe_Click(); };
  Lbl_Adobe2.onClick = [this] { Lbl_Adobe2_Click(); };
  Cmd_Close.onClick = [this] { Cmd_Close_Click(); };
}

// The design gives a caption to the form alone, so the labels and the button depend on this method
// for their texts. No event is hooked to it in initializeComponent; a new language shows only
// after another call.
void Frm_HelpAreas::setTexts() {
  Frm_Advisor& advisor = station_.Frm_Advisor;
  const int language = station_.Frm_Sightbin.LanguageNumber;
  setCaption(advisor.Translate(language, 58));
  Lbl_HellpInstroduction.setCaption(advisor.Translate(language, 59));
  Lbl_DataEntry.setCaption(advisor.Translate(language, 60));
  Lbl_SearchDataEntryArea.setCaption(advisor.Translate(language, 61));
  // Entry numbers do not follow the order on screen from here: 64 belongs to the label at top 915,
  // 63 to the one at 1200 and 62 to the one at 1485. Match them by control, not by position.
  Lbl_UsedGlasses.setCaption(advisor.Translate(language, 62));
  Lbl_TotalInventoryList.setCaption(advisor.Translate(language, 63));
  Lbl_HelpMeFindSomething.setCaption(advisor.Translate(language, 64));
  Label1.setCaption(advisor.Translate(language, 65));
  Lbl_Adobe0.setCaption(advisor.Translate(language, 66));
  Lbl_Adobe.setCaption(advisor.Translate(language, 67));
  // The label only displays the address. A click opens the constant instead, so the blank that
  // ends the Spanish text never reaches the browser.
  Lbl_Adobe2.setCaption(advisor.Translate(language, 68));
  Lbl_Adobe3.setCaption(advisor.Translate(language, 69));
  Cmd_Close.setCaption(advisor.Translate(language, 70));
}

// These five handlers differ only in the document they name, and the constants do not always echo
// the label: the search data entry area opens the search results document. Check the pairing when
// adding an area.
void Frm_HelpAreas::Lbl_DataEntry_Click() { OpenHelpDocument(station_, kHelpAreasDataEntry); }
void Frm_HelpAreas::Lbl_HelpMeFindSomething_Click() { OpenHelpDocument(station_, kHelpAreasFindGlasses); }
void Frm_HelpAreas::Lbl_SearchDataEntryArea_Click() { OpenHelpDocument(station_, kHelpAreasSearchResults); }
void Frm_HelpAreas::Lbl_TotalInventoryList_Click() { OpenHelpDocument(station_, kHelpAreasTotalInventoryList); }
void Frm_HelpAreas::Lbl_UsedGlasses_Click() { OpenHelpDocument(station_, kHelpAreasGlassesUsed); }

// A page that cannot be opened is told, with what to install; the address
// stays on the window for the operator to type elsewhere.
void Frm_HelpAreas::openDownloadPage() {
  // Opens the constant from string_table.h, so the page is the same in either language.
  const LaunchResult opened = station_.platform().launcher().openWebAddress(kPdfReaderDownloadAddress);
  // Success stays silent. On failure the launch result goes into the message, whose language is
  // read at this moment and can therefore differ from captions set earlier.
  if (!opened.ok)
    station_.platform().loop().msgBox(notShownMessage(station_.Frm_Sightbin.LanguageNumber,
                                                      StationText::DownloadPageNotShown, kPdfReaderDownloadAddress,
                                                      opened, StationText::InstallWebBrowser),
                                      mb::Exclamation);
}
// The three labels share one method, so the page and the failure message are the same whichever is
// clicked.
void Frm_HelpAreas::Lbl_Adobe0_Click() { openDownloadPage(); }
void Frm_HelpAreas::Lbl_Adobe_Click() { openDownloadPage(); }
void Frm_HelpAreas::Lbl_Adobe2_Click() { openDownloadPage(); }

// The form is hidden with its captions kept, so it reappears with the old texts unless setTexts
// runs again.
void Frm_HelpAreas::Cmd_Close_Click() {
  Showing = false;
  hide();
}

}  // namespace lv
