/*
 * Turns the names written in configuration text into values of the ad enums. Each parser passes
 * its own constant table to Lookup, which scans it in order and returns nothing for a name the
 * table does not hold.
 */
#include "framework/config/ad_types.h"

#include <array>
#include <utility>

namespace Quorvel {
namespace {

// The match is exact, case included: "bannerview" finds nothing.
template <class Enum, std::size_t N>
std::optional<Enum> Lookup(const std::array<std::pair<std::string_view, Enum>, N>& names, std::string_view text) {
  for (const auto& [name, value] : names)
    if (name == text) return value;
  return std::nullopt;
}

}  // namespace

std::optional<AdCategory> ParseAdCategory(std::string_view text) {
  // The stated size has to equal the number of rows. A larger one would add rows with an empty
  // name and the value 0, and an empty text would then parse as BannerFooter.
  static constexpr std::array<std::pair<std::string_view, AdCategory>, 6> kNames{{
      {"BannerFooter", AdCategory::BannerFooter},
      {"RectangleClear", AdCategory::RectangleClear},
      {"VideoHint", AdCategory::VideoHint},
      {"InterstitialReturn", AdCategory::InterstitialReturn},
      {"InterstitialNext", AdCategory::InterstitialNext},
      {"InterstitialForeground", AdCategory::InterstitialForeground},
  }};
  return Lookup(kNames, text);
}

std::optional<AdType> ParseAdType(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, AdType>, 3> kNames{{
      {"BannerView", AdType::BannerView},
      {"Interstitial", AdType::Interstitial},
      {"RewardBasedVideo", AdType::RewardBasedVideo},
  }};
  return Lookup(kNames, text);
}

std::optional<BannerAdSize> ParseBannerAdSize(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, BannerAdSize>, 4> kNames{{
      {"Size_320x50", BannerAdSize::Size_320x50},
      {"Size_320x100", BannerAdSize::Size_320x100},
      {"Size_300x250", BannerAdSize::Size_300x250},
      {"Size_SmartBanner", BannerAdSize::Size_SmartBanner},
  }};
  return Lookup(kNames, text);
}

}  // namespace Quorvel
