#pragma once
// The help screen "Uitleg bij het spel": how to play, in a text box the player may scroll (and
// even type in; nothing typed is kept), a button back to the game and one on to the rules.

#include <QString>

#include "ui/zijscherm.h"

class QPlainTextEdit;
class QPushButton;

namespace velvik {

class frmHelp : public ZijScherm {
  Q_OBJECT
 public:
  frmHelp();

  // The help text as designed, 16 paragraphs.
  static QString HelpTekst();
  // What the text box holds now, line breaks as carriage return and line feed.
  QString Tekst() const;

  QPlainTextEdit* tekstvak;
  QPushButton* cmdSluiten;
  QPushButton* cmdRegels;

 signals:
  void Sluiten();
  void RegelsNalezen();

 protected:
  void SluitVerzoek() override { emit Sluiten(); }
};

}  // namespace velvik
