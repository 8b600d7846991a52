#pragma once
// The game's pictures on the Qt side: the five board pictures drawn at any size, the hand
// pointer compiled into the program, the maker's logo of the intro and about screens, the picture
// files of the Beeld folder beside the program, and the player of our WMF reader on a QPainter.
//
// Nothing here fails loudly: a missing or broken picture gives a null pixmap or image, which
// the windows show as no picture.

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "wmf/wmfspeler.h"

namespace velvik {

// Board picture 1..5 with a transparent background around the disc: 1 light man, 2 light
// king, 3 dark man, 4 dark king, 5 the selection mark. Drawn for a square of `grootte` pixels
// (65 by design) on a screen of the given device pixel ratio, so it is never a small bitmap
// stretched. Null for any other number.
QPixmap BordBeeld(int nummer, int grootte = 65, qreal pixelverhouding = 1.0);

// The pointing hand shown over the squares: 32 x 32, hot spot (13, 5) at the fingertip.
QCursor HandCursor();

// The maker's logo (the same picture on the intro and the about screen), drawn at the size of
// the frame it fills (434 x 290 by design).
QPixmap LogoBeeld(QSize grootte = QSize(434, 290), qreal pixelverhouding = 1.0);

// The path of a picture file in the folder "Beeld" beside the program, e.g. "Pwit.gif". The
// program's folder is the one that holds the executable itself, symbolic links followed.
QString BeeldPad(const QString& naam);
// The picture file "naam" of the folder "Beeld"; a null pixmap when it is missing, unreadable, no
// regular file or larger than MaxBeeldGrootte, so that its place stays empty.
inline constexpr qint64 MaxBeeldGrootte = 16 << 20;
QPixmap LaadBeeld(const QString& naam);
// A file in a folder beside the program (Lessen/lessen.txt), also when started through a link.
QString NaastProgramma(const QString& pad);

// SpeelWmf (a metafile played on a painter) and WmfBeeld (a metafile file as an image) come
// from wmf/wmfspeler.h.

}  // namespace velvik
