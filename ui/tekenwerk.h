#pragma once
// The game's art drawn from shapes, at any size: the playing pieces, the selection mark and the
// maker's logo. The game window draws its squares and the logo with these at the size they are
// shown; the picture maker (tools/beeldmaker) draws the picture files with the same code.

#include <QPainter>
#include <QPointF>
#include <QRectF>

namespace velvik {

// One playing piece centred on `m` with radius `r`: light (side 1) or dark, man or king.
void TekenSchijf(QPainter& p, QPointF m, double r, bool licht, bool dame);

// Board picture 1..5 (1 light man, 2 light king, 3 dark man, 4 dark king, 5 the selection
// mark) filling the square `vak`, as the 65 x 65 design places it; other numbers draw nothing.
void TekenBordBeeld(QPainter& p, const QRectF& vak, int nummer);

// The clown's head inside the square box `k`.
void TekenClownHoofd(QPainter& p, const QRectF& k);

// The maker's logo (design size 434 x 290) stretched into `plaats`.
void TekenLogo(QPainter& p, const QRectF& plaats);
constexpr int LogoBreedte = 434;
constexpr int LogoHoogte = 290;

}  // namespace velvik
