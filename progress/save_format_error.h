#pragma once

#include <stdexcept>

namespace progress {

// Raised when stored text is not of the form the save store writes.
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace progress
