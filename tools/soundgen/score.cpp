/*
 * Turns the text notations for melodies and harmonies into lists timed in beats. Both parsers
 * split their text with Words and read the front of a token with ReadPitch, which moves an index
 * past what it used so that the next reader starts there. Start times are not written in the text
 * but summed from beat 0, so changing one length in a melody moves every later note. Text that
 * cannot be read raises std::invalid_argument, and no partial list is returned.
 */
#include "tools/soundgen/score.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace soundgen {
namespace {

std::vector<std::string> Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// Read a pitch letter and optional accidental at `at`; return semitones above
// the octave's C, which is -1 for Cb and 12 for B#.
int ReadPitch(const std::string& token, size_t& at) {
  static const std::map<char, int> kLetters{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                            {'G', 7}, {'A', 9}, {'B', 11}};
  const auto letter = at < token.size() ? kLetters.find(token[at]) : kLetters.end();
  if (letter == kLetters.end()) throw std::invalid_argument("unknown pitch in \"" + token + "\"");
  int pitchClass = letter->second;
  ++at;
  // An accidental counts only right behind the letter: in "Bb4" the capital B is the note, and the
  // small b lowers it from 11 to 10.
  if (at < token.size() && (token[at] == '#' || token[at] == 'b')) {
    pitchClass += token[at] == '#' ? 1 : -1;
    ++at;
  }
  return pitchClass;
}

double ReadLength(const std::string& token, size_t at) {
  static const std::map<char, double> kLengths{{'w', 4.0}, {'h', 2.0}, {'q', 1.0}, {'e', 0.5}, {'s', 0.25}};
  const auto length = at < token.size() ? kLengths.find(token[at]) : kLengths.end();
  if (length == kLengths.end()) throw std::invalid_argument("no length in \"" + token + "\"");
  if (at + 1 == token.size()) return length->second;
  // One dot is accepted, and only at the end of the token: "q." gives 1.5 beats, while "q.." goes
  // on to the throw.
  if (at + 2 == token.size() && token[at + 1] == '.') return 1.5 * length->second;
  throw std::invalid_argument("cannot read \"" + token + "\"");
}

ScoreNote ReadNote(const std::string& token, double startBeat) {
  if (!token.empty() && token[0] == 'R') return {-1, startBeat, ReadLength(token, 1)};
  size_t at = 0;
  const int pitch = ReadPitch(token, at);
  if (at >= token.size() || token[at] < '0' || token[at] > '8')
    throw std::invalid_argument("no octave in \"" + token + "\"");
  const int octave = token[at] - '0';
  // Octave 4 starts at 60, so A4 is 12 * 5 + 9 = 69. B#4 becomes 72, the same as C5, because its
  // pitch of 12 carries into the next octave.
  return {12 * (octave + 1) + pitch, startBeat, ReadLength(token, at + 1)};
}

std::vector<int> ChordIntervals(const std::string& quality, const std::string& name) {
  static const std::map<std::string, std::vector<int>> kQualities{
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},
      {"maj7", {0, 4, 7, 11}},  {"m7", {0, 3, 7, 10}},    {"sus4", {0, 5, 7}},
      {"dim", {0, 3, 6}},
  };
  const auto found = kQualities.find(quality);
  if (found == kQualities.end()) throw std::invalid_argument("unknown chord \"" + name + "\"");
  return found->second;
}

}  // namespace

std::vector<ScoreNote> ParseMelody(std::string_view text) {
  std::vector<ScoreNote> notes;
  double beat = 0.0;
  for (const std::string& token : Words(text)) {
    notes.push_back(ReadNote(token, beat));
    beat += notes.back().beats;
  }
  return notes;
}

std::vector<Chord> ParseChords(std::string_view text, int beatsPerBar) {
  std::vector<Chord> chords;
  double barStart = 0.0;
  size_t from = 0;
  while (from <= text.size()) {
    // The last bar has no '|' behind it, so it ends with the text, and from then passes
    // text.size() and stops the loop. A trailing '|' leaves from equal to the size, which reads
    // one more, empty bar and throws.
    const size_t bar = std::min(text.find('|', from), text.size());
    const std::vector<std::string> names = Words(text.substr(from, bar - from));
    if (names.empty()) throw std::invalid_argument("an empty bar in the harmony");
    const double each = static_cast<double>(beatsPerBar) / names.size();
    for (size_t i = 0; i < names.size(); ++i) {
      size_t at = 0;
      // Adding 12 before taking the remainder brings Cb from -1 to 11, and B# from 12 to 0.
      const int root = (ReadPitch(names[i], at) + 12) % 12;
      chords.push_back({root, ChordIntervals(names[i].substr(at), names[i]), barStart + i * each, each});
    }
    barStart += beatsPerBar;
    from = bar + 1;
  }
  return chords;
}

double TotalBeats(const std::vector<ScoreNote>& notes) {
  return notes.empty() ? 0.0 : notes.back().startBeat + notes.back().beats;
}

}  // namespace soundgen
