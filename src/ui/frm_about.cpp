#include "ui/frm_about.h"

#include "startup/station.h"

namespace lv {

namespace {

void place(Control& c, int left, int top, int width, int height) { c.move(left, top, width, height); }

void heavyLine(Line& l, int y, int right) {
  l.setPoints(100, y, right, y);
  l.setBorderWidth(3);  // pixels
  l.setBorderColor(kBlack);
}

void story(Frame& frame, Label& text, int left, int top, int width, int height) {
  place(frame, left, top, width, height);
  frame.setBackColor(kCyan);
  frame.setFontSize(12);
  frame.setFontBold(true);
  text.setContainer(frame);
  place(text, 120, 300, width - 240, height - 360);
  text.setBackColor(kCyan);
  text.setWordWrap(true);
  text.setFontSize(9.75);
}

}  // namespace

Frm_About::Frm_About(Station& station) : Form(station.platform().loop(), "Frm_About"), station_(station) {}

void Frm_About::initializeComponent() {
  setCaption("About this program.");
  // Client area 11500 x 11100 twips.
  move(0, 0, 11620, 11550);
  setBackColor(kCyan);
  setBorderStyle(3);
  setControlBox(false);  // the Close button is the only way out
  setMinButton(false);
  setMaxButton(false);

  // Room for two lines: the Spanish heading is longer than the window is wide.
  place(Lbl_About0, 100, 30, 11300, 1140);
  Lbl_About0.setAlignment(2);
  Lbl_About0.setWordWrap(true);
  Lbl_About0.setFontSize(24);
  Lbl_About0.setFontBold(true);
  Lbl_About0.setBackColor(kCyan);
  heavyLine(Line1, 1200, 11400);

  place(Img_Lady, 100, 1260, 5940, 5850);
  place(Img_Man, 6100, 1260, 5280, 5850);
  Img_Lady.setPicture(kPictureLady);
  Img_Man.setPicture(kPictureMan);
  Img_Lady.setStretch(true);
  Img_Man.setStretch(true);

  heavyLine(Line2, 7170, 11400);
  place(Label1, 100, 7215, 11300, 1740);
  Label1.setAlignment(2);
  Label1.setWordWrap(true);
  Label1.setFontSize(24);
  Label1.setFontBold(true);
  Label1.setBackColor(kCyan);
  heavyLine(Line3, 9000, 11400);

  story(Frm_Lady, Lbl_Lady, 100, 9060, 5000, 1980);
  place(Cmd_AboutClose, 5190, 9750, 1080, 600);
  Cmd_AboutClose.setFontSize(13.5);
  Cmd_AboutClose.setFontBold(true);
  Cmd_AboutClose.setCancel(true);
  story(Frm_Man, Lbl_Man, 6380, 9060, 5020, 1980);

  onLoad = [this] { Form_Load(); };
  Cmd_AboutClose.onClick = [this] { Cmd_AboutClose_Click(); };
}

// Runs once, at the first showing.
void Frm_About::Form_Load() {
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

void Frm_About::Cmd_AboutClose_Click() {
  Showing = false;
  hide();
}

}  // namespace lv
