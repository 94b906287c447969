/*
 * Holds the one current clipboard behind a function-local static, at first an in-memory one that
 * keeps text within the process.
 */
#include "engine/clipboard.h"

#include <utility>

namespace engine {
namespace {

class ProcessClipboard : public Clipboard {
 public:
  std::string Text() override { return text_; }
  bool SetText(const std::string& text) override {
    text_ = text;
    return true;
  }

 private:
  std::string text_;
};

std::shared_ptr<Clipboard>& CurrentClipboard() {
  static std::shared_ptr<Clipboard> current = std::make_shared<ProcessClipboard>();
  return current;
}

}  // namespace

// The reference can dangle after UseClipboard swaps the object, so fetch it anew for each use.
Clipboard& TheClipboard() { return *CurrentClipboard(); }

void UseClipboard(std::shared_ptr<Clipboard> clipboard) {
  // Null installs a fresh, empty in-memory clipboard; text held by the previous one is not carried
  // over.
  CurrentClipboard() = clipboard ? std::move(clipboard) : std::make_shared<ProcessClipboard>();
}

}  // namespace engine
