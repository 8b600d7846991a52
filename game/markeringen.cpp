// The marks over the board that help a young player follow the game: the last move stays
// framed until the next click on the board, the selected piece shows where its next leg may
// land, and a click refused because a capture is compulsory shows for a moment which pieces
// may move. The pictures of the squares are never touched; the window draws the marks over
// them.

#include "game/spel.h"

namespace velvik {

namespace {

// How long the pieces that may move stay marked after a refused click.
constexpr int MagZettenDuurMs = 1000;

void VoegToe(std::vector<int>& velden, int veld) {
  for (int v : velden)
    if (v == veld) return;
  velden.push_back(veld);
}

}  // namespace

void Spel::WisSelectie() {
  selectie_ = Selectie{};
  Markeer(Markering::Bestemming, {});
}

void Spel::Markeer(Markering soort, std::vector<int> velden) {
  const int i = static_cast<int>(soort);
  // Nothing to tell the window when an empty set stays empty.
  if (velden.empty() && markeringen_[i].empty()) return;
  markeringen_[i] = std::move(velden);
  // The last move's marks belong to the game on the board, and wait with it for the lessons, the
  // puzzles and while looking back.
  if (!Paneel() && modus_ != Modus::Terugkijken) {
    if (soort == Markering::ZetVanNaar) partij_.ZetVanNaar = markeringen_[i];
    if (soort == Markering::Geslagen) partij_.Geslagen = markeringen_[i];
  }
  std::uint64_t vakjes = 0;
  for (int veld : markeringen_[i]) {
    const int vakje = VeldNaarVakje(veld, Omgedraaid());
    if (vakje < 64) vakjes |= std::uint64_t{1} << vakje;
  }
  // A flash ends by itself in the window, or at the next click.
  const bool kort = soort == Markering::MagZetten && !markeringen_[i].empty();
  venster_.ZetMarkering(soort, vakjes, kort ? MagZettenDuurMs : 0);
}

// After the board has turned: every kept mark again, at its turned place.
void Spel::StuurMarkeringen() {
  for (Markering soort : {Markering::ZetVanNaar, Markering::Geslagen, Markering::Bestemming,
                          Markering::TipVan, Markering::TipNaar}) {
    auto velden = markeringen_[static_cast<int>(soort)];
    if (velden.empty()) continue;
    markeringen_[static_cast<int>(soort)].clear();
    Markeer(soort, std::move(velden));
  }
}

// The move just played: its first and last square, and the squares of the pieces it took.
void Spel::MarkeerZet(const Zet& zet) {
  if (zet.Lengte() < 2) return;
  const int naar = zet.Lengte() == 2 ? zet[1] : zet[zet.Lengte() - 2];
  std::vector<int> geslagen;
  for (int i = 2; i < zet.Lengte(); i += 3) geslagen.push_back(zet[i]);
  Markeer(Markering::ZetVanNaar, {zet[0], naar});
  Markeer(Markering::Geslagen, std::move(geslagen));
}

void Spel::WisZetMarkering() {
  Markeer(Markering::ZetVanNaar, {});
  Markeer(Markering::Geslagen, {});
}

void Spel::WisMarkeringen() {
  WisZetMarkering();
  Markeer(Markering::Bestemming, {});
  Markeer(Markering::TipVan, {});
  Markeer(Markering::TipNaar, {});
}

// Where the next leg of the selected piece may land: the landing square that follows the legs
// accepted so far in every legal move that goes on from the selected square.
void Spel::MarkeerBestemmingen() {
  const Selectie& sel = selectie_;
  std::vector<int> velden;
  Stelling p = regels_.HuidigeStelling();
  if (sel.Van != 0 && zetten_.GenereerBord(p)) {
    const int k = sel.Reeks.Lengte();
    for (int i = 1; i <= zetten_.Laatste(); ++i) {
      const Zet& z = zetten_(i);
      if (z.Lengte() > k + 1 && z.Links(k) == sel.Reeks && z[k] == sel.Van)
        VoegToe(velden, z[k + 1]);
    }
  }
  Markeer(Markering::Bestemming, std::move(velden));
}

// A first click refused on a piece of the side to move, because another piece must capture:
// the pieces that may move are marked for a moment.
void Spel::ToonMagZetten(int veld) {
  Stelling p = regels_.HuidigeStelling();
  if (!(p.Bord[veld] & KantBit(p.AanZet)) || !zetten_.GenereerBord(p) ||
      zetten_.Langste() < MoetSlaan)
    return;
  std::vector<int> velden;
  for (int i = 1; i <= zetten_.Laatste(); ++i) VoegToe(velden, zetten_(i)[0]);
  Markeer(Markering::MagZetten, std::move(velden));
}

}  // namespace velvik
