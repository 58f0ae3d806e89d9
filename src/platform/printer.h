#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/launcher.h"

namespace lv {

// The system printer as the pick list and the version window use it.
class Printer {
 public:
  virtual ~Printer() = default;
  virtual std::string fontName() const = 0;
  virtual void setFontName(const std::string& name) = 0;
  virtual double fontSize() const = 0;
  virtual void setFontSize(double points) = 0;
  virtual bool fontBold() const = 0;
  virtual void setFontBold(bool v) = 0;
  virtual bool fontUnderline() const = 0;
  virtual void setFontUnderline(bool v) = 0;
  virtual int orientation() const = 0;  // 1 portrait, 2 landscape
  virtual void setOrientation(int o) = 0;
  // Prints text; endLine false leaves the print position after it (a ";" print).
  virtual void print(const std::string& text, bool endLine = true) = 0;
  virtual void newPage() = 0;
  virtual void endDoc() = 0;
  // Installed printers and the one in use.
  virtual std::vector<std::string> printerNames() const = 0;
  virtual std::string currentPrinter() const = 0;
  virtual bool selectPrinter(const std::string& name) = 0;

  // Told, after a document went to a PDF instead of a printer, where it is
  // and whether a program could be started to show it. The station sets it
  // and tells the operator in the current language.
  std::function<void(const std::string& pdf, const LaunchResult& opened)> onPdfWritten;

  // A document the print system did not take (the printer refused it, or
  // ending the document failed), saved as a PDF instead; or, where no
  // printer is in use, a document that could not be saved as a PDF.
  // Where the print system stopped, so the station can word it.
  enum class Step { None, JobRefused, NotStarted, NotSent, NotEnded };
  struct Refusal {
    std::string printer;       // the printer that did not take it ("" where none is in use)
    Step step = Step::None;    // where it stopped
    std::string detail;        // the print system's own words, "" when it gave none
    std::string pdf;           // where it was saved ("" when that failed too)
    std::string notSavedPath;  // the PDF that could not be written, when pdf is ""
    int notSavedError = 0;     // why, as a file error number (61 disk full, 70 permission...)
    LaunchResult opened;       // whether a program could be started to show the PDF
  };
  // Told at the end of such a document; the station tells the operator.
  std::function<void(const Refusal&)> onJobRefused;
};

}  // namespace lv
