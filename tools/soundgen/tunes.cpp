/*
 * Holds the written music as plain data: each function fills in Tune values and returns them, with
 * no state kept between calls. Within a tune the beats of the melody must add up to beatsPerBar
 * times the number of bars in the harmony, because ParseMelody places a note only by the lengths
 * before it and knows no bars. Each harmony ends on the dominant of its first chord, so the jump
 * back to the first bar resolves. The fields are named in the order Tune declares them, which C++
 * requires of designated initializers.
 */
#include "tools/soundgen/tunes.h"

namespace soundgen {

// Twelve bars of 4 beats make 48 beats, and each of the three melody rows holds four bars, or 16
// beats; at 104 beats a minute the loop lasts 48 * 60 / 104, about 27.7 seconds. Wide gaps in the
// rows only mark the bars for the reader, as ParseMelody splits on whitespace of any width. The
// blank that ends a row does matter: adjacent literals are joined into one string, and without it
// "Bb4h" and "A4q" would fuse into one token, which ReadLength refuses.
Tune TitleTune() {
  // Calm and friendly, F major: a marimba tune over a rippling harp.
  return Tune{
      .name = "bgm_top",
      .bpm = 104,
      .beatsPerBar = 4,
      .chords = "F | C | Dm | Bb | F | C | Bb | C | Dm | Bb | Gm7 | C7",
      .melody = "A4q C5q F5q E5e D5e   E5q. D5e C5h   D5q F5q A5q G5e F5e   F5q. D5e Bb4h "
                "A4q C5q F5q A5q       G5q. F5e E5q C5q   D5q F5q Bb5q. A5e  G5h. Rq "
                "F5q E5q D5q A4q       Bb4q D5q F5q D5q   G4q Bb4q D5q F5q   E5h C5q Rq",
      .lead = Instrument::Marimba,
      .leadGain = 0.55f,
      .accompaniment = Accompaniment::ArpeggioUp,
      .accompanimentVoice = Instrument::Harp,
      .accompanimentGain = 0.22f,
      .bass = BassLine::RootHalves,
      .bassGain = 0.3f,
      .drums = "k.x.x.x.k.x.x.x.",
      .drumGain = 0.25f,
  };
}

// Bars, beats and drum steps have to agree within each tune: the waltz has 16 bars of 3 beats, 48
// in all, and 12 drum steps, while the tunes in four have 16 steps. A bar may hold two chords,
// such as "Em Am" in bgm_game_1, which ParseChords gives 2 beats each. The counter melody of
// bgm_game_5 writes out its rests, so that the bell notes fall in bars 4, 8, 11 and 12; dropping
// one Rw would bring all later notes in 4 beats early.
std::vector<Tune> GameTunes() {
  return {
      // Thinking music in C: a soft chiptune lead over marimba arpeggios.
      Tune{
          .name = "bgm_game_1",
          .bpm = 120,
          .beatsPerBar = 4,
          .chords = "C | Am | F | G | C | Am | Dm | G | F | G | Em Am | Dm G",
          .melody = "E5e G5e C6q G5e E5e C5q   A4e C5e E5q D5e C5e A4q   F4e A4e C5q F5q E5q   D5q B4q G4h "
                    "E5e G5e C6q D6e C6e G5q   A5q. G5e E5h   F5e E5e D5e E5e F5q A5q   G5h. Rq "
                    "A5q G5q F5q C5q   B4q D5q G5q F5q   E5q G5q A5q C6q   D5q F5q G5q B4q",
          .lead = Instrument::Pulse,
          .leadGain = 0.32f,
          .accompaniment = Accompaniment::ArpeggioUp,
          .accompanimentVoice = Instrument::Marimba,
          .accompanimentGain = 0.22f,
          .bass = BassLine::RootFifthQuarters,
          .bassGain = 0.3f,
          .drums = "k.h.s.h.k.h.s.h.",
          .drumGain = 0.22f,
      },
      // A little waltz in G on bells and harp.
      Tune{
          .name = "bgm_game_2",
          .bpm = 150,
          .beatsPerBar = 3,
          .chords = "G | G | C | C | D | D | G | G | Em | Em | C | C | Am | D | G | D7",
          .melody = "B4q D5q G5q   D5h.   E5q G5q C6q   G5h E5q   F#5q A5q D6q   C6q B5q A5q   B5h G5q   D5h. "
                    "E5q G5q B5q   B5q A5q G5q   G5q C6q E6q   D6q C6q G5q   A5q. B5e C6q   D6q C6q A5q   B5h.   "
                    "A5q F#5q D5q",
          .lead = Instrument::Bell,
          .leadGain = 0.45f,
          .accompaniment = Accompaniment::Waltz,
          .accompanimentVoice = Instrument::Harp,
          .accompanimentGain = 0.3f,
          .bass = BassLine::None,
          .bassGain = 0.0f,
          .drums = "x...x...x...",
          .drumGain = 0.2f,
      },
      // Bouncy chiptune in A minor.
      Tune{
          .name = "bgm_game_3",
          .bpm = 138,
          .beatsPerBar = 4,
          .chords = "Am | F | C | G | Am | F | G | E7 | F | G | Em | Am | Dm | G | F | E7",
          .melody = "A4e C5e E5e A5e G5q E5q   F5e E5e C5e A4e C5h   G4e C5e E5e G5e E5q C5q   D5e B4e G4e B4e D5h "
                    "A4e C5e E5e A5e C6q B5q   A5e G5e F5e E5e F5q C5q   B4e D5e G5e B5e A5q G5q   G#5q B5q E5h "
                    "C6q A5q F5q A5q   B5q G5q D5q G5q   G5e F5e E5e D5e E5q B4q   C5e D5e E5e G5e A5h "
                    "F5q. E5e D5q F5q   G5q. F5e D5q B4q   A5e G5e F5e E5e D5e C5e B4e A4e   B4q D5q E5q G#4q",
          .lead = Instrument::Pulse,
          .leadGain = 0.3f,
          .accompaniment = Accompaniment::OffbeatChords,
          .accompanimentVoice = Instrument::Marimba,
          .accompanimentGain = 0.2f,
          .bass = BassLine::OctaveEighths,
          .bassGain = 0.28f,
          .drums = "k.hhs.h.k.hhs.h.",
          .drumGain = 0.22f,
      },
      // Unhurried, D major: a flute over a harp.
      Tune{
          .name = "bgm_game_4",
          .bpm = 92,
          .beatsPerBar = 4,
          .chords = "D | Bm | G | A | Bm | G | Em | A",
          .melody = "F#5h A5q F#5q   D5h B4h   D5q G5q B5q. A5e   A5h E5q C#5q "
                    "D5q F#5q B5q A5q   G5h. D5q   E5q G5q B5q D6q   C#6q B5q A5h",
          .lead = Instrument::Flute,
          .leadGain = 0.4f,
          .accompaniment = Accompaniment::BrokenChord,
          .accompanimentVoice = Instrument::Harp,
          .accompanimentGain = 0.3f,
          .bass = BassLine::RootHalves,
          .bassGain = 0.25f,
          .drums = "k.......x.......",
          .drumGain = 0.18f,
      },
      // Bright, E-flat major: marimba with a bell answering an octave up.
      Tune{
          .name = "bgm_game_5",
          .bpm = 112,
          .beatsPerBar = 4,
          .chords = "Eb | Cm | Ab | Bb | Eb | Gm | Ab | Bb | Cm | Ab | Fm Bb | Eb Bb",
          .melody = "G5e Bb5e G5e Eb5e Bb4q Eb5q   C5e Eb5e G5e C6e Bb5q G5q   C6q Ab5q Eb5q. F5e   F5h D5q Bb4q "
                    "Eb5q G5q Bb5q G5q   Bb5q. G5e D5h   C6e Bb5e Ab5e G5e Ab5q Eb5q   D5q F5q Bb5h "
                    "G5q Eb5q C5q Eb5q   C6q Ab5q Eb5q Ab5q   F5q Ab5q D5q F5q   Eb5q G5q F5q D5q",
          .lead = Instrument::Marimba,
          .leadGain = 0.5f,
          .accompaniment = Accompaniment::OffbeatChords,
          .accompanimentVoice = Instrument::Harp,
          .accompanimentGain = 0.2f,
          .bass = BassLine::RootFifthQuarters,
          .bassGain = 0.3f,
          .drums = "k.x.s.x.k.x.s.xx",
          .drumGain = 0.2f,
          .counterMelody = "Rw   Rw   Rw   Rh Bb5q D6q   Rw   Rw   Rw   Rh F6q D6q "
                           "Rw   Rw   Rh D6q F6q   Rh D6q Bb5q",
          .counterVoice = Instrument::Bell,
          .counterGain = 0.18f,
      },
  };
}

}  // namespace soundgen
