#pragma once
// The music player of the game: FluidSynth with a General MIDI SoundFont.
//
// It owns its FluidSynth objects (settings, synthesizer, MIDI player, audio driver) and
// cannot be copied. Without a SoundFont, or without a sound device when it is to play through
// one, it is silent: it accepts every call and reports Gestopt. Without a sound device on
// purpose (Geluidskaart false) it plays only as far as the caller renders its audio.
//
// The game's little sounds go through the same synthesizer, on a channel of their own: a
// sequencer driven by the synthesizer's own clock starts and ends their notes, so asking for a
// sound never waits.

#include <filesystem>
#include <memory>
#include <span>

#include "sound/geluidjes.h"
#include "sound/muziek.h"

namespace velvik {

class FluidSynthSpeler final : public MuziekSpeler, public GeluidjesSpeler {
 public:
  struct Opties {
    std::filesystem::path SoundFont = "/usr/share/sounds/sf2/default-GM.sf2";
    bool Geluidskaart = true;  // play through the system's sound device
    double Samplerate = 44100;
  };

  FluidSynthSpeler();
  explicit FluidSynthSpeler(const Opties& opties);
  ~FluidSynthSpeler() override;
  FluidSynthSpeler(const FluidSynthSpeler&) = delete;
  FluidSynthSpeler& operator=(const FluidSynthSpeler&) = delete;

  void ZetBestand(const std::string& pad) override;
  void Speel() override;
  void Stop() override;
  MuziekStand Stand() const override;
  void Speel(Geluidje geluidje) override;

  // False when the player is silent (no SoundFont, or no sound device to play through).
  bool KanSpelen() const;

  // Without a sound device: renders the next frames of the music into two equally long
  // channels, advancing the tune. False (and nothing rendered) when there is no synthesizer or
  // when a sound device does the rendering.
  bool Render(std::span<float> links, std::span<float> rechts);

 private:
  struct Binnen;
  std::unique_ptr<Binnen> binnen_;
};

// True when the environment variable VELVIK_DEBUG is set (and not "0"): the messages of the
// toolkit and the sound libraries then reach the console, which a normal run keeps quiet.
bool Foutzoeken();

// The game's player: through the sound device, silent when there is none.
std::unique_ptr<MuziekSpeler> MaakFluidSynthSpeler();

}  // namespace velvik
