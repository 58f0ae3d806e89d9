#pragma once
// The printer for people. Each document is drawn as a PDF and handed whole
// to the chosen CUPS printer at its end. Where no printer is installed, or
// the printer does not take the job, the document goes to a PDF file in the
// given folder instead, which is then opened with the launcher.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/launcher.h"
#include "platform/printer.h"
#include "qtview/print_queues.h"
#include "runtime/control.h"

class QBuffer;
class QPainter;
class QPdfWriter;

namespace lv::qt {

class QtPrinter : public Printer {
 public:
  QtPrinter(Launcher& launcher, std::string pdfFolder);
  ~QtPrinter() override;

  std::string fontName() const override { return font_.name; }
  void setFontName(const std::string& name) override { font_.name = name; }
  double fontSize() const override { return font_.size; }
  void setFontSize(double points) override {
    if (points > 0) font_.size = points;
  }
  bool fontBold() const override { return font_.bold; }
  void setFontBold(bool v) override { font_.bold = v; }
  bool fontUnderline() const override { return font_.underline; }
  void setFontUnderline(bool v) override { font_.underline = v; }
  int orientation() const override { return orientation_; }
  // Takes effect at the next page.
  void setOrientation(int o) override {
    if (o == 1 || o == 2) orientation_ = o;
  }
  void print(const std::string& text, bool endLine = true) override;
  void newPage() override;
  void endDoc() override;
  std::vector<std::string> printerNames() const override;
  std::string currentPrinter() const override;
  bool selectPrinter(const std::string& name) override;

  void setPdfFolder(std::string folder) { pdfFolder_ = std::move(folder); }
  // Writes PDFs even where printers are installed.
  void setPdfOnly(bool v) { pdfOnly_ = v; }
  // The print system's queues (CUPS unless a test gives others).
  void setQueues(std::unique_ptr<PrintQueues> queues) { queues_ = std::move(queues); }
  // The PDF the last document went to ("" when it went to a printer).
  const std::string& lastPdf() const { return lastPdf_; }
  int pagesPrinted() const { return pages_; }

 private:
  bool begin();
  void breakPage();
  void applyOrientation();
  // Writes the document to a new PDF in the folder: its path, or "" with the
  // path it could not write and the file error number why.
  std::string savePdf(const QByteArray& pdf, std::string& failedPath, int& error) const;

  Launcher& launcher_;
  std::string pdfFolder_;
  bool pdfOnly_ = false;
  FontSpec font_;
  int orientation_ = 1;
  std::string selected_;
  std::string lastPdf_;
  std::unique_ptr<PrintQueues> queues_;
  // The document being printed, and the printer it goes to ("" for a PDF).
  std::string target_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
  double x_ = 0, y_ = 0;
  int pages_ = 0;
  bool pagePending_ = false;  // a page was ended and nothing printed since
};

}  // namespace lv::qt
