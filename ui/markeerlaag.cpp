#include "ui/markeerlaag.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velvik {

namespace {

// Colours that stand out on the dark brown squares and on both kinds of piece.
const QColor ZetKleur(255, 205, 0);       // the last move: a golden frame
const QColor GeslagenKleur(255, 80, 40);  // its captured pieces: an orange-red dashed frame
const QColor BestemmingKleur(110, 235, 110);
const QColor BestemmingRand(0, 90, 0);
const QColor MagZettenKleur(0, 210, 255);  // the pieces that may move: a light-blue frame
// The tip: a ring around the piece and a star where it lands, deep blue with a white edge so
// they differ from every other mark and show on both kinds of square.
const QColor TipKleur(30, 80, 255);
// The focus square is a black and white ring, unlike every coloured mark.

}  // namespace

QPainterPath SterVorm(const QPointF& midden, double straal) {
  QPainterPath pad;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? straal : straal * 0.45;
    const double hoek = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const QPointF punt = midden + QPointF(r * std::cos(hoek), r * std::sin(hoek));
    if (i == 0)
      pad.moveTo(punt);
    else
      pad.lineTo(punt);
  }
  pad.closeSubpath();
  return pad;
}

Markeerlaag::Markeerlaag(QWidget* vakje) : QWidget(vakje) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setObjectName(vakje->objectName() + QStringLiteral("Markering"));
  setGeometry(vakje->rect());
  vakje->installEventFilter(this);
}

void Markeerlaag::Zet(Markering soort, bool aan) {
  const unsigned bit = 1u << static_cast<int>(soort);
  const unsigned nieuw = aan ? soorten_ | bit : soorten_ & ~bit;
  if (nieuw == soorten_) return;
  soorten_ = nieuw;
  update();
}

bool Markeerlaag::eventFilter(QObject* object, QEvent* event) {
  // The square may be laid out anew at any scale; the layer keeps covering it exactly.
  if (object == parentWidget() && event->type() == QEvent::Resize)
    setGeometry(parentWidget()->rect());
  if (object == parentWidget() &&
      (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
    update();
  return QWidget::eventFilter(object, event);
}

bool Markeerlaag::HeeftFocus() const {
  // The window's keyboard square, also while a message box has the window's attention.
  const QWidget* vakje = parentWidget();
  return vakje->window()->focusWidget() == vakje && vakje->isVisible() && (!RingAan || RingAan());
}

void Markeerlaag::paintEvent(QPaintEvent*) {
  const bool focus = HeeftFocus();
  if (soorten_ == 0 && !focus) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double zijde = std::min(width(), height());
  // A frame just inside the square's edge, its width a share of the square's size.
  auto kader = [&](const QColor& kleur, double deel, Qt::PenStyle stijl, double inspringen) {
    const double dik = std::max(2.0, zijde * deel);
    QPen pen(kleur, dik, stijl, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double rand = inspringen + dik / 2;
    painter.drawRect(QRectF(rect()).adjusted(rand, rand, -rand, -rand));
  };
  if (Heeft(Markering::ZetVanNaar)) kader(ZetKleur, 0.08, Qt::SolidLine, 0);
  if (Heeft(Markering::Geslagen)) kader(GeslagenKleur, 0.08, Qt::DashLine, 0);
  if (Heeft(Markering::MagZetten)) kader(MagZettenKleur, 0.1, Qt::SolidLine, 0);
  if (Heeft(Markering::Bestemming)) {
    // A small round marker in the middle of the empty square where the piece may land.
    const double straal = zijde * 0.15;
    painter.setPen(QPen(BestemmingRand, std::max(1.0, zijde * 0.025)));
    painter.setBrush(BestemmingKleur);
    painter.drawEllipse(QRectF(rect()).center(), straal, straal);
  }
  const QPointF midden = QRectF(rect()).center();
  if (Heeft(Markering::TipVan)) {
    const double straal = zijde * 0.42;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, std::max(3.0, zijde * 0.11)));
    painter.drawEllipse(midden, straal, straal);
    painter.setPen(QPen(TipKleur, std::max(2.0, zijde * 0.07)));
    painter.drawEllipse(midden, straal, straal);
  }
  if (Heeft(Markering::TipNaar)) {
    painter.setPen(QPen(Qt::white, std::max(1.5, zijde * 0.03)));
    painter.setBrush(TipKleur);
    painter.drawPath(SterVorm(midden, zijde * 0.3));
  }
  if (focus) {
    // The keyboard's square: a black and white rounded ring inside the other frames, seen on
    // both colours of square and on every piece.
    const double rand = zijde * 0.13;
    const QRectF ring = QRectF(rect()).adjusted(rand, rand, -rand, -rand);
    const double hoek = zijde * 0.08;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, std::max(3.0, zijde * 0.09)));
    painter.drawRoundedRect(ring, hoek, hoek);
    painter.setPen(QPen(Qt::white, std::max(1.5, zijde * 0.045)));
    painter.drawRoundedRect(ring, hoek, hoek);
  }
}

}  // namespace velvik
