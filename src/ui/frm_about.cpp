/*
 * Lays the window out from a design text, then fills its captions from string table entries 72 to
 * 79 through the wizard's Translate. The language comes from the main window at load time, so the
 * station's other windows are first needed then, not while this one is constructed. Closing hides
 * the form and leaves its captions in place.
 */
#include "ui/frm_about.h"

#include "runtime/design.h"
#include "startup/station.h"

namespace lv {

namespace {

// Client area 11500 x 11100 twips. The Close button is the only way out. The
// heading has room for two lines: the Spanish one is longer than the window is
// wide.
constexpr const char* kDesign = R"design(
form Caption="About this program." Move=0,0,11620,11550 BackColor=Cyan BorderStyle=3 ControlBox=false
     MinButton=false MaxButton=false
Lbl_About0 Move=100,30,11300,1140 Alignment=2 WordWrap=true FontSize=24 FontBold=true BackColor=Cyan
Line1 Points=100,1200,11400,1200 BorderWidth=3 BorderColor=Black
Img_Lady Move=100,1260,5940,5850 Picture="about-lady" Stretch=true
Img_Man Move=6100,1260,5280,5850 Picture="about-man" Stretch=true
Line2 Points=100,7170,11400,7170 BorderWidth=3 BorderColor=Black
Label1 Move=100,7215,11300,1740 Alignment=2 WordWrap=true FontSize=24 FontBold=true BackColor=Cyan
Line3 Points=100,9000,11400,9000 BorderWidth=3 BorderColor=Black
Frm_Lady Move=100,9060,5000,1980 BackColor=Cyan FontSize=12 FontBold=true
Lbl_Lady in=Frm_Lady Move=120,300,4760,1620 BackColor=Cyan WordWrap=true FontSize=9.75
Cmd_AboutClose Move=5190,9750,1080,600 FontSize=13.5 FontBold=true Cancel=true
Frm_Man Move=6380,9060,5020,1980 BackColor=Cyan FontSize=12 FontBold=true
Lbl_Man in=Frm_Man Move=120,300,4780,1620 BackColor=Cyan WordWrap=true FontSize=9.75
)design";

}  // namespace

Frm_About::Frm_About(Station& station) : Form(station.platform().loop(), "Frm_About"), station_(station) {}

void Frm_About::initializeComponent() {
  applyDesign(*this, kDesign);
  onLoad = [this] { Form_Load(); };
  Cmd_AboutClose.onClick = [this] { Cmd_AboutClose_Click(); };
}

// Runs once, at the first showing.
void Frm_About::Form_Load() {
  // Left, width and height repeat the design's values, and the top is read back so that the design
  // alone decides it. The left picture ends at 100 + 5940 = 6040, which leaves 60 twips before the
  // right one at 6100; change these numbers together.
  Img_Lady.move(100, Img_Lady.top(), 5940, 5850);
  Img_Man.setLeft(6100);
  Img_Man.setWidth(5280);
  Frm_Advisor& advisor = station_.Frm_Advisor;
  const int language = station_.Frm_Sightbin.LanguageNumber;
  setCaption(advisor.Translate(language, 72));
  Lbl_About0.setCaption(advisor.Translate(language, 73));
  Label1.setCaption(advisor.Translate(language, 74));
  Cmd_AboutClose.setCaption(advisor.Translate(language, 75));
  Frm_Lady.setCaption(advisor.Translate(language, 76));
  Lbl_Lady.setCaption(advisor.Translate(language, 77));
  Frm_Man.setCaption(advisor.Translate(language, 78));
  Lbl_Man.setCaption(advisor.Translate(language, 79));
}

// Clears the flag along with hiding, since a flag left true would report a hidden window as being
// on screen.
void Frm_About::Cmd_AboutClose_Click() {
  Showing = false;
  hide();
}

}  // namespace lv
