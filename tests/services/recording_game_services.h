/*
 * Lets tests check what the game asked for by comparing plain strings. Requests that take a
 * callback go through Answer, which records first and then calls back before returning, so no
 * frame has to pass. Only the test changes signedIn: a successful Authenticate leaves it as it
 * was.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/services/game_services.h"

// Game services that write down each request and answer at once with a
// chosen outcome.
class RecordingGameServices : public services::GameServices {
 public:
  bool signedIn = false;
  bool outcome = true;
  std::vector<std::string> requests;

  bool IsAuthenticated() const override { return signedIn; }
  void Authenticate(services::ResultCallback done) override { Answer("sign in", done); }
  void ReportScore(const std::string& id, std::int64_t score, services::ResultCallback done) override {
    Answer("score " + id + " " + std::to_string(score), done);
  }
  void ReportProgress(const std::string& id, double progress, services::ResultCallback done) override {
    // The cast drops the fraction, so 100.0 is recorded as "100".
    Answer("progress " + id + " " + std::to_string(static_cast<int>(progress)), done);
  }
  void IncrementAchievement(const std::string& id, int steps, services::ResultCallback done) override {
    Answer("increment " + id + " " + std::to_string(steps), done);
  }
  void ShowLeaderboardUI() override { requests.push_back("leaderboard screen"); }
  void ShowAchievementsUI() override { requests.push_back("achievements screen"); }

 private:
  void Answer(const std::string& request, const services::ResultCallback& done) {
    requests.push_back(request);
    // An empty callback is allowed; the request is still recorded.
    if (done) done(outcome);
  }
};
