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
  QTimer& Timer1() { return timer1_; }

  QLabel* imgKind;
  QLabel* Label2;  // "Bedankt. "
  QLabel* Label1;

 signals:
  // Time to end the program: the timer fired, or the screen was asked to close. Sent once.
  void Einde();

 protected:
  void showEvent(QShowEvent* event) override;
  void SluitVerzoek() override { Beeindig(); }

 private:
  void Beeindig();

  QTimer timer1_;
  bool gestart_ = false;
  bool beeindigd_ = false;
};

}  // namespace velvik
