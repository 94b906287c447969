/*
 * Checks the text notation for melodies and chords, then the renderer that joins them into a tune.
 * Parsers give each note or chord a start and a length in beats, and malformed text throws
 * std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tools/soundgen/arranger.h"
#include "tools/soundgen/score.h"

namespace soundgen {
namespace {

struct NoteCase {
  const char* token;
  int midi;
  double beats;
};

TEST(MelodyNotation, ReadsPitchOctaveAndLength) {
  // A token is a letter, an optional accidental, an octave, a length and an optional dot for half
  // as much again: F#5h. is 78 for 2 * 1.5 = 3 beats. The octave belongs to the letter before the
  // accidental applies, so Cb5 is 72 - 1 = 71 and B#4 is 71 + 1 = 72. A rest has pitch -1.
  const NoteCase cases[] = {
      {"C4q", 60, 1.0},  {"A4e", 69, 0.5},  {"F#5h.", 78, 3.0}, {"Bb3s", 58, 0.25},
      {"Cb5q", 71, 1.0}, {"B#4e.", 72, 0.75}, {"Rw", -1, 4.0},   {"E6q.", 88, 1.5},
  };
  for (const NoteCase& c : cases) {
    const std::vector<ScoreNote> notes = ParseMelody(c.token);
    ASSERT_EQ(notes.size(), 1u) << c.token;
    EXPECT_EQ(notes[0].midi, c.midi) << c.token;
    EXPECT_EQ(notes[0].beats, c.beats) << c.token;
  }
}

TEST(MelodyNotation, NotesFollowOneAnother) {
  const std::vector<ScoreNote> notes = ParseMelody("E5q.  D5e C5h Rq");
  ASSERT_EQ(notes.size(), 4u);
  // Each start is the sum of the lengths before it: 1.5, then + 0.5 = 2, then + 2 = 4. The final
  // rest counts towards the total of 5.
  EXPECT_EQ(notes[1].startBeat, 1.5);
  EXPECT_EQ(notes[2].startBeat, 2.0);
  EXPECT_EQ(notes[3].startBeat, 4.0);
  EXPECT_EQ(TotalBeats(notes), 5.0);
}

TEST(MelodyNotation, RefusesWhatItCannotRead) {
  for (const char* token : {"H4q", "C4", "C4x", "C4q..", "Cq", "R", "C#"})
    EXPECT_THROW(ParseMelody(token), std::invalid_argument) << token;
}

TEST(HarmonyNotation, SharesEachBarBetweenItsChords) {
  // Bars last 4 beats, so F and G7 get 2 each and start at 8 and 10. Roots count semitones above
  // C, which makes A 9.
  const std::vector<Chord> chords = ParseChords("C | Am | F G7", 4);
  ASSERT_EQ(chords.size(), 4u);
  EXPECT_EQ(chords[1].root, 9);
  EXPECT_EQ(chords[1].intervals, (std::vector<int>{0, 3, 7}));
  EXPECT_EQ(chords[2].startBeat, 8.0);
  EXPECT_EQ(chords[2].beats, 2.0);
  EXPECT_EQ(chords[3].startBeat, 10.0);
  EXPECT_EQ(chords[3].intervals, (std::vector<int>{0, 4, 7, 10}));
}

TEST(HarmonyNotation, RefusesUnknownChordsAndEmptyBars) {
  for (const char* harmony : {"Cmaj9", "C || G", "X", "C |"})
    EXPECT_THROW(ParseChords(harmony, 4), std::invalid_argument) << harmony;
}

TEST(TuneRendering, RefusesAMelodyThatDoesNotFillItsBars) {
  // Two bars of four need 8 beats, but this melody has 4 + 2 = 6. The D5h added below fills the
  // gap.
  Tune tune{.name = "short", .bpm = 120, .beatsPerBar = 4, .chords = "C | G", .melody = "C5w E5h",
            .lead = Instrument::Marimba, .leadGain = 0.5f, .accompaniment = Accompaniment::ArpeggioUp,
            .accompanimentVoice = Instrument::Harp, .accompanimentGain = 0.2f, .bass = BassLine::None,
            .bassGain = 0.0f, .drums = "", .drumGain = 0.0f};
  EXPECT_THROW(RenderTune(tune), std::invalid_argument);
  tune.melody = "C5w E5h D5h";
  EXPECT_EQ(RenderTune(tune).size(), static_cast<size_t>(LoopLength(tune)));
}

}  // namespace
}  // namespace soundgen
