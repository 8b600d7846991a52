// Velvik: sets up the application (Dutch standard buttons, the application title), the music
// player and the game window, then starts with the intro screen.

#include <QApplication>

#include <cstdio>
#include <memory>

#include "sound/fluidspeler.h"
#include "sound/muziek.h"
#include "ui/frmvelvik.h"
#include "ui/schermen.h"

namespace {

// A normal run says nothing on the console: the toolkit's notes and warnings (a missing
// runtime folder, a missing sound card under it) mean nothing to a player. Critical errors
// still show, and VELVIK_DEBUG shows everything.
void StilleMeldingen(QtMsgType soort, const QMessageLogContext& plaats, const QString& tekst) {
  if (soort == QtCriticalMsg || soort == QtFatalMsg)
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(soort, plaats, tekst)));
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!velvik::Foutzoeken()) qInstallMessageHandler(StilleMeldingen);
  // The game speaks Dutch whatever the user's locale: the system locale Qt reads from the
  // environment dates and numbers the toolkit's dialogs (the file dialog's dates).
  qputenv("LC_ALL", "nl_NL.UTF-8");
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
