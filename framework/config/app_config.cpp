/*
 * Loads the app's service configuration on first use and keeps that one copy until Discard.
 * Instance logs a failure and returns nullptr; Require turns that nullptr into an exception for
 * callers that cannot go on without a configuration.
 */
#include "framework/config/app_config.h"

#include "engine/log.h"
#include "engine/resources.h"

namespace Quorvel {
namespace {

constexpr const char* kResourcePath = "AppConfig";

}  // namespace

AppConfig* AppConfig::Instance() {
  if (!_instance) {
    const std::optional<std::string> text = engine::Resources::LoadText(kResourcePath);
    if (!text) {
      engine::Log::Error("AppConfig: no resource named AppConfig");
      return nullptr;
    }
    try {
      _instance = std::make_unique<AppConfig>(Parse(*text));
    } catch (const AppConfigError& error) {
      engine::Log::Error(std::string("AppConfig: ") + error.what());
      return nullptr;
    }
  }
  return _instance.get();
}

AppConfig& AppConfig::Require() {
  AppConfig* config = Instance();
  if (!config) throw std::runtime_error("the app configuration \"AppConfig\" is missing or malformed");
  return *config;
}

// Destroys the configuration, so pointers and references taken from Instance or Require before
// this call must not be used after it.
void AppConfig::Discard() { _instance.reset(); }

}  // namespace Quorvel
