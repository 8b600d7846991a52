// The game looked back on: the panel "Zetten" with the moves of the game in play, and stepping
// back and forth through them without changing the game. While the game in play has no move
// yet, the game that ended last is the one looked back on, from its last position.

#include <algorithm>
#include <string>

#include "game/spel.h"
#include "game/zetlijst.h"

namespace velvik {

void Spel::ToonZettenLijst() {
  std::vector<std::string> zetten;
  for (ZetInLijst& z : ZettenVan(Bekeken())) zetten.push_back(std::move(z.Tekst));
  // While a turning point is told, its move stands out, not the one before the board shown.
  const bool keerpunt = modus_ == Modus::Terugkijken && keerpunt_ < keerpunten_.size();
  const int gemarkeerd = keerpunt                       ? keerpunten_[keerpunt_].Index - 1
                         : modus_ == Modus::Terugkijken ? kijkZet_ - 1
                                                        : static_cast<int>(zetten.size()) - 1;
  if (zetten == getoondeZetten_ && gemarkeerd == getoondGemarkeerd_) return;
  venster_.ToonZetten(zetten, gemarkeerd);
  getoondeZetten_ = std::move(zetten);
  getoondGemarkeerd_ = gemarkeerd;
}

void Spel::KijkNaar(int zet) {
  // A new try keeps its board until it is judged.
  if (proberen_) return;
  const bool kijkt = modus_ == Modus::Terugkijken;
  // Only from a game that waits for a move of a person: not while the computer thinks, a game
  // ends or the lessons are on.
  if (!kijkt && !(modus_ == Modus::SpelBezig || (modus_ == Modus::Wachten && partij_.Bezig())))
    return;
  if (!kijkt) kijkAfgelopen_ = partij_.Zetten.empty() && !afgelopen_.Zetten.empty();
  const Partij& partij = Bekeken();
  const int aantal = static_cast<int>(partij.Zetten.size());
  if (aantal == 0) return;
  zet = std::clamp(zet, 0, aantal);
  // The position the game in play stands in is no looking back.
  if (!kijkAfgelopen_ && zet == aantal) {
    StopTerugkijken();
    return;
  }
  kijkZet_ = zet;
  if (!kijkt) {
    // In the mode first, so that clearing the marks leaves the game's own last-move marks.
    ZetModus(Modus::Terugkijken);
    WisSelectie();
    WisMarkeringen();
    WisUitleg();
  }
  TekenBord(partij.Geschiedenis[static_cast<std::size_t>(zet)]);
  std::string zin;
  if (zet == 0) {
    WisZetMarkering();
    zin = "Terugkijken: het begin van het spel.";
  } else {
    const Zet& gespeeld = partij.Zetten[static_cast<std::size_t>(zet - 1)];
    MarkeerZet(gespeeld);
    const Stelling& voor = partij.Geschiedenis[static_cast<std::size_t>(zet - 1)];
    zin = "Terugkijken: zet " + std::to_string(zet) + " van " + std::to_string(aantal) + ". " +
          ZetZin(voor, gespeeld, SpelerVan(voor.AanZet, partij.TegenComputer));
  }
  ToonZettenLijst();
  Zeg(zin);
}

void Spel::KijkTerug() {
  if (modus_ == Modus::Terugkijken) {
    KijkNaar(kijkZet_ - 1);
    return;
  }
  // From the game as it stands one move back; after a game, its last position first.
  const bool afgelopen = partij_.Zetten.empty() && !afgelopen_.Zetten.empty();
  const Partij& partij = afgelopen ? afgelopen_ : partij_;
  const int aantal = static_cast<int>(partij.Zetten.size());
  KijkNaar(afgelopen ? aantal : aantal - 1);
}

void Spel::KijkVooruit() {
  if (modus_ == Modus::Terugkijken) KijkNaar(kijkZet_ + 1);
}

void Spel::StopTerugkijken() {
  if (modus_ != Modus::Terugkijken) return;
  // A try's position gives the board back to the game.
  if (proberen_) regels_.ZetStelling(partij_.Positie);
  proberen_ = false;
  keerpunten_.clear();
  keerpunt_ = 0;
  kijkAfgelopen_ = false;
  kijkZet_ = 0;
  WisMarkeringen();
  Terug();
  TekenBord(regels_.HuidigeStelling());
  // The last move of the game in play framed again, as it was.
  const auto zetVanNaar = partij_.ZetVanNaar, geslagen = partij_.Geslagen;
  Markeer(Markering::ZetVanNaar, zetVanNaar);
  Markeer(Markering::Geslagen, geslagen);
  ToonZettenLijst();
  Zeg("Je bent weer bij je spel. " +
      BeurtZin(SpelerVan(regels_.HuidigeStelling().AanZet, partij_.TegenComputer)));
}

bool Spel::SpeelVanafHier() {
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
  partij.Gewonnen1 = partij_.Gewonnen1;
  partij.Gewonnen2 = partij_.Gewonnen2;
  partij.TegenComputer = partij_.TegenComputer;
  partij.Omgedraaid = partij_.Omgedraaid;
  partij.ZetVanNaar.clear();
  partij.Geslagen.clear();
  if (k > 0) {
    const Zet& laatste = partij.Zetten.back();
    partij.ZetVanNaar = {laatste[0],
                         laatste.Lengte() == 2 ? laatste[1] : laatste[laatste.Lengte() - 2]};
    for (int i = 2; i < laatste.Lengte(); i += 3) partij.Geslagen.push_back(laatste[i]);
  }
  ZetPartijOpBord(std::move(partij), "Je speelt verder vanaf hier. ");
  if (!partij_.ZetVanNaar.empty()) {
    const auto zetVanNaar = partij_.ZetVanNaar, geslagen = partij_.Geslagen;
    Markeer(Markering::ZetVanNaar, zetVanNaar);
    Markeer(Markering::Geslagen, geslagen);
  }
  return modus_ == Modus::SpelBezig;
}

namespace {

// How long each step of showing a turning point stays on the board.
constexpr int KeerpuntPauzeMs = 1200;

}  // namespace

bool Spel::KanWaarGingHetMis() const {
  const bool kijkbaar = modus_ == Modus::SpelBezig || modus_ == Modus::Terugkijken ||
                        (modus_ == Modus::Wachten && partij_.Bezig());
  if (!kijkbaar || proberen_) return false;
  const bool afgelopen = partij_.Zetten.empty() && !afgelopen_.Zetten.empty();
  const Partij& partij = afgelopen ? afgelopen_ : partij_;
  return partij.TegenComputer && !partij.Zetten.empty();
}

void Spel::WaarGingHetMis() {
  if (!KanWaarGingHetMis()) return;
  StopTerugkijken();
  const bool afgelopen = partij_.Zetten.empty() && !afgelopen_.Zetten.empty();
  const Partij& partij = afgelopen ? afgelopen_ : partij_;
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

void Spel::ToonKeerpunt() {
  const Keerpunt k = keerpunten_[keerpunt_];
  // The board as it was, in the game looked back on.
  KijkNaar(k.Index - 1);
  if (modus_ != Modus::Terugkijken) return;
  const std::string wie =
      std::to_string(keerpunt_ + 1) + " van " + std::to_string(keerpunten_.size());
  // The move played, marked where it started and ended, and what it led to.
  MarkeerZet(k.Gespeeld);
  Zeg("Fout " + wie + ": jij speelde " + ZetNotatie(k.Gespeeld) + ". " + k.Zin);
  venster_.Slaap(KeerpuntPauzeMs);
  const Stelling na = NaZet(k.Voor, k.Gespeeld);
  TekenBord(na);
  venster_.Slaap(KeerpuntPauzeMs);
  // The computer's answer, played to show it.
  if (!k.Oordeel.Antwoord.Leeg()) {
    Geluid(ZetGeluidje(na, k.Oordeel.Antwoord));
    TekenBord(NaZet(na, k.Oordeel.Antwoord));
    MarkeerZet(k.Oordeel.Antwoord);
    Zeg(k.Zin + " " + ZetZin(na, k.Oordeel.Antwoord, Wie::Computer));
    venster_.Slaap(2 * KeerpuntPauzeMs);
  }
  // Back to the board as it was, for a new try on it.
  WisMarkeringen();
  TekenBord(k.Voor);
  proberen_ = true;
  regels_.ZetStelling(k.Voor);
  ToonModus();
  Zeg(k.Zin + " Probeer het nog eens: welke zet is beter ?");
}

void Spel::BeoordeelPoging(const Zet& zet) {
  const Keerpunt k = keerpunten_[keerpunt_];
  ZetOordeel oordeel;
  venster_.Reken([&] { oordeel = kijker_->Beoordeel(k.Voor, zet); });
  WisSelectie();
  // The try on the board, and the board then back to the game's judge.
  TekenBord(NaZet(k.Voor, zet));
  MarkeerZet(zet);
  proberen_ = false;
  regels_.ZetStelling(partij_.Positie);
  if (PogingGoed(oordeel)) {
    Zeg("Goed zo ! " + ZetNotatie(zet) + " is een goede zet.");
    venster_.Melding("Goed zo ! " + ZetNotatie(zet) + " is een goede zet.", Pictogram::Geen);
  } else {
    // The good move shown as the tip shows one.
    TekenBord(k.Voor);
    WisZetMarkering();
    MarkeerTip(oordeel.Beste);
    const std::string zin =
        "Dat kan beter. Kijk, deze zet was goed: " + ZetNotatie(oordeel.Beste) + ".";
    Zeg(zin);
    venster_.Melding(zin, Pictogram::Geen);
    Markeer(Markering::TipVan, {});
    Markeer(Markering::TipNaar, {});
  }
  if (++keerpunt_ < keerpunten_.size()) {
    ToonKeerpunt();
    return;
  }
  StopTerugkijken();
  Zeg("Dat waren de zetten waar het misging. Goed gekeken ! " +
      BeurtZin(SpelerVan(regels_.HuidigeStelling().AanZet, partij_.TegenComputer)));
}

}  // namespace velvik
