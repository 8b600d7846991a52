// Opens the side screens on their own, for looking at them as a player would (screenshots
// under Xvfb). A plain stand-in takes the place of the game window.
//
//   schermkijker start|help|regels|gebruik|einde
//
// "start" runs the intro and then shows the stand-in; the others open that screen at once.
// The closing screen ends the viewer after its wait, as it ends the game.

#include <QApplication>
#include <QLabel>
#include <QTextStream>

#include "ui/schermen.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString scherm = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("start");

  QLabel spel(QStringLiteral("Hier staat het spelvenster."));
  spel.setAlignment(Qt::AlignCenter);
  spel.setWindowTitle(QStringLiteral("Velvik"));
  velvik::Schermen schermen(&spel);

  if (scherm == QLatin1String("start")) {
    schermen.StartIntro();
  } else {
    spel.showMaximized();
    if (scherm == QLatin1String("help"))
      schermen.ToonHelp();
    else if (scherm == QLatin1String("regels"))
      schermen.ToonRegels();
    else if (scherm == QLatin1String("gebruik"))
      schermen.ToonGebruik();
    else if (scherm == QLatin1String("einde"))
      schermen.Stoppen();
    else {
      QTextStream(stderr) << "schermkijker: onbekend scherm " << scherm
                          << " (start, help, regels, gebruik of einde)\n";
      return 2;
    }
  }
  return app.exec();
}
