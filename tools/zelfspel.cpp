#include "tools/zelfspel.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>

#include "ai/iteratie.h"
#include "ai/toeval.h"
#include "ai/zoek.h"
#include "rules/stellingtekst.h"
#include "rules/zettenlijst.h"
#include "tools/partij.h"

namespace velvik {

namespace {

// Out of a hundred moves, about this many are a random legal move instead of the search's.
constexpr int KansWillekeurig = 10;
constexpr int MinDiepte = 1;
constexpr int MaxDiepte = 6;

// The only place that knows how the search is asked: the computer's iterative deepening, with
// a depth instead of the clock.
struct Keuze {
  Zet Beste;
  int Waarde;
};
Keuze ZoekZet(Denker& denker, const Stelling& p, int diepte) {
  ZoekOpdracht opdracht;
  opdracht.MaxDiepte = diepte;
  const ZoekUitkomst uitkomst = denker.Zoek(p, opdracht);
  return {uitkomst.BesteZet, uitkomst.Waarde};
}

// The position without its move-list window, which every search of it sets afresh.
Stelling ZonderVenster(Stelling p) {
  p.EersteZet = 0;
  p.LaatsteZet = 0;
  return p;
}

// One game of the soak, through the tools' game loop: the moves come from the search kept
// from move to move, checked against a fresh one, and are entered through the player's path.
class ZelfspelPartij : public PartijSpelers {
 public:
  ZelfspelPartij(int nummer, std::array<int, 3> diepte, Toeval& toeval, Spelregels& regels,
                 Denker& denker, std::ostream& fouten)
      : nummer_(nummer),
        diepte_(diepte),
        toeval_(toeval),
        regels_(regels),
        denker_(denker),
        fouten_(fouten) {}

  // Plays the game to its end; returns how it ended.
  std::string Speel() {
    regels_.ZetNieuwePositie();
    const Partij partij = SpeelPartij(*this, regels_.HuidigeStelling(), PartijZettenMax);
    Zetten = static_cast<std::uint64_t>(partij.zetten);
    if (partij.afgebroken) return "afgebroken";
    if (partij.reden == "geen zet") return "kant " + std::to_string(partij.winnaar) + " wint";
    if (partij.reden == "herhaling") return "remise: derde herhaling";
    if (partij.reden == "zettenlimiet") return "zettengrens bereikt";
    return partij.reden;
  }

  std::string Bekijk(const Stelling& p, const std::vector<Zet>& legaal) override {
    legaal_ = legaal;
    if (!IsBruikbaar(p)) {
      Fout("de stelling is niet consistent");
      return "afgebroken";
    }
    // A side without a move: the search must see it lost.
    if (legaal.empty()) {
      const Keuze keuze = ZoekZet(denker_, p, diepte_[p.AanZet]);
      if (keuze.Waarde != -Winst)
        Fout("geen zet, maar de zoektocht geeft " + std::to_string(keuze.Waarde));
    }
    return "";
  }

  Beurt Kies(const Stelling& p) override {
    const int kant = p.AanZet;
    // The searcher the game keeps from move to move.
    const Keuze keuze = ZoekZet(denker_, p, diepte_[kant]);
    if (std::find(legaal_.begin(), legaal_.end(), keuze.Beste) == legaal_.end())
      Fout("de gekozen zet " + keuze.Beste.Tekst() + " staat niet in de lijst");

    // A fresh searcher.
    auto vers = std::make_unique<Denker>();
    const Keuze versKeuze = ZoekZet(*vers, p, diepte_[kant]);
    if (!(versKeuze.Beste == keuze.Beste) || versKeuze.Waarde != keuze.Waarde)
      Fout("een nieuwe zoeker kiest " + versKeuze.Beste.Tekst() + " (" +
           std::to_string(versKeuze.Waarde) + "), de oude " + keuze.Beste.Tekst() + " (" +
           std::to_string(keuze.Waarde) + ")");

    // Now and then a random legal move, so that games do not repeat one another.
    Zet zet = keuze.Beste;
    if (toeval_.Onder(100) < KansWillekeurig)
      zet = legaal_[static_cast<std::size_t>(toeval_.Onder(static_cast<int>(legaal_.size())))];
    return {zet, keuze.Waarde, false};
  }

  // The move played through the player's path, and compared with the rules' own.
  std::string Speel(const Stelling& p, const Zet& zet, Stelling& na) override {
    if (const std::string fout = VoerZetIn(regels_, zet); !fout.empty()) {
      Fout("de zet " + zet.Tekst() + " via de invoer: " + fout);
      return "afgebroken";
    }
    na = regels_.HuidigeStelling();
    if (ZonderVenster(na) != ZonderVenster(NaZet(p, zet))) {
      Fout("de invoer speelde " + zet.Tekst() + " anders dan NaZet");
      return "afgebroken";
    }
    ++gespeeld_;
    return "";
  }

  std::uint64_t Zetten = 0;
  std::uint64_t Fouten = 0;

 private:
  void Fout(const std::string& wat) {
    ++Fouten;
    fouten_ << "zelfspel: partij " << nummer_ << ", zet " << gespeeld_ + 1 << " ("
            << StellingTekst(regels_.HuidigeStelling()) << "): " << wat << "\n";
  }

  int nummer_;
  std::array<int, 3> diepte_;
  Toeval& toeval_;
  Spelregels& regels_;
  Denker& denker_;
  std::ostream& fouten_;
  std::vector<Zet> legaal_;  // the legal moves of the position being played
  std::uint64_t gespeeld_ = 0;
};

}  // namespace

std::string VoerZetIn(Spelregels& regels, const Zet& zet) {
  const auto tekst = [](Oordeel o) { return std::to_string(static_cast<int>(o)); };
  if (zet.Lengte() != 2 && (zet.Lengte() < 3 || zet.Lengte() % 3 != 0))
    return "een zet van " + std::to_string(zet.Lengte()) + " velden";
  if (const Oordeel o = regels.ControleerZet(zet.Links(1)); o != Oordeel::Begin)
    return "het beginveld geeft " + tekst(o);
  // A plain move in one step; a capture one leg (from, landing, captured) at a time.
  const int stap = zet.Lengte() == 2 ? 2 : 3;
  for (int lengte = stap; lengte <= zet.Lengte(); lengte += stap) {
    const Oordeel o = regels.ControleerZet(zet.Links(lengte));
    const Oordeel verwacht = lengte == zet.Lengte() ? Oordeel::HeleZet : Oordeel::Begin;
    if (o != verwacht)
      return "na " + std::to_string(lengte) + " velden " + tekst(o) + " in plaats van " +
             tekst(verwacht);
  }
  // Accepted: played as the game plays a whole move.
  regels.SpeelZet(zet);
  return "";
}

ZelfspelTelling Zelfspel(int partijen, std::uint32_t zaad, std::ostream& uit,
                         std::ostream& fouten) {
  Toeval toeval(zaad);
  // One searcher and one set of rules for the whole run, as in the game.
  auto lijst = std::make_unique<ZettenLijst>();
  auto denker = std::make_unique<Denker>();
  Spelregels regels(*lijst);
  ZelfspelTelling telling;
  for (int n = 1; n <= partijen; ++n) {
    std::array<int, 3> diepten{0, 0, 0};
    diepten[1] = MinDiepte + toeval.Onder(MaxDiepte - MinDiepte + 1);
    diepten[2] = MinDiepte + toeval.Onder(MaxDiepte - MinDiepte + 1);
    ZelfspelPartij partij(n, diepten, toeval, regels, *denker, fouten);
    const std::string einde = partij.Speel();
    uit << "partij " << n << ": diepte " << diepten[1] << "-" << diepten[2] << ", " << partij.Zetten
        << " zetten, " << einde;
    if (partij.Fouten > 0) uit << ", " << partij.Fouten << " fouten";
    uit << std::endl;
    ++telling.Partijen;
    telling.Zetten += partij.Zetten;
    telling.Fouten += partij.Fouten;
  }
  uit << "zelfspel: " << telling.Partijen << " partijen, " << telling.Zetten << " zetten, "
      << telling.Fouten << " fouten" << std::endl;
  return telling;
}

}  // namespace velvik
