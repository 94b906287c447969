#pragma once

#include <optional>
#include <string_view>

namespace Quorvel {

// An ad placement of the app.
enum class AdCategory : int {
  BannerFooter = 0,
  RectangleClear = 1,
  VideoHint = 2,
  InterstitialReturn = 3,
  InterstitialNext = 4,
  InterstitialForeground = 5,
};

enum class AdType : int { BannerView = 0, Interstitial = 1, RewardBasedVideo = 2 };

enum class BannerAdPosition : int { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

enum class BannerAdSize : int { Size_320x50 = 0, Size_320x100 = 1, Size_300x250 = 2, Size_SmartBanner = 3 };

// Return the value whose name is exactly text, or nothing.
std::optional<AdCategory> ParseAdCategory(std::string_view text);
std::optional<AdType> ParseAdType(std::string_view text);
std::optional<BannerAdSize> ParseBannerAdSize(std::string_view text);

}  // namespace Quorvel
