// The description of the window's commands (game/opdrachten.h) and the one entry into the game
// that both windows use: the menu tree is whole and every key the game sets has its item, and
// Spel::Voer does each command's own work.

#include <functional>
#include <map>
#include <set>
#include <string>

#include "game/beschrijving.h"
#include "game/opdrachten.h"
#include "tests/hulp/spelhulp.h"

namespace velvik::test {
namespace {

// Every command is reached: once from the menu, or else from a button of the panel; every
// state key the game sets names exactly one line of the tree, and a line with a check mark has
// a key (the window puts back the mark Qt flips by itself through it).
TEST(Opdrachten, ElkeOpdrachtEnElkeStandHeeftZijnPlek) {
  std::map<Opdracht, int> inMenu;
  std::map<Menu, int> standen;
  std::set<std::string> namen;
  for (const MenuRegel& r : MenuBoom()) {
    EXPECT_TRUE(namen.insert(r.Naam).second) << "twice: " << r.Naam;
    if (r.Soort == Regelsoort::Item) {
      ASSERT_NE(r.Doel, Opdracht::Aantal) << r.Naam;
      ++inMenu[r.Doel];
    } else {
      EXPECT_EQ(r.Doel, Opdracht::Aantal) << r.Naam;
    }
    if (r.Stand != Menu::Aantal) ++standen[r.Stand];
    if (r.Vinkje != Vink::Geen) {
      EXPECT_NE(r.Stand, Menu::Aantal) << r.Naam;
    }
  }
  std::set<Opdracht> opKnop;
  for (const KnopRegel& k : Knoppen()) {
    EXPECT_TRUE(namen.insert(k.Naam).second) << "twice: " << k.Naam;
    opKnop.insert(k.Doel);
  }
  for (int i = 0; i < static_cast<int>(Opdracht::Aantal); ++i) {
    const auto o = static_cast<Opdracht>(i);
    if (inMenu.count(o))
      EXPECT_EQ(inMenu[o], 1) << "command " << i << " stands in the menu more than once";
    else
      EXPECT_TRUE(opKnop.count(o)) << "command " << i << " cannot be reached";
  }
  for (int i = 0; i < static_cast<int>(Menu::Aantal); ++i)
    EXPECT_EQ(standen[static_cast<Menu>(i)], 1) << "menu key " << i;
}

// The tree has one root, the menu bar's one menu; every line is one deeper than a submenu above
// it, so it can be built by walking it once.
TEST(Opdrachten, DeBoomIsGoedGevormd) {
  const auto boom = MenuBoom();
  ASSERT_FALSE(boom.empty());
  EXPECT_EQ(boom[0].Diepte, 0);
  EXPECT_EQ(boom[0].Soort, Regelsoort::Submenu);
  EXPECT_STREQ(boom[0].Naam, "mnuSpel");
  for (std::size_t i = 1; i < boom.size(); ++i) {
    EXPECT_GE(boom[i].Diepte, 1) << boom[i].Naam;
    EXPECT_LE(boom[i].Diepte, boom[i - 1].Diepte + (boom[i - 1].Soort == Regelsoort::Submenu))
        << boom[i].Naam;
    if (boom[i - 1].Soort == Regelsoort::Submenu) {
      EXPECT_EQ(boom[i].Diepte, boom[i - 1].Diepte + 1) << "empty submenu " << boom[i - 1].Naam;
    }
  }
  // The easy levels' captions are the names the encouragement after a loss gives them.
  for (int n = 0; n < AantalMakkelijk; ++n) {
    const std::string naam = "mnuMakkelijk" + std::to_string(n + 1);
    bool gevonden = false;
    for (const MenuRegel& r : boom)
      if (r.Naam == naam) {
        EXPECT_STREQ(r.Tekst, MakkelijkNamen[n]);
        gevonden = true;
      }
    EXPECT_TRUE(gevonden) << naam;
  }
}

// The description as the browser reads it: JSON strings escaped, the texts whole.
TEST(Opdrachten, DeBeschrijvingAlsJson) {
  EXPECT_EQ(JsonTekst("a \"b\" \\ \n é"), "\"a \\\"b\\\" \\\\ \\u000a é\"");
  const std::string json = BeschrijvingJson();
  EXPECT_EQ(json.front(), '{');
  EXPECT_EQ(json.back(), '}');
  for (const char* stuk :
       {"\"naam\":\"mnuSpeler1\",\"tekst\":\"1 (JIJ tegen de COMPUTER)\"",
        "\"tekst\":\"Heel makkelijk\"", "\"vervolg\":\"openen\"", "\"naam\":\"cmdLesStoppen\"",
        "\"* Veel succes !\"", "sprake van \\\"remise\\\" (\\\"gelijkspel\\\") is."})
    EXPECT_NE(json.find(stuk), std::string::npos) << stuk;
}

// Which state a command is tried in: the waiting window, a game under way with a move of
// each side played, the lessons on, the waiting window with a game kept from a last run, or
// the editor on over the game under way.
enum class Vanuit { Wachten, Spel, Lessen, Bewaard, Opzetten };

class VoerTest : public SpelTest {
 protected:
  void ZetKlaar(Vanuit begin) {
    spel->NiveauToeval() = Toeval(7);
    spel->LaadLessen(VELVIK_LESSEN_BESTAND);
    spel->LaadPuzzels(VELVIK_PUZZELS_BESTAND);
    spel->Load();
    if (begin == Vanuit::Wachten) return;
    if (begin == Vanuit::Bewaard) {
      spel->Starten();
      venster.klokStap = 0.6;
      Klik(33);
      Klik(44);
      spel->BewaarVoorLater();
      spel->Load();
      return;
    }
    spel->Starten();
    venster.klokStap = 0.6;
    Klik(33);
    Klik(44);  // the computer answers
    if (begin == Vanuit::Lessen) spel->LeerDammen();
    if (begin == Vanuit::Opzetten) spel->Opzetten();
  }
};

struct Geval {
  Opdracht opdracht;
  Vanuit begin;
  bool verder;  // what Voer answers: the window goes on with its own part
  std::function<void()> klopt;
  std::function<void()> voor = {};  // a choice made first, which the command undoes
};

TEST_F(VoerTest, ElkeOpdrachtDoetHaarEigenWerk) {
  const auto vinkje = [this](Menu m) { return venster.menu[m].vinkje; };
  // The window's own commands leave the game as it was.
  const auto Onveranderd = [this] {
    EXPECT_TRUE(venster.meldingen.empty());
    EXPECT_TRUE(venster.vragen.empty());
    EXPECT_EQ(spel->AantalBeurten(), 2);
    EXPECT_TRUE(spel->SpelBezig());
  };
  const Geval gevallen[] = {
      {Opdracht::Opnieuw, Vanuit::Spel, false,
       [this] { EXPECT_TRUE(venster.knoppen[Knop::Starten].zichtbaar); }},
      {Opdracht::Tip, Vanuit::Spel, false,
       [this] { EXPECT_FALSE(Velden(Markering::TipVan).empty()); }},
      {Opdracht::Speler1, Vanuit::Wachten, false,
       [this] {
         EXPECT_TRUE(spel->TegenComputer());
         EXPECT_FALSE(venster.omdraaienVak.ingeschakeld);
       },
       [this] { spel->KiesSpeler2(); }},
      {Opdracht::Speler2, Vanuit::Wachten, false,
       [this] {
         EXPECT_FALSE(spel->TegenComputer());
         EXPECT_TRUE(venster.omdraaienVak.ingeschakeld);
       }},
      {Opdracht::Namen, Vanuit::Wachten, false,
       [this] {
         EXPECT_EQ(spel->Settings().Namen[1], "Anna");
         EXPECT_EQ(spel->Settings().Namen[2], "Bram");
       }},
      {Opdracht::Snelheid1, Vanuit::Wachten, false,
       [=, this] {
         EXPECT_EQ(spel->Settings().Vertraging, 400);
         EXPECT_TRUE(vinkje(Menu::Snelheid1));
       }},
      {Opdracht::Snelheid2, Vanuit::Wachten, false,
       [this] { EXPECT_EQ(spel->Settings().Vertraging, 200); }, [this] { spel->KiesSnelheid(3); }},
      {Opdracht::Snelheid3, Vanuit::Wachten, false,
       [this] { EXPECT_EQ(spel->Settings().Vertraging, 50); }},
      {Opdracht::Makkelijk1, Vanuit::Wachten, false,
       [=, this] {
         EXPECT_EQ(spel->Settings().Niveau, 1);
         EXPECT_TRUE(vinkje(Menu::Makkelijk1));
       }},
      {Opdracht::Makkelijk2, Vanuit::Wachten, false,
       [this] { EXPECT_EQ(spel->Settings().Niveau, 2); }},
      {Opdracht::Makkelijk3, Vanuit::Wachten, false,
       [this] { EXPECT_EQ(spel->Settings().Niveau, 3); }},
      {Opdracht::Makkelijk4, Vanuit::Wachten, false,
       [this] { EXPECT_EQ(spel->Settings().Niveau, 4); }},
      {Opdracht::Denktijd1, Vanuit::Wachten, false,
       [=, this] {
         EXPECT_EQ(spel->Settings().Bedenktijd, 1);
         EXPECT_TRUE(vinkje(Menu::Denktijd1));
       }},
      {Opdracht::Denktijd2, Vanuit::Wachten, false,
       [this] {
         EXPECT_EQ(spel->Settings().Bedenktijd, 2);
         EXPECT_EQ(spel->Settings().Niveau, 0);
       },
       [this] { spel->KiesMakkelijk(1); }},
      {Opdracht::Denktijd3, Vanuit::Wachten, false,
       [this] { EXPECT_EQ(spel->Settings().Bedenktijd, 3); }},
      {Opdracht::Denktijd4, Vanuit::Wachten, false,
       [this] { EXPECT_EQ(spel->Settings().Bedenktijd, 5); }},
      {Opdracht::LeerDammen, Vanuit::Spel, false,
       [this] {
         EXPECT_TRUE(spel->LesBezig());
         EXPECT_TRUE(venster.lessenPaneel);
       }},
      {Opdracht::Puzzels, Vanuit::Spel, false,
       [this] {
         EXPECT_TRUE(spel->PuzzelBezig());
         EXPECT_TRUE(venster.lessenPaneel);
       }},
      {Opdracht::Muziek, Vanuit::Wachten, false,
       [this] { EXPECT_EQ(speler.Toestand, MuziekStand::Gestopt); }},
      {Opdracht::Geluidjes, Vanuit::Wachten, false,
       [=, this] {
         EXPECT_EQ(spel->Settings().Geluidjes, 0);
         EXPECT_FALSE(vinkje(Menu::Geluidjes));
       }},
      {Opdracht::Starten, Vanuit::Wachten, false,
       [this] {
         EXPECT_FALSE(venster.knoppen[Knop::Starten].zichtbaar);
         EXPECT_TRUE(venster.menu[Menu::Opslaan].ingeschakeld);
       }},
      {Opdracht::Ongedaan, Vanuit::Spel, false, [this] { EXPECT_EQ(spel->AantalBeurten(), 0); }},
      {Opdracht::Verder, Vanuit::Bewaard, false,
       [this] {
         EXPECT_EQ(spel->AantalBeurten(), 2);
         EXPECT_FALSE(venster.knoppen[Knop::Verder].zichtbaar);
       }},
      {Opdracht::LesVolgende, Vanuit::Lessen, false, [this] { EXPECT_EQ(spel->HuidigeLes(), 2); }},
      {Opdracht::LesKiezen, Vanuit::Lessen, false,
       [this] {
         EXPECT_EQ(venster.keuzeVragen.size(), 1u);
         EXPECT_EQ(spel->HuidigeLes(), 3);
       }},
      // A first move and its answer: nothing went wrong, and that is said.
      {Opdracht::WaarGingHetMis, Vanuit::Spel, false,
       [this] {
         ASSERT_EQ(venster.meldingen.size(), 1u);
         EXPECT_EQ(venster.meldingen[0], "Ik zie geen zet waarbij het misging. Knap gespeeld !");
         EXPECT_EQ(spel->HuidigeModus(), Modus::SpelBezig);
       }},
      {Opdracht::LesStoppen, Vanuit::Lessen, false,
       [this] {
         EXPECT_FALSE(spel->LesBezig());
         EXPECT_EQ(spel->AantalBeurten(), 2);
       }},
      // Opening asks first whether the game under way may go; the answer is the window's go.
      {Opdracht::Openen, Vanuit::Spel, true,
       [this] {
         ASSERT_EQ(venster.vragen.size(), 1u);
         EXPECT_EQ(venster.vragen[0], "Stoppen met het huidig spel en een bestaand spel openen ?");
       }},
      {Opdracht::Opslaan, Vanuit::Spel, true, Onveranderd},
      {Opdracht::OpslaanPdn, Vanuit::Spel, true, Onveranderd},
      {Opdracht::Delen, Vanuit::Spel, true, Onveranderd},
      // Pasting asks first whether the game under way may go.
      {Opdracht::Plakken, Vanuit::Spel, true,
       [this] {
         ASSERT_EQ(venster.vragen.size(), 1u);
         EXPECT_EQ(venster.vragen[0], "Stoppen met het huidig spel en de gedeelde partij openen ?");
       }},
      {Opdracht::Opzetten, Vanuit::Spel, false,
       [this] {
         EXPECT_TRUE(spel->OpzetBezig());
         EXPECT_TRUE(venster.lessenPaneel);
       }},
      {Opdracht::OpzetLichteSchijf, Vanuit::Opzetten, false,
       [this] { EXPECT_EQ(spel->OpzetPaneel().Stuk(), OpzetStuk::LichteSchijf); },
       [this] { spel->Voer(Opdracht::OpzetWeg); }},
      {Opdracht::OpzetLichteDam, Vanuit::Opzetten, false,
       [this] { EXPECT_EQ(spel->OpzetPaneel().Stuk(), OpzetStuk::LichteDam); }},
      {Opdracht::OpzetDonkereSchijf, Vanuit::Opzetten, false,
       [this] { EXPECT_EQ(spel->OpzetPaneel().Stuk(), OpzetStuk::DonkereSchijf); }},
      {Opdracht::OpzetDonkereDam, Vanuit::Opzetten, false,
       [this] { EXPECT_EQ(spel->OpzetPaneel().Stuk(), OpzetStuk::DonkereDam); }},
      {Opdracht::OpzetWeg, Vanuit::Opzetten, false,
       [this] { EXPECT_EQ(spel->OpzetPaneel().Stuk(), OpzetStuk::Weg); }},
      {Opdracht::OpzetWitAanZet, Vanuit::Opzetten, false,
       [this] { EXPECT_EQ(spel->OpzetPaneel().Bord().AanZet, 1); },
       [this] { spel->Voer(Opdracht::OpzetZwartAanZet); }},
      {Opdracht::OpzetZwartAanZet, Vanuit::Opzetten, false,
       [this] { EXPECT_EQ(spel->OpzetPaneel().Bord().AanZet, 2); }},
      {Opdracht::OpzetLeeg, Vanuit::Opzetten, false,
       [this] { EXPECT_EQ(Tekst(Label::LesVoortgang), "Stukken: wit 0, zwart 0"); }},
      {Opdracht::OpzetBegin, Vanuit::Opzetten, false,
       [this] { EXPECT_EQ(Tekst(Label::LesVoortgang), "Stukken: wit 12, zwart 12"); },
       [this] { spel->Voer(Opdracht::OpzetLeeg); }},
      // Playing the position drops the game that waited, when the player agrees.
      {Opdracht::OpzetTegenComputer, Vanuit::Opzetten, false,
       [this] {
         EXPECT_EQ(venster.vragen.size(), 1u);
         EXPECT_TRUE(spel->SpelBezig());
         EXPECT_TRUE(spel->TegenComputer());
         EXPECT_EQ(spel->Geschiedenis().size(), 1u);
       }},
      {Opdracht::OpzetMetTweeen, Vanuit::Opzetten, false,
       [this] {
         EXPECT_TRUE(spel->SpelBezig());
         EXPECT_FALSE(spel->TegenComputer());
       }},
      {Opdracht::OpzetStoppen, Vanuit::Opzetten, false,
       [this] {
         EXPECT_FALSE(spel->OpzetBezig());
         EXPECT_EQ(spel->AantalBeurten(), 2);
       }},
      {Opdracht::Help, Vanuit::Spel, true, Onveranderd},
      {Opdracht::Spelregels, Vanuit::Spel, true, Onveranderd},
      {Opdracht::Over, Vanuit::Spel, true, Onveranderd},
      {Opdracht::Stoppen, Vanuit::Spel, true, Onveranderd},
      {Opdracht::VoortgangBewaren, Vanuit::Spel, true, Onveranderd},
      {Opdracht::VoortgangOpenen, Vanuit::Spel, true, Onveranderd},
      // A new child made on "Wie speelt er?" plays at once, as player 1.
      {Opdracht::WieSpeeltEr, Vanuit::Wachten, false,
       [this] {
         EXPECT_EQ(spel->HuidigProfiel().Naam, "Bram");
         EXPECT_EQ(spel->Settings().Namen[1], "Bram");
         EXPECT_EQ(spel->Profielen().size(), 2u);
       },
       [this] {
         venster.profielKeuzes = {{ProfielKeuze::Soort::Nieuw, -1, "Bram", 2}};
       }},
      {Opdracht::Vanzelf, Vanuit::Wachten, false,
       [&] {
         EXPECT_TRUE(vinkje(Menu::Vanzelf));
         EXPECT_FALSE(vinkje(Menu::Makkelijk2));
         EXPECT_TRUE(venster.knopGekozen[Knop::Vanzelf]);
       },
       [this] { spel->KiesMakkelijk(2); }},
      {Opdracht::EersteKeerNiveau, Vanuit::Wachten, false,
       [&] {
         EXPECT_TRUE(vinkje(Menu::EersteKeerNiveau));
         EXPECT_FALSE(vinkje(Menu::Vanzelf));
         EXPECT_TRUE(venster.knopGekozen[Knop::EersteKeerNiveau]);
         EXPECT_FALSE(venster.knopGekozen[Knop::Vanzelf]);
       }},
      {Opdracht::MijnVoortgang, Vanuit::Wachten, false,
       [this] {
         ASSERT_EQ(venster.paginas.size(), 1u);
         EXPECT_EQ(venster.paginas[0].Naam, "Speler 1");
         EXPECT_EQ(venster.paginas[0].Lessen.size(), spel->Lessen().size());
       }},
  };
  std::set<Opdracht> gedaan;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE("command " + std::to_string(static_cast<int>(g.opdracht)));
    TearDown();
    venster = NepVenster{};
    speler = NepSpeler{};
    SetUp();
    ZetKlaar(g.begin);
    if (g.voor) g.voor();
    venster.meldingen.clear();
    venster.vragen.clear();
    venster.invoer = {"Anna", "Bram"};
    venster.keuzes = {2};
    EXPECT_EQ(spel->Voer(g.opdracht), g.verder);
    EXPECT_EQ(VervolgVan(g.opdracht) != Vervolg::Geen, g.verder);
    g.klopt();
    gedaan.insert(g.opdracht);
  }
  EXPECT_EQ(gedaan.size(), static_cast<std::size_t>(Opdracht::Aantal)) << "a command untried";
  // Opening refused leaves the window without a file dialog.
  TearDown();
  venster = NepVenster{};
  SetUp();
  ZetKlaar(Vanuit::Spel);
  venster.antwoorden = {false};
  EXPECT_FALSE(spel->Voer(Opdracht::Openen));
}

}  // namespace
}  // namespace velvik::test
