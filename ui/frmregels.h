#pragma once
// The rules screen "De spelregels nalezen": the rules of draughts as played on a real board,
// in a text box the player may scroll (and type in; nothing typed outlives the screen).

#include <QString>

#include "ui/zijscherm.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velvik {

class frmRegels : public ZijScherm {
  Q_OBJECT
 public:
  frmRegels();

  // The rules text as designed, 11 paragraphs.
  static QString RegelsTekst();
  // What the text box holds now, line breaks as carriage return and line feed.
  QString Tekst() const;
  // Back to the text as designed, scrolled to its start: the screen as it first opened.
  void ZetBeginToestand();

  QLabel* Labels[1];  // the line above the text box
  QPlainTextEdit* tekstvak;
  QPushButton* cmdSluiten;

 signals:
  void Sluiten();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void SluitVerzoek() override { emit Sluiten(); }
};

}  // namespace velvik
