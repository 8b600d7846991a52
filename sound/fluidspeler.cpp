#include "sound/fluidspeler.h"

#include <fluidsynth.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <system_error>

namespace velvik {

namespace {

// Deleters for the FluidSynth objects, so each is owned by a unique_ptr.
template <auto Wis>
struct FluidWisser {
  template <typename T>
  void operator()(T* p) const {
    Wis(p);
  }
};
using SettingsPtr = std::unique_ptr<fluid_settings_t, FluidWisser<delete_fluid_settings>>;
using SynthPtr = std::unique_ptr<fluid_synth_t, FluidWisser<delete_fluid_synth>>;
using PlayerPtr = std::unique_ptr<fluid_player_t, FluidWisser<delete_fluid_player>>;
using DriverPtr = std::unique_ptr<fluid_audio_driver_t, FluidWisser<delete_fluid_audio_driver>>;

// The music fails silently: FluidSynth's own messages (a missing device, a bad file) would
// only clutter the terminal the game was started from.
void StilleLogboeken() {
  static std::once_flag eenmaal;
  std::call_once(eenmaal, [] {
    for (int niveau : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(niveau, nullptr, nullptr);
  });
}

// A tune the player can open: a regular file that starts like a standard MIDI file.
bool IsMidiBestand(const std::string& pad) {
  std::error_code fout;
  if (pad.empty() || !std::filesystem::is_regular_file(pad, fout)) return false;
  std::ifstream in(pad, std::ios::binary);
  char kop[4] = {};
  return in.read(kop, sizeof kop) && std::string_view(kop, 4) == "MThd";
}

}  // namespace

// Destruction runs bottom to top: the driver stops calling the synthesizer before the player
// and the synthesizer go, and the settings outlive both.
struct FluidSynthSpeler::Binnen {
  SettingsPtr Settings;
  SynthPtr Synth;
  PlayerPtr Player;
  DriverPtr Driver;
  bool Geluidskaart = true;
  bool Stil = true;  // nothing can sound: every call is accepted and ignored

  // Replaces the MIDI player by a fresh one on the tune, with the driver stopped meanwhile so
  // the audio thread never sees a half-made player.
  void OpenTune(const std::string& pad) {
    Driver.reset();
    Player.reset();
    if (IsMidiBestand(pad)) {
      Player.reset(new_fluid_player(Synth.get()));
      if (Player && fluid_player_add(Player.get(), pad.c_str()) != FLUID_OK) Player.reset();
    }
    fluid_synth_system_reset(Synth.get());
    if (Geluidskaart) {
      Driver.reset(new_fluid_audio_driver(Settings.get(), Synth.get()));
      if (!Driver) {  // no sound device: the music stays silent
        Player.reset();
        Stil = true;
      }
    }
  }
};

FluidSynthSpeler::FluidSynthSpeler() : FluidSynthSpeler(Opties{}) {}

FluidSynthSpeler::FluidSynthSpeler(const Opties& opties) : binnen_(std::make_unique<Binnen>()) {
  StilleLogboeken();
  Binnen& b = *binnen_;
  b.Geluidskaart = opties.Geluidskaart;
  std::error_code fout;
  if (!std::filesystem::is_regular_file(opties.SoundFont, fout)) return;

  b.Settings.reset(new_fluid_settings());
  if (!b.Settings) return;
  fluid_settings_setnum(b.Settings.get(), "synth.sample-rate", opties.Samplerate);
  fluid_settings_setnum(b.Settings.get(), "synth.gain", 0.6);
  b.Synth.reset(new_fluid_synth(b.Settings.get()));
  if (!b.Synth ||
      fluid_synth_sfload(b.Synth.get(), opties.SoundFont.c_str(), 1) == FLUID_FAILED) {
    b.Synth.reset();
    return;
  }
  if (b.Geluidskaart) {
    // Only to learn whether there is a sound device at all; each tune gets its own driver.
    DriverPtr proef(new_fluid_audio_driver(b.Settings.get(), b.Synth.get()));
    if (!proef) return;
  }
  b.Stil = false;
}

FluidSynthSpeler::~FluidSynthSpeler() = default;

bool FluidSynthSpeler::KanSpelen() const { return !binnen_->Stil; }

void FluidSynthSpeler::ZetBestand(const std::string& pad) {
  if (binnen_->Stil) return;
  binnen_->OpenTune(pad);
}

void FluidSynthSpeler::Speel() {
  Binnen& b = *binnen_;
  if (b.Stil || !b.Player) return;
  // After a stop this resumes; after the tune's end it starts again from the beginning.
  fluid_player_play(b.Player.get());
}

void FluidSynthSpeler::Stop() {
  Binnen& b = *binnen_;
  if (b.Stil || !b.Player) return;
  fluid_player_stop(b.Player.get());
  fluid_synth_all_notes_off(b.Synth.get(), -1);
}

MuziekStand FluidSynthSpeler::Stand() const {
  const Binnen& b = *binnen_;
  if (b.Stil || !b.Player) return MuziekStand::Gestopt;
  switch (fluid_player_get_status(b.Player.get())) {
    case FLUID_PLAYER_PLAYING:
      return MuziekStand::Speelt;
    case FLUID_PLAYER_READY:
    case FLUID_PLAYER_DONE:
      return MuziekStand::Gestopt;
    default:
      return MuziekStand::Anders;  // stopping, and states of later FluidSynth versions
  }
}

bool FluidSynthSpeler::Render(std::span<float> links, std::span<float> rechts) {
  Binnen& b = *binnen_;
  if (!b.Synth || b.Driver || b.Geluidskaart || links.size() != rechts.size()) return false;
  constexpr std::size_t Blok = 512;  // FluidSynth renders in pieces of this many frames
  for (std::size_t i = 0; i < links.size(); i += Blok) {
    const int n = static_cast<int>(std::min(Blok, links.size() - i));
    if (fluid_synth_write_float(b.Synth.get(), n, links.data() + i, 0, 1, rechts.data() + i, 0,
                                1) != FLUID_OK)
      return false;
  }
  return true;
}

std::unique_ptr<MuziekSpeler> MaakFluidSynthSpeler() {
  return std::make_unique<FluidSynthSpeler>();
}

}  // namespace velvik
