/*
 * Logs a warning and reports false before returning; an empty callback is skipped, since calling
 * it would throw.
 */
#include "progress/no_game_services.h"

#include "engine/log.h"

namespace progress {

void NoGameServices::Refuse(ResultCallback done) {
  engine::Log::Warn("no game services were chosen at start-up");
  if (done) done(false);
}

}  // namespace progress
