#pragma once
// The about screen: the maker's logo, where to reach the maker, and the terms of use to read.
// It asks for nothing: its one button leads back to the game.

#include <QString>

#include "ui/zijscherm.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velvik {

class frmGebruik : public ZijScherm {
  Q_OBJECT
 public:
  frmGebruik();

  // The terms of use, ten paragraphs.
  static QString GebruikTekst();

  QLabel* imgVorlak;
  QLabel* lblEmail;
  QLabel* emailAdres;
  QLabel* lblWebsite;
  QLabel* webAdres;
  QLabel* lblGebruik;
  QPlainTextEdit* tekstvak;
  QPushButton* cmdSluit;

 signals:
  void Akkoord();

 protected:
  void SluitVerzoek() override { emit Akkoord(); }
};

}  // namespace velvik
