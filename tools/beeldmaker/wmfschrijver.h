#pragma once
// Writes a Windows Metafile record by record: the placeable header, the metafile header and
// the drawing records the game's decoration uses. Objects take the lowest free slot of the
// object table, as Windows assigns them, and the header records how big the table must be.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velvik::beeldmaker {

struct Rgb {
  std::uint8_t r, g, b;
};

class WmfSchrijver {
 public:
  // The picture spans (0, 0)..(breedte, hoogte) logical units, `perInch` of them to an inch.
  WmfSchrijver(int breedte, int hoogte, int perInch);

  void Record(std::uint16_t functie, const std::vector<std::uint16_t>& woorden);

  void VensterOorsprong(int x, int y);
  void VensterGrootte(int x, int y);
  void MapModus(int modus);

  int Pen(int stijl, int breedte, Rgb kleur);
  int Penseel(int stijl, Rgb kleur, int arcering = 0);
  int Lettertype(int hoogte, int gewicht, const std::string& naam);
  void Kies(int object);
  void Wis(int object);

  void Rechthoek(int links, int boven, int rechts, int onder);
  void AfgerondeRechthoek(int links, int boven, int rechts, int onder, int b, int h);
  void Ellips(int links, int boven, int rechts, int onder);
  void Boog(int links, int boven, int rechts, int onder, int xa, int ya, int xb, int yb);
  void Veelhoek(const std::vector<std::pair<int, int>>& punten);
  void Lijnenreeks(const std::vector<std::pair<int, int>>& punten);
  void MeerVeelhoek(const std::vector<std::vector<std::pair<int, int>>>& delen);
  void Tekst(int x, int y, const std::string& tekst);

  void Tekstkleur(Rgb kleur);
  void Achtergrondmodus(int modus);
  void Tekstuitlijning(int vlaggen);
  void Bewaar();
  void Herstel();

  // The whole file, the end record included.
  std::vector<std::uint8_t> Bytes() const;

 private:
  int NieuwObject();

  int breedte_, hoogte_, perInch_;
  std::vector<std::uint16_t> records_;
  std::uint32_t grootsteRecord_ = 3;
  std::vector<bool> bezet_;
};

}  // namespace velvik::beeldmaker
