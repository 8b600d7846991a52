#include "ui/beelden.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <mutex>

// The board pictures, the pointer and the logo live in a static library; its resources are
// registered on first use, since nothing else would pull them into the program.
static void RegistreerBeelden() {
  static std::once_flag eenmaal;
  std::call_once(eenmaal, [] { Q_INIT_RESOURCE(beelden); });
}

namespace velvik {

QPixmap BordBeeld(int nummer) {
  if (nummer < 1 || nummer > 5) return {};
  RegistreerBeelden();
  return QPixmap(QStringLiteral(":/beelden/bord%1.png").arg(nummer));
}

QCursor HandCursor() {
  RegistreerBeelden();
  return QCursor(QPixmap(QStringLiteral(":/beelden/hand.png")), 13, 5);
}

QPixmap LogoBeeld() {
  RegistreerBeelden();
  return QPixmap(QStringLiteral(":/beelden/logo.png"));
}

QString BeeldPad(const QString& naam) {
  // Started through a link, the program still finds the pictures installed beside itself.
  QString map = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
  if (map.isEmpty()) map = QCoreApplication::applicationDirPath();
  return QDir(map).filePath(QStringLiteral("Beeld/") + naam);
}

}  // namespace velvik
