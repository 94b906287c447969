/*
 * Turns a written tune into one loop of samples. Chords and melodies are parsed into notes with
 * beat positions, and each part is then rendered and mixed into one shared buffer through
 * LoopWriter, which converts beats to samples. The chords set the length of the loop, and the
 * melodies have to match it. Echo and peak scaling come last because they work on the complete
 * mix.
 */
#include "tools/soundgen/arranger.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "tools/soundgen/instruments.h"
#include "tools/soundgen/score.h"

namespace soundgen {
namespace {

class LoopWriter {
 public:
  // Keeps a reference to the loop, so the buffer must outlive the writer. At 120 bpm a beat lasts
  // 60 / 120 = 0.5 seconds.
  LoopWriter(Signal& loop, double bpm) : loop_(loop), secondsPerBeat_(60.0 / bpm) {}

  void Note(Instrument voice, int midi, double startBeat, double beats, float velocity, float gain) {
    const Signal note = RenderNote(voice, MidiToHz(midi), beats * secondsPerBeat_, velocity);
    MixIntoLoop(loop_, note, SampleAt(startBeat), gain);
  }

  void Hit(Drum drum, double startBeat, uint32_t seed, float gain) {
    MixIntoLoop(loop_, RenderDrum(drum, seed), SampleAt(startBeat), gain);
  }

  // Rounds from the absolute beat rather than adding up rounded steps, so timing errors do not
  // grow along the tune.
  long SampleAt(double beat) const { return std::lround(beat * secondsPerBeat_ * kSampleRate); }
  double SecondsPerBeat() const { return secondsPerBeat_; }

 private:
  Signal& loop_;
  double secondsPerBeat_;
};

// Takes the end of the last chord as the end of the harmony, which relies on the chords being in
// time order.
double HarmonyBeats(const std::vector<Chord>& chords) {
  return chords.empty() ? 0.0 : chords.back().startBeat + chords.back().beats;
}

// Chord tones from the root placed between A3 and G#4, then an octave up.
std::vector<int> Voicing(const Chord& chord) {
  // Adding 12 keeps the left side of % from going negative for roots 0 to 11. Root 9 gives 57,
  // root 0 gives 57 + 3 = 60, and root 8 gives the highest base, 68.
  const int base = 57 + (chord.root - 9 + 12) % 12;
  std::vector<int> tones;
  for (int octave = 0; octave < 2; ++octave)
    for (int interval : chord.intervals) tones.push_back(base + interval + 12 * octave);
  return tones;
}

// The bass root sits between E2 and D#3.
int BassRoot(const Chord& chord) { return 40 + (chord.root - 4 + 12) % 12; }

// Notes with a negative midi value are rests and make no sound. A note that starts on a bar line
// is struck harder: with four beats to the bar, beat 8 is accented and beat 8.5 is not. An empty
// list plays nothing, as with a tune that has no counter melody.
void PlayMelody(LoopWriter& out, const std::vector<ScoreNote>& notes, int beatsPerBar, Instrument voice,
                float gain) {
  for (const ScoreNote& note : notes) {
    if (note.midi < 0) continue;
    const bool downbeat = std::fmod(note.startBeat, beatsPerBar) == 0.0;
    // A hair shorter than written so repeated notes are heard as two.
    out.Note(voice, note.midi, note.startBeat, 0.92 * note.beats, downbeat ? 0.9f : 0.78f, gain);
  }
}

void PlayAccompaniment(LoopWriter& out, const Tune& tune, const std::vector<Chord>& chords) {
  const Instrument voice = tune.accompanimentVoice;
  const float gain = tune.accompanimentGain;
  for (const Chord& chord : chords) {
    const std::vector<int> tones = Voicing(chord);
    const int triad = static_cast<int>(chord.intervals.size());
    switch (tune.accompaniment) {
      case Accompaniment::ArpeggioUp: {
        // Half-beat steps, so the pattern takes four beats. A triad has six tones over two
        // octaves, and indices 3 and 4 are its root and third an octave up. The modulo keeps the
        // index in range for chords with fewer tones.
        static const int kPattern[] = {0, 1, 2, 3, 4, 3, 2, 1};
        for (int step = 0; step < 2 * chord.beats; ++step)
          out.Note(voice, tones[kPattern[step % 8] % tones.size()], chord.startBeat + 0.5 * step, 0.5,
                   step % 2 == 0 ? 0.7f : 0.55f, gain);
        break;
      }
      case Accompaniment::BrokenChord: {
        // Plays an octave below the voicing: tones 60, 64 and 67 sound as 48, 67 - 12 = 55, 52 and
        // 55.
        static const int kPattern[] = {0, 2, 1, 2};
        for (int step = 0; step < 2 * chord.beats; ++step)
          out.Note(voice, tones[kPattern[step % 4]] - 12, chord.startBeat + 0.5 * step, 0.5,
                   step == 0 ? 0.75f : 0.55f, gain);
        break;
      }
      case Accompaniment::OffbeatChords:
        // Uses only the lower octave of the voicing, at beats 0.5, 1.5 and so on within the chord.
        for (double beat = 0.5; beat < chord.beats; beat += 1.0)
          for (int i = 0; i < triad; ++i) out.Note(voice, tones[i], chord.startBeat + beat, 0.4, 0.45f, gain);
        break;
      case Accompaniment::Waltz:
        // The root alone, an octave down, on the chord's first beat; the later beats carry the
        // full chord.
        out.Note(voice, tones[0] - 12, chord.startBeat, 1.0, 0.8f, gain);
        for (double beat = 1.0; beat < chord.beats; beat += 1.0)
          for (int i = 0; i < triad; ++i) out.Note(voice, tones[i], chord.startBeat + beat, 0.8, 0.42f, gain);
        break;
    }
  }
}

void PlayBass(LoopWriter& out, const Tune& tune, const std::vector<Chord>& chords) {
  for (const Chord& chord : chords) {
    const int root = BassRoot(chord);
    switch (tune.bass) {
      case BassLine::None: break;
      case BassLine::RootHalves:
        // The last note is cut to what is left of the chord, so a chord of three beats gets notes
        // of 1.8 and 0.9 beats and the bass does not hold into the next harmony.
        for (double beat = 0.0; beat < chord.beats; beat += 2.0)
          out.Note(Instrument::Triangle, root, chord.startBeat + beat, 0.9 * std::min(2.0, chord.beats - beat), 0.9f,
                   tune.bassGain);
        break;
      case BassLine::RootFifthQuarters:
        for (int beat = 0; beat < chord.beats; ++beat)
          out.Note(Instrument::Triangle, beat % 2 == 0 ? root : root + 7, chord.startBeat + beat, 0.85, 0.85f,
                   tune.bassGain);
        break;
      case BassLine::OctaveEighths:
        for (int step = 0; step < 2 * chord.beats; ++step)
          out.Note(Instrument::Triangle, step % 2 == 0 ? root : root + 12, chord.startBeat + 0.5 * step, 0.4,
                   step % 2 == 0 ? 0.9f : 0.7f, tune.bassGain);
        break;
    }
  }
}

// The pattern describes one bar in steps of a quarter beat and starts again at each bar line.
void PlayDrums(LoopWriter& out, const Tune& tune, int bars) {
  if (tune.drums.empty()) return;
  for (int bar = 0; bar < bars; ++bar) {
    for (size_t step = 0; step < tune.drums.size(); ++step) {
      const double beat = bar * tune.beatsPerBar + 0.25 * step;
      // Differs from hit to hit while a pattern has at most 64 steps, yet is the same on each run.
      // Bar 2, step 3 gives 1 + 128 + 3 = 132.
      const uint32_t seed = static_cast<uint32_t>(1 + bar * 64 + step);
      switch (tune.drums[step]) {
        case 'k': out.Hit(Drum::Kick, beat, seed, tune.drumGain); break;
        case 's': out.Hit(Drum::Snare, beat, seed, 0.6f * tune.drumGain); break;
        case 'h': out.Hit(Drum::Hat, beat, seed, 0.35f * tune.drumGain); break;
        case 'x': out.Hit(Drum::Shaker, beat, seed, 0.3f * tune.drumGain); break;
        case '.': break;
        default: throw std::invalid_argument("unknown drum step in " + tune.name);
      }
    }
  }
}

// A soft echo a dotted eighth behind, run round the loop until it settles,
// so the echo of the last bar sounds over the first one.
void AddLoopEcho(Signal& loop, long delay, float feedback, float mix) {
  const long length = static_cast<long>(loop.size());
  if (length == 0 || delay <= 0) return;
  Signal echo(loop.size(), 0.0f);
  // In the first pass the opening samples read a part of the echo that is still zero. Later passes
  // read the tail the pass before left there, and the feedback shrinks the remaining error each
  // time round. The index wraps: with length 10 and delay 3, sample 1 reads sample 8.
  for (int pass = 0; pass < 3; ++pass)
    for (long n = 0; n < length; ++n) echo[n] = loop[n] + feedback * echo[(n - delay % length + length) % length];
  Signal delayed(loop.size());
  // The echo buffer still contains the dry sound, so it is shifted by one more delay and only the
  // repeats are added. With a mix of 0.22 and a feedback of 0.3, the first repeat has gain 0.22
  // and the second 0.066.
  for (long n = 0; n < length; ++n) delayed[n] = echo[(n - delay % length + length) % length];
  for (long n = 0; n < length; ++n) loop[n] += mix * delayed[n];
}

}  // namespace

long LoopLength(const Tune& tune) {
  const std::vector<Chord> chords = ParseChords(tune.chords, tune.beatsPerBar);
  return std::lround(HarmonyBeats(chords) * 60.0 / tune.bpm * kSampleRate);
}

Signal RenderTune(const Tune& tune) {
  const std::vector<Chord> chords = ParseChords(tune.chords, tune.beatsPerBar);
  const std::vector<ScoreNote> melody = ParseMelody(tune.melody);
  const double beats = HarmonyBeats(chords);
  // An exact comparison: a melody that is short by even a fraction of a beat is refused before any
  // rendering starts.
  if (TotalBeats(melody) != beats) throw std::invalid_argument("melody and harmony lengths differ in " + tune.name);
  std::vector<ScoreNote> counter;
  if (!tune.counterMelody.empty()) {
    counter = ParseMelody(tune.counterMelody);
    if (TotalBeats(counter) != beats) throw std::invalid_argument("counter melody length differs in " + tune.name);
  }

  Signal loop(LoopLength(tune), 0.0f);
  LoopWriter out(loop, tune.bpm);
  PlayMelody(out, melody, tune.beatsPerBar, tune.lead, tune.leadGain);
  PlayMelody(out, counter, tune.beatsPerBar, tune.counterVoice, tune.counterGain);
  PlayAccompaniment(out, tune, chords);
  PlayBass(out, tune, chords);
  // The cast drops a partial bar, so drums play in whole bars only: 32 beats in fours give 8 bars.
  PlayDrums(out, tune, static_cast<int>(beats / tune.beatsPerBar));
  AddLoopEcho(loop, out.SampleAt(0.75), 0.3f, 0.22f);
  // Has to follow the echo, which can raise the peak.
  NormalizePeak(loop, 0.7f);
  return loop;
}

}  // namespace soundgen
