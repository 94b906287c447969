#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/config/ad_types.h"

namespace Quorvel {

// A list of subscribers, called in subscription order.
template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Add a subscriber; return the ticket that removes it.
  long Add(Handler handler) {
    handlers_.emplace_back(++lastTicket_, std::move(handler));
    return lastTicket_;
  }
  // Remove the subscriber of ticket; nothing when it is not subscribed.
  void Remove(long ticket) {
    std::erase_if(handlers_, [ticket](const auto& entry) { return entry.first == ticket; });
  }
  // Call every subscriber (on a copy, so one may unsubscribe itself).
  void Invoke(Args... args) const {
    for (const auto& [ticket, handler] : std::vector(handlers_)) handler(args...);
  }
  bool empty() const { return handlers_.empty(); }

 private:
  std::vector<std::pair<long, Handler>> handlers_;
  long lastTicket_ = 0;
};

// The events of one ad placement.
class AdListener {
 public:
  virtual ~AdListener() = default;

  AdEvent<AdCategory> OnAdLoaded;
  AdEvent<AdCategory, const std::string&> OnAdFailedToLoad;
  AdEvent<AdCategory> OnAdOpening;
  AdEvent<AdCategory> OnAdClosed;
  AdEvent<AdCategory> OnAdLeavingApplication;

  void InvokeAdLoaded(AdCategory category) { OnAdLoaded.Invoke(category); }
  void InvokeAdFailedToLoad(AdCategory category, const std::string& message) {
    OnAdFailedToLoad.Invoke(category, message);
  }
  void InvokeAdOpening(AdCategory category) { OnAdOpening.Invoke(category); }
  void InvokeAdClosed(AdCategory category) { OnAdClosed.Invoke(category); }
  void InvokeAdLeavingApplication(AdCategory category) { OnAdLeavingApplication.Invoke(category); }
};

// The events of a rewarded video placement: the ones above and the reward.
class VideoAdListener : public AdListener {
 public:
  AdEvent<AdCategory> OnAdRewarded;

  void InvokeAdRewarded(AdCategory category) { OnAdRewarded.Invoke(category); }
};

}  // namespace Quorvel
