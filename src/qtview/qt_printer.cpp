#include "qtview/qt_printer.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "qtview/qt_convert.h"

namespace lv::qt {

QtPrinter::QtPrinter(Launcher& launcher, std::string pdfFolder)
    : launcher_(launcher), pdfFolder_(std::move(pdfFolder)) {}

QtPrinter::~QtPrinter() {
  if (painter_) painter_->end();
}

std::vector<std::string> QtPrinter::printerNames() const {
  std::vector<std::string> out;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) {
    std::string s = str(n);
    if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  }
  return out;
}

std::string QtPrinter::currentPrinter() const {
  if (!selected_.empty()) return selected_;
  return str(QPrinterInfo::defaultPrinterName());
}

bool QtPrinter::selectPrinter(const std::string& name) {
  std::vector<std::string> names = printerNames();
  if (std::find(names.begin(), names.end(), name) == names.end()) return false;
  selected_ = name;
  return true;
}

bool QtPrinter::begin() {
  if (painter_) return true;
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer_->setDocName(QStringLiteral("Lensvault"));
  pdfPath_.clear();
  if (pdfOnly_ || printerNames().empty()) {
    QString folder = qs(pdfFolder_.empty() ? QDir::homePath().toStdString() : pdfFolder_);
    QDir().mkpath(folder);
    QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = QDir(folder).filePath(QStringLiteral("printout-%1.pdf").arg(stamp));
    for (int n = 2; QFileInfo::exists(path); ++n)
      path = QDir(folder).filePath(QStringLiteral("printout-%1-%2.pdf").arg(stamp).arg(n));
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(path);
    pdfPath_ = str(path);
  } else {
    printer_->setPrinterName(qs(currentPrinter()));
  }
  printer_->setPageOrientation(orientation_ == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    painter_.reset();
    printer_.reset();
    return false;
  }
  x_ = y_ = 0;
  pages_ = 1;
  return true;
}

void QtPrinter::print(const std::string& text, bool endLine) {
  if (!begin()) return;
  if (pagePending_) breakPage();
  QFont f = toQFont(font_);
  QFontMetricsF fm(f, printer_.get());
  const QRect paper = printer_->pageLayout().paintRectPixels(printer_->resolution());
  const double pageHeight = paper.height(), pageWidth = paper.width();
  painter_->setFont(f);
  QString t = qs(text);
  // A text wider than the rest of the line goes on over the next lines,
  // broken at blanks (or anywhere, for a word wider than the page), instead
  // of running off the paper.
  while (x_ + fm.horizontalAdvance(t) > pageWidth) {
    const double room = pageWidth - x_;
    qsizetype cut = 0;
    for (qsizetype i = t.indexOf(u' '); i > 0; i = t.indexOf(u' ', i + 1)) {
      if (fm.horizontalAdvance(t.left(i)) > room) break;
      cut = i;
    }
    if (cut == 0 && x_ > 0) {  // nothing fits after what the line holds: start a new line
      x_ = 0;
      y_ += fm.lineSpacing();
      continue;
    }
    qsizetype next = cut + 1;  // the blank at the break is not printed
    if (cut == 0) {
      qsizetype lo = 1, hi = t.size();  // the longest start that fits, at least one character
      while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (fm.horizontalAdvance(t.left(mid)) <= room) lo = mid; else hi = mid - 1;
      }
      cut = lo;
      next = cut;
    }
    if (y_ > 0 && y_ + fm.height() > pageHeight) breakPage();
    painter_->drawText(QPointF(x_, y_ + fm.ascent()), t.left(cut));
    x_ = 0;
    y_ += fm.lineSpacing();
    t = t.mid(next);
  }
  if (y_ > 0 && y_ + fm.height() > pageHeight) breakPage();
  painter_->drawText(QPointF(x_, y_ + fm.ascent()), t);
  if (endLine) {
    x_ = 0;
    y_ += fm.lineSpacing();
  } else {
    x_ += fm.horizontalAdvance(t);
  }
}

// The page ends now; the next one starts with the next text, so a page
// ended just before the document adds no blank sheet.
void QtPrinter::newPage() {
  if (!begin()) return;
  if (pagePending_) breakPage();
  pagePending_ = true;
}

void QtPrinter::breakPage() {
  pagePending_ = false;
  printer_->setPageOrientation(orientation_ == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer_->newPage();
  ++pages_;
  x_ = y_ = 0;
}

void QtPrinter::endDoc() {
  if (!painter_) return;
  pagePending_ = false;
  painter_->end();
  painter_.reset();
  printer_.reset();
  x_ = y_ = 0;
  lastPdf_ = pdfPath_;
  if (lastPdf_.empty()) return;
  const LaunchResult opened = launcher_.openDocument(lastPdf_);
  if (onPdfWritten) onPdfWritten(lastPdf_, opened);
}

}  // namespace lv::qt
