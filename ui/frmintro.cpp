/*
 * Builds a borderless splash window in code and starts a one-shot clock when it is first shown.
 * The constructor works in order: it picks a scale from the primary screen, fixes the window size,
 * places the frames and labels in design pixels, prepares the clock and centres the window.
 * Showing the window starts the clock; its timeout is passed on as TijdOm, and whoever listens to
 * that signal decides what happens next.
 */
#include "ui/frmintro.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

#include "ui/beelden.h"

namespace velvik {

namespace {

// The design size of the game window's content with its menu, whose scale the intro takes.
constexpr QSize IntroSpelOntwerp(801, 573);

const QColor Grijs(224, 224, 224);
const QColor Rood(255, 0, 0);
const QColor Groen(0, 128, 0);
const QColor Blauw(0, 0, 255);

// One of the three big words: centred in its place, on the frame's own background.
QLabel* GrootWoord(QWidget* ouder, const QString& woord, QRect plaats, QColor kleur) {
  QLabel* label = MaakLabel(ouder, woord, plaats, Arial(32.25, true), kleur);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

}  // namespace

frmIntro::frmIntro() : ZijScherm(QString(), Grijs) {
  // A splash window: no title bar, no task bar entry, a fixed raised border of its own.
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  // At the scale the game window will have on this screen, so the two look alike.
  const QSize ontwerp = TwipsNaarPixels(0, 0, 7830, 5085).size();
  // Without a primary screen the factor stays 1.0 and the window keeps its design size: 7830 by
  // 5085 twips, at 15 to a pixel, is 522 by 339.
  double factor = 1.0;
  if (QScreen* scherm = QGuiApplication::primaryScreen())
    factor =
        std::min(Schaal::FactorVoor(QSizeF(IntroSpelOntwerp), scherm->availableGeometry().size()),
                 Schaal::FactorVoor(QSizeF(ontwerp), scherm->availableGeometry().size()));
  setFixedSize((QSizeF(ontwerp) * factor).toSize());

  // Made before FrameIntro, because a later sibling lies on top: this border spans the whole
  // window and would otherwise cover the content.
  auto* rand = new QFrame(this);
  rand->setFrameStyle(QFrame::Panel | QFrame::Raised);
  rand->setLineWidth(2);
  rand->setGeometry(QRect(QPoint(0, 0), ontwerp));

  FrameIntro = new QFrame(this);
  FrameIntro->setFrameStyle(QFrame::Box | QFrame::Sunken);
  FrameIntro->setGeometry(TwipsNaarPixels(240, 120, 7305, 4650));

  imgVorlak = new LogoVak(FrameIntro);
  imgVorlak->setGeometry(TwipsNaarPixels(120, 240, 3255, 2175));

  woordEven =
      GrootWoord(FrameIntro, QStringLiteral("Even"), TwipsNaarPixels(4440, 120, 1530, 765), Rood);
  // "Even" ends at 120 + 765 = 885 twips and this box begins at 720, so they overlap by 165 twips,
  // 11 design pixels. Top alignment fixes where each word sits in its box.
  woordSpelen =
      GrootWoord(FrameIntro, QStringLiteral("Spelen"), TwipsNaarPixels(4200, 720, 2130, 765), Rood);
  woordVelvik = GrootWoord(FrameIntro, QStringLiteral("Velvik"),
                           TwipsNaarPixels(3930, 1440, 2730, 765), Groen);

  lblVersion = MaakLabel(FrameIntro, QStringLiteral("Versie 1.0"),
                         TwipsNaarPixels(4320, 2280, 1125, 285), Arial(12, true), Blauw);
  lblVersion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  lblIntro3 = MaakLabel(FrameIntro,
                        QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP "
                                       "\"INFO VORLAK\" VOOR MEER UITLEG."),
                        TwipsNaarPixels(720, 3480, 5055, 615), Arial(9.75, true), Blauw);
  lblIntro3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // The sentence is too long for one line of 337 design pixels, so it wraps within its height of
  // 41.
  lblIntro3->setWordWrap(true);

  lblDank =
      MaakLabel(FrameIntro, QStringLiteral("Met dank aan alle spelers die mee hebben getest !"),
                TwipsNaarPixels(480, 4200, 6135, 375), Arial(9.75, true), Rood);

  setObjectName(QStringLiteral("frmIntro"));
  VELVIK_NOEM(FrameIntro);
  VELVIK_NOEM(imgVorlak);
  woordEven->setObjectName(QStringLiteral("Label3"));
  woordSpelen->setObjectName(QStringLiteral("Label1"));
  woordVelvik->setObjectName(QStringLiteral("Label2"));
  VELVIK_NOEM(lblVersion);
  VELVIK_NOEM(lblIntro3);
  VELVIK_NOEM(lblDank);

  wachtklok_.setObjectName(QStringLiteral("Timer1"));
  wachtklok_.setInterval(Wachttijd);
  wachtklok_.setSingleShot(true);
  connect(&wachtklok_, &QTimer::timeout, this, &frmIntro::TijdOm);

  // Centring needs the final size, so it comes after setFixedSize. Without a screen the position
  // is left to the window system.
  if (QScreen* scherm = QGuiApplication::primaryScreen()) {
    QRect plaats = geometry();
    plaats.moveCenter(scherm->availableGeometry().center());
    move(plaats.topLeft());
  }
}

void frmIntro::showEvent(QShowEvent* event) {
  ZijScherm::showEvent(event);
  // Only the first showing starts the clock; a later one neither restarts the wait nor makes
  // TijdOm fire again.
  if (!gestart_) wachtklok_.start();
  gestart_ = true;
}

}  // namespace velvik
