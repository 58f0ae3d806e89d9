// Turns the help documents, kept as Markdown, into the PDFs the program opens.
//
//   lensvault_helpdocs <output folder> <document.md>...
//
// Each X.md becomes X.pdf in the output folder. Runs at build time, without a
// display (QT_QPA_PLATFORM=offscreen).
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextStream>
#include <cstdio>

namespace {

// The first heading of the Markdown, for the PDF's title.
QString titleOf(const QString& markdown) {
  for (const QString& line : markdown.split(u'\n')) {
    QString t = line.trimmed();
    if (t.startsWith(u'#')) return t.remove(0, t.indexOf(u' ') + 1).trimmed();
  }
  return {};
}

bool convert(const QString& source, const QDir& out) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "lensvault_helpdocs: cannot read %s\n", qPrintable(source));
    return false;
  }
  const QString markdown = QString::fromUtf8(in.readAll());
  const QString target = out.filePath(QFileInfo(source).completeBaseName() + QStringLiteral(".pdf"));

  QPdfWriter writer(target);
  writer.setTitle(titleOf(markdown));
  writer.setCreator(QStringLiteral("Lensvault"));
  writer.setResolution(300);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                   QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));

  QTextDocument doc;
  QFont body(QStringLiteral("Sans Serif"));
  body.setPointSizeF(11);
  doc.setDefaultFont(body);
  doc.setMarkdown(markdown);
  doc.print(&writer);
  if (QFileInfo(target).size() == 0) {
    std::fprintf(stderr, "lensvault_helpdocs: could not write %s\n", qPrintable(target));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: lensvault_helpdocs <output folder> <document.md>...\n");
    return 2;
  }
  QDir out(args[1]);
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "lensvault_helpdocs: cannot make %s\n", qPrintable(args[1]));
    return 1;
  }
  bool ok = true;
  for (int i = 2; i < args.size(); ++i) ok = convert(args[i], out) && ok;
  return ok ? 0 : 1;
}
