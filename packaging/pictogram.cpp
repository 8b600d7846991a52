// Draws the game's icon, the light king of the board, as PNG files of the hicolor theme's
// sizes, with the same drawing code the game uses for its pieces:
//
//   velvik-pictogram FOLDER SIZE...
//
// writes FOLDER/<SIZE>x<SIZE>/apps/velvik.png for every SIZE.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

#include "ui/tekenwerk.h"

int main(int argc, char** argv) {
  // Only pictures are drawn; no screen is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "gebruik: velvik-pictogram MAP GROOTTE...\n");
    return 2;
  }
  const QString map = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    const int grootte = std::atoi(argv[i]);
    if (grootte < 8 || grootte > 1024) {
      std::fprintf(stderr, "velvik-pictogram: ongeldige grootte %s\n", argv[i]);
      return 2;
    }
    QImage beeld(grootte, grootte, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    {
      QPainter p(&beeld);
      velvik::TekenBordBeeld(p, QRectF(0, 0, grootte, grootte), 2);
    }
    const QString doel = QStringLiteral("%1/%2x%2/apps").arg(map).arg(grootte);
    if (!QDir().mkpath(doel) || !beeld.save(doel + QStringLiteral("/velvik.png"))) {
      std::fprintf(stderr, "velvik-pictogram: kan %s niet schrijven\n", qPrintable(doel));
      return 1;
    }
  }
  return 0;
}
