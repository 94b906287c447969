#pragma once

#include <string_view>
#include <vector>

namespace soundgen {

// One written note of a melody; a rest has no pitch.
struct ScoreNote {
  int midi;  // -1 for a rest
  double startBeat;
  double beats;
};

// One chord of the harmony, as a root pitch class and the intervals above it.
struct Chord {
  int root;  // 0 = C .. 11 = B
  std::vector<int> intervals;
  double startBeat;
  double beats;
};

// Parse a melody such as "E5q G5e C6q. Rh": pitch letter, optional # or b,
// octave, then a length (w h q e s), optionally dotted. Throw
// std::invalid_argument naming the token that cannot be read.
std::vector<ScoreNote> ParseMelody(std::string_view text);

// Parse a harmony such as "C | Am | F G7": bars split by '|', the chords of
// one bar share it equally. Throw std::invalid_argument on an unknown chord.
std::vector<Chord> ParseChords(std::string_view text, int beatsPerBar);

// Return the total length in beats of a parsed melody.
double TotalBeats(const std::vector<ScoreNote>& notes);

}  // namespace soundgen
