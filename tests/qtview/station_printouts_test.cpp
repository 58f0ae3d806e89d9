// The station's printouts through the Qt printer, with a print system that
// takes the jobs or refuses them: each printout keeps its own orientation,
// and a job that is not taken is saved as a PDF and the operator told where.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <memory>
#include <string>
#include <vector>

#include "qtview/qt_printer.h"
#include "startup/station.h"
#include "support/headless_platform.h"
#include "view_test_support.h"

namespace lv::qt {
namespace {

// What the print system was given, and what it says to the next job.
struct QueueLog {
  std::vector<QByteArray> taken;
  PrintResult answer;  // ok: the job is taken
};

class FakeQueues : public PrintQueues {
 public:
  explicit FakeQueues(std::shared_ptr<QueueLog> log) : log_(std::move(log)) {}
  std::vector<std::string> names() const override { return {"Clinic PDF"}; }
  std::string defaultName() const override { return "Clinic PDF"; }
  QPageSize pageSize(const std::string&) const override { return QPageSize(QPageSize::Letter); }
  PrintResult submit(const std::string& printer, const std::string&, const QByteArray& pdf) override {
    EXPECT_EQ(printer, "Clinic PDF");
    if (log_->answer.ok) log_->taken.push_back(pdf);
    return log_->answer;
  }

 private:
  std::shared_ptr<QueueLog> log_;
};

// The headless platform with the Qt printer and a fake print system.
class QueuePlatform : public Platform {
 public:
  QueuePlatform() : printer_(h.fakeLauncher(), h.documentsDir() + "/Eyevault") {
    printer_.setQueues(std::make_unique<FakeQueues>(log));
  }
  EventLoop& loop() override { return h.loop(); }
  Files& files() override { return h.files(); }
  Folders& folders() override { return h.folders(); }
  Clock& clock() override { return h.clock(); }
  SerialPort& serial() override { return h.serial(); }
  Printer& printer() override { return printer_; }
  Launcher& launcher() override { return h.launcher(); }
  InstanceLock& instanceLock() override { return h.instanceLock(); }

  test::HeadlessPlatform h;
  std::shared_ptr<QueueLog> log = std::make_shared<QueueLog>();
  QtPrinter printer_;
};

// The pages of a PDF as (width, height) in points.
std::vector<std::pair<double, double>> pagesOf(const QByteArray& pdf) {
  std::vector<std::pair<double, double>> out;
  static const QRegularExpression box(QStringLiteral(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])"));
  for (auto it = box.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
    const auto m = it.next();
    out.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
  }
  return out;
}

class StationPrintouts : public ::testing::Test {
 protected:
  StationPrintouts() {
    ownApp = ensureApplication();
    st.Frm_Sightbin.EyevaultFlag = true;  // the design, without the start-up
    st.Frm_Sightbin.load();
    QDir().mkpath(QString::fromStdString(qp.h.documentsDir() + "/Eyevault"));
  }
  void printRules() {
    Frm_HelpOrvaneRule& rules = st.Frm_HelpOrvaneRule;
    rules.Txt_HelpOrvaneRules.setText(st.Frm_Advisor.Translate(1, 117));
    rules.Cmd_PrintRules.userClick();
  }

  std::unique_ptr<QApplication> ownApp;
  QueuePlatform qp;
  Station st{qp};
};

TEST_F(StationPrintouts, ThePickListAfterTheRulesPrintsPortraitOnOnePage) {
  printRules();
  st.Frm_Sightbin.Cmd_PrintList.userClick();
  ASSERT_EQ(qp.log->taken.size(), 2u);
  const auto rules = pagesOf(qp.log->taken[0]), pickList = pagesOf(qp.log->taken[1]);
  ASSERT_FALSE(rules.empty());
  for (const auto& [w, h] : rules) EXPECT_GT(w, h);  // landscape
  ASSERT_EQ(pickList.size(), 1u);
  EXPECT_LT(pickList[0].first, pickList[0].second);  // portrait
  EXPECT_EQ(pickList[0], std::make_pair(612.0, 792.0));  // the printer's own paper
  EXPECT_TRUE(qp.printer_.lastPdf().empty());  // nothing went to a PDF
  EXPECT_TRUE(qp.h.messageBoxes().empty());
  EXPECT_TRUE(qp.h.fakeLauncher().requests.empty());
}

TEST_F(StationPrintouts, AJobThePrintSystemDoesNotTakeIsSavedAsAPdfAndTheOperatorToldWhere) {
  struct Case {
    int language;
    PrintResult answer;
    std::string prefix;  // the message before the PDF's path
  } cases[] = {
      {1, {false, Printer::Step::JobRefused, "The printer is not accepting print jobs."},
       "The printer \"Clinic PDF\" did not take the printout (the print system refused the job: The printer is not "
       "accepting print jobs.).\r\nIt was saved as\r\n"},
      {2, {false, Printer::Step::NotEnded, "Broken pipe"},
       "La impresora \"Clinic PDF\" no aceptó la impresión (no se pudo terminar el documento: Broken pipe).\r\n"
       "Se guardó como\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    qp.h.headless().boxes.clear();
    qp.h.fakeLauncher().requests.clear();
    qp.log->answer = c.answer;
    st.Frm_Sightbin.LanguageNumber = static_cast<std::int16_t>(c.language);
    st.Frm_Sightbin.Cmd_PrintList.userClick();

    EXPECT_TRUE(qp.log->taken.empty());
    const std::string pdf = qp.printer_.lastPdf();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(pdf.rfind(qp.h.documentsDir() + "/Eyevault/printout-", 0), 0u) << pdf;
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(pagesOf(bytes).size(), 1u);
    // Shown, as where no printer exists, and the operator told.
    ASSERT_EQ(qp.h.fakeLauncher().requests.size(), 1u);
    EXPECT_EQ(qp.h.fakeLauncher().requests[0].kind, "document");
    EXPECT_EQ(qp.h.fakeLauncher().requests[0].target, pdf);
    ASSERT_EQ(qp.h.messageBoxes().size(), 1u);
    EXPECT_EQ(qp.h.messageBoxes()[0].text, c.prefix + pdf);
    EXPECT_EQ(qp.h.messageBoxes()[0].icon(), mb::Exclamation);
  }
}

TEST_F(StationPrintouts, AJobNeitherTakenNorSavedIsToldLost) {
  qp.log->answer = {false, Printer::Step::JobRefused, "Forbidden"};
  qp.printer_.setPdfFolder("/dev/null/Eyevault");  // no folder can be made there
  st.Frm_Sightbin.Cmd_PrintList.userClick();
  EXPECT_TRUE(qp.printer_.lastPdf().empty());
  EXPECT_TRUE(qp.h.fakeLauncher().requests.empty());
  ASSERT_EQ(qp.h.messageBoxes().size(), 1u);
  const std::string& text = qp.h.messageBoxes()[0].text;
  EXPECT_EQ(text.rfind("The printer \"Clinic PDF\" did not take the printout (the print system refused the job: "
                       "Forbidden), and it could not be saved as a PDF either (/dev/null/Eyevault/printout-",
                       0),
            0u)
      << text;
  // Why, in the operator's words: a folder of the path is not there.
  EXPECT_NE(text.find(".pdf: Path not found). Print it again."), std::string::npos) << text;

  // Without a printer, a PDF that cannot be written is told lost too.
  qp.h.headless().boxes.clear();
  qp.printer_.setPdfOnly(true);
  st.Frm_Sightbin.LanguageNumber = 2;
  st.Frm_Sightbin.Cmd_PrintList.userClick();
  ASSERT_EQ(qp.h.messageBoxes().size(), 1u);
  const std::string& spanish = qp.h.messageBoxes()[0].text;
  EXPECT_EQ(spanish.rfind("No hay ninguna impresora disponible, y la impresión no se pudo guardar como PDF "
                          "(/dev/null/Eyevault/printout-",
                          0),
            0u)
      << spanish;
  EXPECT_NE(spanish.find(".pdf: Ruta no encontrada). Imprímala de nuevo."), std::string::npos) << spanish;
}

}  // namespace
}  // namespace lv::qt
