#pragma once
// The children's screens of the game window: "Wie speelt er?" with a card for each child and
// "Nieuw", the page "Mijn voortgang" with its stars, plot and diplomas, the pictures a child
// chooses from (drawn here, at any size) and a diploma written as PDF.

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "game/venster.h"

class QPainter;
class QLineEdit;
class QLabel;
class QStackedWidget;
class QButtonGroup;

namespace velvik {

// Picture plaatje (0..AantalPlaatjes - 1): a friendly face in a coloured shape, drawn in vak.
void TekenPlaatje(QPainter& schilder, const QRectF& vak, int plaatje);
QPixmap PlaatjeBeeld(int plaatje, int maat);

// A diploma drawn on a page (blad: the page's rectangle): its title, the child's name, what it
// was earned for and the date.
void TekenDiploma(QPainter& schilder, const QRectF& blad, const std::string& naam,
                  const Diploma& diploma, const std::string& datum);
// A diploma on one A4 page as PDF at pad: its title, the child's name, what it was earned for
// and the date. "" or a Dutch message.
std::string SchrijfDiplomaPdf(const QString& pad, const std::string& naam, const Diploma& diploma,
                              const std::string& datum);

class frmWieSpeeltEr : public QDialog {
  Q_OBJECT

 public:
  frmWieSpeeltEr(const std::vector<ProfielKaart>& kaarten, int gekozen, const std::string& melding,
                 const QFont& letter, QWidget* ouder);
  ProfielKeuze Keuze() const { return keuze_; }

 private:
  ProfielKeuze keuze_;
  QStackedWidget* bladen_ = nullptr;
  QLineEdit* naam_ = nullptr;
  QButtonGroup* plaatjes_ = nullptr;
};

// "Mijn voortgang"; a diploma earned is saved as PDF through a file dialog the window gives
// (bewaarPad: the chosen path, or "" when cancelled), or printed.
class frmVoortgang : public QDialog {
  Q_OBJECT

 public:
  frmVoortgang(const VoortgangPagina& pagina, const std::string& datum, const QFont& letter,
               std::function<QString(const QString& voorstel)> bewaarPad, QWidget* ouder);
};

}  // namespace velvik
