// The game's log: lines to standard error, and a capture that tests read.
// Info is the debug level (the services' chatter, the renderer chosen): it
// reaches standard error only when verbose; warnings and errors always do.
// Safe to write from any thread.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Log {
 public:
  static void Info(const std::string& text);
  static void Warn(const std::string& text);
  static void Error(const std::string& text);

  // Start keeping every line written from now on (tests read them back).
  static void StartCapture();
  // Stop keeping lines and forget the kept ones.
  static void StopCapture();
  // A copy of the lines kept since StartCapture, without their level prefix.
  static std::vector<std::string> Captured();
  // Return true if some kept line equals text.
  static bool WasLogged(const std::string& text);
  // Silence standard error (tests that expect errors keep their output clean).
  static void SetQuiet(bool quiet);
  // Write info lines to standard error too (--verbose); off at start.
  static void SetVerbose(bool verbose);
};

}  // namespace engine
