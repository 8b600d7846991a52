#pragma once
// The road between the game window and the five side screens around it: the intro that starts
// the run, the help, rules and about screens that stand in for the game window while they are
// shown, and the closing screen that ends the run.
//
// The game window is only shown, hidden and closed here, never rebuilt, so a game in progress
// survives a visit to any side screen. Only the closing screen ends the program.

#include <QObject>
#include <QPointer>

#include <functional>

#include "ui/frmintro.h"
#include "ui/frmregels.h"
#include "ui/zijscherm.h"

class QWidget;

namespace velvik {

class Schermen : public QObject {
  Q_OBJECT
 public:
  // `spelVenster` is the game window, which outlives this object. `beeindig` ends the program;
  // by default it leaves the event loop of the application.
  explicit Schermen(QWidget* spelVenster, std::function<void()> beeindig = {},
                    QObject* ouder = nullptr);
  ~Schermen() override;

  // The start of the run: the intro, which after its wait shows the game window and closes.
  void StartIntro();
  // Help, rules and about: shown in place of the game window, which is hidden meanwhile.
  void ToonHelp();
  void ToonRegels();
  void ToonGebruik();
  // The closing screen, then the game window is closed; the closing screen's timer ends the
  // run. Safe to call again, e.g. from the game window's own close handler: a second call does
  // nothing.
  void Stoppen();

  // The screens as they stand, for tests and the screen viewer. Null when not open.
  frmIntro* Intro() const { return intro_; }
  // The one window reference of the game window: its latest help, about or closing screen.
  ZijScherm* Venster() const { return venster_; }
  // The shared rules screen of the menu, made on first use and kept.
  frmRegels* Regels() const { return regels_; }
  // The rules screen opened from the latest help screen.
  frmRegels* RegelsVanHelp() const { return regelsVanHelp_; }

 private:
  // Shows the game window again and closes the side screen that stood in for it.
  void TerugNaarSpel(ZijScherm* scherm);
  void ToonInPlaatsVanSpel(ZijScherm* scherm);

  QWidget* spel_;
  std::function<void()> beeindig_;
  bool gestopt_ = false;
  QPointer<frmIntro> intro_;
  QPointer<ZijScherm> venster_;
  QPointer<frmRegels> regels_;
  QPointer<frmRegels> regelsVanHelp_;
};

}  // namespace velvik
