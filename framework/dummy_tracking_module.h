#pragma once

#include "framework/manager_module.h"

namespace Quorvel {

// A tracking back end that does nothing.
class DummyTrackingModule : public TrackingModule {
 public:
  void OnInitialize() override {}
  void OnPause() override {}
  void OnResume() override {}
  void OnQuit() override {}
};

}  // namespace Quorvel
