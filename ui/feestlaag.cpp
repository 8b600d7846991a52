#include "ui/feestlaag.h"

#include <QPainter>
#include <QRandomGenerator>

#include <array>
#include <cmath>
#include <numbers>

#include "ui/markeerlaag.h"

namespace velvik {

namespace {

constexpr int Snippers = 90;
constexpr int BeeldMs = 33;

const std::array<QColor, 6> SnipperKleuren = {QColor(255, 60, 60),  QColor(255, 200, 0),
                                              QColor(60, 200, 80),  QColor(40, 140, 255),
                                              QColor(200, 80, 255), QColor(255, 130, 200)};

// One piece of confetti, in shares of the board's size so that it is drawn at any scale.
struct Snipper {
  double x, y;     // start, 0..1
  double valt;     // board heights per second
  double zwaai;    // sideways swing, share of the board's width
  double fase;     // of the swing and the turning
  double grootte;  // share of the board's width
  int kleur;
};

const std::array<Snipper, Snippers>& AlleSnippers() {
  static const std::array<Snipper, Snippers> snippers = [] {
    // The same confetti every time, so every party looks alike.
    QRandomGenerator toeval(2026);
    std::array<Snipper, Snippers> s{};
    for (Snipper& sn : s) {
      sn.x = toeval.generateDouble();
      sn.y = -toeval.generateDouble();
      sn.valt = 0.35 + 0.35 * toeval.generateDouble();
      sn.zwaai = 0.01 + 0.03 * toeval.generateDouble();
      sn.fase = 2 * std::numbers::pi * toeval.generateDouble();
      sn.grootte = 0.012 + 0.01 * toeval.generateDouble();
      sn.kleur = static_cast<int>(toeval.bounded(static_cast<quint32>(SnipperKleuren.size())));
    }
    return s;
  }();
  return snippers;
}

}  // namespace

Feestlaag::Feestlaag(QWidget* ouder, std::function<QRect(int)> vakje)
    : QWidget(ouder), vakje_(std::move(vakje)) {
  setObjectName(QStringLiteral("feest"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
  beeld_.setInterval(BeeldMs);
  connect(&beeld_, &QTimer::timeout, this, [this] { update(); });
}

void Feestlaag::Begin(std::uint64_t vakjes) {
  sterren_ = vakjes;
  klok_.start();
  raise();
  show();
  beeld_.start();
}

void Feestlaag::Einde() {
  beeld_.stop();
  hide();
}

void Feestlaag::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double t = klok_.isValid() ? static_cast<double>(klok_.elapsed()) / 1000.0 : 0;
  const double b = width(), h = height();

  // Golden stars on the winner's pieces, growing and shrinking a little.
  for (int i = 0; i < 64; ++i) {
    if (!(sterren_ >> i & 1)) continue;
    const QRectF vak = QRectF(vakje_(i)).translated(-QPointF(pos()));
    const double straal = std::min(vak.width(), vak.height()) * (0.36 + 0.06 * std::sin(6 * t + i));
    painter.setPen(QPen(QColor(160, 90, 0), std::max(1.0, straal * 0.08)));
    painter.setBrush(QColor(255, 215, 0));
    painter.drawPath(SterVorm(vak.center(), straal));
  }

  // Confetti falling and swinging over the whole board.
  painter.setPen(Qt::NoPen);
  for (const Snipper& s : AlleSnippers()) {
    double y = s.y + s.valt * t;
    y -= std::floor(y);
    const double x = s.x + s.zwaai * std::sin(4 * t + s.fase);
    const double g = s.grootte * b;
    painter.save();
    painter.translate(x * b, y * h);
    painter.rotate(std::fmod(200 * t + s.fase * 57, 360.0));
    painter.setBrush(SnipperKleuren[static_cast<std::size_t>(s.kleur)]);
    painter.drawRect(QRectF(-g / 2, -g / 4, g, g / 2));
    painter.restore();
  }

  // The cheer in the middle, on a band that stands out from the board.
  QFont letter(QStringLiteral("Arial"));
  letter.setBold(true);
  letter.setPixelSize(std::max(8, static_cast<int>(h * 0.12)));
  painter.setFont(letter);
  const QRectF band(0, h * 0.42, b, h * 0.16);
  painter.setBrush(QColor(255, 255, 255, 190));
  painter.drawRoundedRect(band.adjusted(b * 0.2, 0, -b * 0.2, 0), h * 0.03, h * 0.03);
  painter.setPen(QColor(200, 30, 30));
  painter.drawText(band, Qt::AlignCenter, QStringLiteral("Hoera!"));
}

}  // namespace velvik
