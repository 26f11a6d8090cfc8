#pragma once
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "sdk/AdNetwork.h"

// An ad network whose every answer is chosen in advance: for tests and automation. Each load
// request takes the next load outcome of its format (or the format's default), each show the
// next show outcome. A load answers after `loadDelay` real seconds (0: at the next Update); a
// show plays out at once: displayed, revenue, the reward when earned, hidden. Every call is
// recorded ("load rewarded", "show interstitial", "show banner", ...) for assertions.
class ScriptedAdNetwork final : public AdNetwork {
 public:
  enum class LoadOutcome { Fill, NoFill, LoadFail };
  enum class ShowOutcome { Earned, ClosedEarly, DisplayFail };

  // Every load fills and every show is earned (interstitials shown and closed at once).
  static std::unique_ptr<ScriptedAdNetwork> Auto();
  // Nothing ever fills.
  static std::unique_ptr<ScriptedAdNetwork> None();

  ScriptedAdNetwork();

  const char* PlatformName() const override { return _platformName; }
  // The "ad_platform" name (static text): "Scripted" unless a preset names itself.
  void SetPlatformName(const char* name) { _platformName = name; }
  void SetSdkKey(const std::string& key) override;
  void Initialize() override;
  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsReady(AdFormat format, const std::string& adUnitId) const override;
  void Show(AdFormat format, const std::string& adUnitId) override;
  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerWidth(const std::string& adUnitId, float width) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;

  // The script.
  void SetDefaultLoad(AdFormat format, LoadOutcome outcome) { Slot(format).defaultLoad = outcome; }
  void SetDefaultShow(AdFormat format, ShowOutcome outcome) { Slot(format).defaultShow = outcome; }
  void QueueLoad(AdFormat format, LoadOutcome outcome) { Slot(format).loads.push_back(outcome); }
  void QueueShow(AdFormat format, ShowOutcome outcome) { Slot(format).shows.push_back(outcome); }
  void SetLoadDelay(double seconds) { _loadDelay = seconds; }
  // The error code of LoadFail outcomes (NetworkError unless set; NoFill outcomes say NoFill).
  void SetErrorCode(AdErrorCode code) { _error = code; }
  // Makes an ad of the format ready at once (no load request, no event).
  void MakeReady(AdFormat format) { Slot(format).ready = true; }

  // Network-side happenings.
  void Click(AdFormat format);
  // The network's own banner refresh: another banner loaded event.
  void RefreshBanner();

  const std::vector<std::string>& calls() const { return _calls; }
  int CountCalls(const std::string& call) const;
  void ClearCalls() { _calls.clear(); }
  bool bannerVisible() const { return _bannerVisible; }
  bool initialized() const { return _initialized; }
  bool sdkKeySet() const { return _sdkKeySet; }
  float bannerWidth() const { return _bannerWidth; }

 protected:
  void Advance(double seconds) override;

 private:
  struct FormatSlot {
    LoadOutcome defaultLoad = LoadOutcome::Fill;
    ShowOutcome defaultShow = ShowOutcome::Earned;
    std::deque<LoadOutcome> loads;
    std::deque<ShowOutcome> shows;
    bool ready = false;
    std::string unitId;
  };
  struct PendingLoad {
    AdFormat format;
    std::string unitId;
    LoadOutcome outcome;
    double remaining;
  };

  FormatSlot& Slot(AdFormat format) { return _slots[static_cast<size_t>(format)]; }
  const FormatSlot& Slot(AdFormat format) const { return _slots[static_cast<size_t>(format)]; }
  void Answer(const PendingLoad& load);
  void Record(const char* verb, AdFormat format);

  std::array<FormatSlot, 4> _slots;
  std::vector<PendingLoad> _pending;
  std::vector<std::string> _calls;
  double _loadDelay = 0.0;
  AdErrorCode _error = AdErrorCode::NetworkError;
  bool _bannerVisible = false;
  bool _initialized = false;
  bool _sdkKeySet = false;
  float _bannerWidth = 0.0f;
  std::string _bannerId;
  const char* _platformName = "Scripted";
};

// The lower-case name of a format in the recorded calls: "interstitial", "rewarded", "banner",
// "app-open".
const char* AdFormatCallName(AdFormat format);
