// Designs as data: rows of properties by name, applied to a window's controls
// as the statements they replace would set them, and refused clearly when a
// row names something the window does not have.
#include <gtest/gtest.h>

#include <string>

#include "runtime/control.h"
#include "runtime/design.h"
#include "runtime/form.h"
#include "support/headless_platform.h"

namespace lv {
namespace {

// A window whose design is the text it is given.
class Frm_Sample : public Form {
 public:
  // The design text is only stored here; nothing reads it until a load calls initializeComponent,
  // so a faulty design surfaces from load() and not from the constructor.
  Frm_Sample(EventLoop& loop, std::string design) : Form(loop, "Frm_Sample"), design_(std::move(design)) {}

  Frame Frm_Box{*this, "Frm_Box"};
  // The two numbers are the lowest and highest index, so Frm_Side(0) and Frm_Side(1) exist and a
  // row that names Frm_Side(2) is refused.
  ControlArray<Frame> Frm_Side{*this, "Frm_Side", 0, 1};
  Label Lbl_Title{*this, "Lbl_Title"};
  TextBox Txt_Name{*this, "Txt_Name"};
  ControlArray<OptionButton> Opt_Size{*this, "Opt_Size", 0, 2};
  CheckBox Chk_Keep{*this, "Chk_Keep"};
  CommandButton Cmd_Close{*this, "Cmd_Close"};
  Timer Tmr_Tick{*this, "Tmr_Tick"};
  Line Line1{*this, "Line1"};
  Grid Grd_Counts{*this, "Grd_Counts"};
  int changes = 0;

 protected:
  void initializeComponent() override {
    // The function resolves numbered texts: a value written as #7 is passed in as 7 and comes back
    // as "text 7", which the caption and tool tip checks rely on.
    applyDesign(*this, design_, [](int n) { return "text " + std::to_string(n); });
    // Attached after applyDesign, so on the first load the Text row is already in place before
    // this handler exists.
    Txt_Name.onChange = [this] { ++changes; };
  }

 private:
  std::string design_;
};

TEST(Design, AppliesEveryRowByPropertyName) {
  test::HeadlessLoop loop;
  // The raw string keeps backslashes as they are, so applyDesign itself has to resolve \" and
  // \r\n. A line starting with # is a remark, and an indented line continues the row above it, as
  // the second line of Lbl_Title does.
  Frm_Sample f(loop, R"(
# the window itself
form Caption="Sample" Move=0,0,6000,4000 BackColor=Cyan BorderStyle=3 ControlBox=false Height=4500
Frm_Box Move=120,120,3000,2000 Caption=#7 FontBold=true
Lbl_Title in=Frm_Box Move=120,240,2000,285 Caption="Say \"hi\"\r\nnow" Alignment=2
          WordWrap=true BackColor=&H0080C0FF ForeColor=Navy ToolTipText=#12
Txt_Name Text="Ann" Locked=true MaxLength=20 FontName="Courier New" FontSize=7.5 TabIndex=3 TabStop=false
Opt_Size(0) in=Frm_Box Caption="S" Value=true
Opt_Size(2) in=Frm_Box Caption="L" Value=true Visible=false
Chk_Keep in=Frm_Side(1) Value=2 Enabled=false
Cmd_Close Cancel=true Style=1
Tmr_Tick Interval=250 Enabled=false
Line1 Points=100,1200,5400,1200 BorderWidth=3 BorderColor=Black
Grd_Counts Rows=3 Cols=2 ColWidth=0,660 TextMatrix=0,1,"0.25" Row=2 Col=1 CellBackColor=LightGrey
)");
  f.load();
  EXPECT_EQ(f.caption(), "Sample");
  EXPECT_EQ(f.width(), 6000);
  // Move sets left, top, width and height, here a height of 4000; Height=4500 stands later in the
  // same row and wins, so properties take effect from left to right.
  EXPECT_EQ(f.height(), 4500);
  EXPECT_EQ(f.backColor(), kCyan);
  EXPECT_EQ(f.borderStyle(), 3);
  EXPECT_FALSE(f.controlBox());
  EXPECT_EQ(f.Frm_Box.caption(), "text 7");
  EXPECT_TRUE(f.Frm_Box.fontBold());
  EXPECT_EQ(f.Lbl_Title.container(), &f.Frm_Box);
  EXPECT_EQ(f.Lbl_Title.caption(), "Say \"hi\"\r\nnow");
  EXPECT_EQ(f.Lbl_Title.top(), 240);
  EXPECT_EQ(f.Lbl_Title.alignment(), 2);
  EXPECT_TRUE(f.Lbl_Title.wordWrap());
  // The design gives this colour as a hexadecimal number and the ones beside it by name; both
  // spellings must end in the same colour values as the constants.
  EXPECT_EQ(f.Lbl_Title.backColor(), kLightOrange);
  EXPECT_EQ(f.Lbl_Title.foreColor(), kNavy);
  EXPECT_EQ(f.Lbl_Title.toolTipText(), "text 12");
  EXPECT_EQ(f.Txt_Name.text(), "Ann");
  EXPECT_EQ(f.changes, 0);  // no handler runs while a design is applied
  EXPECT_TRUE(f.Txt_Name.locked());
  EXPECT_EQ(f.Txt_Name.maxLength(), 20);
  EXPECT_EQ(f.Txt_Name.font(), (FontSpec{"Courier New", 7.5}));
  EXPECT_EQ(f.Txt_Name.tabIndex(), 3);
  EXPECT_FALSE(f.Txt_Name.tabStop());
  // Option buttons of one frame stay exclusive: the later one wins.
  EXPECT_FALSE(f.Opt_Size(0).value());
  // The rows for index 0 and index 2 both say Value=true. Applying the second one clears the
  // first, just as setting the buttons in code would.
  EXPECT_TRUE(f.Opt_Size(2).value());
  EXPECT_FALSE(f.Opt_Size(2).visible());
  // Index 1 has no row in the design, so it keeps its empty caption; an array needs no row for
  // each element.
  EXPECT_EQ(f.Opt_Size(1).caption(), "");
  EXPECT_EQ(f.Chk_Keep.container(), &f.Frm_Side(1));
  EXPECT_EQ(f.Chk_Keep.value(), 2);
  EXPECT_FALSE(f.Chk_Keep.enabled());
  EXPECT_TRUE(f.Cmd_Close.isCancel());
  EXPECT_EQ(f.Cmd_Close.style(), 1);
  EXPECT_EQ(f.Tmr_Tick.interval(), 250);
  EXPECT_FALSE(f.Tmr_Tick.enabled());
  EXPECT_EQ(f.Line1.x2(), 5400);
  EXPECT_EQ(f.Line1.borderWidth(), 3);
  EXPECT_EQ(f.Grd_Counts.rows(), 3);
  // Indexed properties take their index first: ColWidth=0,660 is column 0 with width 660, and
  // TextMatrix=0,1,"0.25" is row 0, column 1 and then the text.
  EXPECT_EQ(f.Grd_Counts.colWidth(0), 660);
  EXPECT_EQ(f.Grd_Counts.textMatrix(0, 1), "0.25");
  // CellBackColor colours the current cell, so Row=2 and Col=1 have to come before it in the row.
  // The next check shows that a neighbouring cell keeps the default.
  EXPECT_EQ(f.Grd_Counts.cellBackColorAt(2, 1), kLightGrey);
  EXPECT_EQ(f.Grd_Counts.cellBackColorAt(1, 1), kSysWindow);
}

TEST(Design, UnloadingReturnsToTheDesignAndTheNextLoadAppliesItAgain) {
  test::HeadlessLoop loop;
  Frm_Sample f(loop, "Txt_Name Text=\"Ann\"\n");
  // Using the control loads the window first, which applies "Ann"; only then does "Bob" replace
  // it.
  f.Txt_Name.setText("Bob");
  ASSERT_TRUE(f.unload());
  // This read loads the window again after the unload, so "Ann" comes from a second pass over the
  // design and not from a remembered value.
  EXPECT_EQ(f.Txt_Name.text(), "Ann");
}

// A row naming what the window does not have stops the load with a message
// that names the window, the line and the fault.
TEST(Design, RefusesWhatTheWindowDoesNotHave) {
  // The whole message is compared, so the wording, the line number and the names in it are part of
  // what is fixed here.
  struct Case {
    const char* design;
    const char* message;
  };
  const Case cases[] = {
      {"Txt_Nme Text=\"x\"", "Frm_Sample design line 1: no control Txt_Nme"},
      {"\nTxt_Name Txet=\"x\"", "Frm_Sample design line 2: Txt_Name has no property Txet"},
      {"Lbl_Title Locked=true", "Frm_Sample design line 1: Lbl_Title has no property Locked"},
      {"Opt_Size(5) Value=true", "Frm_Sample design line 1: no control Opt_Size(5)"},
      {"Txt_Name MaxLength=ten", "Frm_Sample design line 1: bad value for MaxLength of Txt_Name"},
      {"Txt_Name Locked=1", "Frm_Sample design line 1: bad value for Locked of Txt_Name"},
      {"Txt_Name Text=Ann", "Frm_Sample design line 1: bad value for Text of Txt_Name"},
      {"Txt_Name BackColor=Mauve", "Frm_Sample design line 1: bad value for BackColor of Txt_Name"},
      {"Txt_Name Move=1,2,3", "Frm_Sample design line 1: bad value for Move of Txt_Name"},
      {"Chk_Keep Value=3", "Frm_Sample design line 1: bad value for Value of Chk_Keep"},
      {"Txt_Name in=Lbl_Title", "Frm_Sample design line 1: bad value for in of Txt_Name"},
      {"Txt_Name in=Frm_Side(2)", "Frm_Sample design line 1: bad value for in of Txt_Name"},
      {"form Wobble=1", "Frm_Sample design line 1: the window has no property Wobble"},
      {"Txt_Name Text=\"open", "Frm_Sample design line 1: unclosed text for Text"},
      {"Txt_Name Text", "Frm_Sample design line 1: no value for Text"},
      {"  Text=\"x\"", "Frm_Sample design line 1: a continuation line before any row"},
  };
  // Each case gets its own loop and window, so a load that stopped halfway cannot affect the next
  // case.
  for (const Case& c : cases) {
    test::HeadlessLoop loop;
    Frm_Sample f(loop, c.design);
    try {
      // Construction has already succeeded here, so the load is what must throw. Reaching the line
      // below means the bad row was accepted; an exception of another type passes the handler and
      // fails the test as well.
      f.load();
      ADD_FAILURE() << "accepted: " << c.design;
    } catch (const DesignError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.design;
    }
  }
}

}  // namespace
}  // namespace lv
