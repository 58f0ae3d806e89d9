#pragma once
// The window of one runtime form: a top-level widget holding one widget per
// control, placed absolutely from twips, and the form's menu bar.
//
// Model changes reach the widgets through the ControlView / FormView
// interfaces with the widgets' signals blocked; a person's input reaches the
// model only through the controls' user...() entry points.
#include <QImage>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "runtime/form.h"

class QAction;
class QMenuBar;
class QScrollArea;

namespace lv::qt {

class QtEventLoop;
class Binding;

class FormWindow : public QWidget, public FormView {
 public:
  FormWindow(QtEventLoop& loop, Form& form);
  ~FormWindow() override;

  Form& form() const { return form_; }
  QtEventLoop& loop() const { return loop_; }

  // The client area the controls are placed on (below the menu bar).
  QWidget* content() const { return content_; }
  QMenuBar* menuBar() const { return menuBar_; }
  // The widget showing a control (nullptr for timers and menus).
  QWidget* widget(const Control& c) const;
  // The action of a menu item.
  QAction* action(const Menu& m) const;

  // Brings every widget and the window itself in line with the model.
  void syncAll();
  // Every option button and every menu item again (after a click, the model
  // may have changed several).
  void syncOptions();
  void syncMenus();
  // The widget a control inside `container` (a frame, or nullptr for the
  // form) is placed on.
  QWidget* containerWidget(const Control* container) const;
  // Return / Escape not taken by a control press the default / cancel button.
  void pressDefaultButton(bool cancel);
  // True while the model is loaded and not applying its design values, so
  // reading it neither reloads it nor races the design.
  bool live() const { return form_.isLoaded() && !form_.applyingDesign(); }

  void formChanged(Prop what) override;
  // The whole window's picture (menu bar and every control), also of the
  // parts scrolled out of view.
  QImage picture() const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  // Return and Escape that no control took press the default and the
  // cancel button.
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // Tab and Shift+Tab: the chain follows the controls' tab places as they
  // are now (code may change them while the window is shown).
  bool focusNextPrevChild(bool next) override;

 private:
  void syncWindow();
  void syncFlags();
  void syncSize();
  QRect screenArea() const;
  void moveOnScreen(int x, int y);
  void applyTabOrder();
  void buildMenu(Menu& m, QWidget* parent);
  void add(std::unique_ptr<Binding> b);

  QtEventLoop& loop_;
  Form& form_;
  QScrollArea* scroll_ = nullptr;
  QWidget* content_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::vector<std::unique_ptr<Binding>> bindings_;
  std::map<const Control*, Binding*> byControl_;
  bool syncing_ = false;
  bool placed_ = false;
};

}  // namespace lv::qt
