#include "wmf/wmflezer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>

#include "basis/bytes.h"

namespace velvik::wmf {
namespace {

constexpr std::uint32_t PlaatsbaarSleutel = 0x9AC6CDD7;
constexpr std::size_t PlaatsbaarGrootte = 22;
constexpr std::size_t KopGrootte = 18;
constexpr std::size_t MaxBestand = 16u << 20;

// Record functions (META_*).
enum : std::uint16_t {
  Eof = 0x0000,
  SetBkColor = 0x0201,
  SetBkMode = 0x0102,
  SetPolyFillMode = 0x0106,
  SetTextAlign = 0x012E,
  SetTextColor = 0x0209,
  SetWindowOrg = 0x020B,
  SetWindowExt = 0x020C,
  SaveDc = 0x001E,
  RestoreDc = 0x0127,
  MoveTo = 0x0214,
  LineTo = 0x0213,
  Rectangle = 0x041B,
  RoundRect = 0x061C,
  Ellipse = 0x0418,
  Arc = 0x0817,
  Pie = 0x081A,
  Chord = 0x0830,
  Polygon = 0x0324,
  Polyline = 0x0325,
  PolyPolygon = 0x0538,
  TextOut = 0x0521,
  ExtTextOut = 0x0A32,
  SelectObject = 0x012D,
  DeleteObject = 0x01F0,
  CreatePenIndirect = 0x02FA,
  CreateBrushIndirect = 0x02FC,
  CreateFontIndirect = 0x02FB,
  CreatePalette = 0x00F7,
  CreatePatternBrush = 0x01F9,
  DibCreatePatternBrush = 0x0142,
  CreateRegion = 0x06FF,
};

// Little-endian reads from a span whose length the caller has checked.
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t i) {
  return LeesLE<std::uint16_t>(b, i);
}
int I16(std::span<const std::uint8_t> b, std::size_t i) { return LeesLE<std::int16_t>(b, i); }
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t i) {
  return LeesLE<std::uint32_t>(b, i);
}
Kleur KleurUit(std::span<const std::uint8_t> b, std::size_t i) {
  return Kleur{b[i], b[i + 1], b[i + 2]};
}

// The arguments of one record, read with bounds checks; a read past the end marks the
// record as broken and yields 0, and the caller refuses the file.
class Argumenten {
 public:
  explicit Argumenten(std::span<const std::uint8_t> b) : b_(b) {}
  bool Heeft(std::size_t n) const { return n <= b_.size(); }
  int I(std::size_t woord) {
    if (!Heeft(2 * woord + 2)) return Fout();
    return I16(b_, 2 * woord);
  }
  Kleur K(std::size_t woord) {
    if (!Heeft(2 * woord + 4)) return Fout(), Kleur{};
    return KleurUit(b_, 2 * woord);
  }
  std::span<const std::uint8_t> Bytes() const { return b_; }
  bool Kapot() const { return kapot_; }
  int Fout() {
    kapot_ = true;
    return 0;
  }

 private:
  std::span<const std::uint8_t> b_;
  bool kapot_ = false;
};

class Lezer {
 public:
  explicit Lezer(Metabestand& m) : m_(m), bezet_(m.aantalObjecten, false) {}

  // Decodes one record into zero or one command; false when the record is broken.
  bool Record(std::uint16_t functie, std::span<const std::uint8_t> bytes) {
    Argumenten a(bytes);
    Opdracht o;
    switch (functie) {
      case SetWindowOrg:
      case SetWindowExt:
        o.soort = functie == SetWindowOrg ? Soort::VensterOorsprong : Soort::VensterGrootte;
        o.punten = {{a.I(1), a.I(0)}};  // stored as y, x
        break;
      case SetTextColor:
      case SetBkColor:
        o.soort = functie == SetTextColor ? Soort::Tekstkleur : Soort::Achtergrondkleur;
        o.kleur = a.K(0);
        break;
      case SetBkMode:
      case SetTextAlign:
      case SetPolyFillMode:
        o.soort = functie == SetBkMode      ? Soort::Achtergrondmodus
                  : functie == SetTextAlign ? Soort::Tekstuitlijning
                                            : Soort::Vulmodus;
        o.waarde = static_cast<std::uint16_t>(a.I(0));
        break;
      case SaveDc:
        o.soort = Soort::BewaarToestand;
        break;
      case RestoreDc:
        o.soort = Soort::HerstelToestand;
        o.waarde = a.I(0);
        break;
      case MoveTo:
      case LineTo:
        o.soort = functie == MoveTo ? Soort::NaarPunt : Soort::LijnNaar;
        o.punten = {{a.I(1), a.I(0)}};
        break;
      case Rectangle:
      case Ellipse:
        // bottom, right, top, left
        o.soort = functie == Rectangle ? Soort::Rechthoek : Soort::Ellips;
        o.punten = {{a.I(3), a.I(2)}, {a.I(1), a.I(0)}};
        break;
      case RoundRect:
        // corner height, corner width, bottom, right, top, left
        o.soort = Soort::AfgerondeRechthoek;
        o.punten = {{a.I(5), a.I(4)}, {a.I(3), a.I(2)}, {a.I(1), a.I(0)}};
        break;
      case Arc:
      case Pie:
      case Chord:
        // end y, end x, start y, start x, bottom, right, top, left
        o.soort = functie == Arc ? Soort::Boog : functie == Pie ? Soort::Taartpunt : Soort::Koorde;
        o.punten = {{a.I(7), a.I(6)}, {a.I(5), a.I(4)}, {a.I(3), a.I(2)}, {a.I(1), a.I(0)}};
        break;
      case Polygon:
      case Polyline: {
        o.soort = functie == Polygon ? Soort::Veelhoek : Soort::Lijnenreeks;
        const int n = a.I(0);
        if (n < 0 || !a.Heeft(2 + 4 * static_cast<std::size_t>(n))) return false;
        LeesPunten(a, 1, n, o.punten);
        break;
      }
      case PolyPolygon: {
        o.soort = Soort::MeerVeelhoek;
        const int delen = static_cast<std::uint16_t>(a.I(0));
        if (!a.Heeft(2 + 2 * static_cast<std::size_t>(delen))) return false;
        std::size_t totaal = 0;
        for (int i = 0; i < delen; ++i) {
          const int n = static_cast<std::uint16_t>(a.I(1 + i));
          o.aantallen.push_back(n);
          totaal += n;
        }
        if (!a.Heeft(2 + 2 * static_cast<std::size_t>(delen) + 4 * totaal)) return false;
        LeesPunten(a, 1 + delen, static_cast<int>(totaal), o.punten);
        break;
      }
      case TextOut: {
        // length, string padded to an even length, y, x
        o.soort = Soort::Tekst;
        const int n = a.I(0);
        if (n < 0) return false;
        const std::size_t woorden = (static_cast<std::size_t>(n) + 1) / 2;
        if (!a.Heeft(2 + 2 * woorden + 4)) return false;
        o.tekst = Tekst(a.Bytes().subspan(2, n));
        o.punten = {{a.I(1 + woorden + 1), a.I(1 + woorden)}};
        break;
      }
      case ExtTextOut: {
        // y, x, length, options, [rectangle], string, [spacing]
        o.soort = Soort::Tekst;
        const int y = a.I(0), x = a.I(1), n = a.I(2);
        o.waarde = static_cast<std::uint16_t>(a.I(3));
        if (a.Kapot() || n < 0) return false;
        o.punten = {{x, y}};
        std::size_t begin = 8;
        if (o.waarde & (EtoOndoorzichtig | EtoKnippen)) {
          // left, top, right, bottom
          o.punten.push_back({a.I(4), a.I(5)});
          o.punten.push_back({a.I(6), a.I(7)});
          begin += 8;
        }
        if (!a.Heeft(begin + n)) return false;
        o.tekst = Tekst(a.Bytes().subspan(begin, n));
        break;
      }
      case SelectObject:
      case DeleteObject: {
        o.soort = functie == SelectObject ? Soort::KiesObject : Soort::WisObject;
        o.waarde = static_cast<std::uint16_t>(a.I(0));
        if (a.Kapot() || o.waarde >= m_.aantalObjecten) return false;
        if (functie == DeleteObject) bezet_[o.waarde] = false;
        break;
      }
      case CreatePenIndirect:
        o.soort = Soort::MaakPen;
        o.pen = {static_cast<std::uint16_t>(a.I(0)), a.I(1), a.K(3)};
        if (!Plaats(o)) return false;
        break;
      case CreateBrushIndirect:
        o.soort = Soort::MaakPenseel;
        o.penseel = {static_cast<std::uint16_t>(a.I(0)), a.K(1),
                     static_cast<std::uint16_t>(a.I(3))};
        if (!Plaats(o)) return false;
        break;
      case CreateFontIndirect: {
        o.soort = Soort::MaakLettertype;
        if (!a.Heeft(18)) return false;
        const auto b = a.Bytes();
        Lettertype& f = o.letter;
        f.hoogte = a.I(0);
        f.breedte = a.I(1);
        f.hoek = a.I(2);
        f.gewicht = a.I(4);
        f.cursief = b[10] != 0;
        f.onderstreept = b[11] != 0;
        f.doorgestreept = b[12] != 0;
        const auto naam = b.subspan(18, std::min<std::size_t>(32, b.size() - 18));
        const auto nul = std::find(naam.begin(), naam.end(), std::uint8_t{0});
        f.naam.assign(naam.begin(), nul);
        if (!Plaats(o)) return false;
        break;
      }
      case CreatePalette:
      case CreatePatternBrush:
      case DibCreatePatternBrush:
      case CreateRegion:
        // These take a slot in the object table, so later indices stay right.
        o.soort = Soort::MaakAnder;
        if (!Plaats(o)) return false;
        break;
      default:
        return true;  // a record this reader does not draw
    }
    if (a.Kapot()) return false;
    for (const Punt& p : o.punten) Omvat(p);
    m_.opdrachten.push_back(std::move(o));
    return true;
  }

 private:
  static void LeesPunten(Argumenten& a, int eersteWoord, int n, std::vector<Punt>& punten) {
    punten.reserve(n);
    for (int i = 0; i < n; ++i)
      punten.push_back({a.I(eersteWoord + 2 * i), a.I(eersteWoord + 2 * i + 1)});
  }

  static std::string Tekst(std::span<const std::uint8_t> b) {
    const auto nul = std::find(b.begin(), b.end(), std::uint8_t{0});
    return AnsiNaarUtf8(std::string(b.begin(), nul));
  }

  // A new object takes the lowest free slot of the table; a full table breaks the file.
  bool Plaats(Opdracht& o) {
    const auto vrij = std::find(bezet_.begin(), bezet_.end(), false);
    if (vrij == bezet_.end()) return false;
    *vrij = true;
    o.waarde = static_cast<int>(vrij - bezet_.begin());
    return true;
  }

  void Omvat(Punt p) {
    if (!m_.heeftPunten) {
      m_.kleinste = m_.grootste = p;
      m_.heeftPunten = true;
      return;
    }
    m_.kleinste = {std::min(m_.kleinste.x, p.x), std::min(m_.kleinste.y, p.y)};
    m_.grootste = {std::max(m_.grootste.x, p.x), std::max(m_.grootste.y, p.y)};
  }

  Metabestand& m_;
  std::vector<bool> bezet_;
};

}  // namespace

std::optional<Metabestand> LeesWmf(std::span<const std::uint8_t> bytes) {
  Metabestand m;
  std::size_t pos = 0;

  // 1. The placeable header, when the file starts with its key.
  if (bytes.size() >= 4 && U32(bytes, 0) == PlaatsbaarSleutel) {
    if (bytes.size() < PlaatsbaarGrootte) return std::nullopt;
    std::uint16_t som = 0;
    for (std::size_t i = 0; i < 20; i += 2) som ^= U16(bytes, i);
    if (som != U16(bytes, 20)) return std::nullopt;
    m.plaatsbaar = true;
    m.links = I16(bytes, 6);
    m.boven = I16(bytes, 8);
    m.rechts = I16(bytes, 10);
    m.onder = I16(bytes, 12);
    m.eenhedenPerInch = U16(bytes, 14);
    pos = PlaatsbaarGrootte;
  }

  // 2. The metafile header: memory or disk type, 9 words long, version 1 or 3.
  if (bytes.size() - pos < KopGrootte) return std::nullopt;
  const auto kop = bytes.subspan(pos);
  const int type = U16(kop, 0), kopWoorden = U16(kop, 2), versie = U16(kop, 4);
  if ((type != 1 && type != 2) || kopWoorden != 9 || (versie != 0x0100 && versie != 0x0300))
    return std::nullopt;
  // The size in words covers header and records; a file shorter than that was cut short.
  const std::uint64_t grootte = 2ull * U32(kop, 6);
  if (grootte < KopGrootte + 6 || grootte > kop.size()) return std::nullopt;
  m.aantalObjecten = U16(kop, 10);
  const auto inhoud = kop.first(static_cast<std::size_t>(grootte));

  // 3. The records, up to and including the end record.
  Lezer lezer(m);
  std::size_t r = KopGrootte;
  for (;;) {
    if (inhoud.size() - r < 6) return std::nullopt;
    const std::uint64_t recordBytes = 2ull * U32(inhoud, r);
    const std::uint16_t functie = U16(inhoud, r + 4);
    if (recordBytes < 6 || recordBytes > inhoud.size() - r) return std::nullopt;
    if (functie == Eof) break;
    if (!lezer.Record(functie, inhoud.subspan(r + 6, static_cast<std::size_t>(recordBytes) - 6)))
      return std::nullopt;
    r += static_cast<std::size_t>(recordBytes);
  }
  return m;
}

std::optional<Metabestand> LeesWmfBestand(const std::string& pad) {
  // Opened without waiting, and read only as a regular file: a pipe or a device in the picture's
  // place must not hold up the window.
  const int fd = ::open(pad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::vector<std::uint8_t> bytes;
  bool goed = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  std::uint8_t buffer[65536];
  while (goed) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      goed = n == 0;
      break;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
    goed = bytes.size() <= MaxBestand;
  }
  ::close(fd);
  if (!goed) return std::nullopt;
  return LeesWmf(bytes);
}

std::string AnsiNaarUtf8(std::string_view ansi) {
  // Windows-1252 differs from Latin-1 only in 0x80..0x9F; unassigned codes become U+FFFD.
  static constexpr char16_t Midden[32] = {
      0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
  std::string uit;
  uit.reserve(ansi.size());
  for (const unsigned char c : ansi) {
    const char32_t u = (c >= 0x80 && c < 0xA0) ? Midden[c - 0x80] : c;
    if (u < 0x80) {
      uit += static_cast<char>(u);
    } else if (u < 0x800) {
      uit += static_cast<char>(0xC0 | (u >> 6));
      uit += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      uit += static_cast<char>(0xE0 | (u >> 12));
      uit += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      uit += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return uit;
}

}  // namespace velvik::wmf
