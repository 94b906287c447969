/*
 * Opens the configured store address for the running platform and records the visit in the player
 * record.
 */
#include "progress/review_api_controller.h"

#include "engine/application.h"
#include "engine/log.h"
#include "framework/config/app_config.h"
#include "progress/save_controller.h"

namespace progress {

const std::string& ReviewAPIController::REVIEW_URL_ANDROID() { return Quorvel::AppConfig::Require().Store.AndroidReview; }

const std::string& ReviewAPIController::REVIEW_URL_IOS() { return Quorvel::AppConfig::Require().Store.IOSReview; }

void ReviewAPIController::OpenReview(bool /*isStage2Open*/) {
  const bool iPhone = engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer;
  ChosenStorePage().Open(iPhone ? REVIEW_URL_IOS() : REVIEW_URL_ANDROID());
  // Set as soon as Open returns; no review result is checked.
  SaveController::player.isReview = true;
  SaveController::Save();
}

// The qualifier is needed: a plain UseStorePage would name this method and recurse.
void ReviewAPIController::UseStorePage(std::shared_ptr<StorePage> store) { progress::UseStorePage(std::move(store)); }

}  // namespace progress
