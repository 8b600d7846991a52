#pragma once
// The fuzz target of the saved-game file's open path, shared by the libFuzzer build and the
// loop driver that runs under CTest.

#include <cstdint>
#include <span>

namespace velvik::fuzz {

// Takes any bytes as a saved game. Aborts, with a line on stderr, when the reader, the writer
// or the rules engine misbehaves on them; returns normally otherwise.
void ProbeerSpel(std::span<const std::uint8_t> bytes);

}  // namespace velvik::fuzz
