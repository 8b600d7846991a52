#pragma once
// One scale for a whole window. The controls keep their design places and fonts (in pixels at
// 15 twips to a pixel); given the space the window gets, the layout computes one factor that
// fits the design's size into it, centres the design, and places every control and sizes every
// font at design size times that factor, so the proportions of the design stay.

#include <QFont>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QWidget>

#include <vector>

namespace velvik {

class Schaal {
 public:
  // `ontwerp`: the size the design fills, in design pixels.
  explicit Schaal(QSizeF ontwerp) : ontwerp_(ontwerp) {}

  // The factor at which `ontwerp` fits into `ruimte` (never 0).
  static double FactorVoor(QSizeF ontwerp, QSizeF ruimte);

  // Registers a control at its design place (design pixels, relative to the design's top left,
  // or to its parent's top left when `binnenOuder`); its current font is its design font.
  void Voeg(QWidget* widget, QRectF plaats, bool binnenOuder = false);
  // Registers every direct child at its current geometry and font, and the children of plain
  // frames inside their frame: for screens built at design size.
  void VoegKinderen(QWidget* ouder);
  // Gives a registered control another design place, from the next layout on.
  void Verplaats(QWidget* widget, QRectF plaats);

  // Lays out every registered control for a window whose content gets `ruimte`.
  void Pas(QSize ruimte);

  double Factor() const { return factor_; }
  QPointF Oorsprong() const { return oorsprong_; }
  QSizeF Ontwerp() const { return ontwerp_; }
  // A design rectangle in window pixels at the current factor; edges are rounded separately,
  // so controls that meet in the design still meet.
  QRect Plaats(QRectF ontwerp) const;
  // The same inside a parent that was itself placed by this layout (no origin added).
  QRect PlaatsBinnen(QRectF ontwerp) const;
  // A design length (or font size) in pixels at the current factor, at least 1.
  int Lengte(double ontwerp) const;
  // A design font at the current factor.
  QFont Letter(const QFont& ontwerp) const;
  // The design pixel size of a font (its point size at 96 dots per inch when it has none).
  static double PixelGrootte(const QFont& letter);

 private:
  struct Onderdeel {
    QPointer<QWidget> widget;
    QRectF plaats;
    bool binnenOuder;
    QFont letter;
  };
  QSizeF ontwerp_;
  double factor_ = 1.0;
  QPointF oorsprong_;
  std::vector<Onderdeel> onderdelen_;
};

// Shrinks a label's font, from `ontwerp` down, until its one-line text fits `breedte` pixels;
// the text itself stays whole. Returns the font it set.
QFont PasLetterIn(QWidget* label, const QString& tekst, const QFont& ontwerp, int breedte);

}  // namespace velvik
