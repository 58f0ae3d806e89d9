#pragma once
// What the view tests share: the application object the widgets need.
#include <QApplication>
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

}  // namespace lv::qt
