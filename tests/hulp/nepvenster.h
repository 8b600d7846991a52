#pragma once
// A recording stand-in for the game window: it keeps what the window would show (the picture
// of each square, the marks over the board, texts, buttons, menu marks) and a log of the
// events whose order matters (message boxes, pauses, square changes; the marks in a log of
// their own). Message boxes, questions and input boxes are answered from queues; the clock
// moves on by a fixed step at every reading, so a computer turn with a budget of a second ends
// after a few iterations.

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/venster.h"

namespace velvik::test {

class NepVenster : public Venster {
 public:
  struct KnopStand {
    bool ingeschakeld = false, zichtbaar = false;
  };
  struct MenuStand {
    bool ingeschakeld = true, vinkje = false;
  };

  void Melding(const std::string& tekst, Pictogram pictogram) override {
    meldingen.push_back(tekst);
    pictogrammen.push_back(pictogram);
    log.push_back("melding:" + tekst);
  }
  bool Vraag(const std::string& tekst, Pictogram pictogram) override {
    vragen.push_back(tekst);
    pictogrammen.push_back(pictogram);
    if (antwoorden.empty()) return true;
    const bool a = antwoorden.front();
    antwoorden.pop_front();
    return a;
  }
  int Kies(const std::string& vraag, const std::vector<std::string>& r, int gekozen) override {
    keuzeVragen.push_back(vraag);
    keuzeRegels = r;
    keuzeGekozen = gekozen;
    if (keuzes.empty()) return -1;
    const int a = keuzes.front();
    keuzes.pop_front();
    return a;
  }
  std::string Invoer(const std::string& vraag, const std::string& titel,
                     const std::string& standaard) override {
    invoerVragen.push_back(vraag + "|" + titel + "|" + standaard);
    if (invoer.empty()) return "";
    std::string a = invoer.front();
    invoer.pop_front();
    return a;
  }
  void ZetVakje(int vakje, int beeld) override {
    vakjes.at(vakje) = beeld;
    log.push_back("vakje:" + std::to_string(vakje) + "=" + std::to_string(beeld));
  }
  void ZetTekst(Label label, const std::string& tekst) override {
    teksten[label] = tekst;
    if (label == Label::Info) infoLog.push_back(tekst);
  }
  void ZetZichtbaar(Label label, bool z) override { zichtbaar[label] = z; }
  void ZetKnop(Knop knop, bool in, bool z) override { knoppen[knop] = {in, z}; }
  void ZetMenu(Menu item, bool in, bool vinkje) override { menu[item] = {in, vinkje}; }
  void ToonLessen(bool aan) override {
    lessenPaneel = aan;
    log.push_back(aan ? "lessen:aan" : "lessen:uit");
  }
  void ToonZetten(const std::vector<std::string>& z, int gemarkeerd) override {
    zetten = z;
    zetGemarkeerd = gemarkeerd;
  }
  void ZetOmdraaienVak(bool in, bool aan) override { omdraaienVak = {in, aan}; }
  void ZetBeurt(int kant) override { beurtKant = kant; }
  void ToonVelvikBeeld() override { velvikBeeld = true; }
  void ZetPijl(Pijl p) override {
    pijl = p;
    log.push_back(p == Pijl::Zandloper ? "pijl:zandloper" : "pijl:standaard");
  }
  void ZetMarkering(Markering soort, std::uint64_t vakjes, int duurMs) override {
    markeringen[static_cast<int>(soort)] = vakjes;
    markeringLog.push_back({soort, vakjes, duurMs, log.size()});
  }
  void ZetFocus(int vakje) override { focus = vakje; }
  void ZetUitleg(const std::string& tekst, int duurMs) override {
    uitleg = tekst;
    uitlegDuur = duurMs;
    uitlegLog.push_back(tekst);
  }
  void Feest(std::uint64_t sterren, int ms) override {
    if (bijFeest) bijFeest();
    feestSterren = sterren;
    log.push_back("feest:" + std::to_string(ms));
  }
  ProfielKeuze WieSpeeltEr(const std::vector<ProfielKaart>& k, int gekozen,
                           const std::string& melding) override {
    kaarten = k;
    kaartGekozen = gekozen;
    profielMeldingen.push_back(melding);
    log.push_back("wiespeelter");
    if (profielKeuzes.empty()) return {};
    ProfielKeuze a = profielKeuzes.front();
    profielKeuzes.pop_front();
    return a;
  }
  void ToonVoortgang(const VoortgangPagina& pagina) override {
    paginas.push_back(pagina);
    log.push_back("voortgang");
  }
  void ZetKnopGekozen(Knop knop, bool aan) override { knopGekozen[knop] = aan; }
  void LaatGebeurtenissenLopen() override { log.push_back("gebeurtenissen"); }
  void Slaap(int ms) override {
    log.push_back("slaap:" + std::to_string(ms));
    klok += ms / 1000.0;
  }
  void Reken(const std::function<void()>& werk) override {
    if (bijReken) bijReken();
    werk();
  }
  double Klok() override {
    const double nu = klok;
    klok += klokStap;
    if (klok >= 86400) klok -= 86400;
    return nu;
  }

  // The log entries from the first one starting with `begin`, for checking an order.
  std::vector<std::string> LogVanaf(const std::string& begin) const {
    for (size_t i = 0; i < log.size(); ++i)
      if (log[i].rfind(begin, 0) == 0) return {log.begin() + static_cast<long>(i), log.end()};
    return {};
  }

  std::array<int, 64> vakjes{};
  // The marks as last set, by kind, and every setting in order; na is the size of log at that
  // moment, which places it among the square changes and pauses.
  struct MarkeringStap {
    Markering soort;
    std::uint64_t vakjes;
    int duurMs;
    std::size_t na;
  };
  std::array<std::uint64_t, static_cast<int>(Markering::Aantal)> markeringen{};
  std::vector<MarkeringStap> markeringLog;
  std::map<Label, std::string> teksten;
  // The explanation line as last set, how long it was to stay, and every text it was given;
  // the stars of the last party (the party itself is logged with its length).
  std::string uitleg;
  int uitlegDuur = 0;
  std::vector<std::string> uitlegLog;
  std::uint64_t feestSterren = 0;
  std::map<Label, bool> zichtbaar;
  std::map<Knop, KnopStand> knoppen;
  std::map<Menu, MenuStand> menu;
  KnopStand omdraaienVak;
  int beurtKant = 0;  // the side whose turn picture shows, 0 before any
  bool velvikBeeld = false;
  Pijl pijl = Pijl::Standaard;
  int focus = -1;
  std::vector<std::string> meldingen, vragen, invoerVragen, infoLog, log;
  std::vector<Pictogram> pictogrammen;
  std::deque<bool> antwoorden;
  // Runs at the start of every long computation, as input arriving meanwhile would; and at the
  // start of every party, to see what the window offers meanwhile.
  std::function<void()> bijReken, bijFeest;
  std::deque<std::string> invoer;
  // The lists offered to choose from: the last one's lines and first mark; the answers queued.
  std::vector<std::string> keuzeVragen, keuzeRegels;
  int keuzeGekozen = -1;
  std::deque<int> keuzes;
  bool lessenPaneel = false;
  // "Wie speelt er?": the cards and the mark last shown, the line shown each time, and the
  // answers queued (none: closed); the pages of "Mijn voortgang"; the buttons marked chosen.
  std::vector<ProfielKaart> kaarten;
  int kaartGekozen = -1;
  std::vector<std::string> profielMeldingen;
  std::deque<ProfielKeuze> profielKeuzes;
  std::vector<VoortgangPagina> paginas;
  std::map<Knop, bool> knopGekozen;
  // The panel "Zetten" as last shown.
  std::vector<std::string> zetten;
  int zetGemarkeerd = -1;
  double klok = 36000.0;
  double klokStap = 0.25;
};

}  // namespace velvik::test
