#pragma once
// One binding per control: it owns the control's widget (or menu action),
// mirrors the model into it and routes a person's input back through the
// user...() entry points.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "qtview/qt_event_loop.h"
#include "runtime/control.h"

class QAction;
class QMenu;

namespace lv::qt {

class FormWindow;

class Binding : public ControlView, public DeferredUpdate {
 public:
  Binding(FormWindow& window, Control& control);
  // Never reads the model: the control may already be gone.
  ~Binding() override;

  Control& control() const { return control_; }
  virtual QWidget* widget() const { return widget_; }
  virtual QAction* action() const { return nullptr; }
  // Called before the widgets are taken down: no model read from here on.
  virtual void detach() {}
  // Everything, after the window is made or the form is loaded again.
  virtual void syncAll();

  void modelChanged(Prop what) override;
  // Texts, captions and colours set while the system runs, at the next paint.
  void applyDeferred() override;

  // Makes one binding of the control's kind (nullptr for timers).
  static std::unique_ptr<Binding> make(FormWindow& window, Control& control);

 protected:
  // Refreshes what `what` names; the base handles the common properties.
  virtual void sync(Prop what);
  virtual void syncColors();
  virtual void syncGeometry();
  // Runs fn in the model through the loop's dispatch.
  bool run(const std::function<void()>& fn);
  bool live() const;
  void setWidget(QWidget* w);

  FormWindow& window_;
  Control& control_;
  QPointer<QWidget> widget_;

 private:
  bool textWaits_ = false, captionWaits_ = false, colorsWait_ = false;
};

// A menu item: an action in the menu bar or its drop-down ("-" is a separator);
// an item with children is a drop-down of its own.
class MenuBinding : public Binding {
 public:
  // parent: the menu bar or the drop-down the item is in.
  MenuBinding(FormWindow& window, Menu& menu, QWidget* parent);
  ~MenuBinding() override;
  QWidget* widget() const override { return nullptr; }
  QAction* action() const override { return action_; }
  // The drop-down of an item with children (nullptr otherwise).
  QMenu* menu() const { return menu_; }
  void syncAll() override;
  void modelChanged(Prop what) override;

 protected:
  void sync(Prop what) override;

 private:
  void syncChecked();
  Menu& m_;
  QAction* action_ = nullptr;
  QMenu* menu_ = nullptr;
};

}  // namespace lv::qt
