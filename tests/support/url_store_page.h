// A store page for tests that hands every address to the engine's URL opener,
// so a test's opener sees what the game asked to open.
#pragma once

#include <string>

#include "engine/application.h"
#include "progress/store_page.h"

namespace test_support {

class UrlStorePage : public progress::StorePage {
 public:
  void Open(const std::string& address) override { engine::Application::OpenURL(address); }
};

}  // namespace test_support
