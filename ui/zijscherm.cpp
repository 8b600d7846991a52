#include "ui/zijscherm.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include <cmath>

#include "ui/beelden.h"

namespace velvik {

void ToonGemaximaliseerd(QWidget* venster) {
  QScreen* scherm = venster->screen();
  if (scherm == nullptr) scherm = QGuiApplication::primaryScreen();
  if (scherm != nullptr) venster->setGeometry(scherm->availableGeometry());
  venster->showMaximized();
}

QRect TwipsNaarPixels(int links, int boven, int breedte, int hoogte) {
  return QRect(links / 15, boven / 15, breedte / 15, hoogte / 15);
}

QFont Arial(double punten, bool vet, bool onderstreept) {
  QFont letter(QStringLiteral("Arial"));
  letter.setPixelSize(static_cast<int>(std::lround(punten * 96.0 / 72.0)));
  letter.setBold(vet);
  letter.setUnderline(onderstreept);
  return letter;
}

QLabel* MaakLabel(QWidget* ouder, const QString& tekst, QRect plaats, const QFont& letter,
                  QColor kleur, QColor achtergrond) {
  auto* label = new QLabel(tekst, ouder);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(plaats);
  label->setFont(letter);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palet = label->palette();
  palet.setColor(QPalette::WindowText, kleur);
  if (achtergrond.isValid()) {
    palet.setColor(QPalette::Window, achtergrond);
    label->setAutoFillBackground(true);
  }
  label->setPalette(palet);
  return label;
}

QPlainTextEdit* MaakTekstvak(QWidget* ouder, QRect plaats, const QFont& letter, QColor kleur,
                             QColor achtergrond) {
  auto* vak = new QPlainTextEdit(ouder);
  vak->setGeometry(plaats);
  vak->setFont(letter);
  vak->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  vak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  vak->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  vak->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  QPalette palet = vak->palette();
  palet.setColor(QPalette::Text, kleur);
  palet.setColor(QPalette::Base, achtergrond);
  vak->setPalette(palet);
  return vak;
}

QString AlineasNaarTekst(std::span<const char* const> alineas) {
  QStringList delen;
  for (const char* alinea : alineas) delen << QString::fromUtf8(alinea);
  return delen.join(QStringLiteral("\r\n\r\n")) + QStringLiteral("\r\n");
}

void ZetVakTekst(QPlainTextEdit* vak, const QString& tekst) {
  QString regels = tekst;
  regels.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  vak->setPlainText(regels);  // also empties the undo history
  vak->moveCursor(QTextCursor::Start);
  vak->ensureCursorVisible();
}

QString VakTekst(const QPlainTextEdit* vak) {
  QString tekst = vak->toPlainText();
  tekst.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return tekst;
}

void TerugloopKnop::paintEvent(QPaintEvent*) {
  // The bevel as the style draws it, the caption wrapped by hand inside its margins.
  QStylePainter painter(this);
  QStyleOptionButton optie;
  initStyleOption(&optie);
  const QString tekst = optie.text;
  optie.text.clear();
  painter.drawControl(QStyle::CE_PushButton, optie);
  const int rand = style()->pixelMetric(QStyle::PM_ButtonMargin, &optie, this) / 2 + 2;
  const QRect binnen = rect().adjusted(rand, rand, -rand, -rand);
  painter.drawItemText(binnen, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                       isEnabled(), tekst, QPalette::ButtonText);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = binnen;
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

ZijScherm::ZijScherm(const QString& titel, QColor achtergrond)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(titel);
  QPalette palet = palette();
  palet.setColor(QPalette::Window, achtergrond);
  setPalette(palet);
  setAutoFillBackground(true);
  // Leaving a side screen must never end the program while the game window is hidden; the
  // closing screen alone decides when the run is over.
  setAttribute(Qt::WA_QuitOnClose, false);
}

void LogoVak::paintEvent(QPaintEvent*) {
  const qreal verhouding = devicePixelRatioF();
  if (beeld_.isNull() || beeld_.deviceIndependentSize().toSize() != size() ||
      beeld_.devicePixelRatio() != verhouding)
    beeld_ = LogoBeeld(size(), verhouding);
  QPainter painter(this);
  painter.drawPixmap(0, 0, beeld_);
}

ZijScherm::~ZijScherm() = default;

void ZijScherm::ToonGemaximaliseerd() { velvik::ToonGemaximaliseerd(this); }

void ZijScherm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!schaal_) {
    // The design: the controls with the same margin right and below as left and above.
    QRect inhoud;
    for (QWidget* kind : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!kind->isWindow()) inhoud = inhoud.united(kind->geometry());
    if (inhoud.isEmpty()) return;
    schaal_ = std::make_unique<Schaal>(
        QSizeF(inhoud.right() + 1 + inhoud.left(), inhoud.bottom() + 1 + inhoud.top()));
    schaal_->VoegKinderen(this);
  }
  schaal_->Pas(size());
}

void ZijScherm::Sluit() {
  doorProgramma_ = true;
  close();
  doorProgramma_ = false;
}

void ZijScherm::closeEvent(QCloseEvent* event) {
  if (doorProgramma_) {
    event->accept();
    return;
  }
  // A request from outside is refused and answered by the screen's own way out, which closes
  // the screen itself; it runs once this event is over, since a close cannot nest.
  event->ignore();
  QTimer::singleShot(0, this, [this] { SluitVerzoek(); });
}

void ZijScherm::ZetStandaardKnop(QPushButton* knop) {
  standaardKnop_ = knop;
  knop->setDefault(true);
  VangToetsen();
}

void ZijScherm::ZetSluitKnop(QPushButton* knop) {
  sluitKnop_ = knop;
  VangToetsen();
}

void ZijScherm::VangToetsen() {
  if (toetsenGevangen_) return;
  toetsenGevangen_ = true;
  installEventFilter(this);
  for (QWidget* kind : findChildren<QWidget*>()) kind->installEventFilter(this);
}

bool ZijScherm::eventFilter(QObject* object, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* toets = static_cast<QKeyEvent*>(event);
  if (toets->key() == Qt::Key_Escape && sluitKnop_ != nullptr &&
      toets->modifiers() == Qt::NoModifier) {
    sluitKnop_->click();
    return true;
  }
  if (standaardKnop_ == nullptr) return false;
  if (toets->key() != Qt::Key_Return && toets->key() != Qt::Key_Enter) return false;
  if ((toets->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  auto* knop = qobject_cast<QPushButton*>(object);
  (knop != nullptr && knop->isEnabled() ? knop : standaardKnop_)->click();
  return true;
}

}  // namespace velvik
