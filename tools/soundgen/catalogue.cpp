/*
 * Pairs each effect and tune with a file name, a quality and a deferred render, so no sound is
 * made until a caller runs it.
 */
#include "tools/soundgen/catalogue.h"

#include "tools/soundgen/arranger.h"
#include "tools/soundgen/effects.h"
#include "tools/soundgen/tunes.h"

namespace soundgen {

std::vector<Clip> AllClips() {
  std::vector<Clip> clips;
  for (int i = 0; i < kEffectCount; ++i) {
    const Effect effect = static_cast<Effect>(i);
    clips.push_back({EffectName(effect) + ".ogg", false, kEffectQuality, [effect] { return RenderEffect(effect); }});
  }
  std::vector<Tune> tunes = GameTunes();
  tunes.insert(tunes.begin(), TitleTune());
  // Captures the tune by value, since the vector is gone when render runs.
  for (const Tune& tune : tunes) clips.push_back({tune.name + ".ogg", true, kMusicQuality, [tune] { return RenderTune(tune); }});
  return clips;
}

}  // namespace soundgen
