#pragma once

#include <string>
#include <vector>

#include "framework/callback_object.h"

// Every notification any recorder received, as "name:OnPause" and so on.
inline std::vector<std::string>& Received() {
  static std::vector<std::string> received;
  return received;
}

// A registered object that writes down what reaches it.
class Recorder : public Quorvel::CallbackObject {
 public:
  explicit Recorder(std::string name) : name_(std::move(name)) {}
  void OnPause() override { Received().push_back(name_ + ":OnPause"); }
  void OnResume() override { Received().push_back(name_ + ":OnResume"); }
  void OnQuit() override { Received().push_back(name_ + ":OnQuit"); }
  std::string ToString() const override { return name_; }

 private:
  std::string name_;
};
