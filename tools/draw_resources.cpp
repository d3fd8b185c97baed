// Draws the program's pictures into ui/res/: the round and square coil bitmaps (8-bit, three
// colours) and the application icon at 16, 32, 48, 64, 128 and 256 pixels and scalable (SVG).
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QSvgGenerator>
#include <cmath>
#include <cstdio>

namespace {

const QRgb kBackground = qRgb(231, 231, 214);
const QRgb kLine = qRgb(0, 0, 0);
const QRgb kLetter = qRgb(4, 4, 4);

// An arrowhead with its tip at `tip`, pointing along (dx, dy), one of the four axis directions.
void Arrowhead(QPainter& p, QPoint tip, int dx, int dy) {
  const QPoint back(tip.x() - 5 * dx, tip.y() - 5 * dy);
  const QPoint side(dy * 2, dx * 2);
  p.drawPolygon(QPolygon({tip, back + side, back - side}));
}

// A dimension line between two points on one axis, with arrowheads at both ends.
void Dimension(QPainter& p, QPoint from, QPoint to) {
  p.drawLine(from, to);
  const int dx = (to.x() > from.x()) - (to.x() < from.x());
  const int dy = (to.y() > from.y()) - (to.y() < from.y());
  Arrowhead(p, to, dx, dy);
  Arrowhead(p, from, -dx, -dy);
}

void Letter(QPainter& p, QPoint baseLeft, const char* text) {
  p.save();
  p.setPen(QColor(kLetter));
  QFont font("Liberation Sans");
  font.setPixelSize(12);
  font.setStyleStrategy(QFont::NoAntialias);
  p.setFont(font);
  p.drawText(baseLeft, QString::fromLatin1(text));
  p.restore();
}

QImage Canvas(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kBackground);
  return image;
}

void StartPainter(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setPen(QPen(QColor(kLine), 1));
  p.setBrush(QColor(kLine));
}

// 8 bits per pixel with a full 256-entry colour table, of which three colours are used.
bool SaveIndexed(const QImage& image, const QString& path) {
  QList<QRgb> table{kBackground, kLine, kLetter};
  while (table.size() < 256) {
    table.push_back(kLine);
  }
  QImage indexed = image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
  indexed.setColorTable(table);
  return indexed.save(path, "BMP");
}

// A thick-walled tube seen obliquely, its axis towards the viewer: front face on the right.
QImage RoundCoil() {
  QImage image = Canvas(172, 117);
  QPainter p(&image);
  StartPainter(p);
  const QPoint front(62, 50);
  const QPoint back(44, 34);
  const int outer = 30;
  const int bore = 13;
  p.setBrush(Qt::NoBrush);
  // The back face shows only outside the front face.
  QPainterPath visible;
  visible.addRect(image.rect());
  QPainterPath frontDisc;
  frontDisc.addEllipse(front, outer, outer);
  p.setClipPath(visible.subtracted(frontDisc));
  p.drawEllipse(back, outer, outer);
  p.setClipping(false);
  // Tangents joining the two faces, perpendicular to the shift (18, 16) scaled to the radius.
  const double length = std::hypot(18.0, 16.0);
  const QPoint normal(static_cast<int>(std::lround(16 / length * outer)),
                      static_cast<int>(std::lround(-18 / length * outer)));
  p.drawLine(back + normal, front + normal);
  p.drawLine(back - normal, front - normal);
  p.drawEllipse(front, outer, outer);
  p.drawEllipse(front, bore, bore);
  p.setBrush(QColor(kLine));
  // d: extension lines from the bore's top and bottom, dimension nearer the coil.
  p.drawLine(front.x(), front.y() - bore, 101, front.y() - bore);
  p.drawLine(front.x(), front.y() + bore, 101, front.y() + bore);
  Dimension(p, QPoint(98, front.y() - bore), QPoint(98, front.y() + bore));
  Letter(p, QPoint(101, front.y() + 2), "d");
  // D: extension lines from the outer circle's top and bottom.
  p.drawLine(front.x(), front.y() - outer, 114, front.y() - outer);
  p.drawLine(front.x(), front.y() + outer, 114, front.y() + outer);
  Dimension(p, QPoint(111, front.y() - outer), QPoint(111, front.y() + outer));
  Letter(p, QPoint(101, front.y() + outer - 3), "D");
  // L: extension lines dropped from the leftmost points of the back and the front face.
  const int backLeft = back.x() - outer;
  const int frontLeft = front.x() - outer;
  p.drawLine(backLeft, back.y() + 2, backLeft, 95);
  p.drawLine(frontLeft, front.y() + 2, frontLeft, 95);
  Dimension(p, QPoint(backLeft, 91), QPoint(frontLeft, 91));
  Letter(p, QPoint(backLeft - 10, 96), "L");
  return image;
}

// The same view of a thick-walled square tube.
QImage SquareCoil() {
  QImage image = Canvas(120, 117);
  QPainter p(&image);
  StartPainter(p);
  const QRect front(40, 30, 56, 56);
  const QRect bore(54, 44, 28, 28);
  const int shift = 16;
  p.setBrush(Qt::NoBrush);
  // Back face: its top and left edges and the corner edges joining it to the front face.
  p.drawLine(front.left() - shift, front.top() - shift, front.right() - shift, front.top() - shift);
  p.drawLine(front.left() - shift, front.top() - shift, front.left() - shift,
             front.bottom() - shift);
  p.drawLine(front.topLeft() - QPoint(shift, shift), front.topLeft());
  p.drawLine(front.topRight() - QPoint(shift, shift), front.topRight());
  p.drawLine(front.bottomLeft() - QPoint(shift, shift), front.bottomLeft());
  p.drawRect(front);
  p.drawRect(bore);
  // The bore's far end seen through it: a corner, joined to the bore's lower right corner.
  const QPoint farCorner = bore.bottomRight() - QPoint(shift, shift);
  p.drawLine(farCorner.x(), bore.top(), farCorner.x(), farCorner.y());
  p.drawLine(bore.left(), farCorner.y(), farCorner.x(), farCorner.y());
  p.drawLine(farCorner, bore.bottomRight());
  p.setBrush(QColor(kLine));
  // d and D on the right, as on the round coil.
  p.drawLine(bore.right(), bore.top(), 107, bore.top());
  p.drawLine(bore.right(), bore.bottom(), 107, bore.bottom());
  Dimension(p, QPoint(104, bore.top()), QPoint(104, bore.bottom()));
  Letter(p, QPoint(107, bore.center().y() + 4), "d");
  p.drawLine(front.right(), front.top(), 119, front.top());
  p.drawLine(front.right(), front.bottom(), 119, front.bottom());
  Dimension(p, QPoint(116, front.top()), QPoint(116, front.bottom()));
  Letter(p, QPoint(105, front.bottom() - 2), "D");
  // L at the bottom left, from the leftmost points of the back and the front face.
  const int backLeft = front.left() - shift;
  p.drawLine(backLeft, front.bottom() - shift + 2, backLeft, 98);
  p.drawLine(front.left(), front.bottom() + 2, front.left(), 98);
  Dimension(p, QPoint(backLeft, 95), QPoint(front.left(), 95));
  Letter(p, QPoint(backLeft - 10, 99), "L");
  return image;
}

// The application icon: copper turns wound on a dark former, on a light tile. Drawn on a grid of
// 48 units; the straight edges of the tile and the former fall on whole pixels at every size, so
// that the large icons stay as sharp as the 48-pixel one.
void PaintIcon(QPainter& p, int size) {
  p.setRenderHint(QPainter::Antialiasing);
  const double scale = size / 48.0;
  const auto snapped = [scale](double left, double top, double width, double height) {
    const double x = std::round(left * scale);
    const double y = std::round(top * scale);
    return QRectF(x, y, std::round((left + width) * scale) - x,
                  std::round((top + height) * scale) - y);
  };
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(225, 232, 240));
  p.drawRoundedRect(snapped(1, 1, 46, 46), 8 * scale, 8 * scale);
  p.setBrush(QColor(60, 64, 72));
  p.drawRoundedRect(snapped(6, 20, 36, 8), 2 * scale, 2 * scale);
  const int turns = size < 24 ? 4 : 6;
  const double pitch = 30.0 / turns;
  p.scale(scale, scale);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(196, 98, 24), size < 24 ? 4.5 : 3.2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < turns; ++i) {
    const double x = 9 + pitch * (i + 0.5);
    p.drawLine(QPointF(x - 3, 8), QPointF(x + 3, 40));
  }
}

QImage Icon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  PaintIcon(p, size);
  return image;
}

// The large design as a scalable icon, on the same 48-unit grid.
bool SaveScalableIcon(const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(48, 48));
  svg.setViewBox(QRect(0, 0, 48, 48));
  svg.setTitle(QStringLiteral("Vitkor"));
  svg.setDescription(
      QStringLiteral("Application icon of Vitkor, drawn by tools/draw_resources.cpp"));
  QPainter p;
  if (!p.begin(&svg)) {
    return false;
  }
  PaintIcon(p, 48);
  return p.end();
}

}  // namespace

// Writes into the source tree's ui/res/ (known at build time), or into the folder given as the
// only argument, whatever the working directory.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc > 2) {
    std::fprintf(stderr, "usage: %s [FOLDER]  (default: %s)\n", argv[0], VITKOR_RESOURCE_DIR);
    return 64;
  }
  const QDir folder(QString::fromLocal8Bit(argc == 2 ? argv[1] : VITKOR_RESOURCE_DIR));
  bool ok = true;
  QStringList written;
  const auto save = [&](const QString& name, const auto& write) {
    const QString path = folder.filePath(name);
    if (write(path)) {
      written.push_back(name);
    } else {
      std::fprintf(stderr, "could not write %s\n", qPrintable(path));
      ok = false;
    }
  };
  save("round_coil.bmp", [](const QString& path) { return SaveIndexed(RoundCoil(), path); });
  save("square_coil.bmp", [](const QString& path) { return SaveIndexed(SquareCoil(), path); });
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    save(QStringLiteral("icon_%1.png").arg(size),
         [size](const QString& path) { return Icon(size).save(path, "PNG"); });
  }
  save("icon.svg", SaveScalableIcon);
  std::printf("written in %s: %s\n", qPrintable(folder.absolutePath()),
              qPrintable(written.join(' ')));
  return ok ? 0 : 1;
}
