#pragma once
// The print system's queues as the Qt printer uses them: which printers are
// installed, their paper, and handing a finished document to one of them.
#include <QByteArray>
#include <QPageSize>
#include <memory>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace lv::qt {

// What became of a document handed to a queue.
struct PrintResult {
  bool ok = true;  // the queue took the job and the document was ended
  Printer::Step step = Printer::Step::None;  // where it stopped, when !ok
  std::string detail{};                      // the print system's own words, if any
};

class PrintQueues {
 public:
  virtual ~PrintQueues() = default;
  virtual std::vector<std::string> names() const = 0;
  virtual std::string defaultName() const = 0;
  // The printer's paper; an invalid size when it is not known.
  virtual QPageSize pageSize(const std::string& printer) const = 0;
  // Hands a whole PDF document to the printer's queue.
  virtual PrintResult submit(const std::string& printer, const std::string& title, const QByteArray& pdf) = 0;
};

// The CUPS queues of this machine.
std::unique_ptr<PrintQueues> makeCupsQueues();

}  // namespace lv::qt
