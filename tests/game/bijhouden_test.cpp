// The game kept as it goes: after every command the windows ask for it, so a run that is killed
// loses nothing; "Verder spelen" leaves the kept file in place; a keep that fails keeps the game
// kept before, is told once in the game's words, and play goes on.

#include <fcntl.h>

#include <cerrno>
#include <filesystem>

#include "store/spelbestand.h"
#include "tests/hulp/schijfnep.h"
#include "tests/hulp/spelhulp.h"

namespace velvik::test {
namespace {

class Bijhouden : public SpelTest {
 protected:
  // The next run after a kill: a fresh game on a fresh window, the same folders.
  struct Run {
    NepVenster venster;
    NepSpeler speler;
    Muziek muziek{speler};
    Spel spel{venster, muziek};
  };
  // A move of either side in a two-player game, then what the windows do after a command.
  void Speel(Spel& s, int van, int naar) {
    s.KlikVakje(VeldNaarVakje(van, s.Omgedraaid()));
    s.KlikVakje(VeldNaarVakje(naar, s.Omgedraaid()));
    s.BewaarVoorLater();
  }
  void BeginTweeSpelers() {
    spel->Load();
    spel->KiesSpeler2();
    spel->Starten();
    spel->BewaarVoorLater();
  }
};

// Counts the temporary files made: one for every keep that writes.
struct Teller : BestandsToegang {
  int keer = 0;
  int MaakTijdelijk(char* sjabloon, int vlaggen) override {
    ++keer;
    return BestandsToegang::MaakTijdelijk(sjabloon, vlaggen);
  }
};

// After every move and "1 zet terug" the kept file holds the game as it stands: a run killed
// then continues exactly there, and so does one killed after "Verder spelen". A command that
// changes nothing (a hover, a click refused) writes nothing.
TEST_F(Bijhouden, NaElkeZetBewaard) {
  BeginTweeSpelers();
  EXPECT_FALSE(std::filesystem::exists(BewaardSpelPad())) << "a fresh board is not kept";
  Speel(*spel, 33, 44);
  EXPECT_EQ(LeesBewaardSpel(), AlsBestand(spel->HuidigePartij()));
  Speel(*spel, 64, 55);
  EXPECT_EQ(LeesBewaardSpel(), AlsBestand(spel->HuidigePartij()));
  spel->Ongedaan();
  spel->BewaarVoorLater();
  EXPECT_EQ(LeesBewaardSpel(), AlsBestand(spel->HuidigePartij()));
  {
    Teller teller;
    AndereBestandsToegang toegang(teller);
    spel->BeweegVakje(VeldNaarVakje(22, true));
    spel->BewaarVoorLater();
    spel->KlikVakje(VeldNaarVakje(45, true));  // an empty square
    spel->BewaarVoorLater();
    EXPECT_EQ(teller.keer, 0);
  }
  const OpgeslagenSpel gespeeld = AlsBestand(spel->HuidigePartij());

  Run tweede;
  tweede.spel.Load();
  ASSERT_TRUE(tweede.venster.knoppen[Knop::Verder].zichtbaar);
  tweede.spel.VerderSpelen();
  tweede.spel.BewaarVoorLater();
  EXPECT_EQ(AlsBestand(tweede.spel.HuidigePartij()).Positie, gespeeld.Positie);
  EXPECT_EQ(LeesBewaardSpel(), AlsBestand(tweede.spel.HuidigePartij()));
  Run derde;
  derde.spel.Load();
  EXPECT_TRUE(derde.venster.knoppen[Knop::Verder].zichtbaar);
  derde.spel.VerderSpelen();
  EXPECT_EQ(derde.spel.HuidigeStelling(), tweede.spel.HuidigeStelling());
  EXPECT_EQ(derde.spel.AantalBeurten(), tweede.spel.AantalBeurten());
}

// Whichever step of keeping fails: the game kept before stays as it was, the child is told once
// (not at every move), the game goes on, and the first keep that works again holds the game.
TEST_F(Bijhouden, SchijffoutWordtEenKeerGezegd) {
  for (const SchijfStap stap : AlleSchijfStappen) {
    SCOPED_TRACE(StapNaam(stap));
    std::filesystem::remove(BewaardSpelPad());
    Run run;
    run.spel.Load();
    run.spel.KiesSpeler2();
    run.spel.Starten();
    Speel(run.spel, 33, 44);
    const auto vorig = LeesBewaardSpel();
    ASSERT_TRUE(vorig.has_value());
    {
      KapotteStap schijf(stap);
      AndereBestandsToegang toegang(schijf);
      Speel(run.spel, 64, 55);
      Speel(run.spel, 22, 33);
    }
    EXPECT_EQ(run.spel.AantalBeurten(), 3);
    EXPECT_EQ(LeesBewaardSpel(), vorig);
    ASSERT_EQ(run.venster.meldingen.size(), 1u);
    EXPECT_TRUE(run.venster.meldingen[0].starts_with("Je spel kan nu niet bewaard worden ("))
        << run.venster.meldingen[0];
    EXPECT_TRUE(run.venster.meldingen[0].ends_with("). Je kunt gewoon verder spelen."));
    Speel(run.spel, 55, 46);
    EXPECT_EQ(LeesBewaardSpel(), AlsBestand(run.spel.HuidigePartij()));
    EXPECT_EQ(run.venster.meldingen.size(), 1u);
  }
}

// A folder where nothing new can be made: the continued game is written over the kept one as
// it goes, so the next start never offers it as it was. When the kept file cannot be written
// either, the child is told once that the game cannot be kept.
TEST_F(Bijhouden, MapZonderNieuweBestanden) {
  BeginTweeSpelers();
  Speel(*spel, 33, 44);
  Run tweede;
  tweede.spel.Load();
  tweede.spel.VerderSpelen();
  {
    KapotteStap schijf(SchijfStap::Tijdelijk, EACCES);
    AndereBestandsToegang toegang(schijf);
    Speel(tweede.spel, 64, 55);
    EXPECT_EQ(LeesBewaardSpel(), AlsBestand(tweede.spel.HuidigePartij()));
    EXPECT_TRUE(tweede.venster.meldingen.empty());
  }
  // The kept file is read-only too.
  struct AlleenLezen : KapotteStap {
    AlleenLezen() : KapotteStap(SchijfStap::Tijdelijk, EACCES) {}
    int Open(const char* pad, int vlaggen, mode_t rechten) override {
      if ((vlaggen & O_ACCMODE) == O_RDONLY) return BestandsToegang::Open(pad, vlaggen, rechten);
      errno = EACCES;
      return -1;
    }
  } schijf;
  AndereBestandsToegang toegang(schijf);
  const auto vorig = LeesBewaardSpel();
  Speel(tweede.spel, 22, 33);
  EXPECT_EQ(LeesBewaardSpel(), vorig);
  ASSERT_EQ(tweede.venster.meldingen.size(), 1u);
  EXPECT_EQ(tweede.venster.meldingen[0],
            "Je spel kan nu niet bewaard worden (geen toegang: het bestand of de map is "
            "alleen-lezen of beveiligd). Je kunt gewoon verder spelen.");
  // Told once: the next moves say nothing more.
  Speel(tweede.spel, 55, 46);
  EXPECT_EQ(tweede.spel.AantalBeurten(), 4);
  EXPECT_EQ(tweede.venster.meldingen.size(), 1u);
}

}  // namespace
}  // namespace velvik::test
