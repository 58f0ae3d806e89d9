#include "ui/frm_check_for_updates.h"

#include "startup/station.h"
#include "startup/version.h"

namespace lv {

namespace {

constexpr Color kLightYellow = 0x00C0FFFF;

void place(Control& c, int left, int top, int width, int height) { c.move(left, top, width, height); }

void boldLabel(Label& l, int left, int top, int width) {
  place(l, left, top, width, 330);
  l.setBackColor(kWhite);
  l.setFontSize(12);
  l.setFontBold(true);
}

}  // namespace

Frm_CheckForUpdates::Frm_CheckForUpdates(Station& station)
    : Form(station.platform().loop(), "Frm_CheckForUpdates"), station_(station) {}

void Frm_CheckForUpdates::initializeComponent() {
  setCaption("Check for Program Updates");
  // Client area 8880 x 4680 twips.
  move(0, 0, 9000, 5130);
  setBackColor(kWhite);
  setBorderStyle(3);
  setMinButton(false);
  setMaxButton(false);

  boldLabel(Lbl_CurrentVersion, 240, 240, 3600);
  boldLabel(Lbl_CurVers, 3960, 240, 4680);
  boldLabel(Lbl_LatestVersion, 240, 660, 3600);
  boldLabel(Lbl_LateVers, 3960, 660, 4680);
  Lbl_LateVers.setFontUnderline(true);

  place(Lbl_UnderDevelopment, 240, 1140, 8400, 2580);
  Lbl_UnderDevelopment.setBorderStyle(1);
  Lbl_UnderDevelopment.setBackColor(kLightYellow);
  Lbl_UnderDevelopment.setWordWrap(true);
  Lbl_UnderDevelopment.setAlignment(2);
  Lbl_UnderDevelopment.setFontSize(18);
  Lbl_UnderDevelopment.setFontBold(true);

  place(Cmd_Exit, 6720, 3900, 1920, 540);
  Cmd_Exit.setStyle(1);
  Cmd_Exit.setBackColor(kLightOrange);
  Cmd_Exit.setFontSize(13.5);
  Cmd_Exit.setFontBold(true);
  Cmd_Exit.setCancel(true);

  onActivate = [this] { Form_Activate(); };
  Cmd_Exit.onClick = [this] { Cmd_Exit_Click(); };
}

void Frm_CheckForUpdates::Form_Activate() {
  const AppInfo& app = loop().app();
  Lbl_CurVers.setCaption(versionText(app.major, app.minor, app.revision));
  Frm_Advisor& advisor = station_.Frm_Advisor;
  const int language = station_.Frm_Sightbin.LanguageNumber;
  setCaption(advisor.Translate(language, 108));
  Lbl_CurrentVersion.setCaption(advisor.Translate(language, 109));
  Lbl_LatestVersion.setCaption(advisor.Translate(language, 110));
  Lbl_LateVers.setCaption(advisor.Translate(language, 111));
  Lbl_UnderDevelopment.setCaption(advisor.Translate(language, 112));
  Cmd_Exit.setCaption(advisor.Translate(language, 113));
}

void Frm_CheckForUpdates::Cmd_Exit_Click() { hide(); }

}  // namespace lv
