#pragma once
// What the five side screens around the game window have in common: fixed controls placed in
// twips, one background colour, a title bar without buttons, a button that Enter presses from
// anywhere in the screen, and the difference between the program closing a screen and the
// window manager asking it to close, and Escape for the screens that have a way back.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <memory>
#include <span>

#include "ui/schaal.h"

class QCloseEvent;
class QPlainTextEdit;

namespace velvik {

// Shows a window maximised. Without a window manager to honour that, it still takes the
// screen's whole available area.
void ToonGemaximaliseerd(QWidget* venster);

// Places and sizes of the screens are in twips, 15 to a pixel.
QRect TwipsNaarPixels(int links, int boven, int breedte, int hoogte);

// Arial at a size in points as a Windows screen of 96 dots per inch shows it: a whole number
// of pixels, so the texts fill the places measured in twips the same on every screen.
QFont Arial(double punten, bool vet = false, bool onderstreept = false);

// A label of fixed text; `kleur` for the text, and a filled background only when one is given.
QLabel* MaakLabel(QWidget* ouder, const QString& tekst, QRect plaats, const QFont& letter,
                  QColor kleur, QColor achtergrond = QColor());

// Gives every control held in one of the screen's named fields the name of that field, so the
// controls can be found by name (QObject::findChild) by whoever drives the screens.
#define VELVIK_NOEM(veld) (veld)->setObjectName(QStringLiteral(#veld))

// A text box of several lines with a vertical scroll bar, in the colours of the help texts.
QPlainTextEdit* MaakTekstvak(QWidget* ouder, QRect plaats, const QFont& letter, QColor kleur,
                             QColor achtergrond);

// The texts of the screens' boxes: paragraphs separated by an empty line and ending with one
// line break, every line break a carriage return and a line feed.
QString AlineasNaarTekst(std::span<const char* const> alineas);

// A text box holds its lines with plain line feeds; these two keep the carriage returns of the
// screens' texts on the way in and out.
void ZetVakTekst(QPlainTextEdit* vak, const QString& tekst);
QString VakTekst(const QPlainTextEdit* vak);

// A button whose caption wraps at word boundaries when it does not fit on one line, as the
// buttons of the side screens do. An ampersand marks the access key.
class TerugloopKnop : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The maker's logo, drawn at the size the control has, never a bitmap stretched.
class LogoVak : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap beeld_;
};

class ZijScherm : public QWidget {
  Q_OBJECT
 public:
  ~ZijScherm() override;
  // Shows the screen maximised; without a window manager to honour that, it still covers the
  // screen.
  void ToonGemaximaliseerd();
  // Closes the screen the way the program's own navigation does (a button or a timer).
  void Sluit();

 protected:
  ZijScherm(const QString& titel, QColor achtergrond);

  // What a close request from outside the program (the window manager, Alt+F4) does: the
  // screen's own way out. Called after the request has been refused, never inside it.
  virtual void SluitVerzoek() = 0;

  // Enter and Return press `knop` wherever the cursor is, a text box included, unless another
  // button has the focus: that one is pressed then. Call once all controls exist.
  void ZetStandaardKnop(QPushButton* knop);
  // Escape presses `knop` wherever the keyboard is: the screen's own way back. Call once all
  // controls exist.
  void ZetSluitKnop(QPushButton* knop);

  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  // The screen's controls at one factor of their design places, centred; made at the first
  // layout, when every control stands at its design place.
  std::unique_ptr<Schaal> schaal_;
  bool doorProgramma_ = false;  // set while Sluit closes the screen
  // The screen and all its controls hand their keys to eventFilter first.
  void VangToetsen();

  QPushButton* standaardKnop_ = nullptr;
  QPushButton* sluitKnop_ = nullptr;
  bool toetsenGevangen_ = false;
};

}  // namespace velvik
