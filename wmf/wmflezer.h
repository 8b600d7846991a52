#pragma once
// Reads a Windows Metafile (WMF) into a list of drawing commands, without Qt, so that the
// parsing of a file from disk can be tested and fuzzed on its own. The Qt side (ui/beelden.h)
// plays the commands on a QPainter.
//
// What is understood: the placeable header (checksum checked) and the plain header, window
// origin and extent, pens, brushes and fonts with the object table, select and delete, the
// text and background settings, rectangles, rounded rectangles, ellipses, arcs, pies, chords,
// polygons, poly-polygons, polylines, move-to/line-to, TextOut and ExtTextOut, save and
// restore of the drawing state. Every other record is skipped by its size.
//
// A file is refused as a whole (no picture) when its headers are wrong, when it is cut short
// (no end record inside the file), when a record's size is below the minimum or runs past the
// end of the file, when a record is too short for the arguments it announces, or when it uses
// the object table beyond the size the header gives. Every record moves the reader forward by
// at least six bytes, so reading always ends.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velvik::wmf {

struct Kleur {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Kleur&) const = default;
};

struct Punt {
  int x = 0, y = 0;
  bool operator==(const Punt&) const = default;
};

// A logical pen: style PS_* (0 solid .. 5 null, 6 inside frame), width in logical units
// (0: one device pixel).
struct Pen {
  int stijl = 0;
  int breedte = 0;
  Kleur kleur;
};

// A logical brush: style BS_* (0 solid, 1 null, 2 hatched; others are drawn solid) and the
// hatch HS_* (0..5) of a hatched brush.
struct Penseel {
  int stijl = 0;
  Kleur kleur;
  int arcering = 0;
};

// A logical font. A negative height is the character height, a positive one the cell height,
// both in logical units; escapement in tenths of a degree; weight 0 or 100..900.
struct Lettertype {
  int hoogte = 0;
  int breedte = 0;
  int hoek = 0;
  int gewicht = 0;
  bool cursief = false;
  bool onderstreept = false;
  bool doorgestreept = false;
  std::string naam;  // as stored in the file (ANSI), without the terminating zero
};

enum class Soort : std::uint8_t {
  VensterOorsprong,    // punten[0]: SetWindowOrg
  VensterGrootte,      // punten[0]: SetWindowExt
  MaakPen,             // object `pen` into table slot `waarde`
  MaakPenseel,         // object `penseel` into slot `waarde`
  MaakLettertype,      // object `letter` into slot `waarde`
  MaakAnder,           // an object this reader does not draw (palette, pattern brush, region)
  KiesObject,          // select the object in slot `waarde`
  WisObject,           // delete the object in slot `waarde`
  Rechthoek,           // punten[0] left-top, punten[1] right-bottom
  AfgerondeRechthoek,  // as Rechthoek; punten[2] = width and height of the corner ellipse
  Ellips,              // bounding box as Rechthoek
  Boog,                // bounding box as Rechthoek; punten[2] start radial, punten[3] end radial
  Taartpunt,           // as Boog
  Koorde,              // as Boog
  Veelhoek,            // punten
  Lijnenreeks,         // punten (open polyline)
  MeerVeelhoek,        // punten, split into polygons by `aantallen`
  NaarPunt,            // punten[0]: MoveTo
  LijnNaar,            // punten[0]: LineTo
  Tekst,               // punten[0] reference point, `tekst` (UTF-8); ExtTextOut with a
                       // rectangle: punten[1], punten[2], and `waarde` holds its options
  Tekstkleur,          // kleur
  Achtergrondkleur,    // kleur
  Achtergrondmodus,    // waarde: 1 transparent, 2 opaque
  Tekstuitlijning,     // waarde: TA_* flags
  Vulmodus,            // waarde: 1 alternate, 2 winding
  BewaarToestand,      // SaveDC
  HerstelToestand,     // RestoreDC; waarde: negative = relative, positive = absolute level
};

// ExtTextOut options that come with a rectangle.
inline constexpr int EtoOndoorzichtig = 0x0002;
inline constexpr int EtoKnippen = 0x0004;

struct Opdracht {
  Soort soort{};
  int waarde = 0;
  Kleur kleur;
  std::vector<Punt> punten;
  std::vector<int> aantallen;
  std::string tekst;
  Pen pen;
  Penseel penseel;
  Lettertype letter;
};

struct Metabestand {
  bool plaatsbaar = false;  // a placeable header was present
  // The placeable header's bounding box and units per inch (all 0 without that header).
  int links = 0, boven = 0, rechts = 0, onder = 0;
  int eenhedenPerInch = 0;
  int aantalObjecten = 0;  // size of the object table
  std::vector<Opdracht> opdrachten;
  // Smallest box around every point the commands use (for a plain file without extent).
  Punt kleinste, grootste;
  bool heeftPunten = false;
};

// Reads a metafile held in memory; nullopt when it is refused (see above).
std::optional<Metabestand> LeesWmf(std::span<const std::uint8_t> bytes);

// Reads a metafile from disk; nullopt when the file is missing, unreadable, no regular file,
// larger than 16 MB or refused.
std::optional<Metabestand> LeesWmfBestand(const std::string& pad);

// The ANSI (Windows-1252) bytes of a string in the file as UTF-8.
std::string AnsiNaarUtf8(std::string_view ansi);

}  // namespace velvik::wmf
