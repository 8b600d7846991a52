#pragma once
// The game flow on a recording window, with the settings store in a temporary folder and the
// music on a silent player.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "game/spel.h"
#include "rules/stellingtekst.h"
#include "sound/muziek.h"
#include "tests/hulp/nepspeler.h"
#include "tests/hulp/nepvenster.h"
#include "tests/hulp/tijdelijkestore.h"

namespace velvik::test {

class SpelTest : public TijdelijkeStore {
 protected:
  void SetUp() override {
    TijdelijkeStore::SetUp();
    muziek = std::make_unique<Muziek>(speler);
    spel = std::make_unique<Spel>(venster, *muziek, &geluidjes);
  }
  void TearDown() override {
    spel.reset();
    muziek.reset();
    TijdelijkeStore::TearDown();
  }

  // Loads the window and starts a game.
  void Begin() {
    spel->Load();
    spel->Starten();
  }

  // Puts a position on the board of a game in progress, as if it had been reached by play.
  void ZetStelling(const std::string& tekst) {
    std::string fout;
    auto s = LeesStellingTekst(tekst, fout);
    ASSERT_TRUE(s.has_value()) << fout;
    spel->ZetStelling(*s);
    spel->TekenBord(*s);
  }

  int Vakje(int veld) const { return VeldNaarVakje(veld, spel->Omgedraaid()); }
  void Klik(int veld) { spel->KlikVakje(Vakje(veld)); }
  int Beeld(int veld) const { return venster.vakjes[Vakje(veld)]; }
  std::string Tekst(Label l) { return venster.teksten[l]; }
  // The mailbox squares that carry a mark of one kind, read back from the window's screen
  // squares in the current orientation.
  std::set<int> Velden(Markering soort) const {
    std::set<int> velden;
    const std::uint64_t vakjes = venster.markeringen[static_cast<int>(soort)];
    for (int i = 0; i < 64; ++i)
      if (vakjes >> i & 1) velden.insert(VakjeNaarVeld(i, spel->Omgedraaid()));
    return velden;
  }

  NepVenster venster;
  NepSpeler speler;
  NepGeluidjes geluidjes;
  std::unique_ptr<Muziek> muziek;
  std::unique_ptr<Spel> spel;
};

}  // namespace velvik::test
