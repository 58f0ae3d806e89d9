#pragma once
// What the view tests share: the application object the widgets need, a
// paint counter and a queued click.
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <memory>

namespace lv::qt {

// An application object for a test that runs without one (ours, to be
// destroyed after the test's windows); none when one is already running.
inline std::unique_ptr<QApplication> ensureApplication() {
  static int argc = 1;
  static char name[] = "test_qtview";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance()) return nullptr;
  return std::make_unique<QApplication>(argc, argv);
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// A person's click on a widget, queued as the window system would deliver it.
inline void queueClick(QWidget* w) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  const QPointF global = w->mapToGlobal(at);
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                 Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                 Qt::NoButton, Qt::NoModifier));
}

}  // namespace lv::qt
