// The game window of the browser edition, on the game's side: the game flow (game/) runs in a
// web worker and shows everything through this Venster, which posts each call to the page
// (web/site/venster.js) as a message. The calls that wait for the player (a message box, a
// question, an input box, a pause) wait for the page's answer through Asyncify, so the worker
// goes on receiving messages meanwhile; the long search runs right here in the worker while
// the page keeps painting. The page sends the player's clicks and menu choices to the exported
// functions at the bottom, one at a time: while one runs, the page holds input back.

#include <emscripten.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/beschrijving.h"
#include "game/opdrachten.h"
#include "game/spel.h"
#include "game/venster.h"
#include "game/voortgangpagina.h"
#include "lessen/lessen.h"
#include "sound/geluidjes.h"
#include "sound/muziek.h"
#include "wmf/wmfsvg.h"

// --- the page's side of each call (web/site/spelwerker.js defines Velvik) ---
// clang-format off

EM_JS(void, PostBericht, (const char* json), { Velvik.post(JSON.parse(UTF8ToString(json))); });
EM_ASYNC_JS(int, WachtOpAntwoord, (const char* json),
            { return await Velvik.wacht(JSON.parse(UTF8ToString(json))); });
EM_ASYNC_JS(char*, WachtOpTekst, (const char* json), {
  const tekst = await Velvik.wacht(JSON.parse(UTF8ToString(json)));
  return allocateUTF8(String(tekst));
});
EM_ASYNC_JS(void, WachtMs, (int ms), { await new Promise(function(klaar) { setTimeout(klaar, ms); }); });
EM_JS(double, KlokNu, (), {
  const nu = new Date();
  return nu.getHours() * 3600 + nu.getMinutes() * 60 + nu.getSeconds() +
         nu.getMilliseconds() / 1000;
});

// clang-format on

namespace velvik {
namespace {

// A message of kind `soort` with more fields already written as JSON ("\"v\":1,...").
std::string Bericht(const char* soort, const std::string& velden = {}) {
  return std::string("{\"t\":\"") + soort + "\"" + (velden.empty() ? "" : "," + velden) + "}";
}

void Post(const char* soort, const std::string& velden = {}) {
  PostBericht(Bericht(soort, velden).c_str());
}

std::string Veld(const char* naam, int waarde) {
  return "\"" + std::string(naam) + "\":" + std::to_string(waarde);
}
std::string Veld(const char* naam, const std::string& tekst) {
  return "\"" + std::string(naam) + "\":" + JsonTekst(tekst);
}
std::string Veld(const char* naam, const char* tekst) { return Veld(naam, std::string(tekst)); }

const char* Naam(Pictogram pictogram) { return PictogramNamen[static_cast<int>(pictogram)]; }

// A JSON list of the items, each written by schrijf.
template <typename T, typename F>
std::string Lijst(const std::vector<T>& items, F schrijf) {
  std::string lijst;
  for (const T& item : items) lijst += (lijst.empty() ? "" : ",") + schrijf(item);
  return "[" + lijst + "]";
}

// The page's answer on "Wie speelt er?": "kies <index>", "nieuw <picture> <name>" or anything
// else for closed. An index or a picture out of range is not taken.
ProfielKeuze LeesProfielKeuze(const std::string& tekst, std::size_t kaarten) {
  ProfielKeuze keuze;
  int getal = -1;
  int gelezen = 0;
  if (tekst.rfind("kies ", 0) == 0 &&
      std::sscanf(tekst.c_str() + 5, "%d%n", &getal, &gelezen) == 1 &&
      tekst.size() == static_cast<std::size_t>(5 + gelezen) && getal >= 0 &&
      static_cast<std::size_t>(getal) < kaarten) {
    keuze.Wat = ProfielKeuze::Soort::Kies;
    keuze.Index = getal;
  } else if (tekst.rfind("nieuw ", 0) == 0 &&
             std::sscanf(tekst.c_str() + 6, "%d%n", &getal, &gelezen) == 1 && getal >= 0 &&
             getal < AantalPlaatjes) {
    keuze.Wat = ProfielKeuze::Soort::Nieuw;
    keuze.Plaatje = getal;
    const std::size_t naam = 6 + static_cast<std::size_t>(gelezen);
    keuze.Naam = tekst.size() > naam ? tekst.substr(naam + 1) : "";
  }
  return keuze;
}

// Today as a diploma says it.
std::string Vandaag() {
  const std::time_t nu = std::time(nullptr);
  std::tm tijd{};
  localtime_r(&nu, &tijd);
  return DatumTekst(tijd.tm_year + 1900, tijd.tm_mon + 1, tijd.tm_mday);
}

// The tune is played by the page; this player keeps the state the game asks for.
class WebSpeler : public MuziekSpeler {
 public:
  void ZetBestand(const std::string&) override { stand_ = MuziekStand::Gestopt; }
  void Speel() override {
    stand_ = MuziekStand::Speelt;
    Post("muziek", Veld("speelt", 1));
  }
  void Stop() override {
    stand_ = MuziekStand::Gestopt;
    Post("muziek", Veld("speelt", 0));
  }
  MuziekStand Stand() const override { return stand_; }

 private:
  MuziekStand stand_ = MuziekStand::Gestopt;
};

// The little sounds: their notes go to the page, which plays them through the browser's audio.
class WebGeluidjes : public GeluidjesSpeler {
 public:
  void Speel(Geluidje geluidje) override {
    std::string noten;
    for (const Noot& n : Noten(geluidje)) {
      if (!noten.empty()) noten += ',';
      noten += "[" + std::to_string(n.NaMs) + "," + std::to_string(n.Toon) + "," +
               std::to_string(n.DuurMs) + "," + std::to_string(n.Sterkte) + "]";
    }
    Post("geluidje", Veld("soort", static_cast<int>(geluidje)) + ",\"noten\":[" + noten + "]");
  }
};

class WebVenster : public Venster {
 public:
  void Melding(const std::string& tekst, Pictogram pictogram) override {
    Wacht();
    WachtOpAntwoord(
        Bericht("melding", Veld("tekst", tekst) + "," + Veld("pictogram", Naam(pictogram)))
            .c_str());
  }
  bool Vraag(const std::string& tekst, Pictogram pictogram) override {
    Wacht();
    return WachtOpAntwoord(
               Bericht("vraag", Veld("tekst", tekst) + "," + Veld("pictogram", Naam(pictogram)))
                   .c_str()) != 0;
  }
  std::string Invoer(const std::string& vraag, const std::string& titel,
                     const std::string& standaard) override {
    Wacht();
    char* antwoord =
        WachtOpTekst(Bericht("invoer", Veld("vraag", vraag) + "," + Veld("titel", titel) + "," +
                                           Veld("standaard", standaard))
                         .c_str());
    std::string tekst = antwoord;
    std::free(antwoord);
    return tekst;
  }
  int Kies(const std::string& vraag, const std::vector<std::string>& regels, int gekozen) override {
    Wacht();
    std::string lijst;
    for (const std::string& regel : regels) lijst += (lijst.empty() ? "" : ",") + JsonTekst(regel);
    return WachtOpAntwoord(Bericht("kies", Veld("vraag", vraag) + ",\"regels\":[" + lijst + "]," +
                                               Veld("gekozen", gekozen))
                               .c_str());
  }
  ProfielKeuze WieSpeeltEr(const std::vector<ProfielKaart>& kaarten, int gekozen,
                           const std::string& melding) override {
    Wacht();
    const std::string lijst = Lijst(kaarten, [](const ProfielKaart& k) {
      return "{" + Veld("naam", k.Naam) + "," + Veld("plaatje", k.Plaatje) + "}";
    });
    char* antwoord = WachtOpTekst(Bericht("wiespeelter", "\"kaarten\":" + lijst + "," +
                                                             Veld("gekozen", gekozen) + "," +
                                                             Veld("melding", melding))
                                      .c_str());
    const std::string tekst = antwoord;
    std::free(antwoord);
    return LeesProfielKeuze(tekst, kaarten.size());
  }
  void ToonVoortgang(const VoortgangPagina& p) override {
    Wacht();
    std::vector<int> lessen(p.Lessen.size());
    for (std::size_t i = 0; i < lessen.size(); ++i) lessen[i] = static_cast<int>(i);
    const std::string velden =
        Veld("naam", p.Naam) + "," + Veld("plaatje", p.Plaatje) + "," + Veld("datum", Vandaag()) +
        ",\"lessen\":" +
        Lijst(lessen,
              [&](int i) {
                const auto n = static_cast<std::size_t>(i);
                return "{" + Veld("titel", p.Lessen[n]) + "," +
                       Veld("gehaald", n < p.LesGehaald.size() && p.LesGehaald[n]) + "}";
              }) +
        "," + Veld("puzzelsOpgelost", p.PuzzelsOpgelost) + "," +
        Veld("puzzelPogingen", p.PuzzelPogingen) + "," + Veld("rating", p.Rating) +
        ",\"verloop\":" + Lijst(p.RatingVerloop, [](int w) { return std::to_string(w); }) + "," +
        Veld("niveau", p.Niveau) + ",\"gewonnen\":" +
        Lijst(p.GewonnenPerNiveau,
              [](const std::pair<std::string, int>& g) {
                return "[" + JsonTekst(g.first) + "," + std::to_string(g.second) + "]";
              }) +
        ",\"diplomas\":" +
        Lijst(p.Diplomas,
              [](const Diploma& d) {
                return "{" + Veld("titel", d.Titel) + "," + Veld("tekst", d.Tekst) + "," +
                       Veld("doel", d.Doel) + "," + Veld("behaald", d.Behaald) + "}";
              }) +
        ",\"regels\":" + Lijst(p.Regels, [](const std::string& r) { return JsonTekst(r); });
    WachtOpAntwoord(Bericht("voortgang", "\"pagina\":{" + velden + "}").c_str());
  }
  void ToonLessen(bool aan) override { Post("lessen", Veld("aan", aan)); }
  void ToonZetten(const std::vector<std::string>& zetten, int gemarkeerd) override {
    std::string lijst;
    for (const std::string& zet : zetten) lijst += (lijst.empty() ? "" : ",") + JsonTekst(zet);
    Post("zetten", "\"zetten\":[" + lijst + "]," + Veld("gemarkeerd", gemarkeerd));
  }
  void ZetVakje(int vakje, int beeld) override {
    Post("vakje", Veld("v", vakje) + "," + Veld("b", beeld));
  }
  void ZetTekst(Label label, const std::string& tekst) override {
    Post("tekst", Veld("id", LabelNamen[static_cast<int>(label)]) + "," + Veld("tekst", tekst));
  }
  void ZetZichtbaar(Label label, bool zichtbaar) override {
    Post("zichtbaar",
         Veld("id", LabelNamen[static_cast<int>(label)]) + "," + Veld("aan", zichtbaar));
  }
  void ZetKnop(Knop knop, bool ingeschakeld, bool zichtbaar) override {
    Post("knop", Veld("id", KnopVan(knop).Naam) + "," + Veld("aan", ingeschakeld) + "," +
                     Veld("zichtbaar", zichtbaar));
  }
  void ZetKnopTekst(Knop knop, const std::string& tekst) override {
    Post("knoptekst", Veld("id", KnopVan(knop).Naam) + "," + Veld("tekst", tekst));
  }
  void ZetKnopGekozen(Knop knop, bool gekozen) override {
    Post("knopgekozen", Veld("id", KnopVan(knop).Naam) + "," + Veld("aan", gekozen));
  }
  void ZetMenu(Menu item, bool ingeschakeld, bool vinkje) override {
    Post("menu", Veld("id", MenuNaam(item)) + "," + Veld("aan", ingeschakeld) + "," +
                     Veld("vinkje", vinkje));
  }
  void ZetOmdraaienVak(bool ingeschakeld, bool aangevinkt) override {
    Post("omdraaien", Veld("aan", ingeschakeld) + "," + Veld("vinkje", aangevinkt));
  }
  void ZetBeurt(int kant) override { Post("beurt", Veld("kant", kant)); }
  void ToonVelvikBeeld() override {
    Post("velvikbeeld", Veld("svg", wmf::WmfBestandAlsSvg("/Beeld/velvik.wmf")));
  }
  void ZetPijl(Pijl pijl) override { Post("pijl", Veld("zandloper", pijl == Pijl::Zandloper)); }
  void ZetMarkering(Markering soort, std::uint64_t vakjes, int duurMs) override {
    // Two halves: JSON numbers hold 53 bits.
    Post("markering", Veld("soort", MarkeringNamen[static_cast<int>(soort)]) + "," +
                          Veld("laag", static_cast<int>(vakjes & 0xffffffffu)) + "," +
                          Veld("hoog", static_cast<int>(vakjes >> 32)) + "," +
                          Veld("duur", duurMs));
  }
  void ZetUitleg(const std::string& tekst, int duurMs) override {
    Post("uitleg", Veld("tekst", tekst) + "," + Veld("duur", duurMs));
  }
  void Feest(std::uint64_t vakjes, int ms) override {
    Wacht();
    WachtOpAntwoord(Bericht("feest", Veld("laag", static_cast<int>(vakjes & 0xffffffffu)) + "," +
                                         Veld("hoog", static_cast<int>(vakjes >> 32)) + "," +
                                         Veld("ms", ms))
                        .c_str());
  }
  void LaatGebeurtenissenLopen() override {}
  void Slaap(int ms) override {
    Wacht();
    if (ms > 0) WachtMs(ms);
  }
  void Reken(const std::function<void()>& werk) override { werk(); }
  double Klok() override { return KlokNu(); }
  void Wacht() {
    if (VoorWachten) VoorWachten();
  }
  void ZetFocus(int vakje) override { Post("focus", Veld("v", vakje)); }

  // Before every wait: the squares' names as they stand, so that they follow a move played
  // step by step and are right while a dialog is open.
  std::function<void()> VoorWachten;
};

struct Spelwereld {
  WebSpeler speler;
  Muziek muziek{speler, std::filesystem::path()};
  WebGeluidjes geluidjes;
  WebVenster venster;
  Spel spel{venster, muziek, &geluidjes};
  Spelwereld() {
    venster.VoorWachten = [this] { PostNamen(); };
  }
  // Every square's name for screen readers, in the game's own words: "c3: witte schijf".
  void PostNamen() {
    std::string lijst;
    for (int i = 0; i < 64; ++i) lijst += (i ? "," : "") + JsonTekst(spel.VakjeNaam(i));
    Post("namen", "\"namen\":[" + lijst + "]");
  }
};
std::unique_ptr<Spelwereld> wereld;

Spel& S() { return wereld->spel; }

}  // namespace
}  // namespace velvik

using velvik::S;

// --- what the page asks for ---
// The page's menu, buttons and side screens come from the description posted when the game is
// made; every command of theirs comes back through velvik_opdracht.

extern "C" {

EMSCRIPTEN_KEEPALIVE void velvik_maak() {
  // Emscripten starts with a umask that takes every right away (0777): the game's own files
  // would come out unreadable. The usual one instead.
  umask(022);
  if (velvik::wereld) return;
  velvik::wereld = std::make_unique<velvik::Spelwereld>();
  // The lessons come with the module, in the folder the desktop game has beside it.
  S().LaadLessen(std::filesystem::path("/") / velvik::LessenMap / velvik::LessenBestand);
  S().LaadPuzzels(std::filesystem::path("/") / velvik::PuzzelsMap / velvik::PuzzelsBestand);
  velvik::Post("beschrijving", "\"b\":" + velvik::BeschrijvingJson());
  // The window's load, as the desktop's when it is first shown.
  S().Load();
}
// A command of the menu or a button (Opdracht, by number); 1 when the page is to go on with
// the command's own part (its "vervolg" in the description).
EMSCRIPTEN_KEEPALIVE int velvik_opdracht(int opdracht) {
  if (opdracht < 0 || opdracht >= static_cast<int>(velvik::Opdracht::Aantal)) return 0;
  return S().Voer(static_cast<velvik::Opdracht>(opdracht)) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void velvik_klik(int vakje) { S().KlikVakje(vakje); }
EMSCRIPTEN_KEEPALIVE void velvik_beweeg(int vakje) { S().BeweegVakje(vakje); }
EMSCRIPTEN_KEEPALIVE void velvik_beweeg_over(int element) {
  S().BeweegOver(static_cast<velvik::Spel::Element>(element));
}
EMSCRIPTEN_KEEPALIVE void velvik_omdraaien(int aan) { S().KlikOmdraaien(aan != 0); }
EMSCRIPTEN_KEEPALIVE void velvik_opslaan(const char* pad) { S().Opslaan(pad); }
EMSCRIPTEN_KEEPALIVE void velvik_openen(const char* pad) { S().Openen(pad); }
EMSCRIPTEN_KEEPALIVE void velvik_opslaan_pdn(const char* pad) { S().OpslaanPdn(pad); }
// "Delen": the game's PDN text into the file at pad, for the page's link.
EMSCRIPTEN_KEEPALIVE void velvik_delen(const char* pad) {
  std::ofstream(pad, std::ios::binary) << S().Delen();
}
// A shared position or game (pasted, or from the page's address), asked about first.
EMSCRIPTEN_KEEPALIVE void velvik_open_gedeeld(const char* tekst) {
  if (S().MagGedeeldOpenen()) S().OpenGedeeld(tekst);
}
// After every command: a page can be closed at any moment, so the game is kept as the desktop
// keeps it when its window closes (during the lessons the game waiting for them).
EMSCRIPTEN_KEEPALIVE void velvik_na_opdracht() {
  S().BewaarVoorLater();
  velvik::wereld->PostNamen();
}
// "Voortgang bewaren": every child's progress into the file at pad, for the page's download;
// "Voortgang openen": the file the child chose, read whole or refused with a message.
EMSCRIPTEN_KEEPALIVE void velvik_voortgang_bewaren(const char* pad) { S().BewaarVoortgang(pad); }
EMSCRIPTEN_KEEPALIVE void velvik_voortgang_openen(const char* pad) { S().OpenVoortgang(pad); }
// A click on move n of the panel "Zetten": the position after it.
EMSCRIPTEN_KEEPALIVE void velvik_kijk(int zet) { S().KijkNaar(zet); }

// A key on the board (Toets, by number); 1 when it had something to do.
EMSCRIPTEN_KEEPALIVE int velvik_toets(int toets) {
  if (toets < 0 || toets > static_cast<int>(velvik::Toets::ZetVooruit)) return 0;
  return S().DrukToets(static_cast<velvik::Toets>(toets)) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void velvik_kies_focus(int vakje) { S().KiesFocus(vakje); }
}
