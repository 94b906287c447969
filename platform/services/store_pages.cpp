#include "platform/services/store_pages.h"

#include "engine/application.h"

namespace services {

void StorePages::Open(const std::string& address) { engine::Application::OpenURL(address); }

}  // namespace services
