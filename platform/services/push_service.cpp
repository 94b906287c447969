/*
 * Keeps one shared record of the settings the service was started with. StartInit only fills a
 * Builder with copies; EndInit writes them to the record and logs them. Until then Started is
 * false and both strings are empty.
 */
#include "platform/services/push_service.h"

#include "engine/log.h"

namespace services {
namespace {

struct PushState {
  bool started = false;
  std::string appId, senderNumber;
};

PushState& State() {
  static PushState state;
  return state;
}

}  // namespace

PushService::Builder::Builder(std::string appId, std::string senderNumber)
    : appId_(std::move(appId)), senderNumber_(std::move(senderNumber)) {}

void PushService::Builder::EndInit() {
  // Replaces the whole record, so a second EndInit overwrites the first.
  State() = {true, appId_, senderNumber_};
  engine::Log::Info("push: started for app id \"" + appId_ + "\" with sender number \"" + senderNumber_ + "\"");
}

PushService::Builder PushService::StartInit(const std::string& appId, const std::string& senderNumber) {
  return Builder(appId, senderNumber);
}

bool PushService::Started() { return State().started; }
const std::string& PushService::AppId() { return State().appId; }
const std::string& PushService::SenderNumber() { return State().senderNumber; }

}  // namespace services
