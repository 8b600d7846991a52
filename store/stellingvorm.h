#pragma once
// The position record's fixed 135-byte file form, the first field of a saved game: material,
// the piece lists interleaved by side, the board's 100 cells, the move-list window and the side
// to move, little-endian and without gaps.

#include <array>
#include <cstdint>
#include <span>

#include "rules/stelling.h"

namespace velvik {

inline constexpr std::size_t BestandsGrootte = 135;

std::array<std::uint8_t, BestandsGrootte> NaarBestand(const Stelling& s);
// Reads any 135 bytes back into a record; nothing is validated here (see IsBruikbaar).
Stelling UitBestand(std::span<const std::uint8_t, BestandsGrootte> bytes);

}  // namespace velvik
