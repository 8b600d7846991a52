#pragma once
// What a player has achieved and keeps achieving (the lessons solved), kept apart from the
// settings because it grows as the child plays: a list that outgrows what a settings value may
// hold must still read back whole.
//
// It lives in $XDG_DATA_HOME/VORLAK/Velvik-voortgang.txt (~/.local/share/... when unset or not
// absolute): UTF-8 text, one line "<naam>=<waarde>" for each kind of progress, in the order they
// were first written. A line that is no such line (a comment, a blank line) is kept as it is.
// The file is replaced whole at every change, never left half-written. Anything in its place but
// a regular file of at most MaxVoortgangGrootte bytes reads as no progress and is never written
// over.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velvik {

inline constexpr std::size_t MaxVoortgangGrootte = 16u << 20;

// The progress file; empty when neither XDG_DATA_HOME nor HOME names an absolute folder.
std::filesystem::path VoortgangPad();

// The value stored under naam, or nullopt when the file or its line is missing or the file
// cannot be read (then fout, when given, is its errno; else 0).
std::optional<std::string> LeesVoortgang(std::string_view naam, int* fout = nullptr);

// Stores waarde under naam (a line break in it cannot be stored: EINVAL), with every other line
// of the file unchanged; makes the folder when it is missing. Returns 0 or an errno.
int BewaarVoortgang(std::string_view naam, std::string_view waarde);
// Stores several values in one replacement of the file: all of them or, on a failure, none.
int BewaarVoortgang(const std::vector<std::pair<std::string_view, std::string_view>>& regels);

}  // namespace velvik
