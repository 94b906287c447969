#pragma once

#include <string>

#include "tools/soundgen/instruments.h"

namespace soundgen {

// How the harmony is played under the melody.
enum class Accompaniment {
  ArpeggioUp,     // chord tones rising and falling in eighths
  BrokenChord,    // root, fifth, third, fifth in eighths
  OffbeatChords,  // short chords on the off-beats
  Waltz,          // low root on one, chord on two and three
};

enum class BassLine { None, RootHalves, RootFifthQuarters, OctaveEighths };

// One music track: written as a melody over a harmony plus an arrangement.
// The written bars are the whole loop; it repeats from the first bar.
struct Tune {
  std::string name;
  double bpm;
  int beatsPerBar;
  std::string chords;
  std::string melody;
  Instrument lead;
  float leadGain;
  Accompaniment accompaniment;
  Instrument accompanimentVoice;
  float accompanimentGain;
  BassLine bass;
  float bassGain;
  // One bar of drum steps, four a beat: k kick, s snare, h hat, x shaker, . none.
  std::string drums;
  float drumGain;
  // An optional second line above or below the melody, same notation.
  std::string counterMelody = {};
  Instrument counterVoice = Instrument::Bell;
  float counterGain = 0.0f;
};

}  // namespace soundgen
