#include "ui/proces.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QWidget>
#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

#include <cerrno>

namespace velvik {

namespace {

// The pipe from the signal handler to the event loop: [0] read, [1] written by the handler.
int SignaalPijp[2] = {-1, -1};
constexpr int Signalen[] = {SIGTERM, SIGHUP};

extern "C" void BijSignaal(int signaal) {
  // Only what a handler may do: one write, errno kept for the code it interrupted. A full pipe
  // drops the byte; the ones before it end the run all the same.
  const int fout = errno;
  const char teken = static_cast<char>(signaal);
  [[maybe_unused]] const ssize_t n = ::write(SignaalPijp[1], &teken, 1);
  errno = fout;
}

}  // namespace

Afsluitsignalen::Afsluitsignalen(QObject* ouder) : QObject(ouder) {
  if (SignaalPijp[0] >= 0 || ::pipe2(SignaalPijp, O_CLOEXEC | O_NONBLOCK) != 0) return;
  melder_ = new QSocketNotifier(SignaalPijp[0], QSocketNotifier::Read, this);
  connect(melder_, &QSocketNotifier::activated, this, [this] {
    char teken = 0;
    while (::read(SignaalPijp[0], &teken, 1) == 1)
      emit Ontvangen(static_cast<unsigned char>(teken));
  });
  struct sigaction actie {};
  actie.sa_handler = &BijSignaal;
  sigemptyset(&actie.sa_mask);
  actie.sa_flags = SA_RESTART;
  for (const int signaal : Signalen) ::sigaction(signaal, &actie, nullptr);
}

Afsluitsignalen::~Afsluitsignalen() {
  if (melder_ == nullptr) return;
  for (const int signaal : Signalen) ::signal(signaal, SIG_DFL);
  delete melder_;
  for (int& fd : SignaalPijp) {
    ::close(fd);
    fd = -1;
  }
}

void SluitBijAfmelden(QWidget& spelVenster, Afsluitsignalen& signalen,
                      std::function<void()> einde) {
  if (!einde) einde = [] { QCoreApplication::exit(0); };
  auto sluit = [&spelVenster, einde] {
    // The game window's own close keeps the game; the goodbye screen it leads to is not waited
    // for: whoever ends the run (a shutdown, a logout) does not wait either.
    spelVenster.close();
    einde();
  };
  QObject::connect(&signalen, &Afsluitsignalen::Ontvangen, &spelVenster, sluit);
#ifndef QT_NO_SESSIONMANAGER
  // The session ends (a logout): the game is kept and the run ends, as the desktop would end it
  // next anyway.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QObject::connect(app, &QGuiApplication::commitDataRequest, &spelVenster,
                     [sluit](QSessionManager&) { sluit(); });
#endif
}

EenVelvik::EenVelvik(const QString& map, QObject* ouder) : QObject(ouder) {
  if (map.isEmpty()) return;
  // Named after the folder, so that every folder of kept files has a game of its own (and the
  // tests, each with a folder of their own, never meet).
  const QString sleutel =
      QString::fromLatin1(QCryptographicHash::hash(QFile::encodeName(QDir(map).absolutePath()),
                                                   QCryptographicHash::Sha256)
                              .toHex()
                              .left(16));
  const QByteArray looptijd = qgetenv("XDG_RUNTIME_DIR");
  const QString looptijdMap = QFile::decodeName(looptijd);
  if (looptijd.startsWith('/') && QDir(looptijdMap).exists()) {
    slot_ = looptijdMap + QStringLiteral("/velvik-%1.lock").arg(sleutel);
    socketNaam_ = looptijdMap + QStringLiteral("/velvik-%1").arg(sleutel);
  } else {
    // Without a runtime folder: the lock beside the kept files, the socket where Qt puts one
    // (the temporary folder), named for the user too.
    QDir().mkpath(map);
    slot_ = QDir(map).filePath(QStringLiteral(".Velvik.lock"));
    socketNaam_ = QStringLiteral("velvik-%1-%2").arg(::getuid()).arg(sleutel);
  }
}

EenVelvik::~EenVelvik() {
  delete luisteraar_;
  if (slotFd_ >= 0) ::close(slotFd_);  // the lock goes with it
}

bool EenVelvik::IsEerste() {
  if (slotFd_ >= 0 || slot_.isEmpty()) return true;
  const int fd = ::open(QFile::encodeName(slot_).constData(),
                        O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool bezet = errno == EWOULDBLOCK;
    ::close(fd);
    return !bezet;
  }
  slotFd_ = fd;
  // Whoever held the lock before is gone: a socket it left (killed) is stale.
  QLocalServer::removeServer(socketNaam_);
  luisteraar_ = new QLocalServer;
  luisteraar_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(luisteraar_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* kant = luisteraar_->nextPendingConnection()) {
      connect(kant, &QLocalSocket::disconnected, kant, &QObject::deleteLater);
      kant->disconnectFromServer();
      emit TweedeStart();
    }
  });
  luisteraar_->listen(socketNaam_);
  return true;
}

bool EenVelvik::RoepEerste(int wachtMs) {
  if (socketNaam_.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(socketNaam_);
  if (!socket.waitForConnected(wachtMs)) return false;
  // The first one answers by closing its end.
  if (socket.state() == QLocalSocket::ConnectedState) socket.waitForDisconnected(wachtMs);
  return true;
}

void BrengNaarVoren(QWidget& spelVenster) {
  // What the player sees of the game: an open dialog, else the game window, else the side screen
  // that stands in for it.
  QWidget* venster = QApplication::activeModalWidget();
  if (venster == nullptr && spelVenster.isVisible()) venster = &spelVenster;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (venster == nullptr && w->isVisible() && w->isWindow()) venster = w;
  if (venster == nullptr) return;
  if (venster->windowState() & Qt::WindowMinimized)
    venster->setWindowState((venster->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  venster->raise();
  venster->activateWindow();
}

}  // namespace velvik
