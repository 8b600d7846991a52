#pragma once
// The marks over one board square, drawn on a transparent layer that lies over the square's
// widget and always has its size, so they are drawn at the size the square is shown, over
// the square's picture without changing it. Every mouse event goes through to the square.

#include <QPainterPath>
#include <QWidget>

#include <functional>

#include "game/venster.h"

namespace velvik {

// A five-pointed star around midden, its points straal away from it.
QPainterPath SterVorm(const QPointF& midden, double straal);

class Markeerlaag : public QWidget {
 public:
  explicit Markeerlaag(QWidget* vakje);

  // Whether the square carries a mark of this kind.
  void Zet(Markering soort, bool aan);
  bool Heeft(Markering soort) const { return soorten_ >> static_cast<int>(soort) & 1u; }
  // The square is the keyboard's square (its window's focus widget) and the ring is wanted
  // (RingAan, when set): the layer draws the focus ring then.
  bool HeeftFocus() const;
  std::function<bool()> RingAan;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  unsigned soorten_ = 0;  // bit k for Markering k
};

}  // namespace velvik
