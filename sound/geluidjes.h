#pragma once
// The little sounds of the game: a move, a capture, a crowning, a refused click, a win and a
// loss. Each is a few short notes on a bright instrument, played without waiting: the game
// asks for a sound and goes on at once. The game passes the FluidSynth player (the same
// synthesizer as the tune), tests a recording fake.

#include <span>

namespace velvik {

enum class Geluidje { Stap, Slag, Kroning, Fout, Gewonnen, Verloren };

// One note of a little sound: when it starts after the sound was asked for, its MIDI key,
// how long it lasts and how loud it is (MIDI velocity).
struct Noot {
  int NaMs;
  int Toon;
  int DuurMs;
  int Sterkte;
};

// The notes of a sound, in the order they start.
std::span<const Noot> Noten(Geluidje geluidje);

// The General MIDI instrument of the sounds (a marimba) and the MIDI channel they use, apart
// from the tune's channels (the tune keeps to the first ones and to the drums on 10).
inline constexpr int GeluidjesInstrument = 12;
inline constexpr int GeluidjesKanaal = 15;

class GeluidjesSpeler {
 public:
  virtual ~GeluidjesSpeler() = default;
  // Starts the sound and returns at once; without a sound device nothing is heard.
  virtual void Speel(Geluidje geluidje) = 0;
};

}  // namespace velvik
