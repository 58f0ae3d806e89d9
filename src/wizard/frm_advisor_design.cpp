// The wizard's design values and the wiring of its handlers.
//
// The window is 11750 twips wide while the help panel is hidden (the panel
// starts at 11520 and shows when Help widens the window to 17895). Top to
// bottom: the heading and the guidance text, the eye-condition legend, the
// age and found status with the practice row, the bifocal removal, the two
// eye frames (placed in the main window's eye order when the wizard opens),
// the rule change and cases 5 and 6, and the buttons.
//
// The two frames never overlap in either eye order: with the left edges the
// order gives (120 and 5510, or 5010 and 120) the left-eye frame can be 5340
// wide and the right-eye frame 4840. Each frame holds the same controls at
// the same places, all within 4840.
#include "runtime/design.h"
#include "runtime/text.h"
#include "startup/string_table.h"
#include "ui/languages.h"
#include "wizard/advisor_eye.h"
#include "wizard/wizard_rules.h"

namespace lv {

namespace {

using namespace wizard;

// The frames' left edges follow the eye order (framePlaces), the multiplier
// options' captions are the multiplier table's, and the positions the English
// layout adjustments set are theirs: all three are applied with the design,
// not repeated in it. The help panel lies beyond the narrow window's edge.
constexpr const char* kDesign = R"design(
form Caption=#42 Move=0,0,11750,10500 BackColor=Cyan BorderStyle=3 MinButton=false MaxButton=false
Lbl_Guide Move=60,120,11295,315 Caption=#2 FontBold=true Transparent=true
Txt_GuideMe Move=60,480,11295,1275 TabStop=false BackColor=LightYellow ForeColor=Red FontSize=9.75 Locked=true
            MultiLine=true
Lbl_EyeConditions Move=60,1860,1980,255 Caption=#11 FontBold=true Alignment=1 Transparent=true
Txt_Worst Move=2100,1800,1260,375 Text="Worst" TabStop=false BackColor=DeepRed ForeColor=White FontBold=true
          Locked=true Alignment=2
Txt_Minus6 Move=3420,1800,1260,375 Text="-6" TabStop=false BackColor=Red FontBold=true Locked=true Alignment=2
Txt_Minus4 Move=4740,1800,1260,375 Text="-4" TabStop=false BackColor=LightRed FontBold=true Locked=true Alignment=2
Txt_Minus2 Move=6060,1800,1260,375 Text="-2" TabStop=false BackColor=Orange FontBold=true Locked=true Alignment=2
Txt_Best Move=7380,1800,1800,375 Text="Best or Same" TabStop=false BackColor=Green FontBold=true Locked=true
         Alignment=2
Lbl_Age Move=60,2400,1560,255 Caption=#14 Alignment=1 Transparent=true
Txt_Age Move=1680,2340,600,315 TabStop=false Locked=true Alignment=2
Lbl_Status Move=2340,2400,780,255 Caption=#15 Alignment=1 Transparent=true
Txt_Found Move=3180,2340,2040,315 TabStop=false FontBold=true Locked=true
Lbl_Search_Auto Move=5400,2310,2940,435 Caption=#16 ForeColor=Blue WordWrap=true Transparent=true
Lbl_PracticePlay Move=8400,2340,1300,315 Caption=#17 ToolTipText="With this bar visible practive play is in effect."
                 Visible=false BackColor=Yellow Alignment=2
Img_Backwards Move=9760,2340,450,300 ToolTipText="Click to decrement the person number by 1." Visible=false
              Picture="arrow-left" Stretch=true
Txt_Play_Person_Nr Move=10260,2340,780,315
                   ToolTipText="This is the patient number from Practice Play on the main window.  Change it with the left/right arrows."
                   Visible=false TabStop=false Locked=true Alignment=2
Img_Forward Move=11070,2340,450,300 ToolTipText="Click to increment the person number by 1." Visible=false
            Picture="arrow-right" Stretch=true
Lbl_Asterisk Move=120,2820,600,420 Caption="***" ForeColor=Red FontSize=18 FontBold=true Alignment=2 Transparent=true
Chk_BiFocal_Remove Move=780,2880,8400,315 Caption=#18
                   ToolTipText="Check here to remove BiFocal/Trifocal/Progressive Add from search.  Give Readers instead."
                   BackColor=Cyan
Frm_Left Top=3360 Width=5340 Height=5100 Caption=#19 BackColor=Cyan FontBold=true
Frm_Right Top=3360 Width=4840 Height=5100 Caption=#20 BackColor=Cyan FontBold=true
Txt_LeftWellness in=Frm_Left Move=60,240,300,3735 TabStop=false BackColor=Cyan Locked=true
Lbl_LeftTolerance in=Frm_Left Move=420,240,4320,225 Caption=#21
                  ToolTipText="This multiplies the current left eye deviation (to make the list) by 1, 1.5 & 2"
                  Alignment=2
Opt_Left1 in=Frm_Left Move=420,480,700,255 ToolTipText="Multiply left eye deviation (to make the list) by 1."
Opt_Left15 in=Frm_Left Move=1140,480,700,255 ToolTipText="Multiply left eye deviation (to make the list) by 1.5"
Opt_Left2 in=Frm_Left Move=1860,480,700,255 ToolTipText="Multiply left eye deviation (to make the list) by 2."
Opt_Left25 in=Frm_Left Move=2580,480,700,255
Opt_Left3 in=Frm_Left Move=3300,480,700,255 ToolTipText="Multiply left eye deviation (to make the list) by 3."
Opt_Left4 in=Frm_Left Move=4020,480,700,255 ToolTipText="Multiply left eye deviation (to make the list) by 4."
Chk_BlindLeft in=Frm_Left Move=420,840,255,255
              ToolTipText="Click this to indicate that the patients left eye is blind.   Number of matches will be very high matching only one eye."
              BackColor=Cyan
Lbl_BlindLeft in=Frm_Left Move=690,870,600,225 Caption=#24 Transparent=true
Cmd_RestoreLeft in=Frm_Left Move=1380,810,3360,315 Caption=#23
                ToolTipText="Click to restore last left autorefractor reading."
Lbl_Left_Amp in=Frm_Left Move=420,1230,600,225 Caption=#25 Visible=false Transparent=true
Txt_Left_AMP in=Frm_Left Move=1020,1200,600,285 Visible=false TabStop=false Locked=true Alignment=2
Img_LeftAddMinus25 in=Frm_Left Move=1800,1200,285,285 Visible=false Picture="arrow-down" Stretch=true
Lbl_LeftAddCyl in=Frm_Left Move=2160,1230,2580,225 Caption="Add -.25 to the cylinder" Visible=false ForeColor=Red
               Transparent=true
Lbl_Sphere_Left in=Frm_Left Move=420,1560,720,225 Caption=#27 Alignment=2 Transparent=true
Txt_Sphere_Left in=Frm_Left Move=420,1800,720,285
                ToolTipText="Left eye Spherical reading entered or calculated.  DOUBLE CLICK to clear." Alignment=2
Cmd_SphereLeftUp in=Frm_Left Move=1155,1740,210,195 Caption="▲" ToolTipText="Click to add .25 to Sphere."
                 TabStop=false FontSize=6
Cmd_SphereLeftDown in=Frm_Left Move=1155,1935,210,195 Caption="▼"
                   ToolTipText="Click to add -.25 or subtract .25 from Sphere." TabStop=false FontSize=6
Lbl_Cylinder_Left in=Frm_Left Move=1440,1560,720,225 Caption=#28 Alignment=2 Transparent=true
Txt_Cylinder_Left in=Frm_Left Move=1440,1800,720,285
                  ToolTipText="Left eye cylinder reading entered or calculated.  DOUBLE CLICK to clear Cyl and Axis."
                  Alignment=2
Cmd_CylinderLeftUp in=Frm_Left Move=2175,1740,210,195 Caption="▲" ToolTipText="Click to add .25 to Cylinder."
                   TabStop=false FontSize=6
Cmd_CylinderLeftDown in=Frm_Left Move=2175,1935,210,195 Caption="▼"
                     ToolTipText="Click to add -.25 or subtract .25 from Cylinder." TabStop=false FontSize=6
Lbl_Axis_Left in=Frm_Left Move=2460,1560,600,225 Caption=#29 Alignment=2 Transparent=true
Txt_Axis_Left in=Frm_Left Move=2460,1800,600,285 ToolTipText="Left eye axis reading entered or calculated."
              Alignment=2
Lbl_LeftReadingPower in=Frm_Left Top=1560 Width=740 Height=225 Caption=#30 Transparent=true
Txt_LeftAdd in=Frm_Left Move=3355,1800,600,285 ToolTipText="The ADDitional power of the left lens" Alignment=2
Cmd_AddLeftUp in=Frm_Left Move=3970,1740,210,195 Caption="▲" TabStop=false FontSize=6
Cmd_AddLeftDown in=Frm_Left Move=3970,1935,210,195 Caption="▼" TabStop=false FontSize=6
Lbl_Sphere_Equ_Left in=Frm_Left Move=4300,1560,460,225 Caption="S.E." Alignment=2 Transparent=true
Txt_Sphere_Equ_Left in=Frm_Left Move=4240,1800,520,285 ToolTipText="Left eye calculated spherical equivalence."
                    TabStop=false Locked=true Alignment=2
Lbl_Left_Case_1_2 in=Frm_Left Move=420,2280,4320,225 Caption=#31 FontBold=true Transparent=true
Lbl_Try_BiFocals in=Frm_Left Top=2520 Width=3300 Height=225 Caption=#32 Transparent=true
Label2 in=Frm_Left Top=2490 Width=450 Height=285 Caption="***" ForeColor=Red FontBold=true Transparent=true
Chk_Case1_Left in=Frm_Left Move=420,2790,4320,255 Caption=#33
               ToolTipText="Select this case and a search will be made based upon spherical equivalence and not Sphere, Cylinder & axis."
               BackColor=Cyan
Lbl_Switch_SE_Left in=Frm_Left Move=720,3030,4020,225 Caption=#34 Transparent=true
Chk_Case2_Left in=Frm_Left Move=420,3300,4320,255 Caption=#35
               ToolTipText="Select this case & cylinder is cleared.  Case 1 no longer applicable." BackColor=Cyan
Lbl_Clr_Cyl_Left in=Frm_Left Move=720,3540,4020,225 Caption=#41 Transparent=true
Chk_Case3_Left in=Frm_Left Move=420,2790,4320,450 Caption=#142 BackColor=Cyan
Chk_Case4_Left in=Frm_Left Left=420 Top=2790 Height=450 Caption=#53
               ToolTipText="Select this case & cylinder is cut up to 1/2 for the maximum number of matches."
               BackColor=Cyan
Lbl_Multiple_Left in=Frm_Left Move=420,3300,4320,225 Caption=#51 Transparent=true
Lbl_Half_Cylinder_Left in=Frm_Left Move=420,3540,4320,435 Caption=#52 WordWrap=true Transparent=true
Txt_RightWellness in=Frm_Right Move=60,240,300,3735 TabStop=false BackColor=Cyan Locked=true
Lbl_RightTolerance in=Frm_Right Move=420,240,4320,225 Caption=#21
                   ToolTipText="This multiplies the current right eye deviation (to make the list) by 1, 1.5 & 2"
                   Alignment=2
Opt_Right1 in=Frm_Right Move=420,480,700,255 ToolTipText="Multiply right eye deviation (to make the list) by 1."
Opt_Right15 in=Frm_Right Move=1140,480,700,255 ToolTipText="Multiply right eye deviation (to make the list) by 1.5"
Opt_Right2 in=Frm_Right Move=1860,480,700,255 ToolTipText="Multiply right eye deviation (to make the list) by 2."
Opt_Right25 in=Frm_Right Move=2580,480,700,255 ToolTipText="Multiply right eye deviation (to make the list) by 2.5."
Opt_Right3 in=Frm_Right Move=3300,480,700,255 ToolTipText="Multiply right eye deviation (to make the list) by 3."
Opt_Right4 in=Frm_Right Move=4020,480,700,255 ToolTipText="Multiply right eye deviation (to make the list) by 4."
Chk_BlindRight in=Frm_Right Move=420,840,255,255
               ToolTipText="Click this to indicate that the patients right eye is blind.   Number of matches will be very high matching only one eye."
               BackColor=Cyan
Lbl_BlindRight in=Frm_Right Move=690,870,600,225 Caption=#24 Transparent=true
Cmd_RestoreRight in=Frm_Right Move=1380,810,3360,315 Caption=#23
Lbl_Right_Amp in=Frm_Right Move=420,1230,600,225 Caption=#25 Visible=false Transparent=true
Txt_Right_AMP in=Frm_Right Move=1020,1200,600,285 Visible=false TabStop=false Locked=true Alignment=2
Img_RightAddMinus25 in=Frm_Right Move=1800,1200,285,285 Visible=false Picture="arrow-down" Stretch=true
Lbl_RightAddCyl in=Frm_Right Move=2160,1230,2580,225 Caption="Add -.25 to the cylinder" Visible=false ForeColor=Red
                Transparent=true
Lbl_Sphere_Right in=Frm_Right Move=420,1560,720,225 Caption=#27 Alignment=2 Transparent=true
Txt_Sphere_Right in=Frm_Right Move=420,1800,720,285
                 ToolTipText="Right eye Spherical reading entered or calculated.  DOUBLE CLICK to clear." Alignment=2
Cmd_SphereRightUp in=Frm_Right Move=1155,1740,210,195 Caption="▲" ToolTipText="Click to add .25 to Sphere."
                  TabStop=false FontSize=6
Cmd_SphereRightDown in=Frm_Right Move=1155,1935,210,195 Caption="▼"
                    ToolTipText="Click to add -.25 or subtract .25 from Sphere." TabStop=false FontSize=6
Lbl_Cylinder_Right in=Frm_Right Move=1440,1560,720,225 Caption=#28 Alignment=2 Transparent=true
Txt_Cylinder_Right in=Frm_Right Move=1440,1800,720,285 Alignment=2
Cmd_CylinderRightUp in=Frm_Right Move=2175,1740,210,195 Caption="▲" ToolTipText="Click to add .25 to Cylinder."
                    TabStop=false FontSize=6
Cmd_CylinderRightDown in=Frm_Right Move=2175,1935,210,195 Caption="▼"
                      ToolTipText="Click to add -.25 or subtract .25 from Cylinder." TabStop=false FontSize=6
Lbl_Axis_Right in=Frm_Right Move=2460,1560,600,225 Caption=#29 Alignment=2 Transparent=true
Txt_Axis_Right in=Frm_Right Move=2460,1800,600,285 Alignment=2
Lbl_RightReadingPower in=Frm_Right Top=1560 Width=740 Height=225 Caption=#30 Transparent=true
Txt_RightAdd in=Frm_Right Move=3355,1800,600,285 Alignment=2
Cmd_AddRightUp in=Frm_Right Move=3970,1740,210,195 Caption="▲" TabStop=false FontSize=6
Cmd_AddRightDown in=Frm_Right Move=3970,1935,210,195 Caption="▼" TabStop=false FontSize=6
Lbl_Sphere_Equ_Right in=Frm_Right Move=4300,1560,460,225 Caption="S.E." Alignment=2 Transparent=true
Txt_Sphere_Equ_Right in=Frm_Right Move=4240,1800,520,285 TabStop=false Locked=true Alignment=2
Lbl_Right_Case_1_2 in=Frm_Right Move=420,2280,4320,225 Caption=#31 FontBold=true Transparent=true
Label1 in=Frm_Right Top=2520 Width=3300 Height=225 Caption=#32 Transparent=true
Label3 in=Frm_Right Top=2490 Width=450 Height=285 Caption="***" ForeColor=Red FontBold=true Transparent=true
Chk_Case1_Right in=Frm_Right Move=420,2790,4320,255 Caption=#33
                ToolTipText="Select this case and a search will be made based upon spherical equivalence and not Sphere, Cylinder & axis."
                BackColor=Cyan
Lbl_Switch_SE_Right in=Frm_Right Move=720,3030,4020,225 Caption=#34 Transparent=true
Chk_Case2_Right in=Frm_Right Move=420,3300,4320,255 Caption=#35
                ToolTipText="Select this case & cylinder is cleared.  Case 1 no longer applicable." BackColor=Cyan
Lbl_Clr_Cyl_Right in=Frm_Right Move=720,3540,4020,225 Caption=#41 Transparent=true
Chk_Case3_Right in=Frm_Right Move=420,2790,4320,450 Caption=#142 BackColor=Cyan
Chk_Case4_Right in=Frm_Right Left=420 Top=2790 Height=450 Caption=#53
                ToolTipText="Select this case & cylinder is cut up to 1/2 for the maximum number of matches."
                BackColor=Cyan
Lbl_Multiple_Right in=Frm_Right Move=420,3300,4320,225 Caption=#51 Transparent=true
Lbl_Half_Cylinder_Right in=Frm_Right Move=420,3540,4320,435 Caption=#52 WordWrap=true Transparent=true
Chk_OrvaneOverCylinder50 Move=120,8520,6600,285 Caption=#36 BackColor=Cyan FontBold=true
Chk_Case5_Still_no_match Move=120,8820,5160,285 Caption=#37
                         ToolTipText="Select this case and the allowed margin for glasses to appear on the list is doubled."
                         BackColor=Cyan FontBold=true
Lbl_Change_Default_times_2 Move=5400,8850,4200,255 Caption=#38 Transparent=true
Chk_Case6_Desperate Move=120,9120,5160,285 Caption=#39
                    ToolTipText="Click this case if all else fails to give you a list of glasses that you can try."
                    BackColor=Cyan FontBold=true
Lbl_Change_MAX Move=5400,9150,4200,255 Caption=#40 Transparent=true
Cmd_Print Move=120,9540,1800,375 Caption=#43 ToolTipText=#466 BackColor=LightOrange FontBold=true Style=1
Cmd_Search Move=2040,9540,1800,375 Caption=#44 ToolTipText=#467 BackColor=LightOrange FontBold=true Style=1
Cmd_Help Move=3960,9540,1800,375 Caption=#45 ToolTipText=#468 BackColor=LightOrange FontBold=true Style=1
Cmd_Exit Move=5880,9540,1800,375 Caption=#47 ToolTipText=#469 BackColor=LightOrange FontBold=true Style=1 Cancel=true
Lbl_Wizard_Help Move=11520,120,6120,315 Caption=#48 Visible=false BackColor=Yellow FontBold=true Alignment=2
Txt_Help Move=11520,480,6120,7920 Text=#1 Visible=false TabStop=false BackColor=LightCyan ForeColor=Blue FontSize=9.75
         Locked=true MultiLine=true
Image1 Move=11520,8520,2940,1395 Visible=false
Image2 Move=14700,8520,2940,1395 Visible=false
)design";

}  // namespace

// The base class is built before the members, so the loop is fetched through the parameter;
// station_ is not bound yet at that moment. It is the last member declared, after the controls, so
// no control's own initialiser may use it. Only a reference is kept: the station has to outlive
// this window. Positions, texts and handlers are not set here but in initializeComponent.
Frm_Advisor::Frm_Advisor(Station& station) : Form(station.platform().loop(), "Frm_Advisor"), station_(station) {}

// Builds the window's look and behaviour in a fixed order: layout and design text first, then the
// two things the design leaves out (frame edges and option captions), then the handlers, and last
// the state taken over from the main and options windows. The state has to come last, because the
// design would otherwise overwrite it, for example by hiding the AMP boxes again.
void Frm_Advisor::initializeComponent() {
  // Supplies positions that the design text leaves open. Lbl_LeftReadingPower, for instance, has
  // Top, Width and Height there but no Left, and Chk_Case4_Left has no Width. Dropping this call
  // would leave such controls without those values.
  applyEnglishLayout(*this);
  // Many texts in the design are numbers, such as Caption=#42, so designText is handed in along
  // with it. A control renamed in the header needs the same new name in the design text, which
  // refers to controls by name.
  applyDesign(*this, kDesign, designText);
  // One fixed eye order serves until Form_Load puts the frames in the main window's order. The
  // frame widths in the design fit both orders with 50 twips to spare: 120 + 5340 = 5460 against a
  // right frame at 5510, and 120 + 4840 = 4960 against a left frame at 5010. Either way the outer
  // frame ends at 10350, inside the 11750 of the narrow window.
  const FramePlaces places = framePlaces(true);
  // Only the left edges are set; top, width and height of both frames come from the design. The
  // controls inside are placed relative to their frame, so they need no change when it moves.
  Frm_Left.setLeft(places.left);
  Frm_Right.setLeft(places.right);
  for (bool left : {true, false}) {
    // eye() returns a value, but its options entries are pointers, so the captions land on the
    // window's own buttons and not on copies.
    Eye e = eye(left);
    // The same index picks the button and the multiplier entry, so both lists must hold six
    // entries in the same order. showMultipliersInForce relies on the same pairing; reordering one
    // list alone would put a caption and colour on the wrong option.
    for (int i = 0; i < 6; ++i) e.options[i]->setCaption(multipliers()[i].caption);
  }
  // The handlers are attached before the values below are set. That order works only because
  // values set at this stage raise no events; otherwise selecting an option here would already run
  // its click handler, and with it a reaction of the wizard, in a window still being built.
  wire();
  // Created again after its close box: the windows it mirrors keep their
  // state, so the design must show that state, not contradict it.
  showMultipliersInForce();
  const Frm_ProgramOptions& options = station_.Frm_ProgramOptions;
  // If the options window is not loaded, its settings are not consulted and the design stands: the
  // AMP boxes and their labels stay hidden, as Visible=false says there.
  if (options.isLoaded()) {
    // The rule box mirrors an option kept elsewhere, so a newly created wizard starts from that
    // option's current value and not from a value of its own.
    Chk_OrvaneOverCylinder50.setValue(options.Chk_UpTo50.value());
    // Only the value 1 counts as ticked; with any other value the four controls below are hidden.
    const bool levels = options.Chk_ShowLevel.value() == 1;
    // The list type is spelled out because the addresses are of two kinds, TextBox and Label; a
    // bare braced list of mixed pointer types would not compile in a range loop.
    for (Control* c : std::initializer_list<Control*>{&Txt_Left_AMP, &Lbl_Left_Amp, &Txt_Right_AMP, &Lbl_Right_Amp})
      c->setVisible(levels);
  }
  // Loading only raises a flag. Form_Load is not attached to an event: the opener asks
  // loadStepDue() and runs it before the first showing. This hook is also not wrapped in a
  // SeriesScope, so a mere load does not make seriesRunning() true.
  onLoad = [this] { loadStepDue_ = true; };
}

// Works from the main window's two multipliers towards the buttons, never the other way: each
// multiplier is turned into a table index, and that index selects both the option and the colour.
// With index 2, the third option is selected and the third entry's colour is used.
void Frm_Advisor::showMultipliersInForce() {
  // Taken as const because this is a one-way copy: the multipliers in force are read and must not
  // change through the display being brought into line.
  const Frm_Sightbin& main = station_.Frm_Sightbin;
  for (bool left : {true, false}) {
    Eye e = eye(left);
    // The result is used at once as an index into the multiplier table and into the six options,
    // without a range check here, so multiplierIndex has to answer with 0 to 5 for whatever
    // multiplier the main window holds.
    const int which = multiplierIndex(left ? main.LeftToleranceMultiplier : main.RightToleranceMultiplier);
    const Color colour = multipliers()[which].colour;
    // Design values are applied quietly: no handler runs here.
    e.options[which]->setValue(true);
    // The colour tells which multiplier is in force, so the heading above the options takes it as
    // well as the buttons.
    e.tolerance.setBackColor(colour);
    // All six buttons get the colour of the selected entry, not each its own. The row thus reads
    // as one coloured band, and an older colour cannot linger on a button that is no longer
    // selected.
    for (OptionButton* o : e.options) o->setBackColor(colour);
  }
}

// The panel lies beyond the narrow window's edge; it is hidden while the
// window is narrow, so no sliver of it shows at that edge.
void Frm_Advisor::showHelpPanel(bool show) {
  // These four controls start at 11520 or further right, while the narrow window is 11750 wide, so
  // up to 230 twips of the panel would show if they stayed visible. The widened window of 17895
  // holds them whole: 11520 + 6120 = 17640. A control added to the panel belongs in this list too.
  for (Control* c : std::initializer_list<Control*>{&Lbl_Wizard_Help, &Txt_Help, &Image1, &Image2})
    c->setVisible(show);
}

// Each handler counts as a running reaction while it runs (seriesRunning).
struct Frm_Advisor::SeriesScope {
  // Works on the caller's counter through a reference. A counter is needed rather than a flag
  // because reactions nest: an inner one takes it from 1 to 2 and back to 1, whereas a flag would
  // be cleared by the inner one while the outer one still runs.
  explicit SeriesScope(int& depth) : depth_(depth) { ++depth_; }
  // Runs on every way out of the handler, including an early return or an exception, so the count
  // cannot stay raised and hold back the autorefractor hand-over for good.
  ~SeriesScope() { --depth_; }
  // A copy would lower the count a second time for a single raise: 0, 1, then 0 and -1. The next
  // handler would bring it only to 0, and seriesRunning() would answer false in the middle of a
  // reaction.
  SeriesScope(const SeriesScope&) = delete;
  SeriesScope& operator=(const SeriesScope&) = delete;
  // Refers to the window's own seriesDepth_, which the destructor still writes to. The window
  // object must therefore outlive each scope, even when the handler inside closes the window.
  int& depth_;
};

// Connects events to member functions. An event calls a small closure, which raises the busy
// count, calls the handler and lowers the count again. A new handler should be attached through
// on() as well; attached directly, it would run without seriesRunning() showing it, and a reading
// could be handed over in the middle of its changes.
void Frm_Advisor::wire() {
  // Every handler runs inside a scope that marks the wizard busy.
  auto on = [this](void (Frm_Advisor::*handler)()) {
    // The handler is captured by copy because it is a parameter of on() and is gone once on()
    // returns. The window is captured as a plain pointer, which suits closures stored in the
    // window's own controls.
    return [this, handler] {
      // The scope needs a name: an unnamed temporary would be destroyed at the end of this
      // statement, and the count would be back down before the handler started.
      SeriesScope busy(seriesDepth_);
      (this->*handler)();
    };
  };
  // Activation counts as a reaction too, so a reading is held back while the window is being
  // brought up to date, not only after a click.
  onActivate = on(&Frm_Advisor::Form_Activate);
  // The close box runs Exit; closing is never cancelled.
  onUnload = [this](int&) {
    // This event passes an argument, which the closures made by on() do not accept, so the scope
    // is opened by hand. The argument stays unnamed because nothing here writes to it.
    SeriesScope busy(seriesDepth_);
    // The close box and the Exit button share one handler, so whatever is added to Cmd_Exit_Click
    // must also work when it is called during an unload.
    Cmd_Exit_Click();
  };
  Cmd_Exit.onClick = on(&Frm_Advisor::Cmd_Exit_Click);
  Cmd_Help.onClick = on(&Frm_Advisor::Cmd_Help_Click);
  // A search lets events run, so another handler can start before this one has ended. The count
  // then goes 1, 2, 1, 0, and the wizard counts as busy until the outer one is finished.
  Cmd_Search.onClick = on(&Frm_Advisor::Cmd_Search_Click);
  Cmd_Print.onClick = on(&Frm_Advisor::Cmd_Print_Click);
  // The practice arrows are hidden by the design but wired all the same, so showing them is enough
  // to make them work.
  Img_Backwards.onClick = on(&Frm_Advisor::Img_Backwards_Click);
  Img_Forward.onClick = on(&Frm_Advisor::Img_Forward_Click);

  // The closures pass no sender, so a handler cannot tell which button was clicked; that is why
  // each option has a member function of its own.
  Opt_Left1.onClick = on(&Frm_Advisor::Opt_Left1_Click);
  Opt_Left15.onClick = on(&Frm_Advisor::Opt_Left15_Click);
  Opt_Left2.onClick = on(&Frm_Advisor::Opt_Left2_Click);
  Opt_Left25.onClick = on(&Frm_Advisor::Opt_Left25_Click);
  Opt_Left3.onClick = on(&Frm_Advisor::Opt_Left3_Click);
  Opt_Left4.onClick = on(&Frm_Advisor::Opt_Left4_Click);
  // Each line must keep button and handler in step with the captions given in initializeComponent,
  // or a click would apply another multiplier than the one printed on the button. Opt_Right25
  // means 2.5, as its tooltip says.
  Opt_Right1.onClick = on(&Frm_Advisor::Opt_Right1_Click);
  Opt_Right15.onClick = on(&Frm_Advisor::Opt_Right15_Click);
  Opt_Right2.onClick = on(&Frm_Advisor::Opt_Right2_Click);
  Opt_Right25.onClick = on(&Frm_Advisor::Opt_Right25_Click);
  Opt_Right3.onClick = on(&Frm_Advisor::Opt_Right3_Click);
  Opt_Right4.onClick = on(&Frm_Advisor::Opt_Right4_Click);

  // Sphere, cylinder and axis react to a change of their text. The two add boxes get no such hook,
  // only the double click further down.
  Txt_Sphere_Left.onChange = on(&Frm_Advisor::Txt_Sphere_Left_Change);
  Txt_Sphere_Right.onChange = on(&Frm_Advisor::Txt_Sphere_Right_Change);
  Txt_Cylinder_Left.onChange = on(&Frm_Advisor::Txt_Cylinder_Left_Change);
  Txt_Cylinder_Right.onChange = on(&Frm_Advisor::Txt_Cylinder_Right_Change);
  Txt_Axis_Left.onChange = on(&Frm_Advisor::Txt_Axis_Left_Change);
  Txt_Axis_Right.onChange = on(&Frm_Advisor::Txt_Axis_Right_Change);
  Txt_Sphere_Left.onDblClick = on(&Frm_Advisor::Txt_Sphere_Left_DblClick);
  Txt_Sphere_Right.onDblClick = on(&Frm_Advisor::Txt_Sphere_Right_DblClick);
  // The axis boxes have no double click of their own; the left cylinder box's tooltip announces
  // that its double click clears cylinder and axis together.
  Txt_Cylinder_Left.onDblClick = on(&Frm_Advisor::Txt_Cylinder_Left_DblClick);
  Txt_Cylinder_Right.onDblClick = on(&Frm_Advisor::Txt_Cylinder_Right_DblClick);
  Txt_LeftAdd.onDblClick = on(&Frm_Advisor::Txt_LeftAdd_DblClick);
  Txt_RightAdd.onDblClick = on(&Frm_Advisor::Txt_RightAdd_DblClick);

  // By the tooltips, the sphere and cylinder arrows move the value by .25: from -1.00, up leads to
  // -0.75 and down to -1.25. The axis has no arrows and is changed through its box.
  Cmd_SphereLeftUp.onClick = on(&Frm_Advisor::Cmd_SphereLeftUp_Click);
  Cmd_SphereLeftDown.onClick = on(&Frm_Advisor::Cmd_SphereLeftDown_Click);
  Cmd_CylinderLeftUp.onClick = on(&Frm_Advisor::Cmd_CylinderLeftUp_Click);
  Cmd_CylinderLeftDown.onClick = on(&Frm_Advisor::Cmd_CylinderLeftDown_Click);
  Cmd_AddLeftUp.onClick = on(&Frm_Advisor::Cmd_AddLeftUp_Click);
  Cmd_AddLeftDown.onClick = on(&Frm_Advisor::Cmd_AddLeftDown_Click);
  Cmd_SphereRightUp.onClick = on(&Frm_Advisor::Cmd_SphereRightUp_Click);
  Cmd_SphereRightDown.onClick = on(&Frm_Advisor::Cmd_SphereRightDown_Click);
  Cmd_CylinderRightUp.onClick = on(&Frm_Advisor::Cmd_CylinderRightUp_Click);
  Cmd_CylinderRightDown.onClick = on(&Frm_Advisor::Cmd_CylinderRightDown_Click);
  Cmd_AddRightUp.onClick = on(&Frm_Advisor::Cmd_AddRightUp_Click);
  Cmd_AddRightDown.onClick = on(&Frm_Advisor::Cmd_AddRightDown_Click);
  Cmd_RestoreLeft.onClick = on(&Frm_Advisor::Cmd_RestoreLeft_Click);
  Cmd_RestoreRight.onClick = on(&Frm_Advisor::Cmd_RestoreRight_Click);

  // The design stacks some case boxes: cases 1, 3 and 4 of an eye share the position 420,2790 in
  // its frame. All are wired here regardless, so code that offers a case only has to decide which
  // boxes are visible. The handlers can also be reached when code resets a box, which is what the
  // skip flags are for.
  Chk_Case1_Left.onClick = on(&Frm_Advisor::Chk_Case1_Left_Click);
  Chk_Case1_Right.onClick = on(&Frm_Advisor::Chk_Case1_Right_Click);
  Chk_Case2_Left.onClick = on(&Frm_Advisor::Chk_Case2_Left_Click);
  Chk_Case2_Right.onClick = on(&Frm_Advisor::Chk_Case2_Right_Click);
  Chk_Case3_Left.onClick = on(&Frm_Advisor::Chk_Case3_Left_Click);
  Chk_Case3_Right.onClick = on(&Frm_Advisor::Chk_Case3_Right_Click);
  Chk_Case4_Left.onClick = on(&Frm_Advisor::Chk_Case4_Left_Click);
  Chk_Case4_Right.onClick = on(&Frm_Advisor::Chk_Case4_Right_Click);
  // Cases 5 and 6 have no left and right versions: they lie outside the eye frames and concern the
  // search as a whole. Case 5, by its tooltip, doubles the margin allowed for the list.
  Chk_Case5_Still_no_match.onClick = on(&Frm_Advisor::Chk_Case5_Still_no_match_Click);
  Chk_Case6_Desperate.onClick = on(&Frm_Advisor::Chk_Case6_Desperate_Click);
  // The starting value of this box was copied from the options window without running this
  // handler; the handler serves changes made after that.
  Chk_OrvaneOverCylinder50.onClick = on(&Frm_Advisor::Chk_OrvaneOverCylinder50_Click);
  Chk_BiFocal_Remove.onClick = on(&Frm_Advisor::Chk_BiFocal_Remove_Click);
  // The opening also resets the blind boxes, and that can reach these handlers. They have to heed
  // blindResetRunning_, or the reset would carry through to the main window's blind marks.
  Chk_BlindLeft.onClick = on(&Frm_Advisor::Chk_BlindLeft_Click);
  Chk_BlindRight.onClick = on(&Frm_Advisor::Chk_BlindRight_Click);
}

}  // namespace lv
