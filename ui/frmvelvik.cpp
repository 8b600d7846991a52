#include "ui/frmvelvik.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyleOptionMenuItem>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QVBoxLayout>

#include "game/beschrijving.h"
#include "game/vaknamen.h"
#include "game/voortgangpagina.h"
#include "ui/beelden.h"
#include "ui/feestlaag.h"
#include "ui/frmprofielen.h"
#include "ui/markeerlaag.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace velvik {

void LaadNederlandseKnoppen() {
  // Dates, numbers and the toolkit's own dialogs in Dutch whatever the user's locale is.
  QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
  auto* vertaling = new QTranslator(QCoreApplication::instance());
  if (vertaling->load(QStringLiteral("qtbase_nl"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(vertaling);
  else
    delete vertaling;
}

namespace {

// The file dialog's type column in the game's language: the toolkit names the kinds in
// English ("Folder", "dam File") whatever the locale.
class BestandsSoorten : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QStringLiteral("Map");
    const QString achtervoegsel = info.suffix();
    if (achtervoegsel.compare(QStringLiteral("dam"), Qt::CaseInsensitive) == 0)
      return QStringLiteral("Damspel");
    if (achtervoegsel.isEmpty()) return QStringLiteral("Bestand");
    return achtervoegsel + QStringLiteral("-bestand");
  }
};

// The layout is given in twips, 15 to a design pixel; the window scales the design pixels.
constexpr double Px(int twips) { return twips / 15.0; }
QRectF Ontwerp(int links, int boven, int breed, int hoog) {
  return QRectF(Px(links), Px(boven), Px(breed), Px(hoog));
}

const char* Naam(Label label) { return LabelNamen[static_cast<int>(label)]; }

// The decoration below "Spel starten", and "Verder spelen" in its top when a game was kept;
// then the decoration stands smaller, in its own shape, in the room below that button.
const QRectF VelvikPlaats = Ontwerp(8760, 3840, 2295, 1935);
const QRectF VerderPlaats = Ontwerp(8760, 3840, 2295, 735);
const QRectF VelvikOnderVerder = Ontwerp(9258, 4680, 1299, 1095);

// The panel's border lines: their x in twips, their height and their width in design pixels.
constexpr int LijnLinks = 7920;
constexpr int LijnRechts = 11880;
constexpr int LijnHoogte = 7800;
constexpr double LijnDikte = 5;

// The menu bar's height in the design, for the menu's share of the window's scale.
constexpr double MenuHoogte = 20;

// Font sizes in points at 96 dots per inch, as the layout was drawn, at the design size;
// the layout scales them with the window.
QFont Lettertype(double punten, bool vet = true) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(static_cast<int>(punten * 96.0 / 72.0 + 0.5));
  font.setBold(vet);
  return font;
}

const QColor Grijs(224, 224, 224);
const QColor Blauw(0, 0, 192);
const QColor Rood(192, 0, 0);
const QColor Lijnkleur(0, 0, 128);

void ZetKleuren(QWidget* widget, const QColor& achter, const QColor& tekst) {
  QPalette palet = widget->palette();
  palet.setColor(widget->backgroundRole(), achter);  // Button for the check box
  // A disabled control keeps the style's grey text, as the check box shows it.
  palet.setColor(QPalette::Active, QPalette::WindowText, tekst);
  palet.setColor(QPalette::Inactive, QPalette::WindowText, tekst);
  widget->setPalette(palet);
  widget->setAutoFillBackground(true);
}

bool IsInvoer(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
      return true;
    default:
      return false;
  }
}

// The hourglass covers the whole application while the computer thinks; a dialog shown in
// the meantime gets the ordinary arrow so its buttons look clickable.
class PijlVoorDialoog {
 public:
  explicit PijlVoorDialoog(bool zandloper) : actief_(zandloper) {
    if (actief_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~PijlVoorDialoog() {
    if (actief_) QApplication::restoreOverrideCursor();
  }
  PijlVoorDialoog(const PijlVoorDialoog&) = delete;
  PijlVoorDialoog& operator=(const PijlVoorDialoog&) = delete;

 private:
  bool actief_;
};

// Menu items carry a mark when ticked and nothing otherwise; the style would draw an empty box
// beside every item that can be ticked.
class MenuStijl : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* optie, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_MenuItem) {
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(optie);
          item != nullptr && item->checkType != QStyleOptionMenuItem::NotCheckable &&
          !item->checked) {
        QStyleOptionMenuItem zonder(*item);
        zonder.checkType = QStyleOptionMenuItem::NotCheckable;
        QProxyStyle::drawControl(element, &zonder, painter, widget);
        return;
      }
    }
    QProxyStyle::drawControl(element, optie, painter, widget);
  }
};

// The client area: the window's grey, the two navy lines of the panel, and mouse movement
// over the bare background (not over a control).
class Vlak : public QWidget {
 public:
  Vlak(const Schaal& schaal, QWidget* ouder) : QWidget(ouder), schaal_(schaal) {
    setMouseTracking(true);
  }
  std::function<void()> BijBeweging;
  std::function<void()> BijNieuweMaat;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QPen pen(Lijnkleur);
    pen.setWidth(schaal_.Lengte(LijnDikte));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (int x : {LijnLinks, LijnRechts}) {
      const QRect lijn = schaal_.Plaats(Ontwerp(x, 0, 0, LijnHoogte));
      painter.drawLine(QPointF(lijn.left(), lijn.top()), QPointF(lijn.left(), lijn.bottom() + 1));
    }
  }
  void resizeEvent(QResizeEvent*) override {
    if (BijNieuweMaat) BijNieuweMaat();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    // Movement that a control did not take is passed up here too; only the bare background
    // has its own hover text.
    if (childAt(event->position().toPoint()) == nullptr && BijBeweging) BijBeweging();
  }

 private:
  const Schaal& schaal_;
};

// A board square as screen readers see it: a button named after the square and what stands on
// it, pressed like a click, and focusable, since the keyboard can reach every square.
class VakjeToegang : public QAccessibleWidget {
 public:
  explicit VakjeToegang(Vakje* vakje) : QAccessibleWidget(vakje, QAccessible::Button) {}

  QAccessible::State state() const override {
    QAccessible::State staat = QAccessibleWidget::state();
    staat.focusable = true;
    return staat;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} << QAccessibleWidget::actionNames();
  }
  void doAction(const QString& actie) override {
    if (actie == pressAction())
      static_cast<Vakje*>(widget())->Klik();
    else
      QAccessibleWidget::doAction(actie);
  }
};

QAccessibleInterface* VakjeFabriek(const QString&, QObject* object) {
  if (auto* vakje = dynamic_cast<Vakje*>(object)) return new VakjeToegang(vakje);
  return nullptr;
}

// The keys of keyboard play on the board.
std::optional<Toets> BordToets(int toets) {
  switch (toets) {
    case Qt::Key_Left:
      return Toets::Links;
    case Qt::Key_Right:
      return Toets::Rechts;
    case Qt::Key_Up:
      return Toets::Omhoog;
    case Qt::Key_Down:
      return Toets::Omlaag;
    case Qt::Key_Home:
      return Toets::LinksOmhoog;
    case Qt::Key_PageUp:
      return Toets::RechtsOmhoog;
    case Qt::Key_End:
      return Toets::LinksOmlaag;
    case Qt::Key_PageDown:
      return Toets::RechtsOmlaag;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      return Toets::Kies;
    case Qt::Key_Escape:
      return Toets::Loslaten;
    case Qt::Key_Backspace:
      return Toets::Terug;
    case Qt::Key_Minus:
      return Toets::ZetTerug;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return Toets::ZetVooruit;
    default:
      return std::nullopt;
  }
}

}  // namespace

// --- Vakje ---

Vakje::Vakje(int index, const QColor& kleur, QWidget* ouder)
    : QWidget(ouder), index_(index), kleur_(kleur) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setCursor(HandCursor());
  setObjectName(QStringLiteral("shpVakje%1").arg(index));
  // The board takes the keyboard through one square at a time (frmVelvik::ZetFocus); a click
  // leaves the keyboard where it is.
  setFocusPolicy(Qt::NoFocus);
}

void Vakje::Klik() {
  if (BijKlik) BijKlik(index_);
}

void Vakje::keyPressEvent(QKeyEvent* event) {
  if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && BijToets &&
      BijToets(index_, event->key()))
    event->accept();
  else
    event->ignore();
}

void Vakje::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (BijFocus) BijFocus(index_);
}

void Vakje::ZetBeeld(int beeld) {
  if (beeld == beeld_) return;
  beeld_ = beeld;
  plaatje_ = QPixmap();
  update();
}

void Vakje::ZetRand(const QString& bestand, const QString& rij) {
  if (bestand == randBestand_ && rij == randRij_) return;
  randBestand_ = bestand;
  randRij_ = rij;
  update();
}

void Vakje::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRectF vak(rect());
  painter.fillRect(rect(), kleur_);
  if (beeld_ != BeeldLeeg) {
    // The picture fills the square as the 65-pixel design places it, drawn afresh whenever
    // the square's size or the screen's pixel ratio changes.
    const int zijde = std::min(width(), height());
    const qreal verhouding = devicePixelRatioF();
    if (plaatje_.isNull() || plaatje_.deviceIndependentSize().toSize() != QSize(zijde, zijde) ||
        plaatje_.devicePixelRatio() != verhouding)
      plaatje_ = BordBeeld(beeld_, zijde, verhouding);
    painter.drawPixmap(QPointF((width() - zijde) / 2.0, (height() - zijde) / 2.0), plaatje_);
  }
  if (!randBestand_.isEmpty() || !randRij_.isEmpty()) {
    // Small, in the corner a round piece leaves free, in the other square colour.
    const int zijde = std::min(width(), height());
    QFont letter(QStringLiteral("Arial"));
    letter.setBold(true);
    letter.setPixelSize(std::max(7, zijde * 19 / 100));
    painter.setFont(letter);
    painter.setPen(kleur_.lightness() < 128 ? QColor(255, 255, 192) : QColor(128, 64, 0));
    const QRectF binnen = vak.adjusted(zijde * 0.04, zijde * 0.02, -zijde * 0.04, -zijde * 0.02);
    if (!randRij_.isEmpty()) painter.drawText(binnen, Qt::AlignLeft | Qt::AlignTop, randRij_);
    if (!randBestand_.isEmpty())
      painter.drawText(binnen, Qt::AlignRight | Qt::AlignBottom, randBestand_);
  }
  if (Bovenop) Bovenop(painter, vak, index_);
}

void Vakje::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) ingedrukt_ = true;
}

void Vakje::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool klik = ingedrukt_ && rect().contains(event->position().toPoint());
  ingedrukt_ = false;
  if (klik) Klik();
}

// The second press of a double-click is no click of its own: young players double-click, and
// a second click would drop the piece they just selected. The double-click event comes after
// that press, so the release that follows finds nothing pressed.
void Vakje::mouseDoubleClickEvent(QMouseEvent*) { ingedrukt_ = false; }

void Vakje::mouseMoveEvent(QMouseEvent*) {
  if (BijBeweging) BijBeweging(index_);
}

// --- frmVelvik ---

frmVelvik::frmVelvik(Muziek& muziek, GeluidjesSpeler* geluidjes, QWidget* ouder)
    : QMainWindow(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmVelvik"));
  setWindowTitle(QStringLiteral("  VELVIK"));
  ZetKleuren(this, Grijs, Qt::black);

  auto* vlak = new Vlak(schaal_, this);
  vlak->BijNieuweMaat = [this] { Herschaal(); };
  vlak_ = vlak;
  vlak_->setObjectName(QStringLiteral("vlak"));
  ZetKleuren(vlak_, Grijs, Qt::black);
  setCentralWidget(vlak_);

  static const bool fabriek = [] {
    QAccessible::installFactory(VakjeFabriek);
    return true;
  }();
  (void)fabriek;
  MaakBord();
  MaakMarkeerlagen();
  MaakPaneel();
  MaakLesPaneel();
  MaakWachtPaneel();
  MaakMenu();
  feest_ = new Feestlaag(
      vlak_, [this](int i) { return vakjes_[static_cast<std::size_t>(i)]->geometry(); });

  spel_ = std::make_unique<Spel>(*this, muziek, geluidjes);
  // The lessons are read once, at start.
  spel_->LaadLessen(
      QFile::encodeName(NaastProgramma(QStringLiteral("%1/%2").arg(
                            QString::fromLatin1(LessenMap), QString::fromLatin1(LessenBestand))))
          .toStdString());
  // And the puzzles.
  spel_->LaadPuzzels(
      QFile::encodeName(NaastProgramma(QStringLiteral("%1/%2").arg(
                            QString::fromLatin1(PuzzelsMap), QString::fromLatin1(PuzzelsBestand))))
          .toStdString());
  static_cast<Vlak*>(vlak_)->BijBeweging = [this] {
    Stuur([this] { spel_->BeweegOver(Spel::Element::Achtergrond); });
  };
  qApp->installEventFilter(this);
  NoemVakjes();

  // F10 opens the menu, as on other desktops; Alt does what the style gives it.
  auto* menuToets = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(menuToets, &QShortcut::activated, this, [this] {
    if (!Bezig() && !menuBar()->actions().isEmpty()) {
      menuBar()->setFocus(Qt::ShortcutFocusReason);
      menuBar()->setActiveAction(menuBar()->actions().first());
    }
  });

  menuLetter_ = menuBar()->font();

  // At normal size: the design size, made smaller to fit the screen, centred on it.
  QSizeF maat(Px(18480), Px(11670));
  if (QScreen* scherm = QGuiApplication::primaryScreen()) {
    const QRect vrij = scherm->availableGeometry();
    maat *= std::min(1.0, Schaal::FactorVoor(maat, vrij.size()));
    QRect plaats(QPoint(0, 0), maat.toSize());
    plaats.moveCenter(vrij.center());
    setGeometry(plaats);
  } else {
    resize(maat.toSize());
  }
  setWindowState(Qt::WindowMaximized);
}

frmVelvik::~frmVelvik() {
  qApp->removeEventFilter(this);
  if (zandloper_) QApplication::restoreOverrideCursor();
}

Vakje* frmVelvik::VakjeOp(int index) const {
  return index >= 0 && index < 64 ? vakjes_[index] : nullptr;
}

void frmVelvik::MaakBord() {
  const QColor donker(128, 64, 0);
  const QColor licht(255, 255, 192);
  // Created in index order, so a square lies over its left and upper neighbours where the
  // grid's one-pixel overlap is.
  for (int i = 0; i < 64; ++i) {
    const int rij = i / 8;
    const int kolom = i % 8;
    auto* vakje = new Vakje(i, (rij + kolom) % 2 == 1 ? donker : licht, vlak_);
    schaal_.Voeg(vakje, Ontwerp(120 + 960 * kolom, 960 * rij, 975, 975));
    vakje->BijKlik = [this](int index) { Stuur([this, index] { spel_->KlikVakje(index); }); };
    vakje->BijBeweging = [this](int index) { Stuur([this, index] { spel_->BeweegVakje(index); }); };
    vakje->BijToets = [this](int, int toets) {
      const std::optional<Toets> t = BordToets(toets);
      bool gebruikt = false;
      if (t) Stuur([this, t, &gebruikt] { gebruikt = spel_->DrukToets(*t); });
      return gebruikt;
    };
    // A square that gets the keyboard another way (a screen reader) becomes the focus square.
    vakje->BijFocus = [this](int index) {
      if (spel_ && spel_->FocusVakje() != index) Stuur([this, index] { spel_->KiesFocus(index); });
    };
    vakjes_[i] = vakje;
  }
}

Markeerlaag* frmVelvik::MarkeringOp(int index) const {
  return index >= 0 && index < 64 ? markeerlagen_[index] : nullptr;
}

// A layer over every square for the marks, and a timer per kind of mark that ends a flash.
void frmVelvik::MaakMarkeerlagen() {
  for (int i = 0; i < 64; ++i) {
    markeerlagen_[i] = new Markeerlaag(vakjes_[i]);
    markeerlagen_[i]->RingAan = [this] { return ringAan_; };
  }
  for (int k = 0; k < static_cast<int>(Markering::Aantal); ++k) {
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, k] {
      for (Markeerlaag* laag : markeerlagen_) laag->Zet(static_cast<Markering>(k), false);
    });
    markeringTimers_[k] = timer;
  }
}

QLabel* frmVelvik::MaakLabel(const char* naam, const QString& tekst, int links, int boven,
                             int breed, int hoog, const QColor& tekstKleur, double punten,
                             bool naarTekst) {
  auto* label = new QLabel(tekst, vlak_);
  label->setObjectName(QString::fromLatin1(naam));
  label->setTextFormat(Qt::PlainText);
  paneelLabels_.push_back(
      {label, {Ontwerp(links, boven, breed, hoog), Lettertype(punten), naarTekst}});
  label->setFont(Lettertype(punten));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setMouseTracking(true);
  ZetKleuren(label, Grijs, tekstKleur);
  return label;
}

void frmVelvik::VolgBeweging(QWidget* widget, Spel::Element element) {
  if (widget == nullptr) return;
  widget->setMouseTracking(true);
  widget->setProperty("velvikElement", static_cast<int>(element));
}

void frmVelvik::MaakPaneel() {
  auto label = [this](Label l) -> QLabel*& { return labels_[static_cast<int>(l)]; };

  MaakLabel("Labels0", QStringLiteral("Het is de beurt aan :"), 8160, 0, 3375, 375, Blauw, 14.25);
  imgBeurt_ = new QLabel(vlak_);
  imgBeurt_->setObjectName(QStringLiteral("imgBeurt"));
  schaal_.Voeg(imgBeurt_, Ontwerp(8400, 360, 615, 615));
  imgBeurt_->setScaledContents(true);
  imgBeurt_->setMouseTracking(true);

  label(Label::SpelerBeurt) =
      MaakLabel(Naam(Label::SpelerBeurt), QString(), 9120, 480, 1935, 375, Rood, 14.25);
  MaakLabel("Labels10", QStringLiteral("Aantal zetten :"), 8160, 1080, 2055, 375, Blauw, 14.25);
  label(Label::AantalBeurten) = MaakLabel(Naam(Label::AantalBeurten), QStringLiteral("000"), 10200,
                                          1080, 735, 375, Rood, 15.75);
  MaakLabel("Labels1", QStringLiteral("Aantal behaalde punten :"), 8160, 1560, 3495, 375, Blauw,
            14.25);
  // These four grow with their text from their left edge.
  label(Label::ScoreSpeler1) =
      MaakLabel(Naam(Label::ScoreSpeler1), QString(), 9855, 2040, 0, 375, Rood, 15.75, true);
  label(Label::ScoreSpeler2) =
      MaakLabel(Naam(Label::ScoreSpeler2), QString(), 9855, 2520, 0, 375, Rood, 15.75, true);

  const QRectF knopPlaats = Ontwerp(8760, 3000, 2295, 735);
  MaakKnop(Knop::Starten, "rgb(255,255,0)", knopPlaats, 18);
  MaakKnop(Knop::Ongedaan, "rgb(0,255,0)", knopPlaats, 18);
  // Beside them: the tip at the left while a person is to move, and "Verder spelen" below
  // "Spel starten" when a game was kept from the last run.
  MaakKnop(Knop::Tip, "rgb(150,200,255)", Ontwerp(8010, 3000, 690, 735), 14.25);
  MaakKnop(Knop::Verder, "rgb(255,170,40)", VerderPlaats, 15.75);
  // "Waar ging het mis?" in the place of "1 zet terug", which a new game does not show yet.
  MaakKnop(Knop::WaarMis, "rgb(255,170,40)", Ontwerp(8760, 3000, 2295, 735), 12);
  for (Knop k : {Knop::Tip, Knop::Verder, Knop::WaarMis}) knoppen_[static_cast<int>(k)]->hide();

  imgVelvik_ = new QLabel(vlak_);
  imgVelvik_->setObjectName(QStringLiteral("imgVelvik"));
  schaal_.Voeg(imgVelvik_, VelvikPlaats);
  imgVelvik_->setFrameStyle(QFrame::Box | QFrame::Plain);
  imgVelvik_->setLineWidth(1);
  imgVelvik_->setAlignment(Qt::AlignCenter);
  imgVelvik_->setMouseTracking(true);

  // The panel "Zetten", over the lower part of the decoration once the game has a move, below
  // the explanation: every move in the notation the game speaks, numbered, the last one
  // marked; it scrolls to the last move.
  zetten_ = new QTextBrowser(vlak_);
  zetten_->setObjectName(QStringLiteral("lstZetten"));
  zetten_->setFont(Lettertype(11, false));
  schaal_.Voeg(zetten_, Ontwerp(8010, 4875, 3780, 900));
  zetten_->setOpenLinks(false);
  zetten_->setFocusPolicy(Qt::TabFocus);
  zetten_->setAccessibleName(QStringLiteral("Zetten"));
  zetten_->setStyleSheet(
      QStringLiteral("QTextBrowser { background: rgb(255,255,240);"
                     " color: rgb(0,0,192); border: 1px solid rgb(0,0,128); }"));
  zetten_->hide();
  // A click on a move shows the position after it.
  connect(zetten_, &QTextBrowser::anchorClicked, this, [this](const QUrl& adres) {
    const int zet = adres.toString().toInt() + 1;
    Stuur([this, zet] { spel_->KijkNaar(zet); });
    GeefBordFocus();
  });

  MaakLabel("lblScores", QStringLiteral("De scores :"), 9000, 5880, 1695, 375, Blauw, 14.25);
  label(Label::Score1) =
      MaakLabel(Naam(Label::Score1), QString(), 9840, 6360, 0, 375, Rood, 15.75, true);
  label(Label::Score2) =
      MaakLabel(Naam(Label::Score2), QString(), 9840, 6840, 0, 375, Rood, 15.75, true);

  omdraaien_ = new QCheckBox(QStringLiteral("het bord omdraaien"), vlak_);
  omdraaien_->setObjectName(QStringLiteral("chkOmdraaien"));
  omdraaien_->setFont(Lettertype(14.25));
  schaal_.Voeg(omdraaien_, Ontwerp(8160, 7440, 3615, 255));
  omdraaien_->setFocusPolicy(Qt::TabFocus);
  ZetKleuren(omdraaien_, Grijs, Blauw);
  connect(omdraaien_, &QCheckBox::clicked, this,
          [this](bool aan) { Stuur([this, aan] { spel_->KlikOmdraaien(aan); }); });

  label(Label::Info) = MaakLabel(Naam(Label::Info), QString(), 120, 7800, 11775, 375, Blauw, 12);
  label(Label::Info)->setFrameStyle(QFrame::Box | QFrame::Plain);
  label(Label::Info)->setLineWidth(1);
  label(Label::Info)->setWordWrap(true);
  ZetKleuren(label(Label::Info), QColor(192, 255, 255), Blauw);

  // The explanation line, over the decoration while it has something to say: beside the
  // buttons, where a young player looks, and wide enough for a sentence or two; the moves'
  // panel below it.
  uitleg_ = new QLabel(vlak_);
  uitleg_->setObjectName(QStringLiteral("lblUitleg"));
  uitleg_->setTextFormat(Qt::PlainText);
  uitleg_->setWordWrap(true);
  uitleg_->setAlignment(Qt::AlignCenter);
  uitleg_->setFrameStyle(QFrame::Box | QFrame::Plain);
  uitleg_->setLineWidth(2);
  uitleg_->setMargin(4);
  ZetKleuren(uitleg_, QColor(255, 250, 205), Blauw);
  schaal_.Voeg(uitleg_, Ontwerp(8010, 3840, 3780, 1935));
  uitleg_->hide();
  uitlegTimer_ = new QTimer(this);
  uitlegTimer_->setSingleShot(true);
  connect(uitlegTimer_, &QTimer::timeout, this, [this] { ZetUitleg({}, 0); });

  for (const Beweegplek& plek : Beweegplekken)
    VolgBeweging(vlak_->findChild<QWidget*>(QString::fromLatin1(plek.Naam)), plek.Element);
}

QPushButton* frmVelvik::MaakKnop(Knop knop, const char* kleur, QRectF plaats, double punten) {
  const KnopRegel& regel = KnopVan(knop);
  auto* k = new QPushButton(QString::fromUtf8(regel.Tekst), vlak_);
  k->setObjectName(QString::fromLatin1(regel.Naam));
  k->setFont(Lettertype(punten));
  schaal_.Voeg(k, plaats);
  knoppen_[static_cast<int>(knop)] = k;
  connect(k, &QPushButton::clicked, this, [this, &regel] {
    VoerUit(regel.Doel);
    if (regel.BordNaKlik) GeefBordFocus();
  });
  // Reached with Tab; a click leaves the keyboard on the board.
  k->setFocusPolicy(Qt::TabFocus);
  k->setAutoDefault(true);
  k->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                  " border: 2px outset %1; border-radius: 3px; }"
                                  "QPushButton:pressed { border-style: inset; }"
                                  "QPushButton:checked { border: 4px solid rgb(192,0,0); }"
                                  "QPushButton:disabled { color: gray; }")
                       .arg(QString::fromLatin1(kleur)));
  return k;
}

void frmVelvik::MaakLesPaneel() {
  // A plain cover over the status panel's controls, which stay as the game left them.
  auto* dek = new QWidget(vlak_);
  dek->setObjectName(QStringLiteral("lesPaneel"));
  ZetKleuren(dek, Grijs, Blauw);
  schaal_.Voeg(dek, Ontwerp(LijnLinks + 60, 0, LijnRechts - LijnLinks - 120, LijnHoogte));
  lesPaneel_.push_back(dek);

  auto label = [this](Label l, int boven, int hoog, const QColor& tekst, double punten,
                      const QColor& achter) {
    QLabel* lbl = MaakLabel(Naam(l), QString(), 8100, boven, 3660, hoog, tekst, punten);
    lbl->setWordWrap(true);
    ZetKleuren(lbl, achter, tekst);
    if (achter != Grijs) {
      lbl->setFrameStyle(QFrame::Box | QFrame::Plain);
      lbl->setMargin(4);
    }
    labels_[static_cast<int>(l)] = lbl;
    lesPaneel_.push_back(lbl);
  };
  label(Label::LesTitel, 120, 840, Rood, 14.25, Grijs);
  label(Label::LesOpdracht, 1020, 1800, Lijnkleur, 12, QColor(255, 255, 192));
  label(Label::LesUitleg, 2940, 2280, Blauw, 12, QColor(192, 255, 255));
  label(Label::LesVoortgang, 7320, 375, Blauw, 12, Grijs);

  struct LesKnop {
    Knop knop;
    const char* kleur;
    QRectF plaats;
  };
  const LesKnop knoppen[] = {
      {Knop::LesTip, "rgb(150,200,255)", Ontwerp(8400, 5400, 780, 555)},
      {Knop::LesVolgende, "rgb(0,255,0)", Ontwerp(9300, 5400, 2160, 555)},
      {Knop::LesKiezen, "rgb(255,255,0)", Ontwerp(8400, 6060, 3060, 555)},
      {Knop::LesStoppen, "rgb(255,192,128)", Ontwerp(8400, 6720, 3060, 555)},
  };
  for (const LesKnop& k : knoppen) lesPaneel_.push_back(MaakKnop(k.knop, k.kleur, k.plaats, 12));
  for (QWidget* w : lesPaneel_) w->hide();

  // "Stelling opzetten" in the same panel, below its task: two buttons a row (the pieces, who
  // is to move, clearing and the start position), then the ways to play and to stop. The game
  // shows them while the editor is on.
  auto plek = [](int rij, int kolom, int breed) {
    return Ontwerp(8100 + kolom * 1890, 2940 + rij * 615, breed, 555);
  };
  constexpr int Half = 1770, Heel = 3660;
  const LesKnop opzet[] = {
      {Knop::OpzetLichteSchijf, "rgb(255,255,230)", plek(0, 0, Half)},
      {Knop::OpzetLichteDam, "rgb(255,255,230)", plek(0, 1, Half)},
      {Knop::OpzetDonkereSchijf, "rgb(220,180,140)", plek(1, 0, Half)},
      {Knop::OpzetDonkereDam, "rgb(220,180,140)", plek(1, 1, Half)},
      {Knop::OpzetWeg, "rgb(255,192,128)", plek(2, 0, Half)},
      {Knop::OpzetLeeg, "rgb(255,192,128)", plek(2, 1, Half)},
      {Knop::OpzetWitAanZet, "rgb(150,200,255)", plek(3, 0, Half)},
      {Knop::OpzetZwartAanZet, "rgb(150,200,255)", plek(3, 1, Half)},
      {Knop::OpzetBegin, "rgb(255,255,0)", plek(4, 0, Half)},
      {Knop::OpzetStoppen, "rgb(255,192,128)", plek(4, 1, Half)},
      {Knop::OpzetTegenComputer, "rgb(0,255,0)", plek(5, 0, Heel)},
      {Knop::OpzetMetTweeen, "rgb(0,255,0)", plek(6, 0, Heel)},
  };
  for (const LesKnop& k : opzet) MaakKnop(k.knop, k.kleur, k.plaats, 11.25)->hide();
}

void frmVelvik::MaakWachtPaneel() {
  const int links = LijnLinks + 60, breed = LijnRechts - LijnLinks - 120;
  auto dek = [&](int boven, int hoog) {
    auto* w = new QWidget(vlak_);
    ZetKleuren(w, Grijs, Blauw);
    schaal_.Voeg(w, Ontwerp(links, boven, breed, hoog));
    w->hide();
    wachtDekken_.push_back(w);
    return w;
  };
  // Above "Spel starten", where a game shows whose turn it is: how strong the computer plays.
  dek(0, 2940)->setObjectName(QStringLiteral("niveauPaneel"));
  QLabel* kop = MaakLabel("lblNiveauKop", QStringLiteral("Zo sterk speelt de computer:"), 8040, 60,
                          3780, 375, Blauw, 12);
  kop->hide();
  wachtDekken_.push_back(kop);
  struct Plaats {
    Knop knop;
    const char* kleur;
    int kolom, rij;
  };
  const Plaats niveaus[] = {
      {Knop::Vanzelf, "rgb(255,215,0)", 0, 0},
      {Knop::EersteKeerNiveau, "rgb(200,230,255)", 1, 0},
      {Knop::Makkelijk1, "rgb(200,230,255)", 0, 1},
      {Knop::Makkelijk2, "rgb(200,230,255)", 1, 1},
      {Knop::Makkelijk3, "rgb(200,230,255)", 0, 2},
      {Knop::Makkelijk4, "rgb(200,230,255)", 1, 2},
  };
  for (const Plaats& p : niveaus)
    MaakKnop(p.knop, p.kleur, Ontwerp(8040 + 1890 * p.kolom, 480 + 810 * p.rij, 1830, 720), 11)
        ->hide();
  // Below the decoration, where a game shows the scores: the lessons, the puzzles, the child's
  // progress and who plays.
  dek(5835, LijnHoogte - 5835)->setObjectName(QStringLiteral("wachtPaneel"));
  const Plaats onder[] = {
      {Knop::LeerDammen, "rgb(150,255,150)", 0, 0},
      {Knop::Puzzels, "rgb(255,200,120)", 1, 0},
      {Knop::Voortgang, "rgb(255,190,225)", 0, 1},
      {Knop::WieSpeeltEr, "rgb(180,220,255)", 1, 1},
  };
  for (const Plaats& p : onder)
    MaakKnop(p.knop, p.kleur, Ontwerp(8040 + 1890 * p.kolom, 5900 + 960 * p.rij, 1830, 840), 12)
        ->hide();
}

void frmVelvik::MaakMenu() {
  // The tree is walked depth first; open holds the menu that takes the items of each depth.
  std::vector<QMenu*> open;
  std::map<QMenu*, int> keuzes;  // the items with a check mark in each menu
  for (const MenuRegel& regel : MenuBoom()) {
    open.resize(static_cast<std::size_t>(regel.Diepte));
    const QString naam = QString::fromLatin1(regel.Naam);
    const QString tekst = QString::fromUtf8(regel.Tekst);
    if (regel.Soort == Regelsoort::Lijn) {
      open.back()->addSeparator()->setObjectName(naam);
      continue;
    }
    QAction* actie = nullptr;
    if (regel.Soort == Regelsoort::Submenu) {
      QMenu* sub = open.empty() ? menuBar()->addMenu(tekst) : open.back()->addMenu(tekst);
      sub->setObjectName(naam);
      actie = sub->menuAction();
      open.push_back(sub);
    } else {
      actie = open.back()->addAction(tekst);
      const Opdracht opdracht = regel.Doel;
      const Menu stand = regel.Stand;
      connect(actie, &QAction::triggered, this, [this, opdracht, stand] {
        // Qt flips a checkable item by itself; the marks are the flow's to set.
        if (stand != Menu::Aantal && menu_[static_cast<int>(stand)]->isCheckable())
          menu_[static_cast<int>(stand)]->setChecked(vinkjes_[static_cast<int>(stand)]);
        VoerUit(opdracht);
        // A command chosen with the keys (F10) leaves the keyboard on the board again, unless
        // a dialog, a side screen or a control of the command took it.
        QTimer::singleShot(0, this, [this] {
          QWidget* focus = focusWidget();
          if (QApplication::activeModalWidget() == nullptr && isVisible() &&
              (focus == nullptr || focus == menuBar()))
            GeefBordFocus();
        });
      });
    }
    actie->setObjectName(naam);
    if (regel.Stand != Menu::Aantal) menu_[static_cast<int>(regel.Stand)] = actie;
    if (regel.Vinkje != Vink::Geen) {
      actie->setCheckable(true);
      actie->setChecked(regel.Vinkje == Vink::Aan);
      vinkjes_[static_cast<int>(regel.Stand)] = regel.Vinkje == Vink::Aan;
      ++keuzes[open.back()];
    }
  }
  // A menu of choices shows a mark beside the one chosen and nothing beside the others; a lone
  // switch keeps its box.
  auto* stijl = new MenuStijl;
  stijl->setParent(this);
  for (const auto& [menu, aantal] : keuzes)
    if (aantal > 1) menu->setStyle(stijl);
}

void frmVelvik::VoerUit(Opdracht opdracht) {
  bool verder = false;
  Stuur([this, opdracht, &verder] { verder = spel_->Voer(opdracht); });
  if (!verder) return;
  switch (VervolgVan(opdracht)) {
    case Vervolg::Help:
      if (schermen_.Help) schermen_.Help();
      break;
    case Vervolg::Regels:
      if (schermen_.Regels) schermen_.Regels();
      break;
    case Vervolg::Gebruik:
      if (schermen_.Gebruik) schermen_.Gebruik();
      break;
    case Vervolg::Stoppen:
      if (schermen_.Stoppen) {
        schermen_.Stoppen();
      } else {
        close();
        QCoreApplication::quit();
      }
      break;
    case Vervolg::Opslaan:
      if (const auto bestand = KiesBestand(QStringLiteral("Een spel opslaan."), true))
        Stuur([this, &bestand] { spel_->Opslaan(*bestand); });
      break;
    case Vervolg::Openen:
      if (const auto bestand = KiesBestand(
              QStringLiteral("Een spel openen"), false,
              {QStringLiteral("Damspel (*.dam *.pdn)"), QStringLiteral("Damspel (*.dam)"),
               QStringLiteral("PDN-partij (*.pdn)")}))
        Stuur([this, &bestand] { spel_->Openen(*bestand); });
      break;
    case Vervolg::Delen: {
      std::string tekst;
      Stuur([this, &tekst] { tekst = spel_->Delen(); });
      if (!tekst.empty()) QApplication::clipboard()->setText(QString::fromStdString(tekst));
      break;
    }
    case Vervolg::Plakken: {
      const std::string tekst = QApplication::clipboard()->text().toStdString();
      Stuur([this, &tekst] { spel_->OpenGedeeld(tekst); });
      break;
    }
    case Vervolg::OpslaanPdn:
      if (const auto bestand =
              KiesBestand(QStringLiteral("Een spel opslaan als PDN."), true,
                          {QStringLiteral("PDN-partij (*.pdn)")}, QStringLiteral("pdn")))
        Stuur([this, &bestand] { spel_->OpslaanPdn(*bestand); });
      break;
    case Vervolg::VoortgangBewaren:
      if (const auto bestand =
              KiesBestand(QStringLiteral("De voortgang bewaren."), true,
                          {QStringLiteral("Voortgang (*.txt)")}, QStringLiteral("txt")))
        Stuur([this, &bestand] { spel_->BewaarVoortgang(*bestand); });
      break;
    case Vervolg::VoortgangOpenen:
      if (const auto bestand = KiesBestand(QStringLiteral("Een voortgang openen"), false,
                                           {QStringLiteral("Voortgang (*.txt)")}))
        Stuur([this, &bestand] { spel_->OpenVoortgang(*bestand); });
      break;
    case Vervolg::Geen:
    case Vervolg::Aantal:
      break;
  }
}

void frmVelvik::Stuur(const std::function<void()>& opdracht) {
  if (bezig_ > 0 || !spel_) return;
  {
    ++bezig_;
    struct Klaar {
      int& teller;
      ~Klaar() { --teller; }
    } klaar{bezig_};
    opdracht();
    // The game is kept as it goes, so that a kill or a crash loses nothing.
    spel_->BewaarVoorLater();
  }
  NoemVakjes();
}

void frmVelvik::NoemVakjes() {
  for (int i = 0; i < 64; ++i) {
    const QString naam = QString::fromStdString(spel_->VakjeNaam(i));
    if (vakjes_[i]->accessibleName() != naam) vakjes_[i]->setAccessibleName(naam);
    // The edges name the squares as the board is drawn now, turned or not.
    const QString veld = QString::fromStdString(VeldNaam(VakjeNaarVeld(i, spel_->Omgedraaid())));
    vakjes_[i]->ZetRand(i / 8 == 7 ? veld.left(1) : QString(),
                        i % 8 == 0 ? veld.mid(1) : QString());
  }
}

void frmVelvik::GeefBordFocus() {
  if (!spel_) return;
  vakjes_[spel_->FocusVakje()]->setFocus(Qt::OtherFocusReason);
  markeerlagen_[spel_->FocusVakje()]->update();
}

bool frmVelvik::HoortBijVenster(QObject* object) const {
  if (auto* actie = qobject_cast<QAction*>(object)) {
    for (QObject* o = actie; o != nullptr; o = o->parent())
      if (o == this) return true;
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(object);
  while (widget != nullptr) {
    QWidget* venster = widget->window();
    if (venster == this) return true;
    // Menus pop up as windows of their own; follow them back to the menu bar they belong to.
    if (qobject_cast<QMenu*>(venster) == nullptr) return false;
    widget = venster->parentWidget();
  }
  return false;
}

void frmVelvik::ZetRing(bool aan) {
  if (aan == ringAan_) return;
  ringAan_ = aan;
  for (Markeerlaag* laag : markeerlagen_) laag->update();
}

bool frmVelvik::eventFilter(QObject* object, QEvent* event) {
  // Keys bring the ring, the mouse takes it away: a mouse player sees no ring left on a
  // square, where it would look like a selection.
  if (event->type() == QEvent::KeyPress && HoortBijVenster(object)) ZetRing(true);
  if (event->type() == QEvent::MouseButtonPress && HoortBijVenster(object)) ZetRing(false);
  if (bezig_ > 0 && IsInvoer(event->type()) && HoortBijVenster(object)) {
    // A click on the board that cannot be taken now may still be explained.
    if (event->type() == QEvent::MouseButtonPress && dynamic_cast<Vakje*>(object) != nullptr)
      spel_->KlikTijdensBeurt();
    return true;
  }
  if (event->type() == QEvent::MouseMove && bezig_ == 0) {
    const QVariant element = object->property("velvikElement");
    if (element.isValid()) {
      const auto e = static_cast<Spel::Element>(element.toInt());
      Stuur([this, e] { spel_->BeweegOver(e); });
    }
  }
  return QMainWindow::eventFilter(object, event);
}

void frmVelvik::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The window's load runs when it is first shown; coming back from a side screen does not
  // load it again.
  if (!geladen_) {
    geladen_ = true;
    // Once the show is done: the screen that showed the window (the intro) has gone by then,
    // so that "Wie speelt er?", which the load may ask, stands over the game window alone.
    QTimer::singleShot(0, this, [this] {
      Stuur([this] { spel_->Load(); });
      GeefBordFocus();
    });
  }
}

void frmVelvik::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The menu takes its share of the same scale: its font follows the window's whole size,
  // which does not depend on the menu, so the client area below settles at once.
  // Its design font is never smaller than the panel's text of 12 points, so at any size the
  // menu reads as well as the panel beside it.
  const QSizeF ontwerp = OntwerpInhoud() + QSizeF(0, MenuHoogte);
  const double grootte =
      std::max(Schaal::PixelGrootte(menuLetter_), Schaal::PixelGrootte(Lettertype(12)));
  QFont letter(menuLetter_);
  letter.setPixelSize(std::max(
      1, static_cast<int>(std::lround(grootte * Schaal::FactorVoor(ontwerp, QSizeF(size()))))));
  if (letter != menuBar()->font()) {
    menuBar()->setFont(letter);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setFont(letter);
  }
}

void frmVelvik::Herschaal() {
  schaal_.Pas(vlak_->size());
  // The check box's square grows with its text (13 pixels at the design size).
  omdraaien_->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }")
                                .arg(schaal_.Lengte(13)));
  for (auto& [label, paneel] : paneelLabels_) PasPaneelLabel(label);
  PasUitlegIn();
  feest_->setGeometry(vakjes_[0]->geometry().united(vakjes_[63]->geometry()));
  TekenVelvikBeeld();
  vlak_->update();
}

void frmVelvik::PasPaneelLabel(QLabel* label) {
  const auto gevonden = std::find_if(paneelLabels_.begin(), paneelLabels_.end(),
                                     [label](const auto& paar) { return paar.first == label; });
  if (gevonden == paneelLabels_.end()) return;
  const PaneelLabel& paneel = gevonden->second;
  QRect plaats = schaal_.Plaats(paneel.plaats);
  const QFont letter = schaal_.Letter(paneel.letter);
  if (label->wordWrap()) {  // the information line keeps its box and wraps inside it
    label->setFont(letter);
    label->setGeometry(plaats);
    return;
  }
  // The room up to the border line that closes the panel, a pixel clear of its ink.
  const double lijn =
      schaal_.Oorsprong().x() + Px(LijnRechts) * schaal_.Factor() - schaal_.Lengte(LijnDikte) / 2.0;
  const int ruimte = std::max(1, static_cast<int>(std::floor(lijn)) - 1 - plaats.left());
  const QString tekst = label->text();
  const int nodig = static_cast<int>(std::ceil(QFontMetricsF(letter).horizontalAdvance(tekst)));
  // A label sized to its text, or a fixed one whose text outgrows it, takes the width it needs
  // up to the line; beyond that its font shrinks, and the text stays whole.
  if (paneel.naarTekst || nodig > plaats.width())
    plaats.setWidth(std::min(std::max(paneel.naarTekst ? 0 : plaats.width(), nodig), ruimte));
  PasLetterIn(label, tekst, letter, plaats.width());
  label->setGeometry(plaats);
}

void frmVelvik::TekenVelvikBeeld() {
  if (velvikBestand_.isEmpty()) return;
  const qreal verhouding = imgVelvik_->devicePixelRatioF();
  QImage beeld =
      WmfBeeld(velvikBestand_, (QSizeF(imgVelvik_->contentsRect().size()) * verhouding).toSize());
  if (beeld.isNull()) {
    imgVelvik_->clear();
    return;
  }
  beeld.setDevicePixelRatio(verhouding);
  imgVelvik_->setPixmap(QPixmap::fromImage(beeld));
}

void frmVelvik::closeEvent(QCloseEvent* event) {
  // A computer still thinking stops at once and plays nothing into the hidden window; the
  // game on the board is kept for the next start.
  if (spel_) {
    spel_->StopDenken();
    spel_->BewaarVoorLater();
  }
  emit Gesloten();
  event->accept();
}

QFont frmVelvik::DialoogLetter() const {
  // Never smaller than the desktop's own, larger with a window drawn larger.
  QFont letter = QApplication::font();
  letter.setPixelSize(std::max(1, static_cast<int>(std::lround(Schaal::PixelGrootte(letter) *
                                                               std::max(1.0, schaal_.Factor())))));
  return letter;
}

void frmVelvik::RichtDialoogIn(QFileDialog& dialoog) const {
  dialoog.setFont(DialoogLetter());
  // Every column as wide as its title and contents, and the dialog wide enough to show them.
  if (auto* lijst = dialoog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    lijst->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lijst->header()->setStretchLastSection(false);
    lijst->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  const QFontMetrics maat(dialoog.font());
  QSize grootte(maat.averageCharWidth() * 100, maat.height() * 28);
  if (QScreen* scherm = screen()) grootte = grootte.boundedTo(scherm->availableGeometry().size());
  dialoog.resize(grootte);
}

std::optional<std::filesystem::path> frmVelvik::KiesBestand(const QString& titel, bool opslaan,
                                                            const QStringList& soorten,
                                                            const QString& achtervoegsel,
                                                            const QString& voorstel) {
  BestandsSoorten pictogrammen;  // made before the dialog, so that it outlives it
  QFileDialog dialoog(this, titel, QDir::currentPath());
  dialoog.setNameFilters(soorten);
  dialoog.setDefaultSuffix(achtervoegsel);
  dialoog.setObjectName(QStringLiteral("CommonDialog1"));
  dialoog.setOption(QFileDialog::DontUseNativeDialog);
  dialoog.setOption(QFileDialog::DontConfirmOverwrite, opslaan);  // the game asks itself
  dialoog.setAcceptMode(opslaan ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // A typed name of a missing file comes back too; opening tells the player it is not there.
  dialoog.setFileMode(QFileDialog::AnyFile);
  dialoog.setIconProvider(&pictogrammen);
  if (!voorstel.isEmpty()) dialoog.selectFile(voorstel);
  RichtDialoogIn(dialoog);
  if (dialoog.exec() != QDialog::Accepted) return std::nullopt;
  const QString pad = dialoog.selectedFiles().value(0);
  if (pad.isEmpty()) return std::nullopt;
  return std::filesystem::path(QFile::encodeName(pad).toStdString());
}

// --- Venster ---

namespace {
QMessageBox::Icon Icoon(Pictogram pictogram) {
  switch (pictogram) {
    case Pictogram::Uitroep:
      return QMessageBox::Warning;
    case Pictogram::Vraag:
      return QMessageBox::Question;
    default:
      return QMessageBox::NoIcon;
  }
}
}  // namespace

void frmVelvik::Melding(const std::string& tekst, Pictogram pictogram) {
  QMessageBox box(Icoon(pictogram), QStringLiteral("Velvik"), QString::fromStdString(tekst),
                  QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);
  box.setFont(DialoogLetter());
  PijlVoorDialoog pijl(zandloper_);
  box.exec();
}

bool frmVelvik::Vraag(const std::string& tekst, Pictogram pictogram) {
  QMessageBox box(Icoon(pictogram), QStringLiteral("Velvik"), QString::fromStdString(tekst),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setTextFormat(Qt::PlainText);
  box.setFont(DialoogLetter());
  box.setDefaultButton(QMessageBox::Yes);
  PijlVoorDialoog pijl(zandloper_);
  return box.exec() == QMessageBox::Yes;
}

int frmVelvik::Kies(const std::string& vraag, const std::vector<std::string>& regels, int gekozen) {
  QDialog dialoog(this);
  dialoog.setObjectName(QStringLiteral("dlgKies"));
  dialoog.setWindowTitle(QStringLiteral("Velvik"));
  QFont letter = DialoogLetter();
  letter.setPixelSize(letter.pixelSize() * 5 / 4);  // big enough for a child to aim at
  dialoog.setFont(letter);
  auto* indeling = new QVBoxLayout(&dialoog);
  auto* tekst = new QLabel(QString::fromStdString(vraag), &dialoog);
  tekst->setTextFormat(Qt::PlainText);
  indeling->addWidget(tekst);
  auto* lijst = new QListWidget(&dialoog);
  lijst->setObjectName(QStringLiteral("lstKeuzes"));
  for (const std::string& regel : regels) lijst->addItem(QString::fromStdString(regel));
  lijst->setCurrentRow(std::clamp(gekozen, 0, std::max(0, lijst->count() - 1)));
  indeling->addWidget(lijst);
  auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialoog);
  knoppen->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Kiezen"));
  indeling->addWidget(knoppen);
  connect(knoppen, &QDialogButtonBox::accepted, &dialoog, &QDialog::accept);
  connect(knoppen, &QDialogButtonBox::rejected, &dialoog, &QDialog::reject);
  connect(lijst, &QListWidget::itemActivated, &dialoog, &QDialog::accept);
  // Every line shown whole, within the screen.
  const QFontMetrics maat(letter);
  int breed = maat.horizontalAdvance(tekst->text());
  for (const std::string& regel : regels)
    breed = std::max(breed, maat.horizontalAdvance(QString::fromStdString(regel)));
  QSize grootte(breed + maat.averageCharWidth() * 8,
                maat.height() * (static_cast<int>(regels.size()) + 6));
  if (QScreen* scherm = screen()) grootte = grootte.boundedTo(scherm->availableGeometry().size());
  dialoog.resize(grootte);
  PijlVoorDialoog pijl(zandloper_);
  if (dialoog.exec() != QDialog::Accepted) return -1;
  return lijst->currentRow();
}

std::string frmVelvik::Invoer(const std::string& vraag, const std::string& titel,
                              const std::string& standaard) {
  QInputDialog dialoog(this);
  dialoog.setInputMode(QInputDialog::TextInput);
  dialoog.setWindowTitle(QString::fromStdString(titel));
  dialoog.setLabelText(QString::fromStdString(vraag));
  dialoog.setTextValue(QString::fromStdString(standaard));
  // The only input box asks for a name: no more characters than the game keeps.
  if (auto* regel = dialoog.findChild<QLineEdit*>())
    regel->setMaxLength(static_cast<int>(MaxNaamTekens));
  dialoog.setFont(DialoogLetter());
  PijlVoorDialoog pijl(zandloper_);
  if (dialoog.exec() != QDialog::Accepted) return {};
  return dialoog.textValue().toStdString();
}

void frmVelvik::ZetVakje(int vakje, int beeld) {
  if (vakje < 0 || vakje >= 64) return;
  vakjes_[vakje]->ZetBeeld(beeld >= BeeldLichteSchijf && beeld <= BeeldGekozen ? beeld : BeeldLeeg);
}

void frmVelvik::ZetTekst(Label label, const std::string& tekst) {
  QLabel* l = labels_[static_cast<int>(label)];
  if (l == nullptr) return;
  l->setText(QString::fromStdString(tekst));
  PasPaneelLabel(l);
}

void frmVelvik::ZetZichtbaar(Label label, bool zichtbaar) {
  if (QLabel* l = labels_[static_cast<int>(label)]) l->setVisible(zichtbaar);
}

void frmVelvik::ZetKnop(Knop knop, bool ingeschakeld, bool zichtbaar) {
  QPushButton* k = knoppen_[static_cast<int>(knop)];
  // A button that goes while it has the keyboard hands it to the board.
  const bool hadFocus = k->hasFocus();
  k->setEnabled(ingeschakeld);
  k->setVisible(zichtbaar);
  if (hadFocus && !(ingeschakeld && zichtbaar)) GeefBordFocus();
  // The level buttons come with their covers, which go up first.
  if (knop == Knop::Vanzelf)
    for (QWidget* w : wachtDekken_) {
      w->setVisible(zichtbaar);
      if (zichtbaar) w->raise();
    }
  if (zichtbaar) k->raise();
  // While "Verder spelen" stands below "Spel starten", the decoration keeps its shape in the
  // room below that button, so no button covers it.
  if (knop == Knop::Verder) {
    const QRectF plaats = zichtbaar ? VelvikOnderVerder : VelvikPlaats;
    schaal_.Verplaats(imgVelvik_, plaats);
    imgVelvik_->setGeometry(schaal_.Plaats(plaats));
    TekenVelvikBeeld();
  }
}

void frmVelvik::ZetKnopTekst(Knop knop, const std::string& tekst) {
  knoppen_[static_cast<int>(knop)]->setText(QString::fromStdString(tekst));
}

void frmVelvik::ZetKnopGekozen(Knop knop, bool gekozen) {
  QPushButton* k = knoppen_[static_cast<int>(knop)];
  k->setCheckable(true);
  k->setChecked(gekozen);
}

ProfielKeuze frmVelvik::WieSpeeltEr(const std::vector<ProfielKaart>& kaarten, int gekozen,
                                    const std::string& melding) {
  frmWieSpeeltEr dialoog(kaarten, gekozen, melding, DialoogLetter(), this);
  PijlVoorDialoog pijl(zandloper_);
  if (dialoog.exec() != QDialog::Accepted) return {};
  return dialoog.Keuze();
}

void frmVelvik::ToonVoortgang(const VoortgangPagina& pagina) {
  const QDate vandaag = QDate::currentDate();
  frmVoortgang dialoog(
      pagina, DatumTekst(vandaag.year(), vandaag.month(), vandaag.day()), DialoogLetter(),
      [this](const QString& voorstel) {
        const auto pad =
            KiesBestand(QStringLiteral("Het diploma bewaren als PDF."), true,
                        {QStringLiteral("PDF (*.pdf)")}, QStringLiteral("pdf"), voorstel);
        return pad ? QFile::decodeName(pad->c_str()) : QString();
      },
      this);
  PijlVoorDialoog pijl(zandloper_);
  dialoog.exec();
}

void frmVelvik::ZetMenu(Menu item, bool ingeschakeld, bool vinkje) {
  const int i = static_cast<int>(item);
  menu_[i]->setEnabled(ingeschakeld);
  if (menu_[i]->isCheckable()) {
    menu_[i]->setChecked(vinkje);
    vinkjes_[i] = vinkje;
  }
}

void frmVelvik::ToonLessen(bool aan) {
  // Over every control of the status panel, also a button raised since.
  for (QWidget* w : lesPaneel_) {
    w->setVisible(aan);
    if (aan) w->raise();
  }
}

void frmVelvik::ToonZetten(const std::vector<std::string>& zetten, int gemarkeerd) {
  QString html = QStringLiteral("<b>Zetten</b><br>");
  QString regel;
  for (int i = 0; i < static_cast<int>(zetten.size()); ++i) {
    const QString tekst =
        QString::fromStdString(zetten[static_cast<std::size_t>(i)]).toHtmlEscaped();
    regel += (regel.isEmpty() ? QString() : QStringLiteral(" ")) +
             QString::fromStdString(zetten[static_cast<std::size_t>(i)]);
    // A new number starts a new line; the marked move stands out.
    if (i > 0 && tekst.front().isDigit())
      html += QStringLiteral("<br>");
    else if (i > 0)
      html += QStringLiteral(" &nbsp;");
    // Each move a link to the position after it.
    const QString zet =
        QStringLiteral("<span style=\"color:rgb(0,0,192); text-decoration:none;%1\">%2</span>")
            .arg(i == gemarkeerd ? QStringLiteral(" background-color:#ffd700; font-weight:bold")
                                 : QString(),
                 tekst);
    html += QStringLiteral("<a href=\"%1\">%2</a>").arg(i).arg(zet);
  }
  zetten_->setHtml(html);
  zetten_->setAccessibleDescription(regel);
  // Made before the explanation and the lessons' panel, it stays below them.
  zetten_->setVisible(!zetten.empty());
  // The explanation covers the whole decoration until the moves' panel takes its lower part.
  const QRectF plaats = Ontwerp(8010, 3840, 3780, zetten.empty() ? 1935 : 1035);
  schaal_.Verplaats(uitleg_, plaats);
  uitleg_->setGeometry(schaal_.Plaats(plaats));
  PasUitlegIn();
  // The marked move in sight: the last one, or the one looked back on.
  zetten_->verticalScrollBar()->setValue(zetten_->verticalScrollBar()->maximum());
  if (gemarkeerd < 0 || gemarkeerd + 1 == static_cast<int>(zetten.size())) return;
  for (QTextBlock blok = zetten_->document()->begin(); blok.isValid(); blok = blok.next())
    for (auto stuk = blok.begin(); !stuk.atEnd(); ++stuk)
      if (stuk.fragment().charFormat().background().color() == QColor(0xff, 0xd7, 0x00)) {
        QTextCursor plek(zetten_->document());
        plek.setPosition(stuk.fragment().position());
        zetten_->setTextCursor(plek);
        zetten_->ensureCursorVisible();
        return;
      }
}

void frmVelvik::ZetOmdraaienVak(bool ingeschakeld, bool aangevinkt) {
  const QSignalBlocker stil(omdraaien_);
  omdraaien_->setEnabled(ingeschakeld);
  omdraaien_->setChecked(aangevinkt);
}

void frmVelvik::ZetBeurt(int kant) {
  // Read afresh each time; a missing picture leaves the place empty.
  const QPixmap plaatje =
      LaadBeeld(kant == 1 ? QStringLiteral("Pwit.gif") : QStringLiteral("Pzwart.gif"));
  if (plaatje.isNull())
    imgBeurt_->clear();
  else
    imgBeurt_->setPixmap(plaatje);
}

void frmVelvik::ToonVelvikBeeld() {
  // The metafile is drawn at the size shown, and again whenever that size changes.
  velvikBestand_ = BeeldPad(QStringLiteral("velvik.wmf"));
  TekenVelvikBeeld();
}

void frmVelvik::ZetPijl(Pijl pijl) {
  const bool zandloper = pijl == Pijl::Zandloper;
  if (zandloper == zandloper_) return;
  zandloper_ = zandloper;
  if (zandloper)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void frmVelvik::ZetMarkering(Markering soort, std::uint64_t vakjes, int duurMs) {
  for (int i = 0; i < 64; ++i) markeerlagen_[i]->Zet(soort, vakjes >> i & 1);
  QTimer* timer = markeringTimers_[static_cast<int>(soort)];
  if (duurMs > 0)
    timer->start(duurMs);
  else
    timer->stop();
}

void frmVelvik::ZetFocus(int vakje) {
  if (vakje < 0 || vakje >= 64) return;
  // Only the focus square stands in the keyboard order, so Tab reaches the board once.
  QWidget* focus = focusWidget();
  const bool opBord = std::find(vakjes_.begin(), vakjes_.end(), focus) != vakjes_.end();
  for (int i = 0; i < 64; ++i) {
    if (vakjes_[i]->focusPolicy() == Qt::NoFocus && i != vakje) continue;
    vakjes_[i]->setFocusPolicy(i == vakje ? Qt::TabFocus : Qt::NoFocus);
    // An inactive window moves its focus without focus events; the rings are redrawn here.
    markeerlagen_[i]->update();
  }
  if (opBord && focus != vakjes_[vakje]) vakjes_[vakje]->setFocus(Qt::OtherFocusReason);
}

void frmVelvik::ZetUitleg(const std::string& tekst, int duurMs) {
  const QString zin = QString::fromStdString(tekst);
  uitleg_->setText(zin);
  uitleg_->setAccessibleName(zin);
  uitleg_->setVisible(!zin.isEmpty());
  if (!zin.isEmpty()) uitleg_->raise();
  PasUitlegIn();
  if (duurMs > 0 && !zin.isEmpty())
    uitlegTimer_->start(duurMs);
  else
    uitlegTimer_->stop();
}

void frmVelvik::PasUitlegIn() {
  const QRect plaats = uitleg_->geometry();
  const int ruimte = uitleg_->contentsRect().width() - 2 * uitleg_->margin();
  const int hoogte = uitleg_->contentsRect().height() - 2 * uitleg_->margin();
  QFont letter = schaal_.Letter(Lettertype(12));
  // Smaller steps down to half the size, until the wrapped sentence fits its box.
  const int groot = letter.pixelSize();
  for (int px = groot; px >= std::max(6, groot / 2); --px) {
    letter.setPixelSize(px);
    const QRect nodig =
        QFontMetrics(letter).boundingRect(QRect(0, 0, std::max(1, ruimte), 100000),
                                          Qt::TextWordWrap | Qt::AlignCenter, uitleg_->text());
    if (nodig.width() <= ruimte && nodig.height() <= hoogte) break;
  }
  uitleg_->setFont(letter);
  uitleg_->setGeometry(plaats);
}

void frmVelvik::Feest(std::uint64_t vakjes, int ms) {
  feest_->setGeometry(vakjes_[0]->geometry().united(vakjes_[63]->geometry()));
  feest_->Begin(vakjes);
  Slaap(ms);
  feest_->Einde();
}

void frmVelvik::LaatGebeurtenissenLopen() { QCoreApplication::processEvents(); }

void frmVelvik::Slaap(int ms) {
  // First paint what was set, then wait with the window still painting; input stays held back
  // by the event filter.
  QCoreApplication::processEvents();
  if (ms <= 0) return;
  QEventLoop lus;
  QTimer::singleShot(ms, Qt::PreciseTimer, &lus, &QEventLoop::quit);
  lus.exec();
}

void frmVelvik::Reken(const std::function<void()>& werk) {
  QEventLoop lus;
  std::unique_ptr<QThread> draad(QThread::create(werk));
  connect(draad.get(), &QThread::finished, &lus, &QEventLoop::quit, Qt::QueuedConnection);
  draad->start();
  lus.exec();
  draad->wait();
}

double frmVelvik::Klok() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

}  // namespace velvik
