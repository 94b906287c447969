// The system clipboard behind an interface start-up chooses: the desktop's window puts its own
// there; without one (tests, headless runs) a clipboard of the process's own holds the text.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Return the text on the clipboard ("" when it holds none).
  virtual std::string Text() = 0;
  // Put text on the clipboard; false when the system refused it.
  virtual bool SetText(const std::string& text) = 0;
};

// Return the clipboard in use.
Clipboard& TheClipboard();
// Use clipboard from now on; nullptr goes back to the process's own.
void UseClipboard(std::shared_ptr<Clipboard> clipboard);

}  // namespace engine
