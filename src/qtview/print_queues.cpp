#include "qtview/print_queues.h"

#include <cups/cups.h>

#include <QPrinterInfo>

#include "qtview/qt_convert.h"

namespace lv::qt {

namespace {

PrintResult stoppedAt(Printer::Step step) {
  const char* why = cupsLastErrorString();
  return {false, step, why ? std::string(why) : std::string()};
}

class CupsQueues : public PrintQueues {
 public:
  std::vector<std::string> names() const override {
    std::vector<std::string> out;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(str(n));
    return out;
  }
  std::string defaultName() const override { return str(QPrinterInfo::defaultPrinterName()); }
  QPageSize pageSize(const std::string& printer) const override {
    return QPrinterInfo::printerInfo(qs(printer)).defaultPageSize();
  }

  // One job of one PDF document, with the queue's own default options (an
  // instance "queue/instance" brings its own). A job that was made but whose
  // document did not end is cancelled, so it never prints half a page as
  // well as going to the PDF.
  PrintResult submit(const std::string& printer, const std::string& title, const QByteArray& pdf) override {
    const std::size_t slash = printer.find('/');
    const std::string queue = printer.substr(0, slash);
    const std::string instance = slash == std::string::npos ? "" : printer.substr(slash + 1);
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), instance.empty() ? nullptr : instance.c_str());
    const int optionCount = dest ? dest->num_options : 0;
    cups_option_t* options = dest ? dest->options : nullptr;
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), title.c_str(), optionCount, options);
    PrintResult result;
    if (job <= 0) {
      result = stoppedAt(Printer::Step::JobRefused);
    } else if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) !=
               HTTP_STATUS_CONTINUE) {
      result = stoppedAt(Printer::Step::NotStarted);
    } else if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), static_cast<size_t>(pdf.size())) !=
               HTTP_STATUS_CONTINUE) {
      cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str());
      result = stoppedAt(Printer::Step::NotSent);
    } else if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
      result = stoppedAt(Printer::Step::NotEnded);
    }
    if (!result.ok && job > 0) cupsCancelJob(queue.c_str(), job);
    if (dest) cupsFreeDests(1, dest);
    return result;
  }
};

}  // namespace

std::unique_ptr<PrintQueues> makeCupsQueues() { return std::make_unique<CupsQueues>(); }

}  // namespace lv::qt
