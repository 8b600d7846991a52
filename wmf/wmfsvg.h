#pragma once
// Plays the drawing commands of our WMF reader (wmf/wmflezer.h) as an SVG picture, for the
// browser edition. It walks the file with the same walk as the QPainter player
// (wmf/wmftekenen.h), so both draw the same shapes with the same pens, brushes and fonts; this
// side only writes them as SVG elements. No Qt in here.
//
// The picture's viewBox is the window the file starts in (its placeable box, or the box
// around its points) in logical units; a record that moves the window maps what follows onto
// that box, as the QPainter player maps it onto its target. Text is written in the target's
// units so it keeps its proportions; its width is not known here, so where a file needs it
// (the current position moved on by TA_UPDATECP) it is reckoned at half an em per character.

#include <string>

#include "wmf/wmflezer.h"

namespace velvik::wmf {

// The file as an SVG document; "" when the window it starts in is empty.
std::string WmfAlsSvg(const Metabestand& bestand);

// Reads the metafile at `pad` as an SVG document; "" when the file is missing, unreadable or
// refused (see LeesWmfBestand), or its window is empty.
std::string WmfBestandAlsSvg(const std::string& pad);

}  // namespace velvik::wmf
