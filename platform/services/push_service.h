#pragma once

#include <string>

namespace services {

// Our stand-in for the push-notification service: it remembers what it was
// started with and says so in the log. It never delivers a notification.
class PushService {
 public:
  // Settings gathered between StartInit and EndInit.
  class Builder {
   public:
    Builder(std::string appId, std::string senderNumber);
    // Start the service with the gathered settings (the defaults otherwise).
    void EndInit();

   private:
    std::string appId_, senderNumber_;
  };

  // Begin starting the service for appId and the Android sender number, as given.
  static Builder StartInit(const std::string& appId, const std::string& senderNumber);

  // Return true once EndInit ran.
  static bool Started();
  static const std::string& AppId();
  static const std::string& SenderNumber();
};

}  // namespace services
