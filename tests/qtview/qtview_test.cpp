// The Qt view on a form with one control of each kind, driven through the
// widgets as a person would (offscreen).
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <map>
#include <string>

#include "qtview/form_window.h"
#include "qtview/qt_event_loop.h"
#include "runtime/control.h"
#include "runtime/form.h"

namespace lv::qt {
namespace {

// Shows one form model in a Qt window and checks that model and widgets stay in step in both
// directions. The fixture sets the picture path, shows the form and keeps the window the loop made
// for it. Tests then click or type on widgets and read the model, or set the model and read the
// widgets. Handlers wired in the form's design count events by name, so a doubled or lost event
// shows up as a wrong number. Calls that block, such as a modal show, get their click from a timer
// queued beforehand. The tests share one application object.
QApplication& app() {
  // QApplication keeps a reference to argc and uses argv for as long as it lives, so these must be
  // static rather than locals.
  static int argc = 1;
  static char name[] = "test_qtview";
  static char* argv[] = {name, nullptr};
  // Never destroyed: the process ends with it.
  static QApplication* a = new QApplication(argc, argv);
  return *a;
}

// The model under test. Each control registers with the form under the name passed to it, and the
// design below places the controls and wires their counters.
class ControlsForm : public Form {
 public:
  explicit ControlsForm(EventLoop& loop) : Form(loop, "Frm_Controls") {}

  Label Lbl{*this, "Lbl_Name"};
  TextBox Txt{*this, "Txt_Name"};
  CheckBox Chk{*this, "Chk_Done"};
  Frame Fra{*this, "Fra_Eye"};
  OptionButton OptRight{*this, "Opt_Right"};
  OptionButton OptLeft{*this, "Opt_Left"};
  CommandButton Cmd{*this, "Cmd_Search"};
  CommandButton CmdPreset{*this, "Cmd_Preset"};
  ListBox Lst{*this, "Lst_Glasses"};
  ComboBox Cbo{*this, "Cbo_Kind"};
  Timer Tmr{*this, "Tmr_Refresh"};
  Grid Grd{*this, "Grd_Count"};
  Image Img{*this, "Img_Logo"};
  Line Lin{*this, "Lin_Rule"};
  Menu MnuFile{*this, "mnuFile"};
  // The parent is declared above its items because members are constructed in declaration order
  // and each item is given its address.
  Menu MnuOpen{*this, "mnuOpen", &MnuFile};
  Menu MnuSep{*this, "mnuSep", &MnuFile};
  Menu MnuCheck{*this, "mnuCheck", &MnuFile};

  // Counts by event name. Reading a name that has not fired yet inserts it with 0, so a test can
  // expect 0 without preparing the map.
  std::map<std::string, int> events;
  // Read once by the design, so it has to be set before the form is loaded or shown.
  std::string picture;

 protected:
  // Positions and sizes are in twips, 15 to a pixel. Values are set first and handlers attached at
  // the end, so an event raised by a setter here finds no counter and the tests start from zero.
  void initializeComponent() override {
    setCaption("Controls");
    // 9000 by 6600 twips is 600 by 440 pixels, which is why the screenshot test can ask for a
    // width above 500.
    move(0, 0, 9000, 6600);
    Lbl.move(120, 120, 2400, 255);
    // A doubled ampersand stands for a literal one and a single one marks the access key, so the
    // label should read "Name & address".
    Lbl.setCaption("Name && &address");
    Txt.move(120, 420, 2400, 315);
    Txt.setTabIndex(0);
    Chk.move(120, 840, 2400, 255);
    Chk.setCaption("&Done");
    Chk.setTabIndex(1);
    Fra.move(120, 1200, 2400, 1080);
    Fra.setCaption("Eye");
    OptRight.setContainer(Fra);
    OptRight.move(120, 300, 2000, 255);
    OptRight.setCaption("Right");
    OptRight.setValue(true);
    OptLeft.setContainer(Fra);
    // Counted from the frame's corner, not the form's: 660 plus a height of 255 ends at 915,
    // inside the frame's 1080.
    OptLeft.move(120, 660, 2000, 255);
    OptLeft.setCaption("Left");
    Cmd.move(120, 2400, 1215, 375);
    Cmd.setCaption("&Search");
    // Makes this the button that Return presses from the text box; the typing test depends on it.
    Cmd.setDefault(true);
    CmdPreset.move(1440, 2400, 1080, 375);
    CmdPreset.setCaption("Preset");
    CmdPreset.setStyle(1);
    CmdPreset.setBackColor(kYellow);
    Lst.move(2700, 120, 2400, 2400);
    // Row numbers in the tests follow the sorted order, not the order of the addItem calls.
    Lst.setSorted(true);
    Cbo.move(2700, 2640, 2400, 315);
    Cbo.setStyle(2);
    Cbo.addItem("Single vision");
    Cbo.addItem("Bifocal");
    Cbo.addItem("Reading");
    Grd.move(5300, 120, 3500, 1500);
    Grd.setRows(4);
    Grd.setCols(3);
    // Row 0 holds the headings "Col 0" to "Col 2". Below it the text tells the cell's place: row
    // 2, column 1 gives 2 * 10 + 1, so "21".
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 3; ++c) Grd.setTextMatrix(r, c, r == 0 ? "Col " + std::to_string(c) : std::to_string(r * 10 + c));
    // 480 twips is 32 pixels, the size of the logo the fixture draws.
    Img.move(5300, 1800, 480, 480);
    Img.setPicture(picture);
    Lin.setPoints(120, 3000, 8700, 3000);
    MnuFile.setCaption("&File");
    MnuOpen.setCaption("&Open");
    MnuSep.setCaption("-");
    MnuCheck.setCaption("&Checked item");

    Txt.onChange = [this] { ++events["Txt_Change"]; };
    // The key arrives by reference so that a handler can change it; this one just counts and lets
    // it through.
    Txt.onKeyPress = [this](int&) { ++events["Txt_KeyPress"]; };
    Chk.onClick = [this] { ++events["Chk_Click"]; };
    OptRight.onClick = [this] { ++events["OptRight_Click"]; };
    OptLeft.onClick = [this] { ++events["OptLeft_Click"]; };
    Cmd.onClick = [this] { ++events["Cmd_Click"]; };
    Lst.onClick = [this] { ++events["Lst_Click"]; };
    Lst.onScroll = [this] { ++events["Lst_Scroll"]; };
    Lst.onDblClick = [this] { ++events["Lst_DblClick"]; };
    Txt.onClick = [this] { ++events["Txt_Click"]; };
    Txt.onDblClick = [this] { ++events["Txt_DblClick"]; };
    Cbo.onClick = [this] { ++events["Cbo_Click"]; };
    Grd.onClick = [this] { ++events["Grd_Click"]; };
    Grd.onEnterCell = [this] { ++events["Grd_EnterCell"]; };
    Tmr.onTimer = [this] { ++events["Tmr_Timer"]; };
    MnuFile.onClick = [this] { ++events["mnuFile_Click"]; };
    MnuOpen.onClick = [this] { ++events["mnuOpen_Click"]; };
    // The handler flips the mark itself. If the view flipped it as well, the two would cancel out
    // and one trigger would leave the item unchecked.
    MnuCheck.onClick = [this] {
      ++events["mnuCheck_Click"];
      MnuCheck.setChecked(!MnuCheck.checked());
    };
  }
};

// Googletest builds a new fixture for each test, so form, window and counters start fresh while
// the application object stays.
class QtViewTest : public ::testing::Test {
 protected:
  QtViewTest() {
    // Widgets cannot be created without an application object, so this comes before the form is
    // shown.
    app();
    QString folder = QStringLiteral(LV_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    QImage logo(32, 32, QImage::Format_RGB32);
    logo.fill(QColor(0, 120, 200));
    logoPath = folder + "/logo.png";
    logo.save(logoPath);
    // Has to come before show(), because the design reads the path while loading.
    form.picture = logoPath.toStdString();
    form.show();
    // Borrowed from the loop; the fixture does not delete it.
    window = loop.window(form);
  }

  // Check boxes and options take a click on their box, not beside the caption.
  static void clickBox(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }

  // Gives null both when the control has no widget and when the widget is of another class, so a
  // wrong widget type shows up as a null pointer.
  template <typename W>
  W* widget(const Control& c) {
    return qobject_cast<W*>(window->widget(c));
  }
  int events(const std::string& name) { return form.events[name]; }

  QtEventLoop loop;  // outlives the form
  ControlsForm form{loop};
  FormWindow* window = nullptr;
  QString logoPath;
};

TEST_F(QtViewTest, ShowsEveryControlAndSavesAScreenshot) {
  // An assertion rather than an expectation, since the rest of the test dereferences the window.
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Controls");
  EXPECT_EQ(widget<QLabel>(form.Lbl)->text(), "Name & address");
  // Unlike the label, a push button keeps the ampersand in its text, because Qt draws the access
  // key from it.
  EXPECT_EQ(widget<QPushButton>(form.Cmd)->text(), "&Search");
  EXPECT_EQ(widget<QGroupBox>(form.Fra)->title(), "Eye");
  // Options are placed inside their frame.
  EXPECT_EQ(widget<QRadioButton>(form.OptLeft)->parentWidget(), widget<QGroupBox>(form.Fra));
  EXPECT_TRUE(widget<QRadioButton>(form.OptRight)->isChecked());
  EXPECT_EQ(widget<QComboBox>(form.Cbo)->count(), 3);
  auto* grid = widget<QTableView>(form.Grd);
  EXPECT_EQ(grid->model()->rowCount(), 4);
  EXPECT_EQ(grid->model()->index(2, 1).data().toString(), "21");
  EXPECT_FALSE(widget<QLabel>(form.Img)->pixmap().isNull());
  // A timer has nothing to show, so the window answers null for it.
  EXPECT_EQ(window->widget(form.Tmr), nullptr);
  ASSERT_NE(window->menuBar(), nullptr);
  EXPECT_TRUE(window->action(form.MnuSep)->isSeparator());

  // Forty lines overfill a list 160 pixels high, so the screenshot shows it scrolled. Four-digit
  // numbers keep text order and number order the same.
  for (int i = 0; i < 40; ++i) form.Lst.addItem("Line " + std::to_string(1000 + i));
  form.Txt.setText("Maria");
  // Row and column choose the current cell, and setCellBackColor paints that one.
  form.Grd.setRow(1);
  form.Grd.setCol(1);
  form.Grd.setCellBackColor(kYellow);
  // Lets pending updates run, so the picture shows the lines, text and colour just set.
  QApplication::processEvents();
  QImage shot = window->picture();
  EXPECT_TRUE(shot.save(QStringLiteral(LV_BINARY_DIR "/screenshots/controls.png")));
  EXPECT_GT(shot.width(), 500);
}

TEST_F(QtViewTest, TypingGoesThroughTheModelOneChangePerCharacter) {
  auto* edit = widget<QLineEdit>(form.Txt);
  QTest::keyClicks(edit, "abc");
  EXPECT_EQ(form.Txt.text(), "abc");
  EXPECT_EQ(edit->text(), "abc");
  EXPECT_EQ(events("Txt_Change"), 3);
  EXPECT_EQ(events("Txt_KeyPress"), 3);
  // The caret goes from 3 to 2, so Backspace removes the "b" and leaves the caret at 1. A view
  // that rewrote the whole text and lost the caret would fail the position check.
  QTest::keyClick(edit, Qt::Key_Left);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(form.Txt.text(), "ac");
  EXPECT_EQ(edit->text(), "ac");
  EXPECT_EQ(edit->cursorPosition(), 1);
  EXPECT_EQ(events("Txt_Change"), 4);

  // A handler that swallows the key: no change reaches the box.
  form.Txt.onKeyPress = [](int& k) {
    // Setting the key to 0 drops it. This handler replaces the counting one, so Txt_KeyPress
    // stands still from here on.
    if (k == 'x') k = 0;
  };
  QTest::keyClicks(edit, "x");
  EXPECT_EQ(edit->text(), "ac");
  EXPECT_EQ(events("Txt_Change"), 4);

  // Return in a text box presses the default button.
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(events("Cmd_Click"), 1);

  // From code: one change, shown in the widget.
  form.Txt.setText("Juan");
  EXPECT_EQ(edit->text(), "Juan");
  EXPECT_EQ(events("Txt_Change"), 5);
  form.Txt.setLocked(true);
  EXPECT_TRUE(edit->isReadOnly());
  QTest::keyClicks(edit, "z");
  EXPECT_EQ(form.Txt.text(), "Juan");
}

TEST_F(QtViewTest, ClicksReachTheModelOnce) {
  QTest::mouseClick(widget<QPushButton>(form.Cmd), Qt::LeftButton);
  EXPECT_EQ(events("Cmd_Click"), 1);

  auto* check = widget<QCheckBox>(form.Chk);
  clickBox(check);
  // The model's 0, 1 and 2 correspond to Qt's unchecked, checked and partially checked.
  EXPECT_EQ(form.Chk.value(), 1);
  EXPECT_EQ(check->checkState(), Qt::Checked);
  EXPECT_EQ(events("Chk_Click"), 1);
  // A value set from code runs the click handler too, hence the count of 2 without a second mouse
  // click.
  form.Chk.setValue(2);
  EXPECT_EQ(check->checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(events("Chk_Click"), 2);
  clickBox(check);
  // Leaves open which state follows the partial one; it requires that widget and model agree on
  // it.
  EXPECT_EQ(check->checkState() == Qt::Checked ? 1 : check->checkState() == Qt::Unchecked ? 0 : 2,
            form.Chk.value());

  auto* right = widget<QRadioButton>(form.OptRight);
  auto* left = widget<QRadioButton>(form.OptLeft);
  // Selecting one option clears the other in the same frame, and the cleared one must not report a
  // click.
  clickBox(left);
  EXPECT_TRUE(form.OptLeft.value());
  EXPECT_FALSE(form.OptRight.value());
  EXPECT_TRUE(left->isChecked());
  EXPECT_FALSE(right->isChecked());
  EXPECT_EQ(events("OptLeft_Click"), 1);
  // Clicking the selected option changes nothing and runs nothing.
  clickBox(left);
  EXPECT_TRUE(left->isChecked());
  EXPECT_EQ(events("OptLeft_Click"), 1);
  EXPECT_EQ(events("OptRight_Click"), 0);
}

TEST_F(QtViewTest, ListBoxIsAViewOnTheRuntimeList) {
  auto* view = widget<QListView>(form.Lst);
  // 7919 and 32000 share no factor, so the remainders run through 0 to 31999 once each in
  // scattered order. The sorted list must therefore begin with "Glasses 100000", and the equal
  // digit counts make text order match number order.
  for (int i = 0; i < 32000; ++i) form.Lst.addItem("Glasses " + std::to_string(100000 + (i * 7919) % 32000));
  QApplication::processEvents();
  ASSERT_EQ(view->model()->rowCount(), 32000);
  EXPECT_EQ(view->model()->index(0, 0).data().toString(), "Glasses 100000");

  // Rows count from 0, so this is the fourth line.
  QModelIndex third = view->model()->index(3, 0);
  // An item view takes its mouse events on the viewport, and visualRect gives coordinates in that
  // same viewport.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(third).center());
  EXPECT_EQ(form.Lst.listIndex(), 3);
  EXPECT_EQ(events("Lst_Click"), 1);
  // Clicking the selected line again is a click again.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(third).center());
  EXPECT_EQ(events("Lst_Click"), 2);

  // From code: the selection and the top line follow the model.
  form.Lst.setListIndex(500);
  EXPECT_EQ(view->currentIndex().row(), 500);
  form.Lst.setTopIndex(20000);
  // The scroll bar counts in lines, not pixels, so its value equals the index of the top line.
  EXPECT_EQ(view->verticalScrollBar()->value(), 20000);
  // One event for the top line set from code; the jump of the selection to row 500 must not add
  // another.
  EXPECT_EQ(events("Lst_Scroll"), 1);
  // A person scrolling moves the model's top line.
  view->verticalScrollBar()->setValue(100);
  EXPECT_EQ(form.Lst.topIndex(), 100);

  form.Lst.removeItem(0);
  form.Lst.clear();
  QApplication::processEvents();
  EXPECT_EQ(view->model()->rowCount(), 0);
}

TEST_F(QtViewTest, ADoubleClickIsOneClickThenOneDoubleClick) {
  auto* view = widget<QListView>(form.Lst);
  form.Lst.addItem("00012");
  form.Lst.addItem("00013");
  QApplication::processEvents();
  QPoint line = view->visualRect(view->model()->index(1, 0)).center();
  // A person's double-click: the first click, then the double-click event.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, line);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, line);
  // Still 1 after both gestures: the double-click must not be counted as a second click.
  EXPECT_EQ(events("Lst_Click"), 1);
  EXPECT_EQ(events("Lst_DblClick"), 1);

  QWidget* box = window->widget(form.Txt);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
  QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
  EXPECT_EQ(events("Txt_Click"), 1);
  EXPECT_EQ(events("Txt_DblClick"), 1);
}

TEST_F(QtViewTest, ComboGridAndMenuTakeAPersonsChoice) {
  auto* combo = widget<QComboBox>(form.Cbo);
  form.Cbo.setListIndex(0);
  EXPECT_EQ(combo->currentIndex(), 0);
  // Setting the index from code may already have raised a click, so the key press is measured
  // against this count.
  int before = events("Cbo_Click");
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(form.Cbo.listIndex(), 1);
  EXPECT_EQ(form.Cbo.text(), "Bifocal");
  EXPECT_EQ(events("Cbo_Click"), before + 1);

  auto* grid = widget<QTableView>(form.Grd);
  // Lets the grid finish its layout, so that visualRect below gives the cell's real place.
  QApplication::processEvents();
  QModelIndex cell = grid->model()->index(2, 1);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
  EXPECT_EQ(form.Grd.row(), 2);
  EXPECT_EQ(form.Grd.col(), 1);
  EXPECT_EQ(events("Grd_Click"), 1);
  EXPECT_EQ(events("Grd_EnterCell"), 1);
  form.Grd.setTextMatrix(3, 2, "changed");
  // Paints row 2, column 1, which the mouse click made current. Writing text to row 3, column 2
  // just before does not move the current cell.
  form.Grd.setCellBackColor(kYellow);
  QApplication::processEvents();
  EXPECT_EQ(grid->model()->index(3, 2).data().toString(), "changed");
  EXPECT_EQ(grid->model()->index(2, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 0));

  window->action(form.MnuOpen)->trigger();
  EXPECT_EQ(events("mnuOpen_Click"), 1);
  QAction* check = window->action(form.MnuCheck);
  check->trigger();
  EXPECT_EQ(events("mnuCheck_Click"), 1);
  EXPECT_TRUE(form.MnuCheck.checked());
  EXPECT_TRUE(check->isChecked());
  form.MnuOpen.setEnabled(false);
  EXPECT_FALSE(window->action(form.MnuOpen)->isEnabled());
}

TEST_F(QtViewTest, ModelChangesReachTheWidgets) {
  form.Lbl.setCaption("Sphere");
  EXPECT_EQ(widget<QLabel>(form.Lbl)->text(), "Sphere");
  form.Cmd.setCaption("&Find");
  EXPECT_EQ(widget<QPushButton>(form.Cmd)->text(), "&Find");
  form.CmdPreset.setBackColor(kCyan);
  // A button takes its background from the palette's Button role, a text box from Base, so the two
  // colour checks look in different places.
  EXPECT_EQ(widget<QPushButton>(form.CmdPreset)->palette().color(QPalette::Button), QColor(0, 255, 255));
  form.Txt.setBackColor(kLightGrey);
  EXPECT_EQ(widget<QLineEdit>(form.Txt)->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
  form.Cmd.setVisible(false);
  // isHidden asks whether this widget itself was hidden; a false isVisible could also come from a
  // hidden parent.
  EXPECT_TRUE(widget<QPushButton>(form.Cmd)->isHidden());
  form.Chk.setEnabled(false);
  EXPECT_FALSE(widget<QCheckBox>(form.Chk)->isEnabled());
  form.Txt.setToolTipText("Family name");
  EXPECT_EQ(widget<QLineEdit>(form.Txt)->toolTip(), "Family name");
  form.Txt.move(240, 480, 3000, 315);
  // Twips divided by 15: 240, 480, 3000 and 315 become 16, 32, 200 and 21 pixels.
  EXPECT_EQ(widget<QLineEdit>(form.Txt)->geometry(), QRect(16, 32, 200, 21));
  form.setCaption("Renamed");
  EXPECT_EQ(window->windowTitle(), "Renamed");
  form.OptLeft.setValue(true);
  EXPECT_TRUE(widget<QRadioButton>(form.OptLeft)->isChecked());
  EXPECT_FALSE(widget<QRadioButton>(form.OptRight)->isChecked());
  // A picture that cannot be loaded must clear the old one rather than leave the logo standing.
  form.Img.setPicture("/no/such/picture.png");
  EXPECT_TRUE(widget<QLabel>(form.Img)->pixmap().isNull());
}

TEST_F(QtViewTest, TimersTickInTheQtLoop) {
  form.Tmr.setInterval(5);
  EXPECT_TRUE(loop.waitUntil([&] { return form.events["Tmr_Timer"] >= 3; }, 5000));
  form.Tmr.setEnabled(false);
  int ticks = events("Tmr_Timer");
  // The condition stays false, so the loop runs for the whole wait and a timer still ticking would
  // be caught.
  loop.waitUntil([] { return false; }, 40);
  EXPECT_EQ(events("Tmr_Timer"), ticks);
}

TEST_F(QtViewTest, ModalShowEndsWhenTheFormIsHidden) {
  ControlsForm dialog{loop};
  int activations = 0;
  // Attached after the fixture has shown the form, so that first showing is not counted.
  form.onActivate = [&] { ++activations; };
  // While the dialog is up, a person presses its button, which hides it.
  dialog.load();  // the design wires its own handlers first
  dialog.Cmd.onClick = [&] { dialog.hide(); };
  // Queued before show(true), which does not return until the dialog is hidden; the click has to
  // come from inside the dialog's own loop.
  QTimer::singleShot(20, [&] {
    FormWindow* w = loop.window(dialog);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    QTest::mouseClick(w->widget(dialog.Cmd), Qt::LeftButton);
  });
  dialog.show(true);
  EXPECT_FALSE(dialog.visible());
  EXPECT_FALSE(loop.window(dialog)->isVisible());
  EXPECT_EQ(activations, 1);  // the form under the dialog is active again
}

TEST_F(QtViewTest, MessageBoxHasTheStylesButtonsAndGivesTheAnswer) {
  // Queued first for the same reason as with the modal form: msgBox blocks until a button is
  // pressed.
  QTimer::singleShot(20, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->windowTitle(), "Lensvault");
    EXPECT_EQ(box->text(), "Save?\nNow");
    // DefaultButton2 means the second of Yes and No. The click then goes to Yes, so the answer
    // cannot simply be the default.
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    box->button(QMessageBox::Yes)->click();
  });
  EXPECT_EQ(loop.msgBox("Save?\r\nNow", mb::YesNo | mb::Question | mb::DefaultButton2), mb::Yes);
}

TEST_F(QtViewTest, CloseBoxAsksTheModel) {
  int cancel = 1;
  // Reads the variable by reference at each close: with 1 the form refuses and stays, with 0 it
  // unloads.
  form.onQueryUnload = [&](int& c, int mode) {
    EXPECT_EQ(mode, unload_mode::CloseBox);
    c = cancel;
  };
  window->close();
  EXPECT_TRUE(form.visible());
  EXPECT_TRUE(window->isVisible());
  cancel = 0;
  window->close();
  EXPECT_FALSE(form.isLoaded());
  EXPECT_FALSE(window->isVisible());
}

// Last: the end quits the application's loops for good.
TEST_F(QtViewTest, EndIsCaughtAtTheDispatchAndStopsDelivery) {
  // Replaces the design's handler, so it has to raise the same counter itself.
  form.Cmd.onClick = [&] {
    ++form.events["Cmd_Click"];
    loop.end();
  };
  // This call must return normally: the end of the program may not travel as an exception through
  // Qt's event delivery.
  QTest::mouseClick(widget<QPushButton>(form.Cmd), Qt::LeftButton);
  EXPECT_TRUE(loop.ended());
  // The button is still there, but its handler must not run again, so the count stays at 1.
  QTest::mouseClick(widget<QPushButton>(form.Cmd), Qt::LeftButton);
  EXPECT_EQ(events("Cmd_Click"), 1);
  // Code that goes on pumping events after the end is stopped by the exception.
  EXPECT_THROW(loop.doEvents(), ProgramEnded);
}

}  // namespace
}  // namespace lv::qt
