/*
 * Serialises drawing calls into a placeable Windows metafile. Each drawing method packs its
 * arguments into 16-bit words and passes them to Record, which appends them to one shared word
 * list and tracks the largest record. Creating a pen, brush or font also claims a slot in an
 * object table kept in step with the one a player builds, so the returned number is valid for
 * selecting and deleting until that object is deleted. Bytes finally puts both headers before the
 * list and an end record after it.
 */
#include "tools/beeldmaker/wmfschrijver.h"

#include <algorithm>

namespace velvik::beeldmaker {
namespace {

// Keeps the low 16 bits in two's complement, so -5 becomes 0xFFFB; values must fit in -32768 to
// 32767 to survive.
std::uint16_t W(int v) { return static_cast<std::uint16_t>(static_cast<std::int16_t>(v)); }

// Packs red in the low byte and green in the high byte, then blue alone: {16, 32, 48} gives
// 0x2010, 0x0030.
void Kleur(std::vector<std::uint16_t>& w, Rgb k) {
  w.push_back(static_cast<std::uint16_t>(k.r | (k.g << 8)));
  w.push_back(k.b);
}

// A string padded with zeros to whole words.
void Tekenreeks(std::vector<std::uint16_t>& w, const std::string& s, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; i += 2) {
    // The cast to an unsigned byte stops a negative char from sign-extending into the other half
    // of the word.
    const auto a = static_cast<std::uint8_t>(i < s.size() ? s[i] : 0);
    const auto b = static_cast<std::uint8_t>(i + 1 < s.size() ? s[i + 1] : 0);
    w.push_back(static_cast<std::uint16_t>(a | (b << 8)));
  }
}

void Punten(std::vector<std::uint16_t>& w, const std::vector<std::pair<int, int>>& punten) {
  for (const auto& [x, y] : punten) {
    w.push_back(W(x));
    w.push_back(W(y));
  }
}

}  // namespace

WmfSchrijver::WmfSchrijver(int breedte, int hoogte, int perInch)
    : breedte_(breedte), hoogte_(hoogte), perInch_(perInch) {}

void WmfSchrijver::Record(std::uint16_t functie, const std::vector<std::uint16_t>& woorden) {
  // The size counts the record's own three leading words, so a rectangle with four arguments is 7
  // words long.
  const auto grootte = static_cast<std::uint32_t>(3 + woorden.size());
  records_.push_back(static_cast<std::uint16_t>(grootte & 0xFFFF));
  records_.push_back(static_cast<std::uint16_t>(grootte >> 16));
  records_.push_back(functie);
  records_.insert(records_.end(), woorden.begin(), woorden.end());
  grootsteRecord_ = std::max(grootsteRecord_, grootte);
}

void WmfSchrijver::VensterOorsprong(int x, int y) { Record(0x020B, {W(y), W(x)}); }
void WmfSchrijver::VensterGrootte(int x, int y) { Record(0x020C, {W(y), W(x)}); }
void WmfSchrijver::MapModus(int modus) { Record(0x0103, {W(modus)}); }

// A metafile stores no object numbers: a player puts each new object in the lowest free slot. This
// search must do the same, once per creating record. With slots 0 and 1 in use, deleting 0 makes
// the next object 0 again.
int WmfSchrijver::NieuwObject() {
  auto vrij = std::find(bezet_.begin(), bezet_.end(), false);
  if (vrij == bezet_.end()) vrij = bezet_.insert(bezet_.end(), false);
  *vrij = true;
  return static_cast<int>(vrij - bezet_.begin());
}

int WmfSchrijver::Pen(int stijl, int breedte, Rgb kleur) {
  // The width is stored as a point, of which only x counts; hence the zero after it.
  std::vector<std::uint16_t> w{W(stijl), W(breedte), 0};
  Kleur(w, kleur);
  Record(0x02FA, w);
  return NieuwObject();
}

int WmfSchrijver::Penseel(int stijl, Rgb kleur, int arcering) {
  std::vector<std::uint16_t> w{W(stijl)};
  Kleur(w, kleur);
  w.push_back(W(arcering));
  Record(0x02FC, w);
  return NieuwObject();
}

int WmfSchrijver::Lettertype(int hoogte, int gewicht, const std::string& naam) {
  // height, width, escapement, orientation, weight, italic/underline, strike-out/charset,
  // precisions, quality/pitch, then the face name in 32 bytes.
  std::vector<std::uint16_t> w{W(hoogte), 0, 0, 0, W(gewicht), 0, 0, 0, 0};
  Tekenreeks(w, naam, 32);
  Record(0x02FB, w);
  return NieuwObject();
}

void WmfSchrijver::Kies(int object) { Record(0x012D, {W(object)}); }

void WmfSchrijver::Wis(int object) {
  Record(0x01F0, {W(object)});
  // Frees the slot for the next object but never shrinks the table, whose size therefore stays at
  // the peak that the header announces.
  bezet_[object] = false;
}

void WmfSchrijver::Rechthoek(int l, int b, int r, int o) {
  // Arguments are stored last to first: corners (10, 20) and (30, 40) become 40, 30, 20, 10. Point
  // lists, by contrast, keep x before y.
  Record(0x041B, {W(o), W(r), W(b), W(l)});
}

void WmfSchrijver::AfgerondeRechthoek(int l, int b, int r, int o, int hb, int hh) {
  Record(0x061C, {W(hh), W(hb), W(o), W(r), W(b), W(l)});
}

void WmfSchrijver::Ellips(int l, int b, int r, int o) { Record(0x0418, {W(o), W(r), W(b), W(l)}); }

void WmfSchrijver::Boog(int l, int b, int r, int o, int xa, int ya, int xb, int yb) {
  Record(0x0817, {W(yb), W(xb), W(ya), W(xa), W(o), W(r), W(b), W(l)});
}

void WmfSchrijver::Veelhoek(const std::vector<std::pair<int, int>>& punten) {
  std::vector<std::uint16_t> w{W(static_cast<int>(punten.size()))};
  Punten(w, punten);
  Record(0x0324, w);
}

void WmfSchrijver::Lijnenreeks(const std::vector<std::pair<int, int>>& punten) {
  std::vector<std::uint16_t> w{W(static_cast<int>(punten.size()))};
  Punten(w, punten);
  Record(0x0325, w);
}

void WmfSchrijver::MeerVeelhoek(const std::vector<std::vector<std::pair<int, int>>>& delen) {
  std::vector<std::uint16_t> w{W(static_cast<int>(delen.size()))};
  // All counts come before any point, so six squares take 1 + 6 + 48 words.
  for (const auto& d : delen) w.push_back(W(static_cast<int>(d.size())));
  for (const auto& d : delen) Punten(w, d);
  Record(0x0538, w);
}

void WmfSchrijver::Tekst(int x, int y, const std::string& tekst) {
  // The count is the unpadded length: "abc" stores 3, followed by two words of text.
  std::vector<std::uint16_t> w{W(static_cast<int>(tekst.size()))};
  Tekenreeks(w, tekst, tekst.size() + tekst.size() % 2);
  w.push_back(W(y));
  w.push_back(W(x));
  Record(0x0521, w);
}

void WmfSchrijver::Tekstkleur(Rgb kleur) {
  std::vector<std::uint16_t> w;
  Kleur(w, kleur);
  Record(0x0209, w);
}

void WmfSchrijver::Achtergrondmodus(int modus) { Record(0x0102, {W(modus)}); }
void WmfSchrijver::Tekstuitlijning(int vlaggen) { Record(0x012E, {W(vlaggen)}); }
void WmfSchrijver::Bewaar() { Record(0x001E, {}); }
// -1 is relative and means the most recently saved state.
void WmfSchrijver::Herstel() { Record(0x0127, {W(-1)}); }

std::vector<std::uint8_t> WmfSchrijver::Bytes() const {
  std::vector<std::uint16_t> w;
  // 1. The placeable header: key, handle, bounding box, units per inch, reserved, checksum
  //    (the XOR of the ten words before it).
  w = {0xCDD7, 0x9AC6, 0, 0, 0, W(breedte_), W(hoogte_), W(perInch_), 0, 0};
  std::uint16_t som = 0;
  // For a 2295 x 1935 picture at 1440 units per inch this yields 0x5DC9.
  for (const std::uint16_t v : w) som ^= v;
  w.push_back(som);
  // 2. The metafile header: in memory, 9 words, version 3, size in words, objects, the
  //    largest record, no parameters.
  const auto totaal = static_cast<std::uint32_t>(9 + records_.size() + 3);
  const std::vector<std::uint16_t> kop{1,
                                       9,
                                       0x0300,
                                       static_cast<std::uint16_t>(totaal & 0xFFFF),
                                       static_cast<std::uint16_t>(totaal >> 16),
                                       static_cast<std::uint16_t>(bezet_.size()),
                                       static_cast<std::uint16_t>(grootsteRecord_ & 0xFFFF),
                                       static_cast<std::uint16_t>(grootsteRecord_ >> 16),
                                       0};
  w.insert(w.end(), kop.begin(), kop.end());
  w.insert(w.end(), records_.begin(), records_.end());
  // 3. The end record.
  w.insert(w.end(), {3, 0, 0});
  std::vector<std::uint8_t> bytes;
  for (const std::uint16_t v : w) {
    // Writing the low byte first gives little-endian output on every host.
    bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  return bytes;
}

}  // namespace velvik::beeldmaker
