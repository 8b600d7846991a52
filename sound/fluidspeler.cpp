#include "sound/fluidspeler.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string_view>
#include <system_error>
#include <vector>

namespace velvik {

bool Foutzoeken() {
  const char* waarde = std::getenv("VELVIK_DEBUG");
  return waarde != nullptr && *waarde != '\0' && std::string_view(waarde) != "0";
}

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
using SequencerPtr = std::unique_ptr<fluid_sequencer_t, FluidWisser<delete_fluid_sequencer>>;
using EventPtr = std::unique_ptr<fluid_event_t, FluidWisser<delete_fluid_event>>;
using DriverPtr = std::unique_ptr<fluid_audio_driver_t, FluidWisser<delete_fluid_audio_driver>>;

// ALSA's messages go nowhere (its error handler has this shape; the arguments are ignored).
void StilleAlsa(const char*, int, const char*, int, const char*, ...) {}
// Nor do GLib's, through which the SoundFont reader under FluidSynth complains about a broken
// file ("CRITICAL **: ... assertion failed"); a GLib log handler has this shape.
void StilleGlib(const char*, int, const char*, void*) {}

// The music fails silently: FluidSynth's own messages and those of the sound library under
// it (a missing device or card, a bad file) would only clutter the terminal the game was
// started from. With VELVIK_DEBUG set they are shown.
void StilleLogboeken() {
  static std::once_flag eenmaal;
  std::call_once(eenmaal, [] {
    if (Foutzoeken()) return;
    for (int niveau : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(niveau, nullptr, nullptr);
    // ALSA is FluidSynth's business, not ours: reached through the loader so the game needs
    // no ALSA headers, and nothing happens where there is no ALSA. The library stays loaded,
    // so the handler stays in place.
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL)) {
      using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
      if (auto* zet = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        zet(&StilleAlsa);
    }
    // GLib came with FluidSynth; its warnings and criticals without a domain of their own are
    // the SoundFont reader's (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING).
    using GlibHandler = void (*)(const char*, int, const char*, void*);
    if (auto* zet = reinterpret_cast<unsigned (*)(const char*, int, GlibHandler, void*)>(
            dlsym(RTLD_DEFAULT, "g_log_set_handler")))
      zet(nullptr, (1 << 3) | (1 << 4), &StilleGlib, nullptr);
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

// A standard MIDI file whose chunks are whole: a header of six bytes, then exactly as many
// track chunks as it announces, every chunk inside the file. FluidSynth repeats only such a
// file; a file it cannot load would have it try again and again at every repeat.
bool HeeftHeleStukken(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  auto lees32 = [&bytes](std::size_t i) {
    return (std::uint32_t{bytes[i]} << 24) | (std::uint32_t{bytes[i + 1]} << 16) |
           (std::uint32_t{bytes[i + 2]} << 8) | std::uint32_t{bytes[i + 3]};
  };
  if (bytes.size() < 14 || std::memcmp(bytes.data(), "MThd", 4) != 0 || lees32(4) != 6)
    return false;
  const unsigned sporen = (unsigned{bytes[10]} << 8) | bytes[11];
  unsigned gevonden = 0;
  std::size_t i = 14;
  while (i + 8 <= bytes.size()) {
    const std::uint64_t lengte = lees32(i + 4);
    if (i + 8 + lengte > bytes.size()) return false;
    if (std::memcmp(&bytes[i], "MTrk", 4) == 0) ++gevonden;
    i += 8 + lengte;
  }
  return i == bytes.size() && sporen > 0 && gevonden == sporen;
}

}  // namespace

// Destruction runs bottom to top: the driver stops calling the synthesizer before the player
// and the synthesizer go, and the settings outlive both.
struct FluidSynthSpeler::Binnen {
  SettingsPtr Settings;
  SynthPtr Synth;
  SequencerPtr Sequencer;  // the little sounds' notes, on the synthesizer's clock
  fluid_seq_id_t SynthBestemming = -1;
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
      // Background music: at its end the tune starts again, until it is stopped.
      if (Player && HeeftHeleStukken(pad)) fluid_player_set_loop(Player.get(), -1);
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
  if (!b.Synth || fluid_synth_sfload(b.Synth.get(), opties.SoundFont.c_str(), 1) == FLUID_FAILED) {
    b.Synth.reset();
    return;
  }
  // Advanced by the synthesizer as it renders, not by a clock of its own, so the notes keep
  // time with the sound that is heard (or rendered by a test).
  b.Sequencer.reset(new_fluid_sequencer2(0));
  if (b.Sequencer) {
    b.SynthBestemming = fluid_sequencer_register_fluidsynth(b.Sequencer.get(), b.Synth.get());
    if (b.SynthBestemming == FLUID_FAILED) b.Sequencer.reset();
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

void FluidSynthSpeler::Speel(Geluidje geluidje) {
  Binnen& b = *binnen_;
  if (b.Stil || !b.Sequencer) return;
  // A new tune resets every channel's instrument, so the sound sets its own each time.
  fluid_synth_program_change(b.Synth.get(), GeluidjesKanaal, GeluidjesInstrument);
  EventPtr noot(new_fluid_event());
  if (!noot) return;
  fluid_event_set_source(noot.get(), -1);
  fluid_event_set_dest(noot.get(), b.SynthBestemming);
  const unsigned int nu = fluid_sequencer_get_tick(b.Sequencer.get());
  for (const Noot& n : Noten(geluidje)) {
    fluid_event_note(noot.get(), GeluidjesKanaal, static_cast<short>(n.Toon),
                     static_cast<short>(n.Sterkte), static_cast<unsigned int>(n.DuurMs));
    fluid_sequencer_send_at(b.Sequencer.get(), noot.get(), nu + static_cast<unsigned int>(n.NaMs),
                            1);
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
