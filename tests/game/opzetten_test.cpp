// "Stelling opzetten": the editor on the board, its refusals, stopping it, and a position set up
// there played, saved and opened again.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/vaknamen.h"
#include "rules/zettenlijst.h"
#include "store/pdn.h"
#include "tests/hulp/spelhulp.h"

namespace velvik::test {
namespace {

class OpzetTest : public SpelTest {
 protected:
  // Chooses what a click puts, and clicks the square named.
  void Zet(Opdracht stuk, const std::string& veld) {
    spel->Voer(stuk);
    Klik(VeldVanNaam(veld));
  }
  std::filesystem::path Pad(const std::string& naam) const {
    return StoreMap().parent_path() / naam;
  }
  static std::string Lees(const std::filesystem::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The same pieces on the same squares and the same side to move (the pieces' numbers aside).
  static bool ZelfdeBord(const Stelling& a, const Stelling& b) {
    for (int v = 0; v <= 100; ++v)
      if ((a.Bord[v] & ~NummerBits) != (b.Bord[v] & ~NummerBits)) return false;
    return a.AanZet == b.AanZet;
  }
};

constexpr Opdracht WS = Opdracht::OpzetLichteSchijf, WD = Opdracht::OpzetLichteDam,
                   ZS = Opdracht::OpzetDonkereSchijf, ZD = Opdracht::OpzetDonkereDam;

// Every position the rules cannot hold, or where the game would be over before it begins, is
// refused with its reason in the panel; the editor stays, with the position as it was set up.
TEST_F(OpzetTest, WeigertStellingenMetEenReden) {
  struct Geval {
    const char* naam;
    bool beginstand;  // from the start position, else from an empty board
    std::vector<std::pair<Opdracht, std::string>> stukken;
    int aanZet;
    const char* reden;
  };
  const Geval gevallen[] = {
      {"dertien witte",
       true,
       {{WS, "d4"}},
       1,
       "Wit heeft 13 stukken. Meer dan 12 mag niet: haal er een paar weg."},
      {"dertien zwarte",
       true,
       {{ZD, "e5"}},
       2,
       "Zwart heeft 13 stukken. Meer dan 12 mag niet: haal er een paar weg."},
      {"witte schijf op rij 8",
       false,
       {{WS, "d4"}, {WS, "b8"}, {ZS, "f6"}},
       1,
       "De witte schijf op b8 zou meteen een dam zijn. Maak er een dam van of zet hem ergens "
       "anders."},
      {"zwarte schijf op rij 1",
       false,
       {{WS, "d4"}, {ZS, "g1"}},
       1,
       "De zwarte schijf op g1 zou meteen een dam zijn. Maak er een dam van of zet hem ergens "
       "anders."},
      {"wit aan zet zonder stukken",
       false,
       {{ZS, "f6"}},
       1,
       "Wit is aan zet, maar er staat geen wit stuk. Zet er een neer of kies 'Zwart aan zet'."},
      {"zwart aan zet zonder stukken",
       false,
       {{WD, "c3"}},
       2,
       "Zwart is aan zet, maar er staat geen zwart stuk. Zet er een neer of kies 'Wit aan zet'."},
      {"leeg bord",
       false,
       {},
       1,
       "Wit is aan zet, maar er staat geen wit stuk. Zet er een neer of kies 'Zwart aan zet'."},
      {"geen zwarte stukken",
       false,
       {{WS, "c3"}},
       1,
       "Er staat geen zwart stuk: dan is het spel al uit. Zet er ook een zwart stuk neer."},
      {"geen witte stukken",
       false,
       {{ZS, "f6"}},
       2,
       "Er staat geen wit stuk: dan is het spel al uit. Zet er ook een wit stuk neer."},
      {"wit kan niet zetten",
       false,
       {{WS, "a7"}, {ZD, "b8"}},
       1,
       "Wit is aan zet, maar kan niet zetten: dan is het spel al uit. Zet de stukken anders of "
       "kies 'Zwart aan zet'."},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Begin();
    const Stelling spelBord = spel->HuidigeStelling();
    spel->Voer(Opdracht::Opzetten);
    ASSERT_EQ(spel->HuidigeModus(), Modus::Opzetten);
    spel->Voer(g.beginstand ? Opdracht::OpzetBegin : Opdracht::OpzetLeeg);
    for (const auto& [stuk, veld] : g.stukken) Zet(stuk, veld);
    spel->Voer(g.aanZet == 1 ? Opdracht::OpzetWitAanZet : Opdracht::OpzetZwartAanZet);
    const OpzetBord opgezet = spel->OpzetPaneel().Bord();
    for (Opdracht spelen : {Opdracht::OpzetTegenComputer, Opdracht::OpzetMetTweeen}) {
      spel->Voer(spelen);
      EXPECT_EQ(spel->HuidigeModus(), Modus::Opzetten);
      EXPECT_EQ(Tekst(Label::LesOpdracht), g.reden);
    }
    EXPECT_EQ(spel->OpzetPaneel().Bord().Velden, opgezet.Velden);
    EXPECT_TRUE(venster.vragen.empty());
    EXPECT_TRUE(ZelfdeBord(spel->HuidigePartij().Positie, spelBord));
    spel->Voer(Opdracht::OpzetStoppen);
    EXPECT_TRUE(ZelfdeBord(spel->HuidigeStelling(), spelBord));
  }
}

// The editor's panel: a click puts the chosen piece on a dark square, the same piece again takes
// it away, "Weg" clears a square, a light square is refused; the board and the squares' names
// show what is set up, the choices show pressed.
TEST_F(OpzetTest, ZetEnHaalWeg) {
  Begin();
  spel->Voer(Opdracht::Opzetten);
  EXPECT_TRUE(venster.lessenPaneel);
  EXPECT_TRUE(venster.knoppen[Knop::OpzetTegenComputer].zichtbaar);
  EXPECT_FALSE(venster.knoppen[Knop::LesVolgende].zichtbaar);
  EXPECT_FALSE(venster.zichtbaar[Label::LesUitleg]);
  EXPECT_FALSE(venster.menu[Menu::Opzetten].ingeschakeld);
  EXPECT_FALSE(venster.menu[Menu::Tip].ingeschakeld);
  EXPECT_TRUE(venster.knopGekozen[Knop::OpzetLichteSchijf]);
  EXPECT_TRUE(venster.knopGekozen[Knop::OpzetWitAanZet]);
  EXPECT_EQ(Tekst(Label::LesVoortgang), "Stukken: wit 12, zwart 12");
  // The game's start position to begin with; d4 empty.
  const int d4 = VeldVanNaam("d4");
  Zet(WD, "d4");
  EXPECT_TRUE(venster.knopGekozen[Knop::OpzetLichteDam]);
  EXPECT_FALSE(venster.knopGekozen[Knop::OpzetLichteSchijf]);
  EXPECT_EQ(Beeld(d4), BeeldLichteDam);
  EXPECT_EQ(spel->VakjeNaam(Vakje(d4)), "d4: witte dam");
  EXPECT_EQ(Tekst(Label::LesVoortgang), "Stukken: wit 13, zwart 12");
  Zet(ZS, "d4");  // another piece replaces it
  EXPECT_EQ(Beeld(d4), BeeldDonkereSchijf);
  Zet(ZS, "d4");  // the same one again takes it away
  EXPECT_EQ(Beeld(d4), BeeldLeeg);
  Zet(Opdracht::OpzetWeg, "c3");
  EXPECT_EQ(Beeld(VeldVanNaam("c3")), BeeldLeeg);
  EXPECT_EQ(Tekst(Label::LesVoortgang), "Stukken: wit 11, zwart 12");
  Zet(WS, "d3");  // a light square
  EXPECT_EQ(Beeld(VeldVanNaam("d3")), BeeldLeeg);
  EXPECT_EQ(Tekst(Label::LesOpdracht),
            "Stukken staan alleen op de donkere vakjes. Klik op een donker vakje.");
  spel->Voer(Opdracht::OpzetZwartAanZet);
  EXPECT_TRUE(venster.knopGekozen[Knop::OpzetZwartAanZet]);
  EXPECT_FALSE(venster.knopGekozen[Knop::OpzetWitAanZet]);
  EXPECT_EQ(spel->OpzetPaneel().Bord().AanZet, 2);
  spel->Voer(Opdracht::OpzetLeeg);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(venster.vakjes[i], BeeldLeeg) << i;
  spel->Voer(Opdracht::OpzetBegin);
  EXPECT_EQ(Tekst(Label::LesVoortgang), "Stukken: wit 12, zwart 12");
  EXPECT_EQ(spel->OpzetPaneel().Bord().AanZet, 1);
  // The keyboard: the ring moves as in a game, Space or Enter places.
  spel->Voer(Opdracht::OpzetLeeg);
  spel->Voer(WS);
  spel->KiesFocus(Vakje(VeldVanNaam("a1")));
  EXPECT_TRUE(spel->DrukToets(Toets::RechtsOmhoog));
  EXPECT_TRUE(spel->DrukToets(Toets::Kies));
  EXPECT_EQ(Beeld(VeldVanNaam("b2")), BeeldLichteSchijf);
}

// Stopping the editor, by its button or by Escape, puts back the game as it stood, asking
// nothing: position, history, the last move's marks, the status panel.
TEST_F(OpzetTest, StoppenZetHetSpelTerug) {
  Begin();
  Klik(VeldVanNaam("c3"));
  Klik(VeldVanNaam("d4"));  // the computer answers
  const Partij voor = spel->HuidigePartij();
  const auto vakjes = venster.vakjes;
  for (bool metEscape : {false, true}) {
    SCOPED_TRACE(metEscape ? "Escape" : "Stoppen");
    spel->Voer(Opdracht::Opzetten);
    spel->Voer(Opdracht::OpzetLeeg);
    Zet(WD, "h8");
    if (metEscape)
      EXPECT_TRUE(spel->DrukToets(Toets::Loslaten));
    else
      spel->Voer(Opdracht::OpzetStoppen);
    EXPECT_EQ(spel->HuidigeModus(), Modus::SpelBezig);
    EXPECT_FALSE(venster.lessenPaneel);
    EXPECT_FALSE(venster.knoppen[Knop::OpzetTegenComputer].zichtbaar);
    EXPECT_TRUE(venster.zichtbaar[Label::LesUitleg]);
    EXPECT_EQ(spel->HuidigePartij().Geschiedenis, voor.Geschiedenis);
    EXPECT_EQ(spel->HuidigePartij().Zetten, voor.Zetten);
    EXPECT_EQ(spel->HuidigeStelling(), voor.Positie);
    EXPECT_EQ(venster.vakjes, vakjes);
    EXPECT_TRUE(venster.vragen.empty());
    EXPECT_TRUE(venster.meldingen.empty());
  }
}

// A position set up in the editor is played against the computer (black to move: the computer
// moves at once), saved as a game and as PDN with its position, and both open again on it.
TEST_F(OpzetTest, OpgezetteStellingSpelenEnOpslaan) {
  Begin();
  Klik(VeldVanNaam("c3"));
  Klik(VeldVanNaam("d4"));
  spel->Voer(Opdracht::Opzetten);
  spel->Voer(Opdracht::OpzetLeeg);
  Zet(WS, "c3");
  Zet(WS, "e3");
  Zet(WD, "a1");
  Zet(ZS, "f6");
  Zet(ZS, "h6");
  Zet(ZD, "b8");
  spel->Voer(Opdracht::OpzetZwartAanZet);
  // The game that waited had moves: the player is asked first; no keeps the editor.
  venster.antwoorden = {false};
  spel->Voer(Opdracht::OpzetTegenComputer);
  ASSERT_EQ(venster.vragen.size(), 1u);
  EXPECT_EQ(venster.vragen[0], "Dan is je spel van daarnet weg. Wil je deze stelling spelen?");
  EXPECT_EQ(spel->HuidigeModus(), Modus::Opzetten);
  spel->Voer(Opdracht::OpzetTegenComputer);  // yes
  EXPECT_EQ(spel->HuidigeModus(), Modus::SpelBezig);
  EXPECT_TRUE(spel->TegenComputer());
  EXPECT_FALSE(venster.lessenPaneel);
  ASSERT_EQ(spel->Geschiedenis().size(), 2u);  // the computer has moved
  const Stelling begin = spel->Geschiedenis().front();
  EXPECT_TRUE(IsBruikbaar(begin));
  EXPECT_EQ(begin.AanZet, 2);
  EXPECT_EQ(TelStukken(begin, 1), 3);
  EXPECT_EQ(TelStukken(begin, 2, true), 1);
  EXPECT_EQ(spel->HuidigeStelling().AanZet, 1);
  EXPECT_TRUE(venster.menu[Menu::Opslaan].ingeschakeld);
  EXPECT_TRUE(venster.menu[Menu::Delen].ingeschakeld);

  // Saved as a game and as PDN, with the position it started from.
  spel->Opslaan(Pad("opgezet.dam"));
  spel->OpslaanPdn(Pad("opgezet.pdn"));
  EXPECT_TRUE(venster.meldingen.empty()) << venster.meldingen.front();
  const std::string tekst = Lees(Pad("opgezet.pdn"));
  EXPECT_NE(tekst.find("[SetUp \"1\"]\n[FEN \"" + PdnFen(begin) + "\"]"), std::string::npos)
      << tekst;
  EXPECT_EQ(spel->Delen(), tekst);
  const Stelling nu = spel->HuidigeStelling();
  NepVenster tweedeVenster;
  Spel tweede(tweedeVenster, *muziek);
  tweede.Load();
  tweede.Openen(Pad("opgezet.pdn"));
  EXPECT_TRUE(tweedeVenster.meldingen.empty());
  EXPECT_TRUE(ZelfdeBord(tweede.Geschiedenis().front(), begin));
  EXPECT_TRUE(ZelfdeBord(tweede.HuidigeStelling(), nu));
  tweede.Openen(Pad("opgezet.dam"));
  EXPECT_TRUE(tweedeVenster.meldingen.empty());
  EXPECT_TRUE(ZelfdeBord(tweede.HuidigeStelling(), nu));

  // And played on: the person's move clicked leg by leg, the computer's answer.
  const std::size_t zetten = spel->Geschiedenis().size();
  ZettenLijst lijst;
  Stelling p = spel->HuidigeStelling();
  ASSERT_TRUE(lijst.GenereerBord(p));
  const velvik::Zet zet = lijst(1);
  Klik(zet[0]);
  if (zet.Lengte() == 2)
    Klik(zet[1]);
  else
    for (int i = 1; i < zet.Lengte(); i += 3) Klik(zet[i]);
  EXPECT_GT(spel->Geschiedenis().size(), zetten);
}

// Two players: the set-up position is played by two from the side chosen, and the menu's mark
// follows.
TEST_F(OpzetTest, MetZnTweeen) {
  spel->Load();
  spel->Voer(Opdracht::Opzetten);
  spel->Voer(Opdracht::OpzetLeeg);
  Zet(WS, "c3");
  Zet(ZS, "f6");
  spel->Voer(Opdracht::OpzetZwartAanZet);
  spel->Voer(Opdracht::OpzetMetTweeen);
  EXPECT_TRUE(venster.vragen.empty());
  EXPECT_EQ(spel->HuidigeModus(), Modus::SpelBezig);
  EXPECT_FALSE(spel->TegenComputer());
  EXPECT_TRUE(venster.menu[Menu::Speler2].vinkje);
  EXPECT_EQ(spel->Geschiedenis().size(), 1u);
  EXPECT_EQ(spel->HuidigeStelling().AanZet, 2);
  Klik(VeldVanNaam("f6"));
  Klik(VeldVanNaam("e5"));
  EXPECT_EQ(spel->Geschiedenis().size(), 2u);
}

}  // namespace
}  // namespace velvik::test
