#pragma once
// The background music: one MIDI tune, started when the game window loads and switched off
// and on from the menu. The playing itself is done by a MuziekSpeler; the game passes the
// FluidSynth player, tests a fake.

#include <filesystem>
#include <string>

namespace velvik {

// What the player is doing. Anders covers every state that is neither, such as a tune that is
// still being opened.
enum class MuziekStand { Gestopt, Speelt, Anders };

// A MIDI player: it opens the file it is given, plays it, stops it and tells its state. A
// player that cannot play (no sound device, no SoundFont, a missing or broken tune) stays
// Gestopt and never fails its caller.
class MuziekSpeler {
 public:
  virtual ~MuziekSpeler() = default;
  virtual void ZetBestand(const std::string& pad) = 0;  // opens the tune, stopping any other
  virtual void Speel() = 0;
  virtual void Stop() = 0;
  virtual MuziekStand Stand() const = 0;
};

// The tune's place: Geluid/daysof49.mid below the current directory, or else below the
// program's own folder, so the music plays too when the game is started from a desktop menu
// (whose current directory is the home folder). When neither has it, the path below the
// current directory, which the player then reports as stopped.
std::filesystem::path MuziekBestand(const std::filesystem::path& huidigeMap,
                                    const std::filesystem::path& programmaMap);

// The folder of the running program ("" when the system does not tell).
std::filesystem::path EigenProgrammaMap();

class Muziek {
 public:
  // programmaMap: where the program lives; by default the folder of the running executable.
  explicit Muziek(MuziekSpeler& speler, std::filesystem::path programmaMap = EigenProgrammaMap());

  // Opens the tune (looked up afresh at every call) and plays it.
  void StartMuziek();
  // Stops a playing tune and plays a stopped one; in any other state it does nothing.
  void WisselMuziek();

 private:
  MuziekSpeler& speler_;
  std::filesystem::path programmaMap_;
};

}  // namespace velvik
