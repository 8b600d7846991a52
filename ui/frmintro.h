#pragma once
// The intro screen that starts the program: the maker's logo, the game's name in three big
// words and a word of thanks, centred on the screen without a title bar. Its timer tells when
// to give way to the game window.

#include <QTimer>

#include "ui/zijscherm.h"

class QFrame;
class QLabel;

namespace velvik {

class frmIntro : public ZijScherm {
  Q_OBJECT
 public:
  static constexpr int Wachttijd = 3000;  // ms from showing the intro to the game window

  frmIntro();

  // Runs from the moment the screen is shown; fires once.
  QTimer& Wachtklok() { return wachtklok_; }

  QFrame* FrameIntro;
  QLabel* imgVorlak;
  QLabel* woordEven;    // "Even"
  QLabel* woordSpelen;  // "Spelen"
  QLabel* woordVelvik;  // "Velvik"
  QLabel* lblVersion;
  QLabel* lblIntro3;
  QLabel* lblDank;

 signals:
  void TijdOm();

 protected:
  void showEvent(QShowEvent* event) override;
  // The intro has no way out of its own: a close request changes nothing.
  void SluitVerzoek() override {}

 private:
  QTimer wachtklok_;
  bool gestart_ = false;
};

}  // namespace velvik
