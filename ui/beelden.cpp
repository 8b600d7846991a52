#include "ui/beelden.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <mutex>

#include "ui/tekenwerk.h"

// The pointer lives in a static library; its resources are
// registered on first use, since nothing else would pull them into the program.
static void RegistreerBeelden() {
  static std::once_flag eenmaal;
  std::call_once(eenmaal, [] { Q_INIT_RESOURCE(beelden); });
}

namespace velvik {

namespace {

// An empty transparent pixmap of `grootte` logical pixels at the screen's pixel ratio.
QPixmap LeegBeeld(QSize grootte, qreal pixelverhouding) {
  if (pixelverhouding <= 0) pixelverhouding = 1.0;
  QPixmap beeld((QSizeF(grootte) * pixelverhouding).toSize());
  beeld.setDevicePixelRatio(pixelverhouding);
  beeld.fill(Qt::transparent);
  return beeld;
}

}  // namespace

QPixmap BordBeeld(int nummer, int grootte, qreal pixelverhouding) {
  if (nummer < 1 || nummer > 5 || grootte <= 0) return {};
  QPixmap beeld = LeegBeeld(QSize(grootte, grootte), pixelverhouding);
  QPainter p(&beeld);
  TekenBordBeeld(p, QRectF(0, 0, grootte, grootte), nummer);
  return beeld;
}

QCursor HandCursor() {
  RegistreerBeelden();
  return QCursor(QPixmap(QStringLiteral(":/beelden/hand.png")), 13, 5);
}

QPixmap LogoBeeld(QSize grootte, qreal pixelverhouding) {
  if (grootte.isEmpty()) return {};
  QPixmap beeld = LeegBeeld(grootte, pixelverhouding);
  QPainter p(&beeld);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  TekenLogo(p, QRectF(QPointF(0, 0), QSizeF(grootte)));
  return beeld;
}

QString NaastProgramma(const QString& pad) {
  // Started through a link, the program still finds the files installed beside itself.
  QString map = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
  if (map.isEmpty()) map = QCoreApplication::applicationDirPath();
  return QDir(map).filePath(pad);
}

QString BeeldPad(const QString& naam) { return NaastProgramma(QStringLiteral("Beeld/") + naam); }

QPixmap LaadBeeld(const QString& naam) {
  // Only a regular file is handed to the image readers, which would wait on a pipe in its place
  // or read a device for ever.
  const QString pad = BeeldPad(naam);
  const QFileInfo info(pad);
  return info.isFile() && info.size() <= MaxBeeldGrootte ? QPixmap(pad) : QPixmap();
}

}  // namespace velvik
