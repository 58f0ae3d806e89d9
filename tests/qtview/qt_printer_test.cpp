// The Qt printer writing a PDF (as it does where no printer is installed).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "qtview/qt_printer.h"
#include "qtview/view_test_support.h"

namespace lv::qt {
namespace {

// Prints small documents through QtPrinter with PDF output forced, then checks the files, the page
// counts and what the launcher was asked to open. The launcher here opens nothing: it records each
// path given to openDocument, so a test can tell when a document was finished. Calls to print and
// newPage build a document up and endDoc completes it; only then are the path, the page count and
// the launcher's record examined. Each test writes to its own folder under the build directory.
struct OpenedLauncher : Launcher {
  std::vector<std::string> opened;
  LaunchResult openInTextEditor(const std::string&) override { return {}; }
  LaunchResult openDocument(const std::string& path) override {
    opened.push_back(path);
    // A default LaunchResult counts as success: the next test expects ok to be true from it.
    return {};
  }
  LaunchResult openWebAddress(const std::string&) override { return {}; }
  LaunchResult runScript(const std::string&, const std::string&) override { return {}; }
};

TEST(QtPrinterTest, WritesAPdfInTheFolderAndOpensIt) {
  if (!QCoreApplication::instance()) {
    // QApplication keeps referring to argc and argv for as long as it lives, and this one is not
    // deleted here, so both must be static.
    static int argc = 1;
    static char name[] = "test_qtview";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
  QString folder = QStringLiteral(LV_BINARY_DIR "/printouts");
  // PDFs left by an earlier run go first, so the folder holds only this run's output.
  QDir(folder).removeRecursively();
  OpenedLauncher launcher;
  QtPrinter printer(launcher, folder.toStdString());
  printer.setPdfOnly(true);
  printer.setFontName("Courier New");
  printer.setFontSize(10);
  printer.print("Pick list", false);
  printer.print(" - page 1");
  printer.setFontBold(true);
  for (int i = 0; i < 120; ++i) printer.print("Line " + std::to_string(i));  // runs onto a second page
  printer.setOrientation(2);
  printer.newPage();
  printer.print("Landscape");
  EXPECT_TRUE(launcher.opened.empty());  // nothing opens before the end of the document
  printer.endDoc();

  ASSERT_EQ(launcher.opened.size(), 1u);
  EXPECT_EQ(launcher.opened[0], printer.lastPdf());
  QFileInfo pdf(QString::fromStdString(printer.lastPdf()));
  EXPECT_EQ(pdf.absolutePath(), QFileInfo(folder).absoluteFilePath());
  EXPECT_GT(pdf.size(), 500);
  // The heading and 120 lines take two pages, and newPage starts the landscape one: 2 + 1 = 3.
  EXPECT_EQ(printer.pagesPrinted(), 3);
  QFile f(pdf.absoluteFilePath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(5).startsWith("%PDF"));

  // An end of document with nothing printed does nothing.
  printer.endDoc();
  // Still the one path from the first endDoc.
  EXPECT_EQ(launcher.opened.size(), 1u);
  // Printer names have no duplicates; an unknown name is refused.
  std::vector<std::string> names = printer.printerNames();
  // adjacent_find compares neighbours only, so equal names must be sorted together first.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  EXPECT_FALSE(printer.selectPrinter("no such printer"));
}

TEST(QtPrinterTest, SaysWhereThePdfWentAndWhetherItOpened) {
  auto ownApp = ensureApplication();
  struct FailingLauncher : OpenedLauncher {
    LaunchResult openDocument(const std::string& path) override {
      // The path is still recorded; only the reported outcome differs.
      OpenedLauncher::openDocument(path);
      return {false, "xdg-open could not open " + path + " (exit status 3)"};
    }
  };
  QString folder = QStringLiteral(LV_BINARY_DIR "/printouts-told");
  QDir(folder).removeRecursively();
  for (bool fails : {false, true}) {
    // Both launchers are declared before the printer, which refers to one of them, so they outlive
    // it.
    OpenedLauncher opens;
    FailingLauncher cannot;
    QtPrinter printer(fails ? static_cast<Launcher&>(cannot) : opens, folder.toStdString());
    printer.setPdfOnly(true);
    std::string toldPdf;
    LaunchResult toldResult;
    int told = 0;
    printer.onPdfWritten = [&](const std::string& pdf, const LaunchResult& r) {
      ++told;
      toldPdf = pdf;
      toldResult = r;
    };
    printer.print("Pick list");
    EXPECT_EQ(told, 0);
    printer.endDoc();
    // The callback runs once, before endDoc returns, whether or not the PDF could be opened.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(toldPdf, printer.lastPdf());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(toldPdf)).isAbsolute()) << toldPdf;
    EXPECT_EQ(toldResult.ok, !fails);
    if (fails) {
      EXPECT_NE(toldResult.reason.find(toldPdf), std::string::npos);
    }
  }
}

TEST(QtPrinterTest, APageEndedJustBeforeTheDocumentAddsNoSheet) {
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "test_qtview";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
  OpenedLauncher launcher;
  QtPrinter printer(launcher, LV_BINARY_DIR "/printouts-last-page");
  printer.setPdfOnly(true);
  printer.print("Pick list");
  printer.newPage();
  printer.endDoc();
  // The page begun by newPage is still empty at endDoc, so it is not counted.
  EXPECT_EQ(printer.pagesPrinted(), 1);
  // Two page ends in a row still leave the blank page between them.
  printer.print("first");
  printer.newPage();
  printer.newPage();
  printer.print("third");
  printer.endDoc();
  // First, blank and third make 3; the page of the previous document is not added, so the count
  // starts afresh with each document.
  EXPECT_EQ(printer.pagesPrinted(), 3);
}

}  // namespace
}  // namespace lv::qt

namespace lv::qt {
namespace {

// A line wider than the paper goes on over the next lines instead of running
// off the page: enough of them fill several pages.
TEST(QtPrinterTest, ALineWiderThanThePageGoesOnOverTheNextLines) {
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "test_qtview";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
  struct Case {
    std::string line;
    int lines;
    bool severalPages;
  };
  // The two long lines wrap differently: words has about 3,000 characters with blanks to break at,
  // while solid has 3,000 with none and must be broken inside the word.
  std::string words, solid(3000, 'x');
  for (int i = 0; i < 400; ++i) words += "word" + std::to_string(i) + " ";
  for (const Case& c : {Case{"short line", 40, false}, Case{words, 40, true}, Case{solid, 40, true}}) {
    OpenedLauncher launcher;
    QtPrinter printer(launcher, LV_BINARY_DIR "/printouts-wrap");
    printer.setPdfOnly(true);
    printer.setFontSize(10);
    for (int i = 0; i < c.lines; ++i) printer.print(c.line);
    printer.endDoc();
    // Every case prints 40 lines, and 40 short ones fit on one page, so any further pages come
    // from the wrapping alone.
    if (c.severalPages)
      EXPECT_GT(printer.pagesPrinted(), 3) << c.line.substr(0, 20);
    else
      EXPECT_EQ(printer.pagesPrinted(), 1);
  }
}

}  // namespace
}  // namespace lv::qt
