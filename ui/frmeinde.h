#pragma once
// The closing screen: a picture, a word of thanks, and the end of the run once its timer fires.

#include <QTimer>

#include "ui/zijscherm.h"

class QLabel;

namespace velvik {

class frmEinde : public ZijScherm {
  Q_OBJECT
 public:
  static constexpr int Wachttijd = 3500;  // ms from showing the screen to the end of the run

  frmEinde();

  // Runs from the moment the screen is shown; fires once.
  QTimer& Wachtklok() { return wachtklok_; }

  QLabel* imgKind;
  QLabel* woordBedankt;    // "Bedankt. "
  QLabel* afscheidstekst;  // "Vond je het de moeite waard ? ..."

 signals:
  // Time to end the program: the timer fired, or the screen was asked to close. Sent once.
  void Einde();

 protected:
  void showEvent(QShowEvent* event) override;
  void SluitVerzoek() override { Beeindig(); }

 private:
  void Beeindig();

  QTimer wachtklok_;
  bool gestart_ = false;
  bool beeindigd_ = false;
};

}  // namespace velvik
