#pragma once
// Little-endian integers in byte buffers: the one place where the program's file forms (the
// saved game, the position record's file form, the metafile) turn bytes into numbers and
// back. The caller has checked that the bytes are there.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace velvik {

// The integer of type T stored in sizeof(T) bytes from b[at], lowest byte first.
template <std::integral T>
T LeesLE(std::span<const std::uint8_t> b, std::size_t at) {
  using U = std::make_unsigned_t<T>;
  U u = 0;
  for (std::size_t k = 0; k < sizeof(T); ++k) u = static_cast<U>(u | U(b[at + k]) << (8 * k));
  return static_cast<T>(u);
}

// Stores v in sizeof(T) bytes from b[at], lowest byte first.
template <std::integral T>
void SchrijfLE(std::span<std::uint8_t> b, std::size_t at, T v) {
  const auto u = static_cast<std::make_unsigned_t<T>>(v);
  for (std::size_t k = 0; k < sizeof(T); ++k) b[at + k] = static_cast<std::uint8_t>(u >> (8 * k));
}

// Appends v in sizeof(T) bytes, lowest byte first.
template <std::integral T>
void VoegToeLE(std::vector<std::uint8_t>& b, T v) {
  b.resize(b.size() + sizeof(T));
  SchrijfLE(std::span<std::uint8_t>(b), b.size() - sizeof(T), v);
}

}  // namespace velvik
