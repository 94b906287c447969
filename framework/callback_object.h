#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace Quorvel {

// Something that wants to hear when the app is paused, resumed or quit.
class CallbackObject {
 public:
  virtual ~CallbackObject() = default;

  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
  virtual void OnQuit() = 0;

  // Return the object's text form for diagnostics: its class name.
  virtual std::string ToString() const {
    const char* raw = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(raw);
  }
};

}  // namespace Quorvel
