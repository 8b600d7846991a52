#pragma once
// The game window: the board of 64 squares, the status panel, the information line and the
// menu. The controls have their design places in twips (15 to a pixel); the window lays them
// out at one factor that fits the design into the space it gets, centred, with fonts and
// pictures drawn at that size. It is a thin skin over the game flow (game/spel.h): every
// click, hover and menu command is handed to Spel, and everything Spel wants shown arrives
// through the Venster interface.
//
// While a call into the flow runs (a move, the computer's turn, a menu command), input to this
// window and its menus is dropped, so no second move or turn can start; dialogs opened by the
// flow work as usual. The computer's search runs on a worker thread while the window keeps
// painting.

#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/spel.h"
#include "game/venster.h"
#include "ui/schaal.h"

class QAction;
class QCheckBox;
class QFileDialog;
class QLabel;
class QMenu;
class QPushButton;
class QTextBrowser;
class QTimer;

namespace velvik {

class Feestlaag;
class GeluidjesSpeler;
class Markeerlaag;
class Muziek;

// One square of the board: its fixed colour and at most one board picture, the hand pointer,
// and click, mouse-move and key reports carrying its screen index. The picture is drawn at the
// square's size as shown (and the screen's pixel ratio), whatever the window's scale. For
// screen readers it is a button whose name says the square and what stands on it.
class Vakje : public QWidget {
 public:
  Vakje(int index, const QColor& kleur, QWidget* ouder);

  int Beeld() const { return beeld_; }  // board picture 1..5, 0 for none
  void ZetBeeld(int beeld);

  // The board's names along its edges, small in the square's outer corner: the file letter at
  // the bottom right of a square in the bottom row, the rank at the top left of a square in
  // the left column; empty for none.
  void ZetRand(const QString& bestand, const QString& rij);
  const QString& RandBestand() const { return randBestand_; }
  const QString& RandRij() const { return randRij_; }

  // A click, as the mouse gives it; screen readers press the square through this too.
  void Klik();

  std::function<void(int)> BijKlik;
  std::function<void(int)> BijBeweging;
  // A key pressed while the square has the keyboard; true when the key was used.
  std::function<bool(int index, int toets)> BijToets;
  std::function<void(int)> BijFocus;
  // Painted over the square's colour and picture, in the square's own coordinates (`vak` is
  // the whole square at its current size): the place for marks drawn on top of the board.
  std::function<void(QPainter&, const QRectF& vak, int index)> Bovenop;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  int index_;
  QColor kleur_;
  QString randBestand_;
  QString randRij_;
  int beeld_ = 0;
  QPixmap plaatje_;         // beeld_ drawn at the size it was last shown
  bool ingedrukt_ = false;  // a press on this square waits for its release
};

// The side screens the menu opens; an empty hook leaves its item without effect.
struct Zijschermen {
  std::function<void()> Help;
  std::function<void()> Regels;
  std::function<void()> Gebruik;
  std::function<void()> Stoppen;
};

// Qt's standard buttons in Dutch ("Ja", "Nee", "Annuleren") for the whole application, when
// the translation is installed.
void LaadNederlandseKnoppen();

class frmVelvik : public QMainWindow, public Venster {
  Q_OBJECT

 public:
  // geluidjes plays the little sounds (none: silent apart from the tune).
  explicit frmVelvik(Muziek& muziek, GeluidjesSpeler* geluidjes = nullptr,
                     QWidget* ouder = nullptr);
  ~frmVelvik() override;

  void ZetZijschermen(Zijschermen schermen) { schermen_ = std::move(schermen); }

  Spel& Flow() { return *spel_; }
  // True while a call into the flow runs and input is held back.
  bool Bezig() const { return bezig_ > 0; }
  Vakje* VakjeOp(int index) const;
  // The layout of the window's controls at its current size.
  const Schaal& Opmaak() const { return schaal_; }
  // The design size of the area the controls fill, in pixels: the board, the panel and the
  // information line with the board's margin around them.
  static QSizeF OntwerpInhoud() { return QSizeF(12015 / 15.0, 8295 / 15.0); }
  Markeerlaag* MarkeringOp(int index) const;
  // The explanation line; the party over the board.
  QLabel* Uitleg() const { return uitleg_; }
  // The panel "Zetten".
  QTextBrowser* Zetten() const { return zetten_; }
  Feestlaag* Feest() const { return feest_; }

  // --- Venster ---
  void Melding(const std::string& tekst, Pictogram pictogram) override;
  bool Vraag(const std::string& tekst, Pictogram pictogram) override;
  int Kies(const std::string& vraag, const std::vector<std::string>& regels, int gekozen) override;
  std::string Invoer(const std::string& vraag, const std::string& titel,
                     const std::string& standaard) override;
  void ZetVakje(int vakje, int beeld) override;
  void ZetTekst(Label label, const std::string& tekst) override;
  void ZetZichtbaar(Label label, bool zichtbaar) override;
  void ZetKnop(Knop knop, bool ingeschakeld, bool zichtbaar) override;
  void ZetKnopTekst(Knop knop, const std::string& tekst) override;
  void ZetKnopGekozen(Knop knop, bool gekozen) override;
  ProfielKeuze WieSpeeltEr(const std::vector<ProfielKaart>& kaarten, int gekozen,
                           const std::string& melding) override;
  void ToonVoortgang(const VoortgangPagina& pagina) override;
  void ZetMenu(Menu item, bool ingeschakeld, bool vinkje) override;
  void ToonLessen(bool aan) override;
  void ToonZetten(const std::vector<std::string>& zetten, int gemarkeerd) override;
  void ZetOmdraaienVak(bool ingeschakeld, bool aangevinkt) override;
  void ZetBeurt(int kant) override;
  void ToonVelvikBeeld() override;
  void ZetPijl(Pijl pijl) override;
  void ZetMarkering(Markering soort, std::uint64_t vakjes, int duurMs) override;
  void ZetFocus(int vakje) override;
  void ZetUitleg(const std::string& tekst, int duurMs) override;
  void Feest(std::uint64_t vakjes, int ms) override;
  void LaatGebeurtenissenLopen() override;
  void Slaap(int ms) override;
  void Reken(const std::function<void()>& werk) override;
  double Klok() override;

 signals:
  void Gesloten();  // the window was closed ("Stoppen" or the window manager)

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void MaakBord();
  void MaakMarkeerlagen();
  void MaakPaneel();
  // The lessons' panel: over the status panel, between its border lines, hidden until the
  // lessons begin.
  void MaakLesPaneel();
  // The waiting window's big buttons: the levels over the top of the status panel, the
  // lessons, the puzzles, the progress and who plays over its bottom, each on a cover of its
  // own, shown while "Spel starten" is.
  void MaakWachtPaneel();
  void MaakMenu();
  // A button of the panel, as the game's description names it, doing its command.
  QPushButton* MaakKnop(Knop knop, const char* kleur, QRectF plaats, double punten);
  QLabel* MaakLabel(const char* naam, const QString& tekst, int links, int boven, int breed,
                    int hoog, const QColor& tekstKleur, double punten, bool naarTekst = false);
  // Lays out the controls for the client area's current size; redraws the pictures.
  void Herschaal();
  // Fits a panel label between its left edge and the panel's border line.
  void PasPaneelLabel(QLabel* label);
  void TekenVelvikBeeld();
  // The explanation in the largest font, up to its design size, whose wrapped text fits.
  void PasUitlegIn();
  void VolgBeweging(QWidget* widget, Spel::Element element);
  // The keyboard on the focus square of the board.
  void GeefBordFocus();
  // Every square's accessible name as the board now shows it.
  void NoemVakjes();

  // Hands an event to the flow, unless a call into it is already running.
  void Stuur(const std::function<void()>& opdracht);
  bool HoortBijVenster(QObject* object) const;
  // The toolkit's dialogs at the window's scale; the file dialog with room for its columns.
  QFont DialoogLetter() const;
  void RichtDialoogIn(QFileDialog& dialoog) const;
  // The file dialog of saving or opening: the chosen path, or nothing when the player cancels.
  // The file dialog with its kinds of file (the first one chosen) and, for a name typed without
  // one, the extension added (none by default: a saved game's name is used as typed).
  std::optional<std::filesystem::path> KiesBestand(
      const QString& titel, bool opslaan,
      const QStringList& soorten = {QStringLiteral("Damspel (*.dam)")},
      const QString& achtervoegsel = {}, const QString& voorstel = {});
  // A command of the menu or a button: the game's part, then the window's own (a side screen,
  // a file dialog) when the game lets it go on.
  void VoerUit(Opdracht opdracht);

  std::unique_ptr<Spel> spel_;
  Zijschermen schermen_;
  QWidget* vlak_ = nullptr;  // the client area that holds every control
  Schaal schaal_{OntwerpInhoud()};
  std::array<Vakje*, 64> vakjes_{};
  // The panel's labels: their design place (twips) and font, and whether they grow with
  // their text; they are fitted after every layout and every new text.
  struct PaneelLabel {
    QRectF plaats;
    QFont letter;
    bool naarTekst;
  };
  std::vector<std::pair<QLabel*, PaneelLabel>> paneelLabels_;
  QFont menuLetter_;       // the menu's font at the design size
  QString velvikBestand_;  // the decoration's file, drawn again at every new size
  std::array<QLabel*, static_cast<int>(Label::Aantal)> labels_{};
  std::array<QPushButton*, static_cast<int>(Knop::Aantal)> knoppen_{};
  std::array<QAction*, static_cast<int>(Menu::Aantal)> menu_{};
  std::array<bool, static_cast<int>(Menu::Aantal)> vinkjes_{};  // marks as the flow set them
  std::array<Markeerlaag*, 64> markeerlagen_{};                 // the marks over each square
  std::array<QTimer*, static_cast<int>(Markering::Aantal)> markeringTimers_{};  // end a flash
  QCheckBox* omdraaien_ = nullptr;
  QLabel* imgBeurt_ = nullptr;
  QLabel* imgVelvik_ = nullptr;
  QLabel* uitleg_ = nullptr;
  QTextBrowser* zetten_ = nullptr;  // the panel "Zetten"
  QTimer* uitlegTimer_ = nullptr;   // clears an explanation that lasts a while
  Feestlaag* feest_ = nullptr;
  std::vector<QWidget*> lesPaneel_;    // the lessons' panel: its cover and its controls
  std::vector<QWidget*> wachtDekken_;  // the covers of the waiting window's big buttons
  int bezig_ = 0;
  bool zandloper_ = false;
  bool geladen_ = false;
  // The keyboard's ring shows once a key is used, and hides again at a mouse click.
  bool ringAan_ = false;
  void ZetRing(bool aan);
};

}  // namespace velvik
