/*
 * Renders the sound catalogue to 16-bit samples and checks file names, lengths, silent edges, loop
 * seams and repeatability. The tests share one cached rendering, and Loops divides it into short
 * effects and looping tracks, which follow different rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/soundgen/catalogue.h"

namespace soundgen {
namespace {

// Every clip is rendered once for the whole suite.
const std::map<std::string, std::vector<int16_t>>& Rendered() {
  // Built on the first call and deliberately not deleted, so references to it stay good until the
  // program ends. Clips are keyed by file name, so a second clip of the same name would replace
  // the first.
  static const auto* clips = [] {
    auto* out = new std::map<std::string, std::vector<int16_t>>;
    for (const Clip& clip : AllClips()) (*out)[clip.fileName] = ToPcm16(clip.render());
    return out;
  }();
  return *clips;
}

bool Loops(const std::string& fileName) {
  for (const Clip& clip : AllClips())
    if (clip.fileName == fileName) return clip.loops;
  return false;
}

// The index wraps round: from the last sample the step leads to the first, which is the seam of a
// loop. The clip must not be empty.
int Step(const std::vector<int16_t>& pcm, size_t from) {
  return std::abs(pcm[(from + 1) % pcm.size()] - pcm[from]);
}

TEST(SoundClips, TheGameGetsEveryFileItNames) {
  std::set<std::string> names;
  for (const auto& [name, pcm] : Rendered()) names.insert(name);
  EXPECT_EQ(names, (std::set<std::string>{"se_clear.ogg", "se_select.ogg", "se_hint.ogg", "se_move.ogg",
                                          "se_no_move.ogg", "bgm_top.ogg", "bgm_game_1.ogg", "bgm_game_2.ogg",
                                          "bgm_game_3.ogg", "bgm_game_4.ogg", "bgm_game_5.ogg"}));
}

TEST(SoundClips, EffectsAreShortAndStartAndEndInSilence) {
  for (const auto& [name, pcm] : Rendered()) {
    if (Loops(name)) continue;
    EXPECT_GT(pcm.size(), 0.05 * kSampleRate) << name;
    EXPECT_LT(pcm.size(), 1.5 * kSampleRate) << name;
    EXPECT_EQ(pcm.front(), 0) << name;
    EXPECT_EQ(pcm.back(), 0) << name;
  }
}

TEST(SoundClips, TracksLastFifteenToThirtySeconds) {
  for (const auto& [name, pcm] : Rendered()) {
    if (!Loops(name)) continue;
    EXPECT_GE(pcm.size(), 15u * kSampleRate) << name;
    EXPECT_LE(pcm.size(), 30u * kSampleRate) << name;
  }
}

// Where a track restarts, the step from its last sample to its first must
// look like the steps around it: a cut-off note or a reset phase would
// show as a jump far larger than its neighbours.
TEST(SoundClips, TracksRunOnFromTheirLastSampleIntoTheirFirst) {
  constexpr size_t kWindow = 64;
  for (const auto& [name, pcm] : Rendered()) {
    if (!Loops(name)) continue;
    const size_t last = pcm.size() - 1;
    int neighbours = 0;
    // Takes the largest of the 64 steps on each side of the seam. Counting back starts at last -
    // 1, because Step(pcm, last) is the seam itself and would otherwise be measured against
    // itself.
    for (size_t i = 0; i < kWindow; ++i) neighbours = std::max({neighbours, Step(pcm, i), Step(pcm, last - 1 - i)});
    EXPECT_LE(Step(pcm, last), 1.5 * neighbours) << name;
    EXPECT_GT(neighbours, 0) << name << " is silent where it restarts";
  }
}

TEST(SoundClips, EachEffectSoundsDifferent) {
  // Equal sample lists collapse into one entry, so two identical effects would leave fewer than
  // five.
  std::set<std::vector<int16_t>> effects;
  for (const auto& [name, pcm] : Rendered())
    if (!Loops(name)) effects.insert(pcm);
  EXPECT_EQ(effects.size(), 5u);
}

TEST(SoundClips, RenderingTwiceGivesTheSameSamples) {
  for (const Clip& clip : AllClips()) EXPECT_EQ(ToPcm16(clip.render()), Rendered().at(clip.fileName)) << clip.fileName;
}

}  // namespace
}  // namespace soundgen
