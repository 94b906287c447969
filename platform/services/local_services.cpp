/*
 * Connects the game's interfaces for rankings, store pages, ads and push to the local services at
 * start-up. UseLocalServices registers a factory for the game services and ready objects for the
 * rest; the small classes here pass the calls of an interface on to static functions.
 */
#include "platform/services/local_services.h"

#include <memory>

#include "framework/admob_object.h"
#include "framework/config/app_config.h"
#include "framework/push_backend.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/push_service.h"
#include "platform/services/local_game_services.h"
#include "platform/services/store_pages.h"
#include "progress/localization_manager.h"
#include "progress/ranking_utility.h"
#include "progress/review_api_controller.h"

namespace services {
namespace {

// What the console of the game services defines, as the configuration gives it.
GameServicesCatalog CatalogFromConfig(const Quorvel::GameServicesConfig& config) {
  GameServicesCatalog catalog;
  // The braces fill each definition by position, so the values must keep the order of the struct's
  // fields: id, name, maximum or steps, Japanese name.
  for (const auto& board : config.Leaderboards)
    catalog.leaderboards.push_back({board.Id, board.Name, board.MaxScore, board.NameJa});
  for (const auto& achievement : config.Achievements)
    catalog.achievements.push_back({achievement.Id, achievement.Name, achievement.Steps, achievement.NameJa});
  return catalog;
}

class BrowserStorePage : public progress::StorePage {
 public:
  void Open(const std::string& address) override { StorePages::Open(address); }
};

class LocalPush : public framework::PushBackend {
 public:
  void Start(const std::string& appId, const std::string& senderNumber) override {
    // StartInit only gathers the settings; without EndInit the service would not start.
    PushService::StartInit(appId, senderNumber).EndInit();
  }
};

}  // namespace

void UseLocalServices() {
  // The configuration is read when the factory runs, not when it is registered here.
  progress::RankingUtility::UsePlatformFactory([] {
    auto services = std::make_shared<LocalGameServices>(
        CatalogFromConfig(Quorvel::AppConfig::Require().GameServices), LocalGameServices::DefaultFilePath());
    services->SetTextLookup(&progress::LocalizationManager::TextOrKey);
    return services;
  });
  progress::ReviewAPIController::UseStorePage(std::make_shared<BrowserStorePage>());
  LocalAdService& ads = LocalAdService::Shared();
  ads.SetTextLookup(&progress::LocalizationManager::TextOrKey);
  // A plain pointer is enough, as the ad service is the process's shared one and is not owned by
  // its user.
  framework::InstallMobileAds(&ads);
  framework::UsePushBackend(std::make_shared<LocalPush>());
}

}  // namespace services
