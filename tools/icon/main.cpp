// Draws the program's icon, a pair of glasses on a bag tag, as PNG files of
// the sizes desktops ask for:  lensvault_icon <folder> <size>...
// writes <folder>/<size>x<size>/apps/lensvault.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <cstdlib>

namespace {

QImage drawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 128.0, size / 128.0);  // drawn on a 128 by 128 grid

  const QColor teal(0x0a, 0x7f, 0x8c), ink(0x13, 0x3b, 0x5c), paper(0xe9, 0xf7, 0xf8), glass(0xcf, 0xee, 0xf5);
  // The tag, with its string hole.
  p.setPen(Qt::NoPen);
  p.setBrush(teal);
  p.drawRoundedRect(QRectF(6, 6, 116, 116), 20, 20);
  p.setBrush(paper);
  p.drawRoundedRect(QRectF(14, 14, 100, 100), 14, 14);
  p.setBrush(teal);
  p.drawEllipse(QPointF(100, 28), 6, 6);
  p.drawRoundedRect(QRectF(30, 96, 68, 8), 4, 4);

  // The glasses: two lenses, the bridge and the temples.
  QPen frame(ink, 6, Qt::SolidLine, Qt::RoundCap);
  p.setPen(frame);
  p.setBrush(glass);
  p.drawEllipse(QPointF(42, 68), 20, 20);
  p.drawEllipse(QPointF(86, 68), 20, 20);
  p.setBrush(Qt::NoBrush);
  QPainterPath bridge(QPointF(56, 64));
  bridge.quadTo(QPointF(64, 56), QPointF(72, 64));
  p.drawPath(bridge);
  p.drawLine(QPointF(22, 64), QPointF(16, 52));
  p.drawLine(QPointF(106, 64), QPointF(112, 52));

  // A glint on each lens.
  p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
  for (double x : {34.0, 78.0}) {
    QPainterPath glint(QPointF(x, 60));
    glint.quadTo(QPointF(x + 4, 54), QPointF(x + 10, 54));
    p.drawPath(glint);
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <folder> <size>...\n", argv[0]);
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
      return 2;
    }
    const QString folder = QString("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
    if (!QDir().mkpath(folder) || !drawIcon(size).save(folder + "/lensvault.png")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(folder));
      return 1;
    }
  }
  return 0;
}
