#include "puzzels/puzzels.h"

#include <algorithm>
#include <cerrno>
#include <set>
#include <sstream>

#include "ai/analyse.h"
#include "ai/iteratie.h"
#include "ai/zoek.h"
#include "rules/stellingtekst.h"
#include "rules/zettenlijst.h"
#include "store/bestandstoegang.h"

namespace velvik {

namespace {

constexpr const char* ThemaWoorden[AantalThemas] = {"offer",     "meerslag", "dam",
                                                    "blokkeren", "eindspel", "winst"};

// Whether the side to move in q is shut in: it has pieces but no move, or it has moves but no
// capture, the other side threatens no capture as it stands, yet every move it has gives a
// piece away, and one of its pieces cannot move because a piece of the other side stands in its
// way.
bool IsIngesloten(const Stelling& q) {
  const int kant = q.AanZet;
  if (TelStukken(q, kant, false) == 0) return false;
  const std::vector<Zet> zetten = PuzzelZetten(q);
  if (zetten.empty()) return true;
  if (zetten[0].Lengte() != 2) return false;
  // The other side threatens nothing as it stands: the piece is lost by the lack of moves.
  Stelling beurt = q;
  beurt.AanZet = static_cast<std::uint8_t>(3 - kant);
  if (ZetSoort(beurt) == MoetSlaan) return false;
  std::set<int> beweegbaar;
  for (const Zet& z : zetten) {
    beweegbaar.insert(z[0]);
    if (ZetSoort(NaZet(q, z)) != MoetSlaan) return false;
  }
  // A piece without a move is shut in by the other side when one of the squares it would step
  // to holds a piece of the other side.
  const std::uint8_t ander = KantBit(3 - kant);
  for (int i = 1; i <= 12; ++i) {
    const int s = q.Stukken[kant][i];
    if (s == 0 || beweegbaar.count(s & 0x7F)) continue;
    const int veld = s & 0x7F;
    for (int r = 1; r <= 4; ++r) {
      const bool vooruit = (Richtingen[r] > 0) == (kant == 1);
      if (((s & DameBit) || vooruit) && (q.Bord[veld + Richtingen[r]] & ander)) return true;
    }
  }
  return false;
}

bool IsLegaal(const Stelling& p, const Zet& zet) {
  for (const Zet& z : PuzzelZetten(p))
    if (z == zet) return true;
  return false;
}

std::vector<std::string> Delen(const std::string& tekst, char scheiding) {
  std::vector<std::string> delen;
  std::string deel;
  std::istringstream in(tekst);
  while (std::getline(in, deel, scheiding)) delen.push_back(deel);
  if (!tekst.empty() && tekst.back() == scheiding) delen.emplace_back();
  return delen;
}

std::string Bijgesneden(const std::string& tekst) {
  const std::size_t begin = tekst.find_first_not_of(" \t");
  if (begin == std::string::npos) return {};
  const std::size_t eind = tekst.find_last_not_of(" \t");
  return tekst.substr(begin, eind - begin + 1);
}

std::vector<std::string> Woorden(const std::string& tekst) {
  std::vector<std::string> woorden;
  std::istringstream in(tekst);
  std::string w;
  while (in >> w) woorden.push_back(w);
  return woorden;
}

// A forced result seen from one ply further away.
int EenPlyVerder(int waarde) {
  if (waarde > MaxMateriaal) return waarde - 1;
  if (waarde < -MaxMateriaal) return waarde + 1;
  return waarde;
}

// Every legal move's score at depth diepte (the move included), from the mover's view.
std::vector<int> ZetScores(AnalyseZoeker& zoeker, const Stelling& p, const std::vector<Zet>& zetten,
                           int diepte) {
  std::vector<int> scores;
  for (const Zet& z : zetten)
    scores.push_back(EenPlyVerder(-ScoreOpDiepte(zoeker, NaZet(p, z), diepte - 1)));
  return scores;
}

// The board and the side to move: two puzzles with the same key start from the same position.
std::string Sleutel(const Stelling& p) {
  std::string s(reinterpret_cast<const char*>(p.Bord), sizeof p.Bord);
  s += static_cast<char>(p.AanZet);
  return s;
}

std::optional<Puzzel> LeesRegel(const std::string& regel, std::string& fout) {
  const std::vector<std::string> velden = Delen(regel, '|');
  if (velden.size() != 4) {
    fout = "een puzzel is '<stelling> | <zetten> | <thema's> | <rating>'";
    return std::nullopt;
  }
  Puzzel p;
  std::string reden;
  const auto begin = LeesStellingTekst(Bijgesneden(velden[0]), reden);
  if (!begin) {
    fout = "de stelling klopt niet (" + reden + ")";
    return std::nullopt;
  }
  p.Begin = *begin;
  for (const std::string& w : Woorden(velden[1])) {
    const auto zet = LeesZetTekst(w);
    if (!zet) {
      fout = "'" + w + "' is geen zet (zoals 33,55,44)";
      return std::nullopt;
    }
    p.Zetten.push_back(*zet);
  }
  const std::string themas = Bijgesneden(velden[2]);
  unsigned gelezen = 0;
  if (themas != "-") {
    for (const std::string& w : Delen(themas, ',')) {
      int k = 0;
      while (k < AantalThemas && Bijgesneden(w) != ThemaWoorden[k]) ++k;
      if (k == AantalThemas) {
        fout = "het thema '" + Bijgesneden(w) +
               "' bestaat niet (offer, meerslag, dam, blokkeren, eindspel, winst)";
        return std::nullopt;
      }
      gelezen |= 1u << k;
    }
  }
  p.Themas = gelezen;
  const std::string rating = Bijgesneden(velden[3]);
  if (rating.empty() || rating.size() > 4 ||
      rating.find_first_not_of("0123456789") != std::string::npos ||
      std::stoi(rating) < MinRating || std::stoi(rating) > MaxRating) {
    fout = "de rating '" + rating + "' is geen getal van " + std::to_string(MinRating) + " tot " +
           std::to_string(MaxRating);
    return std::nullopt;
  }
  p.Rating = std::stoi(rating);
  return p;
}

}  // namespace

std::vector<Zet> PuzzelZetten(Stelling p) {
  ZettenLijst zetten;
  std::vector<Zet> uit;
  if (!zetten.GenereerBord(p)) return uit;
  for (int i = 1; i <= zetten.Laatste(); ++i) uit.push_back(zetten(i));
  return uit;
}

const char* ThemaWoord(int k) { return k >= 0 && k < AantalThemas ? ThemaWoorden[k] : ""; }

std::string ThemaTekst(unsigned themas) {
  std::string tekst;
  for (int k = 0; k < AantalThemas; ++k)
    if (themas & (1u << k)) tekst += (tekst.empty() ? "" : ",") + std::string(ThemaWoorden[k]);
  return tekst.empty() ? "-" : tekst;
}

int ScoreOpDiepte(AnalyseZoeker& zoeker, const Stelling& p, int diepte) {
  const std::vector<Zet> zetten = PuzzelZetten(p);
  if (zetten.empty()) return -Winst;
  const bool slaan = zetten[0].Lengte() != 2;
  // At the horizon a position without a capture is a leaf.
  if (diepte <= 0 && !slaan) return Zoeker::Evalueer(p);
  // The search scores a root with a single move as it stands, and one at the horizon only by
  // going on with its captures: both are followed move by move here.
  if (zetten.size() == 1 || diepte <= 0) {
    int beste = -Winst;
    for (const Zet& z : zetten)
      beste = std::max(beste, EenPlyVerder(-ScoreOpDiepte(zoeker, NaZet(p, z), diepte - 1)));
    return beste;
  }
  ZoekOpdracht opdracht;
  opdracht.MaxDiepte = diepte;
  return zoeker.Zoek(p, opdracht).Waarde;
}

int GeregeldMateriaal(AnalyseZoeker& zoeker, const Stelling& p) {
  const int waarde = ScoreOpDiepte(zoeker, p, 1);
  return p.AanZet == 1 ? waarde : -waarde;
}

bool WinstDuidelijk(AnalyseZoeker& zoeker, const Stelling& q, int startMateriaal, int& winst) {
  winst = 0;
  if (TelStukken(q, 2, false) == 0 || PuzzelZetten(q).empty()) return true;
  // The captures go on: the solution goes on with them.
  if (ZetSoort(q) == MoetSlaan) return false;
  winst = GeregeldMateriaal(zoeker, q) - startMateriaal;
  return winst >= PuzzelMarge;
}

std::string ControleerPuzzel(Puzzel& p, AnalyseZoeker* zoeker) {
  const Stelling& begin = p.Begin;
  if (begin.AanZet != 1) return "in een puzzel is wit aan zet";
  const std::vector<Zet> eerste = PuzzelZetten(begin);
  if (eerste.size() < 2) return "wit moet aan het begin twee zetten of meer hebben";
  if (eerste[0].Lengte() != 2) return "aan het begin moet wit niet slaan";
  const int n = static_cast<int>(p.Zetten.size());
  if (n % 2 == 0) return "de zetten moeten met een zet van wit beginnen en eindigen";
  const int licht = p.LichteZetten();
  if (licht < MinZetten || licht > MaxZetten)
    return "een puzzel heeft 1 tot " + std::to_string(MaxZetten) + " zetten van wit";

  // A small table is enough for the end test; the search check brings its own searcher.
  std::unique_ptr<AnalyseZoeker> eigen;
  AnalyseZoeker* eind = zoeker;
  if (eind == nullptr) {
    eigen = std::make_unique<AnalyseZoeker>(std::size_t{1} << 16);
    eind = eigen.get();
  }
  const int startMateriaal = begin.Materiaal;
  const int stukken = TelStukken(begin, 1, false) + TelStukken(begin, 2, false);
  unsigned themas = stukken <= EindspelStukken ? unsigned{ThemaEindspel} : 0u;
  Stelling q = begin;
  for (int i = 0; i < n; ++i) {
    const Zet& zet = p.Zetten[i];
    const std::vector<Zet> legaal = PuzzelZetten(q);
    if (!IsLegaal(q, zet))
      return "zet " + std::to_string(i + 1) + " '" + zet.Tekst() + "' mag niet in die stelling";
    const int rest = n - i;  // plies from this move to the end of the solution
    if (zoeker != nullptr) {
      const std::vector<int> scores = ZetScores(*zoeker, q, legaal, rest + ExtraDiepte);
      int eigenScore = 0;
      for (std::size_t k = 0; k < legaal.size(); ++k)
        if (legaal[k] == zet) eigenScore = scores[k];
      for (std::size_t k = 0; k < legaal.size(); ++k) {
        if (legaal[k] == zet) continue;
        if (i % 2 == 0 && scores[k] > eigenScore - PuzzelMarge)
          return "zet " + std::to_string(i + 1) + " '" + zet.Tekst() +
                 "' is niet de enige goede: " + legaal[k].Tekst() + " scoort " +
                 std::to_string(scores[k]) + " tegen " + std::to_string(eigenScore) +
                 " op diepte " + std::to_string(rest + ExtraDiepte);
        if (i % 2 == 1 && scores[k] > eigenScore)
          return "zet " + std::to_string(i + 1) + " '" + zet.Tekst() +
                 "' is niet het beste antwoord: " + legaal[k].Tekst() + " is beter op diepte " +
                 std::to_string(rest + ExtraDiepte);
      }
      if (i == 0 && eigenScore - startMateriaal < PuzzelMarge)
        return "met zet 1 wint wit geen schijf (de zoeker geeft " +
               std::to_string(eigenScore - startMateriaal) + ")";
    }
    const Stelling voor = q;
    q = NaZet(q, zet);
    if (i % 2 == 1) continue;
    if (zet.Lengte() >= 6) themas |= ThemaMeerslag;
    if (TelStukken(q, 1, true) > TelStukken(voor, 1, true)) themas |= ThemaDam;
    if (i == 0 && ZetSoort(q) == MoetSlaan) themas |= ThemaOffer;
    const bool geenStukken = TelStukken(q, 2, false) == 0;
    const bool vast = !geenStukken && PuzzelZetten(q).empty();
    int winst = 0;
    const bool duidelijk = WinstDuidelijk(*eind, q, startMateriaal, winst);
    const bool laatste = i == n - 1;
    if (duidelijk && !laatste)
      return "na zet " + std::to_string(i + 1) + " is de winst al duidelijk: daar stopt de puzzel";
    if (!duidelijk && laatste) return "na de laatste zet is de winst nog niet duidelijk";
    if (laatste) {
      p.Gewonnen = geenStukken || vast;
      if (p.Gewonnen) themas |= ThemaWinst;
      if (vast || (zet.Lengte() == 2 && IsIngesloten(q))) themas |= ThemaBlokkeren;
      p.Winst = p.Gewonnen ? TelMateriaal(q) - startMateriaal : winst;
    }
  }
  p.Themas = themas;
  return {};
}

std::string PuzzelRegel(const Puzzel& p) {
  std::string zetten;
  for (const Zet& z : p.Zetten) zetten += (zetten.empty() ? "" : " ") + z.Tekst();
  return StellingTekst(p.Begin) + " | " + zetten + " | " + ThemaTekst(p.Themas) + " | " +
         std::to_string(p.Rating);
}

std::string PuzzelOpdracht(const Puzzel& p) {
  if (p.Gewonnen) return "Wit speelt en wint";
  static const char* const getallen[] = {"een", "twee", "drie", "vier", "vijf", "zes"};
  const auto schijven = [](int n) {
    if (n <= 1) return std::string("een schijf");
    if (n <= 6) return std::string(getallen[n - 1]) + " schijven";
    return std::string("veel schijven");
  };
  // A new king is worth two men more than the man it was.
  if (p.Themas & ThemaDam) {
    const int meer = (p.Winst - (WaardeDam - WaardeSchijf)) / WaardeSchijf;
    if (meer <= 0) return "Wit speelt en haalt een dam";
    return "Wit speelt, haalt een dam en wint " + schijven(meer);
  }
  return "Wit speelt en wint " + schijven(p.Winst / WaardeSchijf);
}

std::optional<std::vector<Puzzel>> LeesPuzzels(std::istream& in, const std::string& naam,
                                               std::string& fout, PuzzelControle controle) {
  std::unique_ptr<AnalyseZoeker> zoeker;
  if (controle == PuzzelControle::MetZoeken)
    zoeker = std::make_unique<AnalyseZoeker>(std::size_t{4} << 20);
  std::vector<Puzzel> puzzels;
  std::set<std::string> gezien;
  std::string regel;
  int nummer = 0;
  auto meld = [&](const std::string& tekst) {
    fout = naam + ", regel " + std::to_string(nummer) + ": " + tekst;
    return std::nullopt;
  };
  while (std::getline(in, regel)) {
    ++nummer;
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    const std::string schoon = Bijgesneden(regel);
    if (schoon.empty() || schoon[0] == '#') continue;
    std::string reden;
    auto puzzel = LeesRegel(schoon, reden);
    if (!puzzel) return meld(reden);
    const unsigned gelezen = puzzel->Themas;
    reden = ControleerPuzzel(*puzzel, zoeker.get());
    if (!reden.empty()) return meld(reden);
    if (puzzel->Themas != gelezen)
      return meld("de thema's zijn '" + ThemaTekst(puzzel->Themas) + "', niet '" +
                  ThemaTekst(gelezen) + "'");
    if (!gezien.insert(Sleutel(puzzel->Begin)).second)
      return meld("deze stelling staat er al eerder in");
    puzzel->Regel = nummer;
    puzzels.push_back(std::move(*puzzel));
  }
  if (in.bad()) {
    fout = naam + ": het bestand kan niet gelezen worden";
    return std::nullopt;
  }
  if (puzzels.empty()) {
    fout = naam + ": er staat geen puzzel in";
    return std::nullopt;
  }
  return puzzels;
}

std::optional<std::vector<Puzzel>> LeesPuzzelsBestand(const std::filesystem::path& pad,
                                                      std::string& fout, PuzzelControle controle) {
  const auto tekst = LeesDataBestand(pad, MaxPuzzelsGrootte, fout);
  if (!tekst) return std::nullopt;
  std::istringstream in(*tekst);
  return LeesPuzzels(in, pad.filename().string(), fout, controle);
}

}  // namespace velvik
