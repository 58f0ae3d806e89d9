#include "qtview/qt_printer.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "platform/files.h"
#include "qtview/qt_convert.h"

namespace lv::qt {

QtPrinter::QtPrinter(Launcher& launcher, std::string pdfFolder)
    : launcher_(launcher), pdfFolder_(std::move(pdfFolder)), queues_(makeCupsQueues()) {}

QtPrinter::~QtPrinter() {
  if (painter_) painter_->end();
}

std::vector<std::string> QtPrinter::printerNames() const {
  std::vector<std::string> out;
  for (const std::string& s : queues_->names())
    if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  return out;
}

std::string QtPrinter::currentPrinter() const {
  if (!selected_.empty()) return selected_;
  return queues_->defaultName();
}

bool QtPrinter::selectPrinter(const std::string& name) {
  std::vector<std::string> names = printerNames();
  if (std::find(names.begin(), names.end(), name) == names.end()) return false;
  selected_ = name;
  return true;
}

void QtPrinter::applyOrientation() {
  writer_->setPageOrientation(orientation_ == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool QtPrinter::begin() {
  if (painter_) return true;
  target_ = pdfOnly_ || printerNames().empty() ? std::string() : currentPrinter();
  buffer_ = std::make_unique<QBuffer>();
  buffer_->open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(buffer_.get());
  writer_->setTitle(QStringLiteral("Lensvault"));
  writer_->setCreator(QStringLiteral("Lensvault"));
  writer_->setResolution(1200);
  if (!target_.empty()) {
    const QPageSize paper = queues_->pageSize(target_);
    if (paper.isValid()) writer_->setPageSize(paper);
  }
  applyOrientation();
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(writer_.get())) {
    painter_.reset();
    writer_.reset();
    buffer_.reset();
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
  QFontMetricsF fm(f, writer_.get());
  const QRect paper = writer_->pageLayout().paintRectPixels(writer_->resolution());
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
  applyOrientation();
  writer_->newPage();
  ++pages_;
  x_ = y_ = 0;
}

std::string QtPrinter::savePdf(const QByteArray& pdf, std::string& failedPath, int& error) const {
  QString folder = qs(pdfFolder_.empty() ? QDir::homePath().toStdString() : pdfFolder_);
  QDir().mkpath(folder);
  QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString path = QDir(folder).filePath(QStringLiteral("printout-%1.pdf").arg(stamp));
  for (int n = 2; QFileInfo::exists(path); ++n)
    path = QDir(folder).filePath(QStringLiteral("printout-%1-%2.pdf").arg(stamp).arg(n));
  // Written with the system calls themselves, so that why it failed is known
  // as a file error the station can word in the operator's language.
  const std::string target = str(QDir::toNativeSeparators(path));
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  int err = fd < 0 ? errno : 0;
  for (qsizetype done = 0; err == 0 && done < pdf.size();) {
    const ssize_t put = ::write(fd, pdf.constData() + done, static_cast<size_t>(pdf.size() - done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) err = put < 0 ? errno : ENOSPC;
    else done += put;
  }
  if (err == 0 && ::fsync(fd) != 0 && errno != EINVAL) err = errno;
  if (fd >= 0 && ::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) {
    if (fd >= 0) ::unlink(target.c_str());
    failedPath = target;
    error = fileErrorNumber(err, target);
    return "";
  }
  return str(QFileInfo(path).absoluteFilePath());
}

// The document is whole only now: it goes to its printer, or to a PDF.
void QtPrinter::endDoc() {
  if (!painter_) return;
  pagePending_ = false;
  const bool drawn = painter_->end();
  painter_.reset();
  writer_.reset();
  const QByteArray pdf = buffer_->data();
  buffer_.reset();
  x_ = y_ = 0;
  lastPdf_.clear();
  const std::string printer = target_;
  target_.clear();
  if (!printer.empty()) {
    const PrintResult taken =
        drawn ? queues_->submit(printer, "Lensvault", pdf) : PrintResult{false, Step::NotEnded, ""};
    if (taken.ok) return;
    // Not taken: the printout is saved as where no printer exists, and the
    // operator learns where it went.
    Refusal refusal;
    refusal.printer = printer;
    refusal.step = taken.step;
    refusal.detail = taken.detail;
    if (drawn) refusal.pdf = savePdf(pdf, refusal.notSavedPath, refusal.notSavedError);
    if (!refusal.pdf.empty()) refusal.opened = launcher_.openDocument(refusal.pdf);
    lastPdf_ = refusal.pdf;
    if (onJobRefused) onJobRefused(refusal);
    return;
  }
  Refusal lost;
  lastPdf_ = drawn ? savePdf(pdf, lost.notSavedPath, lost.notSavedError) : "";
  if (lastPdf_.empty()) {
    // Neither printed nor saved: the operator must know it is lost.
    if (!drawn) lost.step = Step::NotEnded;
    if (onJobRefused) onJobRefused(lost);
    return;
  }
  const LaunchResult opened = launcher_.openDocument(lastPdf_);
  if (onPdfWritten) onPdfWritten(lastPdf_, opened);
}

}  // namespace lv::qt
