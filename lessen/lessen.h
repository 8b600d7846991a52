#pragma once
// The lessons of "Leer dammen": short positions in which a child plays the light pieces and
// learns one rule by playing it. They are data, read from one text file installed beside the
// game (Lessen/lessen.txt); this reader refuses a file that is malformed, names a position
// that cannot be, or holds a solution that is not legal move by move or misses its goal, with
// a message that names the line. No Qt, no window: the game, velvik-analyse and the tests read
// the same file through it.
//
// A lesson is a few steps. In each step the child makes one move, checked by the rules; the
// other side may answer with a fixed move before the next step. The last step may accept
// more than one move (any of them solves the lesson); the first is the one printed.

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "rules/stelling.h"
#include "rules/zet.h"

namespace velvik {

// What the solution achieves, checked on the position it ends in.
enum class LesDoel {
  Zet,         // the moves themselves are the lesson
  Slag,        // the other side has Aantal pieces fewer than at the start
  Dam,         // the child has more kings than at the start
  Alles,       // the other side has no pieces left
  Vast,        // the other side is to move, has pieces, and cannot move
  Voorsprong,  // the child is at least a man ahead of where it started
};

struct LesStap {
  std::vector<Zet> Goed;  // the child's move; the first is the solution's
  Zet Antwoord;           // the other side's answer; empty when none follows
};

struct Les {
  std::string Titel;
  std::string Opdracht;  // what the child is asked to do
  std::string Tip;       // shown beside the reason when a move is refused
  std::string Goed;      // the praise when it is solved
  Stelling Begin{};      // side 1 to move
  LesDoel Doel = LesDoel::Zet;
  int Aantal = 0;  // the pieces to take, for LesDoel::Slag
  std::vector<LesStap> Stappen;
  int Regel = 0;  // the line of the file where the lesson starts

  // The solution's moves, both sides', in the order they are played.
  std::vector<Zet> Oplossing() const;
};

// Reads the lessons from a stream; `naam` names it in the messages. On failure returns nullopt
// and sets fout to a Dutch message that names the line and what is wrong.
std::optional<std::vector<Les>> LeesLessen(std::istream& in, const std::string& naam,
                                           std::string& fout);
// The file is read only when it is a regular file of at most MaxLessenGrootte bytes; anything
// else (a folder, a pipe, a device, a file too big) is refused with its name and the reason.
inline constexpr std::size_t MaxLessenGrootte = 8u << 20;
std::optional<std::vector<Les>> LeesLessenBestand(const std::filesystem::path& pad,
                                                  std::string& fout);

// Whether a lesson's goal holds in the position `eind` that its moves led to.
bool DoelBereikt(const Les& les, const Stelling& eind);

// The lessons' file as the game finds it beside itself.
inline constexpr const char* LessenMap = "Lessen";
inline constexpr const char* LessenBestand = "lessen.txt";

}  // namespace velvik
