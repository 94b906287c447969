/*
 * Gives the game a clipboard whose text lives in Module.clipboardText. Both a paste event and
 * SetText write that string, so Text returns whichever came last without waiting for the browser.
 */
#include "platform/web/web_clipboard.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/clipboard.h"

namespace platform_web {
namespace {

// clang-format off
EM_JS(void, JsListenForPaste, (), {
  Module.clipboardText = "";
  document.addEventListener('paste', e => {
    const text = e.clipboardData && e.clipboardData.getData('text/plain');
    if (text) Module.clipboardText = text;
  }, true);
});
// The size is in UTF-8 bytes plus the ending zero, so "é" needs 3. The caller owns the block and
// must free it.
EM_JS(char*, JsClipboardText, (), {
  const text = Module.clipboardText || "";
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// The text is kept for the game even when 0 is returned; 1 means only that the system write was
// begun.
EM_JS(int, JsSetClipboardText, (const char* text), {
  Module.clipboardText = UTF8ToString(text);
  if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
  navigator.clipboard.writeText(Module.clipboardText).catch(() => {});
  return 1;
});
// clang-format on

class BrowserClipboard : public engine::Clipboard {
 public:
  std::string Text() override {
    char* text = JsClipboardText();
    std::string out = text;
    std::free(text);
    return out;
  }
  bool SetText(const std::string& text) override { return JsSetClipboardText(text.c_str()) != 0; }
};

}  // namespace

void UseBrowserClipboard() {
  JsListenForPaste();
  engine::UseClipboard(std::make_shared<BrowserClipboard>());
}

}  // namespace platform_web
