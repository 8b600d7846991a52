#pragma once
// A music player without sound for the tests: it records what the music asks of it. A player
// that "opens slowly" stays in another state after a file is set, as a media player does while
// it is still opening the file.

#include <string>
#include <vector>

#include "sound/geluidjes.h"
#include "sound/muziek.h"

namespace velvik::test {

class NepSpeler : public MuziekSpeler {
 public:
  explicit NepSpeler(bool opentTraag = false) : opentTraag_(opentTraag) {}
  void ZetBestand(const std::string& pad) override {
    Log.push_back("bestand " + pad);
    Toestand = opentTraag_ ? MuziekStand::Anders : MuziekStand::Gestopt;
  }
  void Speel() override {
    Log.push_back("speel");
    if (Toestand != MuziekStand::Anders) Toestand = MuziekStand::Speelt;
  }
  void Stop() override {
    Log.push_back("stop");
    Toestand = MuziekStand::Gestopt;
  }
  MuziekStand Stand() const override { return Toestand; }

  std::vector<std::string> Log;
  MuziekStand Toestand = MuziekStand::Gestopt;

 private:
  bool opentTraag_;
};

// The little sounds, recorded in the order they were asked for.
class NepGeluidjes : public GeluidjesSpeler {
 public:
  void Speel(Geluidje geluidje) override { Gespeeld.push_back(geluidje); }
  std::vector<Geluidje> Gespeeld;
};

}  // namespace velvik::test
