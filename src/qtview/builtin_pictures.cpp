#include "qtview/builtin_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "autorefractor/practice_play.h"
#include "ui/frm_about.h"

namespace lv::qt {

namespace {

// Every picture is drawn on a 400 x 400 canvas, then scaled to the size asked.
constexpr double kCanvas = 400;

void glasses(QPainter& p, QPointF centre, double lensWidth) {
  p.save();
  p.setBrush(QColor(200, 230, 255, 90));
  p.setPen(QPen(QColor(40, 30, 30), 3));
  const double h = lensWidth * 0.72, gap = lensWidth * 0.28;
  p.drawRoundedRect(QRectF(centre.x() - gap / 2 - lensWidth, centre.y() - h / 2, lensWidth, h), 8, 8);
  p.drawRoundedRect(QRectF(centre.x() + gap / 2, centre.y() - h / 2, lensWidth, h), 8, 8);
  p.drawLine(QPointF(centre.x() - gap / 2, centre.y() - 2), QPointF(centre.x() + gap / 2, centre.y() - 2));
  p.restore();
}

void face(QPainter& p, QPointF centre, double r, QColor skin) {
  p.setPen(QPen(skin.darker(125), 2));
  p.setBrush(skin);
  p.drawEllipse(centre, r * 0.86, r);
  // Eyes behind the glasses, a smile and the cheeks.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(45, 30, 20));
  p.drawEllipse(QPointF(centre.x() - r * 0.33, centre.y() - r * 0.08), r * 0.07, r * 0.08);
  p.drawEllipse(QPointF(centre.x() + r * 0.33, centre.y() - r * 0.08), r * 0.07, r * 0.08);
  p.setBrush(QColor(230, 120, 110, 90));
  p.drawEllipse(QPointF(centre.x() - r * 0.5, centre.y() + r * 0.3), r * 0.16, r * 0.1);
  p.drawEllipse(QPointF(centre.x() + r * 0.5, centre.y() + r * 0.3), r * 0.16, r * 0.1);
  p.setPen(QPen(QColor(120, 50, 40), 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(centre.x() - r * 0.35, centre.y() + r * 0.15, r * 0.7, r * 0.45), 200 * 16, 140 * 16);
  glasses(p, QPointF(centre.x(), centre.y() - r * 0.08), r * 0.62);
}

// A woman on a bench in the sun, reading an open book through her new glasses.
void drawLady(QPainter& p) {
  QLinearGradient sky(0, 0, 0, kCanvas);
  sky.setColorAt(0, QColor(250, 214, 150));
  sky.setColorAt(1, QColor(236, 170, 110));
  p.fillRect(QRectF(0, 0, kCanvas, kCanvas), sky);
  // An adobe wall with a window behind her.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(214, 150, 100));
  p.drawRect(QRectF(0, 180, kCanvas, 220));
  p.setBrush(QColor(120, 170, 200));
  p.drawRect(QRectF(285, 60, 80, 90));
  p.setPen(QPen(QColor(110, 70, 40), 6));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(285, 60, 80, 90));
  p.drawLine(QPointF(325, 60), QPointF(325, 150));
  // The bench.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 80, 45));
  p.drawRect(QRectF(30, 300, 340, 18));
  p.drawRect(QRectF(50, 318, 14, 70));
  p.drawRect(QRectF(336, 318, 14, 70));
  // Her dress and shawl.
  QPainterPath dress;
  dress.moveTo(130, 180);
  dress.cubicTo(90, 230, 85, 300, 95, 330);
  dress.lineTo(290, 330);
  dress.cubicTo(300, 290, 290, 220, 250, 180);
  dress.closeSubpath();
  p.setBrush(QColor(50, 90, 160));
  p.drawPath(dress);
  p.setBrush(QColor(170, 40, 60));
  QPainterPath shawl;
  shawl.moveTo(135, 178);
  shawl.quadTo(190, 250, 245, 178);
  shawl.quadTo(190, 205, 135, 178);
  p.drawPath(shawl);
  // Grey hair in a bun, then the face.
  p.setBrush(QColor(200, 200, 205));
  p.drawEllipse(QPointF(190, 78), 22, 18);
  p.drawEllipse(QPointF(190, 115), 50, 52);
  face(p, QPointF(190, 125), 44, QColor(196, 140, 100));
  // Hands holding the open book.
  p.setBrush(QColor(196, 140, 100));
  p.drawEllipse(QPointF(140, 262), 14, 11);
  p.drawEllipse(QPointF(240, 262), 14, 11);
  p.setPen(QPen(QColor(60, 35, 20), 2));
  p.setBrush(QColor(70, 40, 25));
  QPolygonF cover({QPointF(125, 250), QPointF(190, 262), QPointF(255, 250), QPointF(255, 290),
                   QPointF(190, 300), QPointF(125, 290)});
  p.drawPolygon(cover);
  p.setBrush(QColor(250, 248, 235));
  p.setPen(QPen(QColor(170, 150, 110), 1));
  p.drawPolygon(QPolygonF({QPointF(132, 246), QPointF(190, 257), QPointF(190, 293), QPointF(132, 283)}));
  p.drawPolygon(QPolygonF({QPointF(248, 246), QPointF(190, 257), QPointF(190, 293), QPointF(248, 283)}));
  p.setPen(QPen(QColor(120, 120, 120), 1));
  for (int i = 0; i < 5; ++i) {
    p.drawLine(QPointF(140, 255 + i * 6), QPointF(183, 263 + i * 6));
    p.drawLine(QPointF(197, 263 + i * 6), QPointF(240, 255 + i * 6));
  }
}

// A coffee farmer in his field, under a straw hat, seeing clearly again.
void drawMan(QPainter& p) {
  QLinearGradient sky(0, 0, 0, 220);
  sky.setColorAt(0, QColor(120, 180, 235));
  sky.setColorAt(1, QColor(200, 230, 250));
  p.fillRect(QRectF(0, 0, kCanvas, kCanvas), sky);
  // Hills and rows of coffee bushes with red cherries.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 150, 80));
  QPainterPath hills;
  hills.moveTo(0, 200);
  hills.cubicTo(100, 150, 220, 230, 400, 170);
  hills.lineTo(400, 400);
  hills.lineTo(0, 400);
  hills.closeSubpath();
  p.drawPath(hills);
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 7; ++i) {
      const QPointF c(20 + i * 62 + (row % 2) * 30, 215 + row * 55);
      p.setBrush(QColor(40, 110 + row * 10, 50));
      p.drawEllipse(c, 30, 24);
      p.setBrush(QColor(200, 30, 40));
      p.drawEllipse(c + QPointF(-10, 4), 4, 4);
      p.drawEllipse(c + QPointF(8, -6), 4, 4);
      p.drawEllipse(c + QPointF(12, 10), 4, 4);
    }
  }
  // His white shirt and shoulders.
  QPainterPath shirt;
  shirt.moveTo(110, 400);
  shirt.cubicTo(115, 290, 140, 250, 200, 245);
  shirt.cubicTo(260, 250, 285, 290, 290, 400);
  shirt.closeSubpath();
  p.setBrush(QColor(245, 245, 240));
  p.setPen(QPen(QColor(190, 190, 185), 2));
  p.drawPath(shirt);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 95, 60));
  p.drawRect(QRectF(185, 225, 30, 30));
  face(p, QPointF(200, 175), 50, QColor(160, 105, 70));
  // The straw hat.
  p.setBrush(QColor(225, 195, 120));
  p.setPen(QPen(QColor(170, 140, 70), 2));
  p.drawEllipse(QPointF(200, 128), 92, 20);
  QPainterPath crown;
  crown.moveTo(150, 128);
  crown.cubicTo(150, 70, 250, 70, 250, 128);
  crown.closeSubpath();
  p.drawPath(crown);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 60, 40));
  p.drawRect(QRectF(152, 112, 96, 10));
}

// The practice row's arrow: a broad blue arrow pointing right (or, mirrored,
// left), outlined dark so it stands out on any panel colour.
void drawArrow(QPainter& p, bool left) {
  if (left) {
    p.translate(kCanvas, 0);
    p.scale(-1, 1);
  }
  QPainterPath arrow;
  arrow.moveTo(30, 135);
  arrow.lineTo(215, 135);
  arrow.lineTo(215, 40);
  arrow.lineTo(375, 200);
  arrow.lineTo(215, 360);
  arrow.lineTo(215, 265);
  arrow.lineTo(30, 265);
  arrow.closeSubpath();
  QLinearGradient fill(0, 40, 0, 360);
  fill.setColorAt(0, QColor(90, 160, 255));
  fill.setColorAt(1, QColor(20, 70, 190));
  p.setBrush(fill);
  p.setPen(QPen(QColor(10, 30, 90), 18, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPath(arrow);
}
void drawArrowLeft(QPainter& p) { drawArrow(p, true); }
void drawArrowRight(QPainter& p) { drawArrow(p, false); }
// The wizard's hint to add a small cylinder: the same arrow pointing down.
void drawArrowDown(QPainter& p) {
  p.translate(kCanvas / 2, kCanvas / 2);
  p.rotate(90);
  p.translate(-kCanvas / 2, -kCanvas / 2);
  drawArrow(p, false);
}

}  // namespace

QPixmap builtinPicture(const std::string& name, QSize size) {
  void (*draw)(QPainter&) = nullptr;
  bool transparent = false;  // the arrows stand on the window's own colour
  if (name == kPictureLady) draw = drawLady;
  if (name == kPictureMan) draw = drawMan;
  if (name == kPictureArrowLeft || name == kPictureArrowRight) {
    draw = name == kPictureArrowLeft ? drawArrowLeft : drawArrowRight;
    transparent = true;
  }
  if (name == "arrow-down") draw = drawArrowDown, transparent = true;
  if (!draw || size.isEmpty()) return {};
  QPixmap pix(size);
  pix.fill(transparent ? Qt::transparent : Qt::white);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size.width() / kCanvas, size.height() / kCanvas);
  draw(p);
  return pix;
}

}  // namespace lv::qt
