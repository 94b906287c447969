#include "progress/store_page.h"

#include "engine/application.h"
#include "engine/log.h"
#include "framework/config/app_config.h"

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

std::shared_ptr<StorePage>& Chosen() {
  static std::shared_ptr<StorePage> store;
  if (!store) store = std::make_shared<NoStorePage>();
  return store;
}

}  // namespace

void UseStorePage(std::shared_ptr<StorePage> store) { Chosen() = std::move(store); }

StorePage& ChosenStorePage() { return *Chosen(); }

void OpenAppPage() {
  const Quorvel::StoreConfig& store = Quorvel::AppConfig::Require().Store;
  const bool iPhone = engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer;
  ChosenStorePage().Open(iPhone ? store.IOSAppPage : store.AndroidAppPage);
}

}  // namespace progress
