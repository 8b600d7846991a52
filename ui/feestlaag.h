#pragma once
// The party over the board when a player has won: confetti falling over the whole board,
// golden stars pulsing on the winner's pieces and a cheer in the middle, drawn at the size the
// board is shown. It lies over the board only while the party lasts and lets every mouse event
// through.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace velvik {

class Feestlaag : public QWidget {
 public:
  // vakje(i) gives board square i (0..63) in the layer's parent, for the stars.
  Feestlaag(QWidget* ouder, std::function<QRect(int)> vakje);

  // Starts the party with stars on the squares of vakjes (bit i for square i).
  void Begin(std::uint64_t vakjes);
  void Einde();
  bool Bezig() const { return isVisible(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<QRect(int)> vakje_;
  std::uint64_t sterren_ = 0;
  QElapsedTimer klok_;
  QTimer beeld_;  // the next frame
};

}  // namespace velvik
