// Velvik: sets up the application (Dutch standard buttons, the application title), the music
// player and the game window, then starts with the intro screen. Without a screen to show it
// on, it says so in one Dutch line on stderr and ends with exit code 1. When the same user's
// game is already open, it says so (on stderr and in a box), asks that window to come forward
// and ends with exit code 0. SIGTERM, SIGHUP and the end of the desktop session close the game
// window as its close button does (the game is kept) and end the run with exit code 0.

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QMessageBox>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "sound/fluidspeler.h"
#include "sound/muziek.h"
#include "store/spelbestand.h"
#include "ui/frmvelvik.h"
#include "ui/proces.h"
#include "ui/schermen.h"

namespace {

constexpr const char* GeenScherm = "Velvik heeft een beeldscherm nodig";

bool Gezet(const char* naam) {
  const char* waarde = std::getenv(naam);
  return waarde != nullptr && *waarde != '\0';
}

// The platforms Qt will try, as "-platform NAME" on the command line or QT_QPA_PLATFORM
// names them ("" for its default); ';' separates alternatives.
std::string GekozenPlatform(int argc, char* argv[]) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
      return argv[i + 1];
  const char* omgeving = std::getenv("QT_QPA_PLATFORM");
  return omgeving != nullptr ? omgeving : "";
}

// Whether one of the platforms can have a screen: the X and Wayland platforms need their
// display named in the environment; the others (offscreen for tests, vnc, framebuffers) do not.
bool KanSchermHebben(const std::string& platforms) {
  const bool x = Gezet("DISPLAY");
  const bool wayland = Gezet("WAYLAND_DISPLAY");
  if (platforms.empty()) return x || wayland;
  std::string_view rest = platforms;
  while (!rest.empty()) {
    const std::size_t eind = rest.find(';');
    std::string_view naam = rest.substr(0, eind);
    naam = naam.substr(0, naam.find(':'));  // options follow a colon
    if (naam == "xcb" ? x : naam.starts_with("wayland") ? wayland : !naam.empty()) return true;
    rest = eind == std::string_view::npos ? std::string_view{} : rest.substr(eind + 1);
  }
  return false;
}

// A normal run says nothing on the console: the toolkit's notes and warnings (a missing
// runtime folder, a missing sound card under it) mean nothing to a player. Critical errors
// still show, and VELVIK_DEBUG shows everything.
bool Toon(QtMsgType soort) {
  return soort == QtCriticalMsg || soort == QtFatalMsg || velvik::Foutzoeken();
}
void StilleMeldingen(QtMsgType soort, const QMessageLogContext& plaats, const QString& tekst) {
  if (Toon(soort))
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(soort, plaats, tekst)));
}

// While the toolkit starts: what it would show waits, and a failure to start (a display that
// is named but cannot be reached) ends the program with our own message instead of an abort.
QByteArray StartMeldingen;
void BijStart(QtMsgType soort, const QMessageLogContext& plaats, const QString& tekst) {
  if (soort == QtFatalMsg) {
    std::fprintf(stderr, "%s: het scherm kan niet bereikt worden.\n", GeenScherm);
    std::fflush(stderr);
    std::_Exit(1);
  }
  if (Toon(soort)) StartMeldingen += qFormatLogMessage(soort, plaats, tekst).toLocal8Bit() + '\n';
}

// A second start: the game that is open comes forward, and this one says why it goes.
int AlOpen(velvik::EenVelvik& een, velvik::Afsluitsignalen& signalen) {
  std::fprintf(stderr, "%s\n", velvik::AlOpenTekst);
  std::fflush(stderr);
  een.RoepEerste();
  QMessageBox box(QMessageBox::Information, QStringLiteral("Velvik"),
                  QString::fromUtf8(velvik::AlOpenTekst), QMessageBox::Ok);
  QObject::connect(&signalen, &velvik::Afsluitsignalen::Ontvangen, &box, &QMessageBox::reject);
  box.exec();
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!KanSchermHebben(GekozenPlatform(argc, argv))) {
    std::fprintf(stderr, "%s: er is geen scherm gevonden (DISPLAY is niet gezet).\n", GeenScherm);
    return 1;
  }
  // The game speaks Dutch whatever the user's locale: the system locale Qt reads from the
  // environment dates and numbers the toolkit's dialogs (the file dialog's dates).
  qputenv("LC_ALL", "nl_NL.UTF-8");
  qInstallMessageHandler(BijStart);
  QApplication app(argc, argv);
  qInstallMessageHandler(velvik::Foutzoeken() ? nullptr : StilleMeldingen);
  std::fputs(StartMeldingen.constData(), stderr);
  QApplication::setApplicationName(QStringLiteral("Velvik"));
  // From here on a signal to end waits for the event loop instead of killing the run.
  velvik::Afsluitsignalen signalen;

  velvik::LaadNederlandseKnoppen();

  // One game at a time over the same settings and kept game.
  velvik::EenVelvik een(QFile::decodeName(velvik::BewaardSpelPad().parent_path().c_str()));
  if (!een.IsEerste()) return AlOpen(een, signalen);

  // One synthesizer for the tune and the little sounds.
  auto speler = std::make_unique<velvik::FluidSynthSpeler>();
  velvik::Muziek muziek(*speler);
  velvik::frmVelvik venster(muziek, speler.get());
  // The music belongs to the game window and ends with it.
  QObject::connect(&venster, &velvik::frmVelvik::Gesloten, [&speler] { speler->Stop(); });

  velvik::Schermen schermen(&venster);
  venster.ZetZijschermen(
      {[&schermen] { schermen.ToonHelp(); }, [&schermen] { schermen.ToonRegels(); },
       [&schermen] { schermen.ToonGebruik(); }, [&schermen] { schermen.Stoppen(); }});
  // Closed by the window manager: the same goodbye as "Stoppen".
  QObject::connect(&venster, &velvik::frmVelvik::Gesloten, &schermen,
                   [&schermen] { schermen.Stoppen(); });
  QObject::connect(&een, &velvik::EenVelvik::TweedeStart, &venster,
                   [&venster] { velvik::BrengNaarVoren(venster); });
  velvik::SluitBijAfmelden(venster, signalen);
  schermen.StartIntro();
  return app.exec();
}
