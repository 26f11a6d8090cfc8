#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "core/Color.h"
#include "sdk/AdTypes.h"

// An ad mediation network: initialise, load / is-ready / show for the full-screen units
// (interstitial, rewarded, app-open), and a banner. Calls return at once; what happens is told
// later through events, which a network queues and delivers to its one listener from Update,
// on the main thread, so a listener never runs inside a call it made. Main thread only.
class AdNetwork {
 public:
  using Listener = std::function<void(const AdEvent&)>;

  virtual ~AdNetwork() = default;

  // The fixed name of the mediation platform (the "ad_platform" of the revenue report).
  virtual const char* PlatformName() const = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  // Starts the network; it answers with an SdkInitialized event.
  virtual void Initialize() = 0;

  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
  virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  // Advances the network's own clock by real seconds, then delivers the events queued before
  // this call (events posted while delivering wait for the next Update).
  void Update(double unscaledSeconds);
  // Replaces the listener; an empty one drops events.
  void SetListener(Listener listener) { _listener = std::move(listener); }
  bool HasPendingEvents() const { return !_queue.empty(); }

  // The program's network (not owned), or nullptr when the game runs without ads.
  static AdNetwork* Current();
  static void SetCurrent(AdNetwork* network);

  // The network named by the command line: "house", "auto" or "none"; nullptr for another name.
  static std::unique_ptr<AdNetwork> Create(const std::string& name);

 protected:
  virtual void Advance(double /*seconds*/) {}
  void Post(AdEvent event);
  void Post(AdEventType type, AdFormat format, const std::string& adUnitId,
            AdErrorCode error = AdErrorCode::Unspecified);
  // A revenue-paid event for a served ad of this network.
  void PostRevenue(AdFormat format, const std::string& adUnitId, const std::string& networkName, double revenue);

 private:
  std::deque<AdEvent> _queue;
  Listener _listener;
};
