#pragma once
// The lessons of "Leer dammen" in the game window: the lesson's position on the board, its
// title and task in the lessons' panel, the child's moves entered as in a game and judged by
// the rules, then checked against the lesson's steps. A right move is praised and leads on, the
// other side's fixed answer is played; a wrong one is explained with the lesson's hint and the
// position put back. The game flow (game/spel.h) owns the board and the move input and routes
// here what the lessons decide while its mode is Modus::Lessen; the game in play waits in the
// flow, untouched, and comes back as it was.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "lessen/lessen.h"
#include "rules/zet.h"

namespace velvik {

class Spel;
class Venster;
struct Instellingen;

class LesModus {
 public:
  // The board and the move input are the flow's; the panel is the window's; the lessons solved
  // are kept with the settings.
  LesModus(Spel& spel, Venster& venster, Instellingen& instellingen)
      : spel_(spel), venster_(venster), instellingen_(instellingen) {}

  // The lessons' file, read once at start; why it was refused, when it was.
  void Laad(const std::filesystem::path& pad);
  const std::vector<Les>& Lessen() const { return lessen_; }
  const std::string& Fout() const { return fout_; }
  // The numbers of the lessons solved, kept between runs, in order.
  std::vector<int> Gehaald() const;
  // The first lesson not yet solved; the first one again when all are.
  int EersteOpen() const;

  // The game waits from now, at this point of its turn (seconds since the turn began).
  void Wacht(double verstreken) { verstreken_ = verstreken; }
  double Verstreken() const { return verstreken_; }

  // Lesson nr (1-based) on the board and in the panel.
  void Begin(int nr);
  int Nummer() const { return nr_; }
  // The lesson on the board is solved; the board waits for the next one.
  bool Klaar() const;

  // What the flow routes here while the lessons are on.
  void KlikNaKlaar();                     // a click on the board of a lesson solved
  void Weiger(const std::string& reden);  // a click the rules refused, with the reason
  void Beoordeel(const Zet& zet);         // a whole legal move entered
  void Tip();                             // the lesson's own next move marked
  void Volgende();                        // "Volgende les"
  // "Les kiezen": the lesson chosen from the list, -1 when cancelled.
  int Kies();

 private:
  const Les& Huidige() const { return lessen_[static_cast<std::size_t>(nr_ - 1)]; }
  bool IsGehaald(int nr) const;
  void ToonKop();
  // The lesson's last step played: the star kept, the praise, a short party.
  void LesGehaald();
  // The other side's answer: its piece marked, then the move on the board with its frame.
  void ToonAntwoord(const Zet& zet);

  Spel& spel_;
  Venster& venster_;
  Instellingen& instellingen_;
  std::vector<Les> lessen_;
  std::string fout_;       // why the lessons' file was refused
  int nr_ = 0;             // the lesson on the board, 1-based
  std::size_t stap_ = 0;   // the step of that lesson the child is at; all done when solved
  double verstreken_ = 0;  // of the waiting game's turn, when the lessons began
};

}  // namespace velvik
