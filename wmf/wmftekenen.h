#pragma once
// One walk through the drawing commands of a metafile read by LeesWmf, shared by every player.
// The walk keeps what the records mean for the drawing state: the object table (made, selected,
// deleted), the window (origin and extent), SaveDC and RestoreDC, the pen, brush and font in
// effect and the text and fill settings. It settles each shape's geometry and hands it to a
// Doek with the state to draw it in, so the player on a QPainter (wmfspeler.h) and the one
// that writes SVG (wmfsvg.h) cannot disagree on either; a Doek only maps them onto its target.
// No Qt in here.

#include <string>
#include <vector>

#include "wmf/wmflezer.h"

namespace velvik::wmf {

struct PuntF {
  double x = 0, y = 0;
  bool operator==(const PuntF&) const = default;
};

// A box in logical units with links <= rechts and boven <= onder.
struct Doos {
  int links = 0, boven = 0, rechts = 0, onder = 0;
  bool operator==(const Doos&) const = default;
};

// Everything a record can change that SaveDC keeps. The defaults are those of a new device
// context: a black hairline pen, a white brush, black text on an opaque white background.
struct Toestand {
  Pen pen;
  Penseel penseel{0, Kleur{255, 255, 255}, 0};
  Lettertype letter;
  Kleur tekstkleur;
  Kleur achtergrondkleur{255, 255, 255};
  bool ondoorzichtig = true;
  int uitlijning = 0;    // TA_* flags
  bool winding = false;  // the fill mode: winding, else alternate
  PuntF positie;         // the current position: MoveTo, LineTo, text with TA_UPDATECP
  Punt oorsprong;        // the window, which fills the player's target
  Punt grootte{1, 1};    // 0 only from an empty placeable box: nothing is drawn then
};

// TA_UPDATECP: text starts at the current position and moves it on.
inline constexpr int TaVolgPositie = 1;

// A piece of text with its reference point settled (the current position with TA_UPDATECP).
struct TekstStuk {
  PuntF anker;
  std::string tekst;  // UTF-8
  // The font's em height in logical units (a cell height less its leading); 0: the font has
  // no height and the player picks its own default size.
  double emHoogte = 0;
  // ExtTextOut's rectangle and its options (EtoOndoorzichtig, EtoKnippen), when it has one.
  bool metRechthoek = false;
  Doos rechthoek;
  int opties = 0;
};

// What a player draws on. Every call comes with the state in effect; coordinates are logical
// units, which the state's window maps onto the target.
class Doek {
 public:
  virtual ~Doek() = default;
  // A rectangle; rounded when the corner ellipse's radii (rx, ry) are not 0.
  virtual void Rechthoek(const Toestand& t, const Doos& d, double rx, double ry) = 0;
  virtual void Ellips(const Toestand& t, const Doos& d) = 0;
  // Part of the ellipse in `d` (Boog: the arc, Taartpunt: a pie, Koorde: a chord), from
  // `begin` degrees over `span` degrees (0 < span <= 360), counter-clockwise as Windows
  // draws it, with the angles measured as on the screen (y down).
  virtual void Deel(const Toestand& t, Soort soort, const Doos& d, double begin, double span) = 0;
  // Closed polygons filled together by the state's fill mode (one for Polygon, one or more
  // for PolyPolygon); each has at least one point.
  virtual void Veelhoeken(const Toestand& t, const std::vector<std::vector<Punt>>& veelhoeken) = 0;
  // An open line through the points (Polyline, LineTo); never filled.
  virtual void Lijn(const Toestand& t, const std::vector<PuntF>& punten) = 0;
  // Text in the state's font, colour and alignment. Returns how far it moves the current
  // position along x in logical units (used with TA_UPDATECP); 0 when nothing was drawn.
  virtual double Tekst(const Toestand& t, const TekstStuk& stuk) = 0;
};

// The state a file starts in: the window is the placeable header's box, or for a plain file
// the smallest box around its points, until a record sets it.
Toestand BeginToestand(const Metabestand& bestand);

// Walks the commands in order and draws them on `doek`. Shapes are skipped while the window
// is empty; selecting an empty or deleted slot changes nothing.
void Teken(const Metabestand& bestand, Doek& doek);

}  // namespace velvik::wmf
