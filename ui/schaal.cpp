#include "ui/schaal.h"

#include <QFontMetricsF>
#include <QFrame>

#include <algorithm>
#include <cmath>

namespace velvik {

double Schaal::FactorVoor(QSizeF ontwerp, QSizeF ruimte) {
  if (ontwerp.isEmpty() || ruimte.isEmpty()) return 1.0 / 64;
  return std::max(1.0 / 64,
                  std::min(ruimte.width() / ontwerp.width(), ruimte.height() / ontwerp.height()));
}

double Schaal::PixelGrootte(const QFont& letter) {
  if (letter.pixelSize() > 0) return letter.pixelSize();
  return letter.pointSizeF() * 96.0 / 72.0;
}

void Schaal::Voeg(QWidget* widget, QRectF plaats, bool binnenOuder) {
  onderdelen_.push_back({widget, plaats, binnenOuder, widget->font()});
}

void Schaal::VoegKinderen(QWidget* ouder) {
  for (QWidget* kind : ouder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (kind->isWindow()) continue;
    Voeg(kind, kind->geometry());
    // A plain frame holds controls of the design; the inner parts of text boxes and the like
    // are their own widget's business.
    if (kind->metaObject() == &QFrame::staticMetaObject)
      for (QWidget* binnen : kind->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!binnen->isWindow()) Voeg(binnen, binnen->geometry(), true);
  }
}

void Schaal::Verplaats(QWidget* widget, QRectF plaats) {
  for (Onderdeel& o : onderdelen_)
    if (o.widget == widget) o.plaats = plaats;
}

void Schaal::Pas(QSize ruimte) {
  factor_ = FactorVoor(ontwerp_, ruimte);
  oorsprong_ = QPointF((ruimte.width() - ontwerp_.width() * factor_) / 2,
                       (ruimte.height() - ontwerp_.height() * factor_) / 2);
  for (const Onderdeel& o : onderdelen_) {
    if (!o.widget) continue;
    o.widget->setFont(Letter(o.letter));
    o.widget->setGeometry(o.binnenOuder ? PlaatsBinnen(o.plaats) : Plaats(o.plaats));
  }
}

QRect Schaal::PlaatsBinnen(QRectF ontwerp) const {
  const int links = static_cast<int>(std::lround(ontwerp.left() * factor_));
  const int boven = static_cast<int>(std::lround(ontwerp.top() * factor_));
  const int rechts = static_cast<int>(std::lround((ontwerp.left() + ontwerp.width()) * factor_));
  const int onder = static_cast<int>(std::lround((ontwerp.top() + ontwerp.height()) * factor_));
  return QRect(links, boven, rechts - links, onder - boven);
}

QRect Schaal::Plaats(QRectF ontwerp) const {
  return PlaatsBinnen(ontwerp.translated(oorsprong_ / factor_));
}

int Schaal::Lengte(double ontwerp) const {
  return std::max(1, static_cast<int>(std::lround(ontwerp * factor_)));
}

QFont Schaal::Letter(const QFont& ontwerp) const {
  QFont letter(ontwerp);
  letter.setPixelSize(Lengte(PixelGrootte(ontwerp)));
  return letter;
}

QFont PasLetterIn(QWidget* label, const QString& tekst, const QFont& ontwerp, int breedte) {
  QFont letter(ontwerp);
  int grootte = letter.pixelSize() > 0
                    ? letter.pixelSize()
                    : static_cast<int>(std::lround(Schaal::PixelGrootte(letter)));
  letter.setPixelSize(std::max(1, grootte));
  // Measured with the same metrics the label draws with; a pixel short of the edge is kept
  // free for rounding.
  while (grootte > 1 && std::ceil(QFontMetricsF(letter).horizontalAdvance(tekst)) > breedte) {
    --grootte;
    letter.setPixelSize(grootte);
  }
  label->setFont(letter);
  return letter;
}

}  // namespace velvik
