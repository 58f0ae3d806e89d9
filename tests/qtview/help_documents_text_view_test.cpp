// The help documents as a reader sees them: the text Qt makes of each
// Markdown source (the same conversion the build makes into PDFs) holds no
// emphasis or heading mark that failed to open or close.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <string>
#include <vector>

#include "qtview/view_test_support.h"

namespace lv::qt {
namespace {

bool isWordCharacter(QChar c) { return c.isLetterOrNumber(); }

// Every mark left in the text that Markdown would have taken for emphasis
// or a heading, with its line; an empty list when the text is clean. A "*"
// is text only as a caption's multiplier, "*1" to "*4" ("Defaults *2",
// "D*2"); "_" inside a word ("Total_Inventory.txt") is text.
std::vector<std::string> strayMarks(const QString& text) {
  std::vector<std::string> found;
  const QStringList lines = text.split(u'\n');
  for (const QString& line : lines) {
    const auto tell = [&](const char* what) { found.push_back(std::string(what) + ": " + line.toStdString()); };
    if (line.trimmed().startsWith(u'#')) tell("heading mark");
    for (qsizetype i = 0; i < line.size(); ++i) {
      const QChar c = line[i];
      const QChar before = i > 0 ? line[i - 1] : QChar(u' ');
      const QChar after = i + 1 < line.size() ? line[i + 1] : QChar(u' ');
      if (c == u'*') {
        const bool multiplier =
            after >= u'1' && after <= u'4' && (i + 2 >= line.size() || !isWordCharacter(line[i + 2]));
        if (!multiplier) tell("stray *");
      } else if (c == u'_') {
        if (!isWordCharacter(before) || !isWordCharacter(after)) tell("stray _");
      }
    }
  }
  return found;
}

QString renderedText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QTextDocument doc;
  doc.setMarkdown(QString::fromUtf8(file.readAll()));
  return doc.toPlainText();
}

TEST(HelpDocumentText, TheCheckFindsLeftOverMarksAndKeepsMultipliers) {
  auto app = ensureApplication();
  struct Case {
    const char* markdown;
    bool clean;
  };
  const Case cases[] = {
      {"The buttons **Exact Match, Defaults /2, Defaults *2** and **MAX**.", false},  // the * closes the bold
      {"The buttons **Exact Match**, **Defaults \\*2**, **Defaults \\*4** and **MAX**.", true},
      {"Multiply by *3 or *4.", true},  // neither * can open or close an emphasis
      {"Step from *1 up to *4, or press D*2.", true},
      {"A word in *italics* and one in __bold__.", true},
      {"A word left *open.", false},
      {"An _unclosed underscore.", false},
      {"The file Total_Inventory_Deleted_Rejected.txt stays as it is.", true},
      {"#Not a heading without its blank", false},
      {"# A heading\n\nText.", true},
  };
  for (const Case& c : cases) {
    QTextDocument doc;
    doc.setMarkdown(QString::fromUtf8(c.markdown));
    EXPECT_EQ(strayMarks(doc.toPlainText()).empty(), c.clean) << c.markdown << "\n -> " << doc.toPlainText().toStdString();
  }
}

TEST(HelpDocumentText, EveryHelpDocumentIsFreeOfStrayMarks) {
  auto app = ensureApplication();
  const QDir folder(QStringLiteral(LV_SOURCE_DIR "/docs/help"));
  const QStringList documents = folder.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
  ASSERT_EQ(documents.size(), 18) << "nine topics in two languages";
  for (const QString& name : documents) {
    const QString text = renderedText(folder.filePath(name));
    SCOPED_TRACE(name.toStdString());
    EXPECT_FALSE(text.trimmed().isEmpty());
    for (const std::string& mark : strayMarks(text)) ADD_FAILURE() << mark;
  }
}

// The captions that hold a "*" keep it in the documents that name them.
TEST(HelpDocumentText, CaptionsWithAMultiplierKeepTheirStar) {
  auto app = ensureApplication();
  struct Case {
    const char* document;
    const char* caption;
  };
  const Case cases[] = {
      {"Options_Window_Help-1.md", "Restore Defaults, Defaults *2 and MAX"},
      {"Options_Window_Help-2.md", "Restaurar valores por defecto, Por defecto *2 y Máximo"},
      {"Find_Glasses_Help-1.md", "then D*2, then Max"},
      {"Search_Results_Help-2.md", "Predeterminado, D*2, Máximo"},
      {"Prescription_Modification_Wizard_Help-1.md", "from *1 up to *4."},
      {"Prescription_Modification_Wizard_Help-2.md", "de *1 a *4."},
  };
  for (const Case& c : cases) {
    const QString text =
        renderedText(QStringLiteral(LV_SOURCE_DIR "/docs/help/") + QString::fromLatin1(c.document)).simplified();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.caption))) << c.document << ": " << text.toStdString();
  }
}

}  // namespace
}  // namespace lv::qt
