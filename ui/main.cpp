// Velvik: sets up the application (Dutch standard buttons, the application title), the music
// player and the game window, then starts with the intro screen.

#include <QApplication>

#include <memory>

#include "sound/fluidspeler.h"
#include "sound/muziek.h"
#include "ui/frmvelvik.h"
#include "ui/schermen.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velvik"));

  velvik::LaadNederlandseKnoppen();

  std::unique_ptr<velvik::MuziekSpeler> speler = velvik::MaakFluidSynthSpeler();
  velvik::Muziek muziek(*speler);
  velvik::FrmVelvik venster(muziek);
  // The music belongs to the game window and ends with it.
  QObject::connect(&venster, &velvik::FrmVelvik::Gesloten, [&speler] { speler->Stop(); });

  velvik::Schermen schermen(&venster);
  venster.ZetZijschermen({[&schermen] { schermen.ToonHelp(); },
                          [&schermen] { schermen.ToonRegels(); },
                          [&schermen] { schermen.ToonGebruik(); },
                          [&schermen] { schermen.Stoppen(); }});
  // Closed by the window manager: the same goodbye as "Stoppen".
  QObject::connect(&venster, &velvik::FrmVelvik::Gesloten, &schermen,
                   [&schermen] { schermen.Stoppen(); });
  schermen.StartIntro();
  return app.exec();
}
