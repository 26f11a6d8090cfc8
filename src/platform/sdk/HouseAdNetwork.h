#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "sdk/AdNetwork.h"

// The desktop's own ad network: it serves "house ads", full-screen cards that the game draws
// itself (see the game's house ad card), and a banner strip. No network access. A load answers
// after a short real delay; a full-screen ad stays up until Close():
// - rewarded: a countdown of kRewardedSeconds; the received-reward event comes when it ends;
//   closing earlier earns nothing;
// - interstitial and app-open: Close() is refused until kClosableAfterSeconds have passed.
// Only one full-screen ad shows at a time. Time is the real (unscaled) time given to Update.
class HouseAdNetwork final : public AdNetwork {
 public:
  static constexpr double kLoadSeconds = 0.6;
  static constexpr double kRewardedSeconds = 10.0;
  static constexpr double kClosableAfterSeconds = 3.0;
  static constexpr const char* kNetworkName = "House";

  struct Showing {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    double elapsed = 0.0;
    bool rewarded = false;  // the reward event was sent
    int serial = 0;         // counts shows, so a presenter can pick a new card per ad
  };

  const char* PlatformName() const override { return "Stickrun House Ads"; }
  void SetSdkKey(const std::string&) override {}
  void Initialize() override;
  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsReady(AdFormat format, const std::string& adUnitId) const override;
  void Show(AdFormat format, const std::string& adUnitId) override;
  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerWidth(const std::string& adUnitId, float width) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;

  // The presenter's side.
  // The full-screen ad on screen, or nullptr.
  const Showing* showing() const { return _showing ? &*_showing : nullptr; }
  // Seconds left on the countdown of the ad on screen (0 when none or finished).
  double SecondsLeft() const;
  // Whether Close() would close the ad on screen now.
  bool CanClose() const;
  // Closes the ad on screen if allowed; true when it closed.
  bool Close();
  // The player pressed the ad itself.
  void Click();
  bool bannerVisible() const { return _bannerLoaded && _bannerShown; }
  float bannerWidth() const { return _bannerWidth; }
  Color bannerBackground() const { return _bannerBackground; }

 protected:
  void Advance(double seconds) override;

 private:
  struct PendingLoad {
    AdFormat format;
    std::string unitId;
    double remaining;
  };

  std::array<bool, 4> _ready{};
  std::vector<PendingLoad> _pending;
  std::optional<Showing> _showing;
  int _serial = 0;
  std::string _bannerId;
  bool _bannerLoaded = false;
  bool _bannerShown = false;
  float _bannerWidth = 320.0f;
  Color _bannerBackground = Color::white();
};
