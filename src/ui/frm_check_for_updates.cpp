/*
 * Shows the running version beside texts 108 to 113 of the string table. The design is applied
 * once, while the captions are rewritten at each activation, so a language change made elsewhere
 * appears the next time this window becomes active.
 */
#include "ui/frm_check_for_updates.h"

#include "runtime/design.h"
#include "startup/station.h"
#include "startup/version.h"

namespace lv {

namespace {

// Client area 8880 x 4680 twips.
constexpr const char* kDesign = R"design(
form Caption="Check for Program Updates" Move=0,0,9000,5130 BackColor=White BorderStyle=3 MinButton=false
     MaxButton=false
Lbl_CurrentVersion Move=240,240,3600,330 BackColor=White FontSize=12 FontBold=true
Lbl_CurVers Move=3960,240,4680,330 BackColor=White FontSize=12 FontBold=true
Lbl_LatestVersion Move=240,660,3600,330 BackColor=White FontSize=12 FontBold=true
Lbl_LateVers Move=3960,660,4680,330 BackColor=White FontSize=12 FontBold=true FontUnderline=true
Lbl_UnderDevelopment Move=240,1140,8400,2580 BorderStyle=1 BackColor=PaleYellow WordWrap=true Alignment=2
                     FontSize=18 FontBold=true
Cmd_Exit Move=6720,3900,1920,540 Style=1 BackColor=LightOrange FontSize=13.5 FontBold=true Cancel=true
)design";

}  // namespace

Frm_CheckForUpdates::Frm_CheckForUpdates(Station& station)
    : Form(station.platform().loop(), "Frm_CheckForUpdates"), station_(station) {}

void Frm_CheckForUpdates::initializeComponent() {
  applyDesign(*this, kDesign);
  // Hooked to activation and not to loading, because a load handler would keep the language of the
  // first showing.
  onActivate = [this] { Form_Activate(); };
  Cmd_Exit.onClick = [this] { Cmd_Exit_Click(); };
}

void Frm_CheckForUpdates::Form_Activate() {
  const AppInfo& app = loop().app();
  // The numbers come from the application's own record, not from the constants in version.h; 2, 0
  // and 3 would show as "2.0-3".
  Lbl_CurVers.setCaption(versionText(app.major, app.minor, app.revision));
  Frm_Advisor& advisor = station_.Frm_Advisor;
  const int language = station_.Frm_Sightbin.LanguageNumber;
  setCaption(advisor.Translate(language, 108));
  Lbl_CurrentVersion.setCaption(advisor.Translate(language, 109));
  Lbl_LatestVersion.setCaption(advisor.Translate(language, 110));
  // This is a fixed text from the table, not a version number that was looked up.
  Lbl_LateVers.setCaption(advisor.Translate(language, 111));
  Lbl_UnderDevelopment.setCaption(advisor.Translate(language, 112));
  Cmd_Exit.setCaption(advisor.Translate(language, 113));
}

// Nothing needs resetting here, as the next activation writes each caption again.
void Frm_CheckForUpdates::Cmd_Exit_Click() { hide(); }

}  // namespace lv
