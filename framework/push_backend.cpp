/*
 * Keeps the process's one push service in a static that setter and getter share.
 */
#include "framework/push_backend.h"

namespace framework {
namespace {

std::shared_ptr<PushBackend>& Chosen() {
  static std::shared_ptr<PushBackend> chosen;
  return chosen;
}

}  // namespace

void UsePushBackend(std::shared_ptr<PushBackend> push) { Chosen() = std::move(push); }

// The pointer is borrowed: a later UsePushBackend may destroy its object.
PushBackend* ChosenPushBackend() { return Chosen().get(); }

}  // namespace framework
