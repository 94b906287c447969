#pragma once

#include <memory>
#include <string>

#include "progress/store_page.h"

namespace progress {

// Sends the player to the store to review the game, and remembers it.
class ReviewAPIController {
 public:
  // The store's review address for Android, from the app configuration.
  static const std::string& REVIEW_URL_ANDROID();
  // The store's review address for iPhone, from the app configuration.
  static const std::string& REVIEW_URL_IOS();

  // Open the review page of the platform the game runs on, then set isReview
  // in the player record and save the record.
  static void OpenReview(bool isStage2Open);

  // Open review pages (and every store page) with store, start-up's choice
  // of the platform's store; nullptr: none (see progress::UseStorePage).
  static void UseStorePage(std::shared_ptr<StorePage> store);
};

}  // namespace progress
