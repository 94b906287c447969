// The push-notification service as the framework uses it; start-up chooses the platform's.
#pragma once

#include <memory>
#include <string>

namespace framework {

class PushBackend {
 public:
  virtual ~PushBackend() = default;
  // Start the service for the application identifier and the Android sender number, as given.
  virtual void Start(const std::string& appId, const std::string& senderNumber) = 0;
};

// Use push for every start from now on (nullptr: none; a start then only says so in the log).
void UsePushBackend(std::shared_ptr<PushBackend> push);
// Return the push service chosen at start-up, or nullptr.
PushBackend* ChosenPushBackend();

}  // namespace framework
