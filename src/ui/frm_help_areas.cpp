#include "ui/frm_help_areas.h"

#include "startup/station.h"
#include "startup/string_table.h"
#include "ui/help_documents.h"

namespace lv {

namespace {


void place(Control& c, int left, int top, int width, int height) { c.move(left, top, width, height); }

// Drawn like the main window's area labels.
void areaLabel(Label& l, int left, int top, int width, Color back) {
  place(l, left, top, width, 255);
  l.setBackColor(back);
  l.setForeColor(kBlack);
  l.setBorderStyle(1);
  l.setAlignment(2);
  l.setFontSize(8.25);
  l.setFontBold(true);
}

void redText(Label& l, double size, bool underline = false) {
  l.setForeColor(kRed);
  l.setFontSize(size);
  l.setFontBold(true);
  l.setFontUnderline(underline);
}

}  // namespace

Frm_HelpAreas::Frm_HelpAreas(Station& station) : Form(station.platform().loop(), "Frm_HelpAreas"), station_(station) {}

void Frm_HelpAreas::initializeComponent() {
  setCaption("Help for Areas of Screen.");
  move(0, 0, 10575, 4905);
  setBackColor(kCyan);
  setBorderStyle(3);
  setMinButton(false);
  setMaxButton(false);

  // Client area 10455 x 4455 twips; the areas in the order of the main window.
  place(Lbl_HellpInstroduction, 120, 60, 10215, 255);
  Lbl_HellpInstroduction.setFontSize(9.75);
  Lbl_HellpInstroduction.setFontBold(true);
  areaLabel(Lbl_DataEntry, 120, 345, 10215, kWhite);
  areaLabel(Lbl_SearchDataEntryArea, 120, 630, 10215, kWhite);
  areaLabel(Lbl_HelpMeFindSomething, 2220, 915, 6015, kYellow);
  areaLabel(Lbl_TotalInventoryList, 120, 1200, 10215, kWhite);
  areaLabel(Lbl_UsedGlasses, 2220, 1485, 6015, kWhite);
  place(Label1, 120, 1800, 10215, 450);
  Label1.setWordWrap(true);
  Label1.setAlignment(2);
  Label1.setFontSize(9.75);

  place(Lbl_Adobe0, 120, 2310, 10215, 540);
  Lbl_Adobe0.setBorderStyle(1);
  Lbl_Adobe0.setAlignment(2);
  redText(Lbl_Adobe0, 18);
  place(Lbl_Adobe, 120, 2880, 10215, 600);
  Lbl_Adobe.setWordWrap(true);
  Lbl_Adobe.setAlignment(2);
  redText(Lbl_Adobe, 12);
  place(Lbl_Adobe2, 1320, 3510, 4680, 330);
  Lbl_Adobe2.setAlignment(1);
  redText(Lbl_Adobe2, 12, true);
  place(Lbl_Adobe3, 6120, 3510, 3960, 330);
  redText(Lbl_Adobe3, 12);

  place(Cmd_Close, 4327, 3900, 1800, 480);
  Cmd_Close.setStyle(1);
  Cmd_Close.setBackColor(kLightOrange);
  Cmd_Close.setFontSize(13.5);
  Cmd_Close.setFontBold(true);
  Cmd_Close.setCancel(true);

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

void Frm_HelpAreas::setTexts() {
  Frm_Advisor& advisor = station_.Frm_Advisor;
  const int language = station_.Frm_Sightbin.LanguageNumber;
  setCaption(advisor.Translate(language, 58));
  Lbl_HellpInstroduction.setCaption(advisor.Translate(language, 59));
  Lbl_DataEntry.setCaption(advisor.Translate(language, 60));
  Lbl_SearchDataEntryArea.setCaption(advisor.Translate(language, 61));
  Lbl_UsedGlasses.setCaption(advisor.Translate(language, 62));
  Lbl_TotalInventoryList.setCaption(advisor.Translate(language, 63));
  Lbl_HelpMeFindSomething.setCaption(advisor.Translate(language, 64));
  Label1.setCaption(advisor.Translate(language, 65));
  Lbl_Adobe0.setCaption(advisor.Translate(language, 66));
  Lbl_Adobe.setCaption(advisor.Translate(language, 67));
  Lbl_Adobe2.setCaption(advisor.Translate(language, 68));
  Lbl_Adobe3.setCaption(advisor.Translate(language, 69));
  Cmd_Close.setCaption(advisor.Translate(language, 70));
}

void Frm_HelpAreas::Lbl_DataEntry_Click() { OpenHelpDocument(station_, kHelpAreasDataEntry); }
void Frm_HelpAreas::Lbl_HelpMeFindSomething_Click() { OpenHelpDocument(station_, kHelpAreasFindGlasses); }
void Frm_HelpAreas::Lbl_SearchDataEntryArea_Click() { OpenHelpDocument(station_, kHelpAreasSearchResults); }
void Frm_HelpAreas::Lbl_TotalInventoryList_Click() { OpenHelpDocument(station_, kHelpAreasTotalInventoryList); }
void Frm_HelpAreas::Lbl_UsedGlasses_Click() { OpenHelpDocument(station_, kHelpAreasGlassesUsed); }

// A browser that cannot be started is passed over: the address stays on the
// window for the operator to type elsewhere.
void Frm_HelpAreas::openDownloadPage() { station_.platform().launcher().openWebAddress(kPdfReaderDownloadAddress); }
void Frm_HelpAreas::Lbl_Adobe0_Click() { openDownloadPage(); }
void Frm_HelpAreas::Lbl_Adobe_Click() { openDownloadPage(); }
void Frm_HelpAreas::Lbl_Adobe2_Click() { openDownloadPage(); }

void Frm_HelpAreas::Cmd_Close_Click() {
  Showing = false;
  hide();
}

}  // namespace lv
