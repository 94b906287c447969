#include "progress/review_api_controller.h"

#include "engine/application.h"
#include "engine/log.h"
#include "framework/config/app_config.h"
#include "progress/save_controller.h"

namespace progress {
namespace {

// With no store of the platform's chosen, nothing is opened: the platform's
// store page is the one that knows which addresses are safe to hand on.
class NoStorePage : public StorePage {
 public:
  void Open(const std::string& address) override {
    engine::Log::Warn("no store page was chosen at start-up; not opened: " + address);
  }
};

}  // namespace

const std::string& ReviewAPIController::REVIEW_URL_ANDROID() { return Quorvel::AppConfig::Require().Store.AndroidReview; }

const std::string& ReviewAPIController::REVIEW_URL_IOS() { return Quorvel::AppConfig::Require().Store.IOSReview; }

void ReviewAPIController::OpenReview(bool /*isStage2Open*/) {
  const bool iPhone = engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer;
  Store()->Open(iPhone ? REVIEW_URL_IOS() : REVIEW_URL_ANDROID());
  SaveController::player.isReview = true;
  SaveController::Save();
}

void ReviewAPIController::UseStorePage(std::shared_ptr<StorePage> store) { Store() = std::move(store); }

std::shared_ptr<StorePage>& ReviewAPIController::Store() {
  static std::shared_ptr<StorePage> store;
  if (!store) store = std::make_shared<NoStorePage>();
  return store;
}

}  // namespace progress
