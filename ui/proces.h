#pragma once
// The game as one program among the others on the desktop: ended from outside (SIGTERM at a
// shutdown or a `kill`, SIGHUP when its terminal or session goes, the session manager at a
// logout) it ends as closing its window does, with the game kept; and one game at a time for
// each user, so that two windows never play over the same settings and kept game.

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QSocketNotifier;
class QWidget;

namespace velvik {

// Catches SIGTERM and SIGHUP while it lives and hands each on to the event loop as Ontvangen:
// the handler itself only writes the signal's number into a pipe, which is all a signal handler
// may safely do. One at a time; the signals' own handling comes back when it goes.
class Afsluitsignalen : public QObject {
  Q_OBJECT
 public:
  explicit Afsluitsignalen(QObject* ouder = nullptr);
  ~Afsluitsignalen() override;

 signals:
  void Ontvangen(int signaal);

 private:
  QSocketNotifier* melder_ = nullptr;
};

// Ends the run when asked from outside (the signals, the session manager's request to save at a
// logout): the game window is closed as its close button would (which keeps the game), then
// einde runs, by default leaving the event loop at once.
void SluitBijAfmelden(QWidget& spelVenster, Afsluitsignalen& signalen,
                      std::function<void()> einde = {});

// One game for each folder of kept files (the user's): the first start holds a lock file and
// listens on a local socket, both in $XDG_RUNTIME_DIR (or else beside the kept files); a later
// start finds the lock held and asks the first, through the socket, to bring its window forward.
class EenVelvik : public QObject {
  Q_OBJECT
 public:
  // map: the folder of the kept game and the settings as this run would use them; empty when
  // there is none (then every start is the first).
  explicit EenVelvik(const QString& map, QObject* ouder = nullptr);
  ~EenVelvik() override;

  // True when no other game of this folder runs: this one holds the lock from now on and
  // listens for later starts. Also true when no lock can be made at all (nothing to guard with).
  bool IsEerste();
  // Asks the first game to bring its window forward; whether it heard.
  bool RoepEerste(int wachtMs = 2000);

  QString SocketNaam() const { return socketNaam_; }

 signals:
  void TweedeStart();  // a later start asked for this window

 private:
  QString slot_;        // the lock file
  QString socketNaam_;  // the local socket's name
  int slotFd_ = -1;
  QLocalServer* luisteraar_ = nullptr;
};

// Brings the game's window forward (the one shown: the game, a side screen, an open dialog),
// out of the task bar when it was minimised, as far as the desktop allows.
void BrengNaarVoren(QWidget& spelVenster);

// What a second start tells the player.
inline constexpr const char* AlOpenTekst =
    "Velvik is al open. Speel verder in het venster dat al open is.";

}  // namespace velvik
