// Reads the configuration asset member by member: a member left out keeps
// its default, a member of the wrong form makes the whole asset invalid.
#include <nlohmann/json.hpp>

#include "engine/json_reading.h"
#include "framework/config/app_config.h"

namespace Quorvel {
namespace {

using Json = nlohmann::json;

// A view of one JSON object plus its dotted path, which error messages use to name the faulty
// member. It holds the object by reference, so the parsed document must outlive it.
class Reader {
 public:
  Reader(const Json& object, std::string path) : object_(object), path_(std::move(path)) {
    if (!object_.is_object()) Fail(path_.empty() ? "the asset" : path_, "an object");
  }

  // Call read with the member's value and path when the member is present.
  template <class Fn>
  void Member(const char* name, Fn read) const {
    // A member written as null counts as present, so it fails the form check instead of keeping
    // the default.
    const auto found = object_.find(name);
    if (found != object_.end()) read(*found, Child(name));
  }

  void Field(const char* name, bool& out) const {
    Member(name, [&](const Json& v, const std::string& at) {
      if (!v.is_boolean()) Fail(at, "true or false");
      out = v.get<bool>();
    });
  }
  void Field(const char* name, float& out) const {
    Member(name, [&](const Json& v, const std::string& at) {
      // Whole numbers pass too: 30 is read as 30.0.
      if (!v.is_number()) Fail(at, "a number");
      out = v.get<float>();
    });
  }
  void Field(const char* name, int& out) const {
    Member(name, [&](const Json& v, const std::string& at) {
      // A number written with a fraction is refused even when it is whole: 3 passes, 3.0 does not.
      if (!v.is_number_integer()) Fail(at, "a whole number");
      out = v.get<int>();
    });
  }
  void Field(const char* name, std::int64_t& out) const {
    Member(name, [&](const Json& v, const std::string& at) {
      if (!v.is_number_integer()) Fail(at, "a whole number");
      out = v.get<std::int64_t>();
    });
  }
  void Field(const char* name, std::string& out) const {
    Member(name, [&](const Json& v, const std::string& at) { out = Text(v, at); });
  }
  void Field(const char* name, std::vector<std::string>& out) const {
    Member(name, [&](const Json& v, const std::string& at) {
      if (!v.is_array()) Fail(at, "a list");
      // The asset's list replaces whatever out held; it is not appended to it.
      out.clear();
      // The index goes into the path, so a bad third entry is reported as, for example,
      // "AdMob.AdMobModuleClassNameList[2] is not a text".
      for (std::size_t i = 0; i < v.size(); ++i) out.push_back(Text(v[i], at + "[" + std::to_string(i) + "]"));
    });
  }
  void Field(const char* name, std::map<std::string, std::string>& out) const {
    Member(name, [&](const Json& v, const std::string& at) {
      if (!v.is_object()) Fail(at, "an object of texts");
      out.clear();
      for (const auto& [key, value] : v.items()) out[key] = Text(value, at + "." + key);
    });
  }
  template <class Enum>
  void Field(const char* name, Enum& out, std::optional<Enum> (*parse)(std::string_view)) const {
    Member(name, [&](const Json& v, const std::string& at) {
      // Text rejects a value that is not a string before parse sees it; a string that parse
      // doesn't know then fails as "a known name".
      const std::optional<Enum> value = parse(Text(v, at));
      if (!value) Fail(at, "a known name");
      out = *value;
    });
  }
  // Read a nested record with fill(reader, record).
  template <class Rec, class FillFn>
  void Record(const char* name, Rec& out, FillFn fill) const {
    // When the record is absent, fill never runs: the defaults stay, and any checks inside fill
    // are skipped as well.
    Member(name, [&](const Json& v, const std::string& at) { fill(Reader(v, at), out); });
  }
  template <class Element, class FillFn>
  void List(const char* name, std::vector<Element>& out, FillFn fill) const {
    Member(name, [&](const Json& v, const std::string& at) {
      if (!v.is_array()) Fail(at, "a list");
      out.clear();
      for (std::size_t i = 0; i < v.size(); ++i) {
        // Each element starts from its own defaults, so nothing carries over from the entry before
        // it.
        Element element;
        fill(Reader(v[i], at + "[" + std::to_string(i) + "]"), element);
        out.push_back(std::move(element));
      }
    });
  }

 private:
  // The root has an empty path, so its members get no leading dot: "AdMob" at the top, then
  // "AdMob.Android" below it.
  std::string Child(const char* name) const { return path_.empty() ? name : path_ + "." + name; }
  static std::string Text(const Json& v, const std::string& at) {
    if (!v.is_string()) Fail(at, "a text");
    return v.get<std::string>();
  }
  // Callers rely on this never returning: they read the value right after the check, without an
  // else.
  [[noreturn]] static void Fail(const std::string& at, const char* wanted) {
    throw AppConfigError(at + " is not " + wanted);
  }

  const Json& object_;
  std::string path_;
};

// One Fill overload exists per record type, and the type of the record passed in picks it. A new
// record needs its own overload before it can be read through the generic lambdas below.
void Fill(const Reader& r, InterstitialAdOnResumeConfig& c) {
  r.Field("Enable", c.Enable);
  // Kept as plain text, so an unknown category name is not refused here, unlike the enum fields of
  // an ad unit.
  r.Field("Category", c.Category);
  r.Field("MinIntervalTimeSec", c.MinIntervalTimeSec);
  r.Field("LoadingTimeSec", c.LoadingTimeSec);
}

void Fill(const Reader& r, AdManagerConfig& c) {
  r.Field("AudioMute", c.AudioMute);
  r.Record("InterstitialAdOnResume", c.InterstitialAdOnResume, [](const Reader& in, auto& out) { Fill(in, out); });
}

void Fill(const Reader& r, AppsFlyerConfig& c) {
  r.Field("DevKey", c.DevKey);
  r.Field("IOSAppID", c.IOSAppID);
}

void Fill(const Reader& r, GoogleAnalyticsConfigPlatform& c) { r.Field("TrackingCode", c.TrackingCode); }

void Fill(const Reader& r, OneSignalConfigiOS& c) { r.Field("AppID", c.AppID); }

void Fill(const Reader& r, OneSignalConfigAndroid& c) {
  r.Field("AppID", c.AppID);
  r.Field("GoogleProjectNumber", c.GoogleProjectNumber);
}

void Fill(const Reader& r, AdMobAdUnitConfig& c) {
  r.Field("Category", c.Category);
  r.Field("AdUnitId", c.AdUnitId);
  r.Field("AdType", c.AdType, &ParseAdType);
  r.Field("AdSize", c.AdSize, &ParseBannerAdSize);
  r.Field("AutoLoad", c.AutoLoad);
}

void Fill(const Reader& r, AdMobConfigPlatform& c) {
  r.Field("AppId", c.AppId);
  r.List("AdUnitList", c.AdUnitList, [](const Reader& in, auto& out) { Fill(in, out); });
}

void Fill(const Reader& r, AdMobVungleConfigPlatform& c) { r.Field("PlacementID", c.PlacementID); }

// The Japanese name of a leaderboard or achievement; the English one when
// the asset gives none (assets made before the game spoke Japanese there).
template <class Entry>
void FillNames(const Reader& r, Entry& c) {
  r.Field("Name", c.Name);
  r.Field("NameJa", c.NameJa);
  // Name has to be read before this line. An empty NameJa in the asset is treated like a missing
  // one: Name "Best" with NameJa "" gives "Best" for both.
  if (c.NameJa.empty()) c.NameJa = c.Name;
}

void Fill(const Reader& r, GameServicesLeaderboardConfig& c) {
  r.Field("Id", c.Id);
  FillNames(r, c);
  r.Field("MaxScore", c.MaxScore);
}

void Fill(const Reader& r, GameServicesAchievementConfig& c) {
  r.Field("Id", c.Id);
  FillNames(r, c);
  r.Field("Steps", c.Steps);
}

// Both platforms of a record that has one member per platform.
template <class Platforms>
void FillPlatforms(const Reader& r, Platforms& c) {
  // The two platforms may be different types, as in OneSignal; each lambda then resolves to the
  // matching Fill.
  r.Record("IOS", c.IOS, [](const Reader& in, auto& out) { Fill(in, out); });
  r.Record("Android", c.Android, [](const Reader& in, auto& out) { Fill(in, out); });
}

void Fill(const Reader& r, AdMobConfig& c) {
  FillPlatforms(r, c);
  r.Field("AdMobModuleClassNameList", c.AdMobModuleClassNameList);
  r.Field("RequestKeyword", c.RequestKeyword);
}

void Fill(const Reader& r, GameServicesConfig& c) {
  r.Field("Ids", c.Ids);
  r.Field("IOSLeaderboardId", c.IOSLeaderboardId);
  r.List("Leaderboards", c.Leaderboards, [](const Reader& in, auto& out) { Fill(in, out); });
  r.List("Achievements", c.Achievements, [](const Reader& in, auto& out) { Fill(in, out); });
}

void Fill(const Reader& r, LocalAdsConfig& c) {
  r.Field("Fill", c.Fill);
  r.Field("LoadDelaySec", c.LoadDelaySec);
  r.Field("VideoSeconds", c.VideoSeconds);
  // These checks run after all three fields are read, so they also cover defaults the asset didn't
  // override. The comparison is exact: "OK" is refused.
  if (c.Fill != "ok" && c.Fill != "nofill" && c.Fill != "error")
    throw AppConfigError("LocalAds.Fill is not ok, nofill or error");
  // A delay of 0 is allowed. The negated comparison would refuse a NaN too, which a plain "< 0"
  // would let through.
  if (!(c.LoadDelaySec >= 0)) throw AppConfigError("LocalAds.LoadDelaySec is not a number of seconds");
  // Zero is refused here, unlike for the delay above.
  if (!(c.VideoSeconds > 0)) throw AppConfigError("LocalAds.VideoSeconds is not a number of seconds");
}

void Fill(const Reader& r, StoreConfig& c) {
  r.Field("AndroidAppPage", c.AndroidAppPage);
  r.Field("IOSAppPage", c.IOSAppPage);
  r.Field("AndroidReview", c.AndroidReview);
  r.Field("IOSReview", c.IOSReview);
}

}  // namespace

// Fills a local configuration and returns it only when every member was read, so a caller never
// gets a half-filled one. Members with unknown names are ignored: a misspelled name silently
// leaves the default in place.
AppConfig AppConfig::Parse(std::string_view text) {
  const Json root = engine::ParseBoundedJson<Json>(text);
  if (root.is_discarded()) throw AppConfigError("the asset is not valid JSON, or nests too deep");
  // root stays alive until the return, which keeps the references held by this reader and its
  // nested ones valid.
  const Reader r(root, "");
  AppConfig config;
  // Fill is an overload set and can't be passed by name as a template argument, so a generic
  // lambda wraps it and the overload is picked from the record's type.
  r.Record("AdManager", config.AdManager, [](const Reader& in, auto& out) { Fill(in, out); });
  r.Record("AppsFlyer", config.AppsFlyer, [](const Reader& in, auto& out) { Fill(in, out); });
  // This record holds nothing but its two platforms, so FillPlatforms reads it directly. AdMob has
  // further members and goes through its own Fill.
  r.Record("GoogleAnalytics", config.GoogleAnalytics, [](const Reader& in, auto& out) { FillPlatforms(in, out); });
  r.Record("OneSignal", config.OneSignal, [](const Reader& in, auto& out) { FillPlatforms(in, out); });
  r.Record("AdMob", config.AdMob, [](const Reader& in, auto& out) { Fill(in, out); });
  r.Record("AdMobAppLovin", config.AdMobAppLovin, [](const Reader& in, auto& out) { in.Field("SdkKey", out.SdkKey); });
  r.Record("AdMobVungle", config.AdMobVungle, [](const Reader& in, auto& out) { FillPlatforms(in, out); });
  r.Record("GameServices", config.GameServices, [](const Reader& in, auto& out) { Fill(in, out); });
  r.Record("Store", config.Store, [](const Reader& in, auto& out) { Fill(in, out); });
  r.Record("LocalAds", config.LocalAds, [](const Reader& in, auto& out) { Fill(in, out); });
  return config;
}

}  // namespace Quorvel
