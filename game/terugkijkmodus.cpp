// The game looked back on: the panel "Zetten" with the moves of the game in play, and stepping
// back and forth through them without changing the game. While the game in play has no move
// yet, the game that ended last is the one looked back on, from its last position.

#include <algorithm>
#include <string>

#include "game/terugkijkmodus.h"

#include "game/spel.h"
#include "game/zetlijst.h"

namespace velvik {

const Partij& TerugkijkModus::Bekeken() const {
  return kijkAfgelopen_ ? afgelopen_ : spel_.partij_;
}

void TerugkijkModus::ToonZettenLijst() {
  std::vector<std::string> zetten;
  for (ZetInLijst& z : ZettenVan(Bekeken())) zetten.push_back(std::move(z.Tekst));
  // While a turning point is told, its move stands out, not the one before the board shown.
  const bool keerpunt = spel_.modus_ == Modus::Terugkijken && keerpunt_ < keerpunten_.size();
  const int gemarkeerd = keerpunt                             ? keerpunten_[keerpunt_].Index - 1
                         : spel_.modus_ == Modus::Terugkijken ? kijkZet_ - 1
                                                              : static_cast<int>(zetten.size()) - 1;
  if (zetten == getoondeZetten_ && gemarkeerd == getoondGemarkeerd_) return;
  venster_.ToonZetten(zetten, gemarkeerd);
  getoondeZetten_ = std::move(zetten);
  getoondGemarkeerd_ = gemarkeerd;
}

void TerugkijkModus::KijkNaar(int zet) {
  // A new try keeps its board until it is judged.
  if (proberen_) return;
  const bool kijkt = spel_.modus_ == Modus::Terugkijken;
  // Only from a game that waits for a move of a person: not while the computer thinks, a game
  // ends or the lessons are on.
  if (!kijkt && !(spel_.modus_ == Modus::SpelBezig ||
                  (spel_.modus_ == Modus::Wachten && spel_.partij_.Bezig())))
    return;
  if (!kijkt) kijkAfgelopen_ = spel_.partij_.Zetten.empty() && !afgelopen_.Zetten.empty();
  const Partij& partij = Bekeken();
  const int aantal = static_cast<int>(partij.Zetten.size());
  if (aantal == 0) return;
  zet = std::clamp(zet, 0, aantal);
  // The position the game in play stands in is no looking back.
  if (!kijkAfgelopen_ && zet == aantal) {
    Stop();
    return;
  }
  kijkZet_ = zet;
  if (!kijkt) {
    // In the mode first, so that clearing the marks leaves the game's own last-move marks.
    spel_.ZetModus(Modus::Terugkijken);
    spel_.WisSelectie();
    spel_.WisMarkeringen();
    spel_.WisUitleg();
  }
  spel_.TekenBord(partij.Geschiedenis[static_cast<std::size_t>(zet)]);
  std::string zin;
  if (zet == 0) {
    spel_.WisZetMarkering();
    zin = "Terugkijken: het begin van het spel.";
  } else {
    const Zet& gespeeld = partij.Zetten[static_cast<std::size_t>(zet - 1)];
    spel_.MarkeerZet(gespeeld);
    const Stelling& voor = partij.Geschiedenis[static_cast<std::size_t>(zet - 1)];
    zin = "Terugkijken: zet " + std::to_string(zet) + " van " + std::to_string(aantal) + ". " +
          ZetZin(voor, gespeeld, SpelerVan(voor.AanZet, partij.TegenComputer));
  }
  ToonZettenLijst();
  spel_.Zeg(zin);
}

void TerugkijkModus::KijkTerug() {
  if (spel_.modus_ == Modus::Terugkijken) {
    KijkNaar(kijkZet_ - 1);
    return;
  }
  // From the game as it stands one move back; after a game, its last position first.
  const bool afgelopen = spel_.partij_.Zetten.empty() && !afgelopen_.Zetten.empty();
  const Partij& partij = afgelopen ? afgelopen_ : spel_.partij_;
  const int aantal = static_cast<int>(partij.Zetten.size());
  KijkNaar(afgelopen ? aantal : aantal - 1);
}

void TerugkijkModus::KijkVooruit() {
  if (spel_.modus_ == Modus::Terugkijken) KijkNaar(kijkZet_ + 1);
}

void TerugkijkModus::Stop() {
  if (spel_.modus_ != Modus::Terugkijken) return;
  // A try's position gives the board back to the game.
  if (proberen_) spel_.regels_.ZetStelling(spel_.partij_.Positie);
  proberen_ = false;
  keerpunten_.clear();
  keerpunt_ = 0;
  kijkAfgelopen_ = false;
  kijkZet_ = 0;
  spel_.WisMarkeringen();
  spel_.Terug();
  spel_.TekenBord(spel_.regels_.HuidigeStelling());
  // The last move of the game in play framed again, as it was.
  const auto zetVanNaar = spel_.partij_.ZetVanNaar, geslagen = spel_.partij_.Geslagen;
  spel_.Markeer(Markering::ZetVanNaar, zetVanNaar);
  spel_.Markeer(Markering::Geslagen, geslagen);
  ToonZettenLijst();
  spel_.Zeg(
      "Je bent weer bij je spel. " +
      BeurtZin(SpelerVan(spel_.regels_.HuidigeStelling().AanZet, spel_.partij_.TegenComputer)));
}

bool TerugkijkModus::SpeelVanafHier() {
  if (!venster_.Vraag("Wil je vanaf hier verder spelen? De zetten die daarna kwamen, gaan weg.",
                      Pictogram::Vraag))
    return false;
  // The game looked back on, cut back to the position shown; the games won are the game in
  // play's.
  Partij partij = Bekeken();
  const int aantal = static_cast<int>(partij.Zetten.size());
  const int k = kijkZet_;
  partij.Geschiedenis.resize(static_cast<std::size_t>(k) + 1);
  partij.Zetten.resize(static_cast<std::size_t>(k));
  partij.Positie = partij.Geschiedenis.back();
  partij.AantalBeurten = std::max(0, partij.AantalBeurten - (aantal - k));
  partij.Gewonnen1 = spel_.partij_.Gewonnen1;
  partij.Gewonnen2 = spel_.partij_.Gewonnen2;
  partij.TegenComputer = spel_.partij_.TegenComputer;
  partij.Omgedraaid = spel_.partij_.Omgedraaid;
  partij.ZetVanNaar.clear();
  partij.Geslagen.clear();
  if (k > 0) {
    const Zet& laatste = partij.Zetten.back();
    partij.ZetVanNaar = {laatste[0],
                         laatste.Lengte() == 2 ? laatste[1] : laatste[laatste.Lengte() - 2]};
    for (int i = 2; i < laatste.Lengte(); i += 3) partij.Geslagen.push_back(laatste[i]);
  }
  spel_.ZetPartijOpBord(std::move(partij), "Je speelt verder vanaf hier. ");
  if (!spel_.partij_.ZetVanNaar.empty()) {
    const auto zetVanNaar = spel_.partij_.ZetVanNaar, geslagen = spel_.partij_.Geslagen;
    spel_.Markeer(Markering::ZetVanNaar, zetVanNaar);
    spel_.Markeer(Markering::Geslagen, geslagen);
  }
  return spel_.modus_ == Modus::SpelBezig;
}

namespace {

// How long each step of showing a turning point stays on the board.
constexpr int KeerpuntPauzeMs = 1200;

}  // namespace

bool TerugkijkModus::KanWaarGingHetMis() const {
  const bool kijkbaar = spel_.modus_ == Modus::SpelBezig || spel_.modus_ == Modus::Terugkijken ||
                        (spel_.modus_ == Modus::Wachten && spel_.partij_.Bezig());
  if (!kijkbaar || proberen_) return false;
  const bool afgelopen = spel_.partij_.Zetten.empty() && !afgelopen_.Zetten.empty();
  const Partij& partij = afgelopen ? afgelopen_ : spel_.partij_;
  return partij.TegenComputer && !partij.Zetten.empty();
}

void TerugkijkModus::WaarGingHetMis() {
  if (!KanWaarGingHetMis()) return;
  Stop();
  const bool afgelopen = spel_.partij_.Zetten.empty() && !afgelopen_.Zetten.empty();
  const Partij& partij = afgelopen ? afgelopen_ : spel_.partij_;
  if (!kijker_) kijker_ = std::make_unique<Terugkijker>();
  std::vector<Keerpunt> punten;
  venster_.Reken(
      [&] { punten = kijker_->Keerpunten(partij.Geschiedenis.front(), partij.Zetten, 1); });
  if (punten.empty()) {
    venster_.Melding("Ik zie geen zet waarbij het misging. Knap gespeeld !", Pictogram::Geen);
    return;
  }
  keerpunten_ = std::move(punten);
  keerpunt_ = 0;
  ToonKeerpunt();
}

void TerugkijkModus::ToonKeerpunt() {
  const Keerpunt k = keerpunten_[keerpunt_];
  // The board as it was, in the game looked back on.
  KijkNaar(k.Index - 1);
  if (spel_.modus_ != Modus::Terugkijken) return;
  // Counted in the child's progress.
  ++spel_.profiel_.KeerpuntenGezien;
  spel_.BewaarHuidigProfiel();
  const std::string wie =
      std::to_string(keerpunt_ + 1) + " van " + std::to_string(keerpunten_.size());
  // The move played, marked where it started and ended, and what it led to.
  spel_.MarkeerZet(k.Gespeeld);
  spel_.Zeg("Fout " + wie + ": jij speelde " + ZetNotatie(k.Gespeeld) + ". " + k.Zin);
  venster_.Slaap(KeerpuntPauzeMs);
  const Stelling na = NaZet(k.Voor, k.Gespeeld);
  spel_.TekenBord(na);
  venster_.Slaap(KeerpuntPauzeMs);
  // The computer's answer, played to show it.
  if (!k.Oordeel.Antwoord.Leeg()) {
    spel_.Geluid(ZetGeluidje(na, k.Oordeel.Antwoord));
    spel_.TekenBord(NaZet(na, k.Oordeel.Antwoord));
    spel_.MarkeerZet(k.Oordeel.Antwoord);
    spel_.Zeg(k.Zin + " " + ZetZin(na, k.Oordeel.Antwoord, Wie::Computer));
    venster_.Slaap(2 * KeerpuntPauzeMs);
  }
  // Back to the board as it was, for a new try on it.
  spel_.WisMarkeringen();
  spel_.TekenBord(k.Voor);
  proberen_ = true;
  spel_.regels_.ZetStelling(k.Voor);
  spel_.ToonModus();
  spel_.Zeg(k.Zin + " Probeer het nog eens: welke zet is beter ?");
}

void TerugkijkModus::BeoordeelPoging(const Zet& zet) {
  const Keerpunt k = keerpunten_[keerpunt_];
  ZetOordeel oordeel;
  venster_.Reken([&] { oordeel = kijker_->Beoordeel(k.Voor, zet); });
  spel_.WisSelectie();
  // The try on the board, and the board then back to the game's judge.
  spel_.TekenBord(NaZet(k.Voor, zet));
  spel_.MarkeerZet(zet);
  proberen_ = false;
  spel_.regels_.ZetStelling(spel_.partij_.Positie);
  if (PogingGoed(oordeel)) {
    spel_.Zeg("Goed zo ! " + ZetNotatie(zet) + " is een goede zet.");
    venster_.Melding("Goed zo ! " + ZetNotatie(zet) + " is een goede zet.", Pictogram::Geen);
  } else {
    // The good move shown as the tip shows one.
    spel_.TekenBord(k.Voor);
    spel_.WisZetMarkering();
    spel_.MarkeerTip(oordeel.Beste);
    const std::string zin =
        "Dat kan beter. Kijk, deze zet was goed: " + ZetNotatie(oordeel.Beste) + ".";
    spel_.Zeg(zin);
    venster_.Melding(zin, Pictogram::Geen);
    spel_.Markeer(Markering::TipVan, {});
    spel_.Markeer(Markering::TipNaar, {});
  }
  if (++keerpunt_ < keerpunten_.size()) {
    ToonKeerpunt();
    return;
  }
  Stop();
  spel_.Zeg(
      "Dat waren de zetten waar het misging. Goed gekeken ! " +
      BeurtZin(SpelerVan(spel_.regels_.HuidigeStelling().AanZet, spel_.partij_.TegenComputer)));
}

}  // namespace velvik
