#include "ui/frmprofielen.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "store/profielen.h"

namespace velvik {

namespace {

const QColor PlaatjeKleuren[] = {{235, 85, 85},   {80, 145, 235}, {250, 200, 40},
                                 {240, 120, 185}, {85, 190, 105}, {160, 110, 225}};
static_assert(std::size(PlaatjeKleuren) == AantalPlaatjes);

const QColor Blauw(0, 0, 192);
const QColor Rood(192, 0, 0);
const QColor Goud(212, 160, 23);

QString Q(const std::string& tekst) { return QString::fromStdString(tekst); }

// The outline of picture plaatje's shape in the unit square.
QPainterPath Vorm(int plaatje) {
  QPainterPath pad;
  switch (plaatje) {
    case 0:
      pad.addEllipse(QRectF(0.05, 0.05, 0.9, 0.9));
      break;
    case 1:
      pad.addRoundedRect(QRectF(0.07, 0.07, 0.86, 0.86), 0.18, 0.18);
      break;
    case 2: {  // a star with five points
      for (int i = 0; i < 10; ++i) {
        const double hoek = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double straal = i % 2 == 0 ? 0.48 : 0.26;
        const QPointF punt(0.5 + straal * std::cos(hoek), 0.54 + straal * std::sin(hoek));
        if (i == 0)
          pad.moveTo(punt);
        else
          pad.lineTo(punt);
      }
      pad.closeSubpath();
      break;
    }
    case 3:  // a heart
      pad.moveTo(0.5, 0.92);
      pad.cubicTo(0.1, 0.65, 0.0, 0.4, 0.12, 0.22);
      pad.cubicTo(0.25, 0.05, 0.45, 0.1, 0.5, 0.25);
      pad.cubicTo(0.55, 0.1, 0.75, 0.05, 0.88, 0.22);
      pad.cubicTo(1.0, 0.4, 0.9, 0.65, 0.5, 0.92);
      break;
    case 4:  // a diamond
      pad.moveTo(0.5, 0.03);
      pad.lineTo(0.97, 0.5);
      pad.lineTo(0.5, 0.97);
      pad.lineTo(0.03, 0.5);
      pad.closeSubpath();
      break;
    default: {  // a hexagon
      for (int i = 0; i < 6; ++i) {
        const double hoek = i * std::numbers::pi / 3;
        const QPointF punt(0.5 + 0.46 * std::cos(hoek), 0.5 + 0.46 * std::sin(hoek));
        if (i == 0)
          pad.moveTo(punt);
        else
          pad.lineTo(punt);
      }
      pad.closeSubpath();
      break;
    }
  }
  return pad;
}

// The rating over the attempts, as a line between its lowest and highest value.
class Grafiek : public QWidget {
 public:
  Grafiek(std::vector<int> waarden, QWidget* ouder) : QWidget(ouder), waarden_(std::move(waarden)) {
    setMinimumSize(240, 110);
    setAccessibleName(QStringLiteral("De rating bij elke puzzel"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(255, 255, 240));
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QFontMetrics maat(font());
    if (waarden_.size() < 2) {
      p.drawText(rect(), Qt::AlignCenter,
                 waarden_.empty() ? QStringLiteral("Nog geen puzzels gedaan.")
                                  : QStringLiteral("Doe nog een puzzel voor je lijn."));
      return;
    }
    const auto [laag, hoog] = std::minmax_element(waarden_.begin(), waarden_.end());
    const double min = *laag - 20, max = *hoog + 20;
    const int links = maat.horizontalAdvance(QStringLiteral("0000")) + 8;
    const QRectF vlak(links, 8, width() - links - 8, height() - 16);
    p.drawText(QRectF(0, vlak.top() - 4, links - 4, maat.height()), Qt::AlignRight,
               QString::number(*hoog));
    p.drawText(QRectF(0, vlak.bottom() - maat.height() + 4, links - 4, maat.height()),
               Qt::AlignRight, QString::number(*laag));
    QPolygonF lijn;
    for (std::size_t i = 0; i < waarden_.size(); ++i)
      lijn << QPointF(vlak.left() + vlak.width() * static_cast<double>(i) /
                                        static_cast<double>(waarden_.size() - 1),
                      vlak.bottom() - vlak.height() * (waarden_[i] - min) / (max - min));
    p.setPen(QPen(Blauw, 2.5));
    p.drawPolyline(lijn);
    p.setBrush(Rood);
    p.setPen(Qt::NoPen);
    p.drawEllipse(lijn.back(), 4, 4);
  }

 private:
  std::vector<int> waarden_;
};

QLabel* Kop(const QString& tekst, QWidget* ouder, double groter = 1.25) {
  auto* label = new QLabel(tekst, ouder);
  QFont letter = ouder->font();
  letter.setPixelSize(static_cast<int>(letter.pixelSize() * groter));
  letter.setBold(true);
  label->setFont(letter);
  QPalette palet = label->palette();
  palet.setColor(QPalette::WindowText, Blauw);
  label->setPalette(palet);
  return label;
}

}  // namespace

void TekenPlaatje(QPainter& p, const QRectF& vak, int plaatje) {
  plaatje = std::clamp(plaatje, 0, AantalPlaatjes - 1);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(vak.topLeft());
  p.scale(vak.width(), vak.height());
  p.setPen(QPen(PlaatjeKleuren[plaatje].darker(160), 0.03));
  p.setBrush(PlaatjeKleuren[plaatje]);
  p.drawPath(Vorm(plaatje));
  // The face: two eyes with a shine, red cheeks and a smile.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (double x : {0.38, 0.62}) p.drawEllipse(QPointF(x, 0.45), 0.075, 0.085);
  p.setBrush(QColor(30, 30, 30));
  for (double x : {0.39, 0.63}) p.drawEllipse(QPointF(x, 0.465), 0.04, 0.05);
  p.setBrush(QColor(255, 120, 120, 150));
  for (double x : {0.29, 0.71}) p.drawEllipse(QPointF(x, 0.6), 0.06, 0.04);
  p.setPen(QPen(QColor(30, 30, 30), 0.045, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(0.36, 0.5, 0.28, 0.2), 200 * 16, 140 * 16);
  p.restore();
}

QPixmap PlaatjeBeeld(int plaatje, int maat) {
  QPixmap beeld(maat, maat);
  beeld.fill(Qt::transparent);
  QPainter p(&beeld);
  TekenPlaatje(p, QRectF(0, 0, maat, maat), plaatje);
  return beeld;
}

void TekenDiploma(QPainter& p, const QRectF& blad, const std::string& naam, const Diploma& diploma,
                  const std::string& datum) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(blad.topLeft());
  const QRectF vel(0, 0, blad.width(), blad.height());
  const double e = vel.height() / 100;  // one hundredth of the page's height
  // A double frame, gold and blue.
  p.setPen(QPen(Goud, 2.2 * e));
  p.drawRect(vel.adjusted(4 * e, 4 * e, -4 * e, -4 * e));
  p.setPen(QPen(Blauw, 0.6 * e));
  p.drawRect(vel.adjusted(7.5 * e, 7.5 * e, -7.5 * e, -7.5 * e));
  auto tekst = [&](const QString& t, double boven, double hoog, double punten, const QColor& kleur,
                   bool vet) {
    QFont letter(QStringLiteral("Liberation Sans"));
    letter.setPixelSize(static_cast<int>(punten * e));
    letter.setBold(vet);
    p.setFont(letter);
    p.setPen(kleur);
    p.drawText(QRectF(10 * e, boven * e, vel.width() - 20 * e, hoog * e),
               Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, t);
  };
  tekst(Q(diploma.Titel), 12, 14, 10, Rood, true);
  tekst(QStringLiteral("Dit diploma is voor"), 28, 8, 5, Blauw, false);
  tekst(Q(naam), 37, 16, 13, QColor(0, 0, 128), true);
  tekst(Q(naam + " " + diploma.Tekst), 55, 12, 5, Blauw, false);
  // The child's pictures of success: a row of stars.
  p.setPen(Qt::NoPen);
  p.setBrush(Goud);
  for (int i = 0; i < 5; ++i) {
    QPainterPath ster;
    const QPointF midden(vel.width() / 2 + (i - 2) * 10 * e, 74 * e);
    for (int j = 0; j < 10; ++j) {
      const double hoek = -std::numbers::pi / 2 + j * std::numbers::pi / 5;
      const double straal = (j % 2 == 0 ? 4.0 : 1.7) * e;
      const QPointF punt = midden + QPointF(straal * std::cos(hoek), straal * std::sin(hoek));
      if (j == 0)
        ster.moveTo(punt);
      else
        ster.lineTo(punt);
    }
    p.drawPath(ster);
  }
  tekst(QStringLiteral("Datum: ") + Q(datum), 81, 7, 4.2, Blauw, false);
  tekst(QStringLiteral("Velvik"), 88, 5, 3.5, Goud, true);
  p.restore();
}

std::string SchrijfDiplomaPdf(const QString& pad, const std::string& naam, const Diploma& diploma,
                              const std::string& datum) {
  QPdfWriter pdf(pad);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageOrientation(QPageLayout::Landscape);
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setResolution(150);
  pdf.setTitle(Q(diploma.Titel + " - " + naam));
  pdf.setCreator(QStringLiteral("Velvik"));
  QPainter p;
  if (!p.begin(&pdf)) return "Velvik kan het diploma daar niet bewaren.";
  TekenDiploma(p, QRectF(0, 0, pdf.width(), pdf.height()), naam, diploma, datum);
  if (!p.end()) return "Velvik kan het diploma daar niet bewaren.";
  return {};
}

frmWieSpeeltEr::frmWieSpeeltEr(const std::vector<ProfielKaart>& kaarten, int gekozen,
                               const std::string& melding, const QFont& letter, QWidget* ouder)
    : QDialog(ouder) {
  setObjectName(QStringLiteral("dlgWieSpeeltEr"));
  setWindowTitle(QStringLiteral("Wie speelt er?"));
  QFont groot = letter;
  groot.setPixelSize(letter.pixelSize() * 5 / 4);
  setFont(groot);
  const int beeldMaat = groot.pixelSize() * 4;

  auto* hoofd = new QVBoxLayout(this);
  bladen_ = new QStackedWidget(this);
  hoofd->addWidget(bladen_);

  // The first page: a card for each child, and "Nieuw".
  auto* kiezen = new QWidget(bladen_);
  auto* kiesLaag = new QVBoxLayout(kiezen);
  kiesLaag->addWidget(Kop(QStringLiteral("Wie speelt er?"), kiezen, 1.5), 0, Qt::AlignHCenter);
  auto* uitleg = new QLabel(QStringLiteral("Klik op je naam."), kiezen);
  kiesLaag->addWidget(uitleg, 0, Qt::AlignHCenter);
  auto* meldingLabel = new QLabel(Q(melding), kiezen);
  meldingLabel->setObjectName(QStringLiteral("lblProfielMelding"));
  meldingLabel->setWordWrap(true);
  meldingLabel->setAlignment(Qt::AlignCenter);
  meldingLabel->setStyleSheet(QStringLiteral(
      "QLabel { background: rgb(255,250,205); color: rgb(192,0,0); border: 2px solid "
      "rgb(192,0,0); padding: 6px; font-weight: bold; }"));
  meldingLabel->setVisible(!melding.empty());
  kiesLaag->addWidget(meldingLabel);
  auto* raster = new QGridLayout;
  for (int i = 0; i < static_cast<int>(kaarten.size()); ++i) {
    const ProfielKaart& kaart = kaarten[static_cast<std::size_t>(i)];
    auto* knop = new QToolButton(kiezen);
    knop->setObjectName(QStringLiteral("kaart%1").arg(i));
    knop->setText(Q(kaart.Naam));
    knop->setAccessibleName(Q(kaart.Naam));
    knop->setIcon(PlaatjeBeeld(kaart.Plaatje, beeldMaat));
    knop->setIconSize(QSize(beeldMaat, beeldMaat));
    knop->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    knop->setMinimumWidth(beeldMaat * 3 / 2);
    knop->setCheckable(true);
    knop->setChecked(i == gekozen);
    knop->setStyleSheet(QStringLiteral(
        "QToolButton { background: white; border: 3px solid rgb(0,0,128); border-radius: 10px;"
        " padding: 6px; font-weight: bold; }"
        "QToolButton:checked { background: rgb(255,250,205); border: 5px solid rgb(192,0,0); }"));
    connect(knop, &QToolButton::clicked, this, [this, i] {
      keuze_ = {ProfielKeuze::Soort::Kies, i, {}, 0};
      accept();
    });
    raster->addWidget(knop, i / 4, i % 4);
    if (i == std::max(gekozen, 0)) knop->setFocus();
  }
  kiesLaag->addLayout(raster);
  auto* nieuw = new QPushButton(QStringLiteral("Nieuw"), kiezen);
  nieuw->setObjectName(QStringLiteral("cmdNieuw"));
  nieuw->setStyleSheet(
      QStringLiteral("QPushButton { background: rgb(150,255,150); border: 3px solid "
                     "rgb(0,128,0); border-radius: 8px; padding: 8px 24px; font-weight: bold; }"));
  kiesLaag->addWidget(nieuw, 0, Qt::AlignHCenter);
  if (kaarten.empty()) nieuw->setFocus();
  bladen_->addWidget(kiezen);

  // The second page: the new child's name and picture.
  auto* maken = new QWidget(bladen_);
  auto* maakLaag = new QVBoxLayout(maken);
  maakLaag->addWidget(Kop(QStringLiteral("Een nieuwe speler"), maken, 1.5), 0, Qt::AlignHCenter);
  maakLaag->addWidget(new QLabel(QStringLiteral("Hoe heet je?"), maken));
  naam_ = new QLineEdit(maken);
  naam_->setObjectName(QStringLiteral("txtNaam"));
  naam_->setMaxLength(static_cast<int>(8));
  naam_->setAccessibleName(QStringLiteral("Hoe heet je?"));
  maakLaag->addWidget(naam_);
  maakLaag->addWidget(new QLabel(QStringLiteral("Kies een plaatje:"), maken));
  auto* rij = new QHBoxLayout;
  plaatjes_ = new QButtonGroup(this);
  plaatjes_->setExclusive(true);
  const char* const plaatjeNamen[] = {"rondje", "vierkant", "ster", "hartje", "ruit", "zeshoek"};
  static_assert(std::size(plaatjeNamen) == AantalPlaatjes);
  for (int i = 0; i < AantalPlaatjes; ++i) {
    auto* knop = new QToolButton(maken);
    knop->setObjectName(QStringLiteral("plaatje%1").arg(i));
    knop->setAccessibleName(QString::fromLatin1(plaatjeNamen[i]));
    knop->setIcon(PlaatjeBeeld(i, beeldMaat * 3 / 4));
    knop->setIconSize(QSize(beeldMaat * 3 / 4, beeldMaat * 3 / 4));
    knop->setCheckable(true);
    knop->setChecked(i == 0);
    knop->setStyleSheet(QStringLiteral(
        "QToolButton { background: white; border: 2px solid rgb(160,160,160); border-radius:"
        " 8px; padding: 4px; } QToolButton:checked { background: rgb(255,250,205); border: 5px"
        " solid rgb(192,0,0); }"));
    plaatjes_->addButton(knop, i);
    rij->addWidget(knop);
  }
  maakLaag->addLayout(rij);
  auto* knoppen = new QHBoxLayout;
  auto* terug = new QPushButton(QStringLiteral("Terug"), maken);
  terug->setObjectName(QStringLiteral("cmdTerug"));
  auto* klaar = new QPushButton(QStringLiteral("Klaar"), maken);
  klaar->setObjectName(QStringLiteral("cmdKlaar"));
  klaar->setDefault(true);
  klaar->setStyleSheet(
      QStringLiteral("QPushButton { background: rgb(150,255,150); border: 3px solid "
                     "rgb(0,128,0); border-radius: 8px; padding: 8px 24px; font-weight: bold; }"));
  knoppen->addWidget(terug);
  knoppen->addStretch();
  knoppen->addWidget(klaar);
  maakLaag->addLayout(knoppen);
  bladen_->addWidget(maken);

  connect(nieuw, &QPushButton::clicked, this, [this] {
    bladen_->setCurrentIndex(1);
    naam_->setFocus();
  });
  connect(terug, &QPushButton::clicked, this, [this] { bladen_->setCurrentIndex(0); });
  connect(klaar, &QPushButton::clicked, this, [this] {
    keuze_ = {ProfielKeuze::Soort::Nieuw, -1, naam_->text().toStdString(),
              std::max(0, plaatjes_->checkedId())};
    accept();
  });
}

frmVoortgang::frmVoortgang(const VoortgangPagina& pagina, const std::string& datum,
                           const QFont& letter,
                           std::function<QString(const QString& voorstel)> bewaarPad,
                           QWidget* ouder)
    : QDialog(ouder) {
  setObjectName(QStringLiteral("dlgVoortgang"));
  setWindowTitle(QStringLiteral("Mijn voortgang"));
  setFont(letter);
  auto* buiten = new QVBoxLayout(this);
  auto* rol = new QScrollArea(this);
  rol->setWidgetResizable(true);
  rol->setFrameShape(QFrame::NoFrame);
  buiten->addWidget(rol);
  auto* vlak = new QWidget(rol);
  vlak->setFont(letter);
  rol->setWidget(vlak);
  auto* laag = new QVBoxLayout(vlak);

  // The child: picture and name.
  auto* kop = new QHBoxLayout;
  auto* beeld = new QLabel(vlak);
  const int maat = letter.pixelSize() * 4;
  beeld->setPixmap(PlaatjeBeeld(pagina.Plaatje, maat));
  kop->addWidget(beeld);
  kop->addWidget(Kop(QStringLiteral("Mijn voortgang: ") + Q(pagina.Naam), vlak, 1.6), 1);
  laag->addLayout(kop);

  // The lessons: a star for each one solved.
  const auto gehaald = std::count(pagina.LesGehaald.begin(), pagina.LesGehaald.end(), true);
  laag->addWidget(Kop(QStringLiteral("Leer dammen"), vlak));
  auto* sterren = new QHBoxLayout;
  for (std::size_t i = 0; i < pagina.Lessen.size(); ++i) {
    auto* ster = new QLabel(
        pagina.LesGehaald[i] ? QStringLiteral("\u2605") : QStringLiteral("\u2606"), vlak);
    QFont groot = letter;
    groot.setPixelSize(letter.pixelSize() * 2);
    ster->setFont(groot);
    ster->setStyleSheet(pagina.LesGehaald[i] ? QStringLiteral("color: rgb(212,160,23);")
                                             : QStringLiteral("color: rgb(150,150,150);"));
    const QString titel = QStringLiteral("%1. %2").arg(i + 1).arg(Q(pagina.Lessen[i]));
    ster->setToolTip(titel);
    ster->setAccessibleName(titel + (pagina.LesGehaald[i] ? QStringLiteral(": gehaald")
                                                          : QStringLiteral(": nog niet")));
    sterren->addWidget(ster);
  }
  sterren->addStretch();
  laag->addLayout(sterren);
  laag->addWidget(new QLabel(
      QStringLiteral("%1 van de %2 lessen gehaald.").arg(gehaald).arg(pagina.Lessen.size()), vlak));

  // The puzzles: how many, the rating, and its line over the attempts.
  laag->addWidget(Kop(QStringLiteral("Puzzels"), vlak));
  laag->addWidget(new QLabel(QStringLiteral("%1 puzzels opgelost. Je rating is %2.")
                                 .arg(pagina.PuzzelsOpgelost)
                                 .arg(pagina.Rating),
                             vlak));
  auto* grafiek = new Grafiek(pagina.RatingVerloop, vlak);
  grafiek->setObjectName(QStringLiteral("grafiekRating"));
  grafiek->setMinimumHeight(letter.pixelSize() * 7);
  laag->addWidget(grafiek);

  // The games won against the computer, level by level.
  laag->addWidget(Kop(QStringLiteral("Gewonnen van de computer"), vlak));
  laag->addWidget(new QLabel(QStringLiteral("Je speelt nu: ") + Q(pagina.Niveau), vlak));
  auto* tabel = new QGridLayout;
  for (std::size_t i = 0; i < pagina.GewonnenPerNiveau.size(); ++i) {
    const auto& [niveau, aantal] = pagina.GewonnenPerNiveau[i];
    const int r = static_cast<int>(i % 5), k = static_cast<int>(i / 5) * 2;
    tabel->addWidget(new QLabel(Q(niveau) + QStringLiteral(":"), vlak), r, k);
    auto* getal = new QLabel(QString::number(aantal), vlak);
    getal->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(192,0,0);"));
    tabel->addWidget(getal, r, k + 1);
  }
  tabel->setColumnStretch(4, 1);
  laag->addLayout(tabel);

  // The diplomas: one earned can be saved as PDF.
  laag->addWidget(Kop(QStringLiteral("Diploma's"), vlak));
  for (std::size_t i = 0; i < pagina.Diplomas.size(); ++i) {
    const Diploma& d = pagina.Diplomas[i];
    auto* rij = new QHBoxLayout;
    auto* titel =
        new QLabel((d.Behaald ? QStringLiteral("\u2605 ") : QStringLiteral("\u2606 ")) +
                       Q(d.Titel) + QStringLiteral(": ") +
                       (d.Behaald ? QStringLiteral("gehaald!") : Q("nog niet. " + d.Doel)),
                   vlak);
    titel->setWordWrap(true);
    if (d.Behaald) titel->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(0,128,0);"));
    rij->addWidget(titel, 1);
    auto* bewaar = new QPushButton(QStringLiteral("Bewaar als PDF"), vlak);
    bewaar->setObjectName(QStringLiteral("cmdDiploma%1").arg(i + 1));
    bewaar->setEnabled(d.Behaald);
    bewaar->setAccessibleName(Q(d.Titel) + QStringLiteral(" bewaren als PDF"));
    connect(bewaar, &QPushButton::clicked, this, [this, d, naam = pagina.Naam, datum, bewaarPad] {
      const QString pad = bewaarPad(Q(d.Titel + " " + naam + ".pdf"));
      if (pad.isEmpty()) return;
      const std::string fout = SchrijfDiplomaPdf(pad, naam, d, datum);
      QMessageBox box(fout.empty() ? QMessageBox::Information : QMessageBox::Warning,
                      QStringLiteral("Velvik"),
                      fout.empty() ? QStringLiteral("Het diploma is bewaard.") : Q(fout),
                      QMessageBox::Ok, this);
      box.setFont(font());
      box.exec();
    });
    rij->addWidget(bewaar);
    auto* druk = new QPushButton(QStringLiteral("Afdrukken"), vlak);
    druk->setObjectName(QStringLiteral("cmdDrukDiploma%1").arg(i + 1));
    druk->setEnabled(d.Behaald);
    druk->setAccessibleName(Q(d.Titel) + QStringLiteral(" afdrukken"));
    connect(druk, &QPushButton::clicked, this, [this, d, naam = pagina.Naam, datum] {
      QPrinter printer(QPrinter::HighResolution);
      printer.setPageOrientation(QPageLayout::Landscape);
      printer.setDocName(Q(d.Titel + " " + naam));
      QPrintDialog vraag(&printer, this);
      vraag.setFont(font());
      if (vraag.exec() != QDialog::Accepted) return;
      QPainter p;
      if (!p.begin(&printer)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Velvik"),
                        QStringLiteral("Velvik kan het diploma nu niet afdrukken."),
                        QMessageBox::Ok, this);
        box.setFont(font());
        box.exec();
        return;
      }
      TekenDiploma(p, QRectF(0, 0, printer.width(), printer.height()), naam, d, datum);
      p.end();
    });
    rij->addWidget(druk);
    laag->addLayout(rij);
  }
  laag->addStretch();

  auto* sluiten = new QPushButton(QStringLiteral("Sluiten"), this);
  sluiten->setObjectName(QStringLiteral("cmdSluiten"));
  sluiten->setDefault(true);
  connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);
  buiten->addWidget(sluiten, 0, Qt::AlignRight);
  // As big as the page, up to most of the screen.
  QSize grootte = vlak->sizeHint() + QSize(60, sluiten->sizeHint().height() + 60);
  if (QScreen* scherm = ouder != nullptr ? ouder->screen() : nullptr)
    grootte = grootte.boundedTo(scherm->availableGeometry().size() * 0.92);
  resize(grootte);
}

}  // namespace velvik
