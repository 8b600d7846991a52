#pragma once
// Plays the drawing commands of our WMF reader (wmf/wmflezer.h) on a QPainter. The reader
// decides what a file means; this side only maps logical units onto the target and draws.

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include "wmf/wmflezer.h"

class QPainter;

namespace velvik {

// Plays a metafile read by LeesWmf on the painter, stretched into `doel`. Drawing is clipped
// to `doel`, and the painter's state is the same afterwards.
void SpeelWmf(const wmf::Metabestand& bestand, QPainter& painter, const QRectF& doel);

// Reads the metafile at `pad` and draws it stretched over a transparent image of `grootte`.
// A null image when the file is missing, unreadable or refused, or `grootte` is empty.
QImage WmfBeeld(const QString& pad, const QSize& grootte);

}  // namespace velvik
