#include "game/opzetmodus.h"

#include <iterator>
#include <utility>

#include "game/spel.h"
#include "game/vaknamen.h"
#include "rules/zettenlijst.h"
#include "store/pdn.h"

namespace velvik {

namespace {

constexpr Knop StukKnoppen[] = {Knop::OpzetLichteSchijf, Knop::OpzetLichteDam,
                                Knop::OpzetDonkereSchijf, Knop::OpzetDonkereDam, Knop::OpzetWeg};
constexpr Knop AlleKnoppen[] = {
    Knop::OpzetLichteSchijf,  Knop::OpzetLichteDam, Knop::OpzetDonkereSchijf,
    Knop::OpzetDonkereDam,    Knop::OpzetWeg,       Knop::OpzetWitAanZet,
    Knop::OpzetZwartAanZet,   Knop::OpzetLeeg,      Knop::OpzetBegin,
    Knop::OpzetTegenComputer, Knop::OpzetMetTweeen, Knop::OpzetStoppen};
constexpr int MaxStukken = 12;

std::uint8_t ByteVan(OpzetStuk stuk) {
  switch (stuk) {
    case OpzetStuk::LichteSchijf:
      return Kant1;
    case OpzetStuk::LichteDam:
      return Kant1 | DameBit;
    case OpzetStuk::DonkereSchijf:
      return Kant2;
    case OpzetStuk::DonkereDam:
      return Kant2 | DameBit;
    case OpzetStuk::Weg:
      break;
  }
  return Leeg;
}

const char* KleurNaam(int kant) { return kant == 1 ? "Wit" : "Zwart"; }
const char* KleurWoord(int kant) { return kant == 1 ? "wit" : "zwart"; }

OpzetBord VanStelling(const Stelling& p) {
  OpzetBord bord;
  for (int v = 12; v <= 89; ++v)
    if (IsDonkerVeld(v) && (p.Bord[v] & (Kant1 | Kant2)))
      bord.Velden[v] = p.Bord[v] & (Kant1 | Kant2 | DameBit);
  bord.AanZet = p.AanZet == 2 ? 2 : 1;
  return bord;
}

}  // namespace

std::optional<Stelling> OpgezetteStelling(const OpzetBord& bord, std::string& reden) {
  int aantal[3] = {0, 0, 0};
  for (int v = 12; v <= 89; ++v) {
    const std::uint8_t b = bord.Velden[v];
    if (!IsDonkerVeld(v) || b == Leeg) continue;
    ++aantal[b & Kant1 ? 1 : 2];
  }
  for (int kant = 1; kant <= 2; ++kant)
    if (aantal[kant] > MaxStukken) {
      reden = std::string(KleurNaam(kant)) + " heeft " + std::to_string(aantal[kant]) +
              " stukken. Meer dan 12 mag niet: haal er een paar weg.";
      return std::nullopt;
    }
  for (int v = 12; v <= 89; ++v) {
    const std::uint8_t b = bord.Velden[v];
    if (!IsDonkerVeld(v) || b == Leeg || (b & DameBit)) continue;
    const int kant = b & Kant1 ? 1 : 2;
    if (v / 10 == (kant == 1 ? 8 : 1)) {
      reden = std::string("De ") + (kant == 1 ? "witte" : "zwarte") + " schijf op " + VeldNaam(v) +
              " zou meteen een dam zijn. Maak er een dam van of zet hem ergens anders.";
      return std::nullopt;
    }
  }
  const int aanZet = bord.AanZet == 2 ? 2 : 1;
  if (aantal[aanZet] == 0) {
    reden = std::string(KleurNaam(aanZet)) + " is aan zet, maar er staat geen " +
            KleurWoord(aanZet) + " stuk. Zet er een neer of kies '" + KleurNaam(3 - aanZet) +
            " aan zet'.";
    return std::nullopt;
  }
  if (aantal[3 - aanZet] == 0) {
    reden = std::string("Er staat geen ") + KleurWoord(3 - aanZet) +
            " stuk: dan is het spel al uit. Zet er ook een " + KleurWoord(3 - aanZet) +
            " stuk neer.";
    return std::nullopt;
  }
  // The position with its pieces numbered in the order of their squares.
  Stelling s{};
  ZetLegeStelling(s, aanZet);
  int nummer[3] = {0, 0, 0};
  for (int v = 12; v <= 89; ++v) {
    const std::uint8_t b = bord.Velden[v];
    if (!IsDonkerVeld(v) || b == Leeg) continue;
    const int kant = b & Kant1 ? 1 : 2;
    const int i = ++nummer[kant];
    const std::uint8_t dam = b & DameBit;
    s.Bord[v] = static_cast<std::uint8_t>(KantBit(kant) | dam | i);
    s.Stukken[kant][i] = static_cast<std::uint8_t>(v | dam);
  }
  s.Materiaal = static_cast<std::int16_t>(TelMateriaal(s));
  ZettenLijst lijst;
  Stelling p = s;
  if (!lijst.GenereerBord(p)) {
    reden = std::string(KleurNaam(aanZet)) +
            " is aan zet, maar kan niet zetten: dan is het spel al uit. Zet de stukken anders "
            "of kies '" +
            KleurNaam(3 - aanZet) + " aan zet'.";
    return std::nullopt;
  }
  return s;
}

void OpzetModus::Begin(const Stelling& p) {
  bord_ = VanStelling(p);
  stuk_ = OpzetStuk::LichteSchijf;
  spel_.WisSelectie();
  spel_.WisMarkeringen();
  spel_.WisUitleg();
  // The lessons' buttons give way to the editor's; its texts take the task's box.
  for (Knop k : {Knop::LesTip, Knop::LesVolgende, Knop::LesKiezen, Knop::LesStoppen})
    venster_.ZetKnop(k, false, false);
  venster_.ZetZichtbaar(Label::LesUitleg, false);
  ToonKnoppen(true);
  venster_.ZetTekst(Label::LesTitel, "Stelling opzetten");
  KiesStuk(stuk_);
  KiesAanZet(bord_.AanZet);
  Teken();
}

void OpzetModus::ToonKnoppen(bool aan) {
  for (Knop k : AlleKnoppen) venster_.ZetKnop(k, aan, aan);
  // The lessons' panel shows its explanation again.
  if (!aan) venster_.ZetZichtbaar(Label::LesUitleg, true);
}

void OpzetModus::Teken() {
  Stelling beeld{};
  ZetBeginStelling(beeld);
  for (int v = 12; v <= 89; ++v)
    if (IsBordVeld(v)) beeld.Bord[v] = bord_.Velden[v];
  spel_.TekenBord(beeld);
  ToonAantallen();
}

void OpzetModus::ToonAantallen() {
  int aantal[3] = {0, 0, 0};
  for (std::uint8_t b : bord_.Velden)
    if (b & (Kant1 | Kant2)) ++aantal[b & Kant1 ? 1 : 2];
  venster_.ZetTekst(Label::LesVoortgang, "Stukken: wit " + std::to_string(aantal[1]) + ", zwart " +
                                             std::to_string(aantal[2]));
}

void OpzetModus::ToonOpdracht(const std::string& extra) {
  std::string zin;
  switch (stuk_) {
    case OpzetStuk::LichteSchijf:
      zin = "Een klik zet een witte schijf neer.";
      break;
    case OpzetStuk::LichteDam:
      zin = "Een klik zet een witte dam neer.";
      break;
    case OpzetStuk::DonkereSchijf:
      zin = "Een klik zet een zwarte schijf neer.";
      break;
    case OpzetStuk::DonkereDam:
      zin = "Een klik zet een zwarte dam neer.";
      break;
    case OpzetStuk::Weg:
      zin = "Een klik haalt een stuk weg.";
      break;
  }
  venster_.ZetTekst(Label::LesOpdracht, extra.empty() ? zin : extra);
}

void OpzetModus::KiesStuk(OpzetStuk stuk) {
  stuk_ = stuk;
  for (int i = 0; i < static_cast<int>(std::size(StukKnoppen)); ++i)
    venster_.ZetKnopGekozen(StukKnoppen[i], static_cast<int>(stuk) == i);
  ToonOpdracht();
}

void OpzetModus::KiesAanZet(int kant) {
  bord_.AanZet = kant == 2 ? 2 : 1;
  venster_.ZetKnopGekozen(Knop::OpzetWitAanZet, bord_.AanZet == 1);
  venster_.ZetKnopGekozen(Knop::OpzetZwartAanZet, bord_.AanZet == 2);
  ToonOpdracht();
}

void OpzetModus::Klik(int veld) {
  if (!IsDonkerVeld(veld)) {
    spel_.Geluid(Geluidje::Fout);
    ToonOpdracht("Stukken staan alleen op de donkere vakjes. Klik op een donker vakje.");
    return;
  }
  std::uint8_t& b = bord_.Velden[static_cast<std::size_t>(veld)];
  const std::uint8_t nieuw = ByteVan(stuk_);
  // The same piece again takes it away, so a click too many is undone by clicking again.
  b = b == nieuw ? Leeg : nieuw;
  spel_.ToonVakje(veld, b == Leeg ? BeeldLeeg : StukBeeld(b));
  ToonAantallen();
  ToonOpdracht();
}

void OpzetModus::LeegBord() {
  bord_.Velden.fill(Leeg);
  Teken();
  ToonOpdracht();
}

void OpzetModus::BeginStand() {
  Stelling p{};
  ZetBeginStelling(p);
  bord_ = VanStelling(p);
  KiesAanZet(1);
  Teken();
}

void OpzetModus::Spelen(bool tegenComputer) {
  std::string reden;
  const auto p = OpgezetteStelling(bord_, reden);
  if (!p) {
    spel_.Geluid(Geluidje::Fout);
    ToonOpdracht(reden);
    return;
  }
  // The game that waits for the editor is replaced only when the player agrees.
  if ((spel_.partij_.Bezig() && spel_.partij_.AantalBeurten > 0) || spel_.bewaardWacht_) {
    if (!venster_.Vraag("Dan is je spel van daarnet weg. Wil je deze stelling spelen?",
                        Pictogram::Vraag))
      return;
  }
  spel_.KiesSpelers(tegenComputer ? 1 : 2);
  venster_.ToonLessen(false);
  // A game from here: its history starts at this position; the scores of this run stay.
  Partij partij;
  partij.TegenComputer = spel_.partij_.TegenComputer;
  partij.Gewonnen1 = spel_.partij_.Gewonnen1;
  partij.Gewonnen2 = spel_.partij_.Gewonnen2;
  partij.Positie = *p;
  partij.Geschiedenis.assign(1, *p);
  spel_.bewaardWacht_ = false;
  venster_.ZetTekst(Label::Info, "Speel maar !");
  spel_.ZetPartijOpBord(std::move(partij), "Je stelling staat klaar. ");
}

// The editor takes the board and the panel as the lessons do; it starts from the position on
// the board.
void Spel::Opzetten() {
  if (modus_ == Modus::Opzetten) return;
  StopTerugkijken();
  Stelling begin{};
  ZetBeginStelling(begin);
  const Stelling van = partij_.Bezig() ? partij_.Positie : begin;
  OpenPaneel(Modus::Opzetten);
  venster_.ZetTekst(Label::Info, "Zet de stukken neer zoals jij wilt !");
  opzet_.Begin(van);
}

}  // namespace velvik
