/*
 * Drives HouseAdNetwork with hand-fed time and compares the sequence of events it reports while
 * ads load, show and close. House::Seconds calls Update in fixed steps, so no test waits for a
 * real clock. The listener turns each event into a short text, and Take hands over the collected
 * texts and empties the list. A typical test loads, lets time pass, shows, lets time pass, closes,
 * and then runs a little longer before it reads the hidden event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/HouseAdNetwork.h"

namespace {

// The network with a listener that records event names ("loaded rewarded", ...).
struct House {
  // The listener captures this, so a House has to stay where it was built and must not be copied
  // or moved.
  House() {
    network.SetListener([this](const AdEvent& e) {
      events.push_back(std::string(AdEventTypeName(e.type)) + " " + AdFormatName(e.format));
    });
  }
  // Advances real time in 1/60 s steps.
  void Seconds(double s) {
    // Adding 0.5 rounds to the nearest step count. A product such as 2.9 * 60 can land just below
    // 174, and plain truncation would then lose a step.
    for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) network.Update(1.0 / 60.0);
  }
  // Emptying the list means the next comparison covers just what happened since this call.
  std::vector<std::string> Take() {
    auto e = events;
    events.clear();
    return e;
  }
  HouseAdNetwork network;
  std::vector<std::string> events;
};

using Strings = std::vector<std::string>;

}  // namespace

TEST(HouseAdNetwork, LoadsTakeAShortRealDelayAndAnswerOnce) {
  House h;
  h.network.Load(AdFormat::Rewarded, "r");
  h.network.Load(AdFormat::Rewarded, "r");  // already loading
  h.Seconds(0.3);
  // Not ready after 0.3 s but ready after 0.8 s, which brackets the load delay without fixing its
  // exact length.
  EXPECT_FALSE(h.network.IsReady(AdFormat::Rewarded, "r"));
  h.Seconds(0.5);
  EXPECT_TRUE(h.network.IsReady(AdFormat::Rewarded, "r"));
  EXPECT_EQ(h.Take(), (Strings{"loaded REWARDED"}));
}

TEST(HouseAdNetwork, ARewardedAdPaysOnlyWhenItsCountdownEnds) {
  House h;
  h.network.Load(AdFormat::Rewarded, "r");
  h.Seconds(1);
  h.Take();
  h.network.Show(AdFormat::Rewarded, "r");
  // Stops half a second before the countdown ends, so the reward must still be absent from the
  // events.
  h.Seconds(HouseAdNetwork::kRewardedSeconds - 0.5);
  EXPECT_EQ(h.Take(), (Strings{"displayed REWARDED", "revenue paid REWARDED"}));
  EXPECT_TRUE(h.network.CanClose()) << "closing early is allowed and forfeits the reward";
  h.Seconds(1);
  EXPECT_EQ(h.Take(), (Strings{"received reward REWARDED"}));
  EXPECT_TRUE(h.network.Close());
  h.Seconds(0.1);
  EXPECT_EQ(h.Take(), (Strings{"hidden REWARDED"}));
  EXPECT_EQ(h.network.showing(), nullptr);
}

TEST(HouseAdNetwork, ARewardedAdClosedEarlySendsNoReward) {
  House h;
  h.network.Load(AdFormat::Rewarded, "r");
  h.Seconds(1);
  h.network.Show(AdFormat::Rewarded, "r");
  h.Seconds(5);
  h.Take();
  EXPECT_TRUE(h.network.Close());
  // A whole countdown passes after closing, so a reward that was merely delayed would show up
  // here.
  h.Seconds(HouseAdNetwork::kRewardedSeconds);
  EXPECT_EQ(h.Take(), (Strings{"hidden REWARDED"}));
}

TEST(HouseAdNetwork, AnInterstitialClosesOnlyAfterThreeSeconds) {
  House h;
  h.network.Load(AdFormat::Interstitial, "i");
  h.Seconds(1);
  h.network.Show(AdFormat::Interstitial, "i");
  h.Seconds(2.9);
  EXPECT_FALSE(h.network.Close());
  // 2.9 s of the three have passed. The tolerance of 0.02 is a little more than one step of 1/60
  // s.
  EXPECT_NEAR(h.network.SecondsLeft(), 0.1, 0.02);
  h.Seconds(0.2);
  EXPECT_TRUE(h.network.Close());
  h.Seconds(0.1);
  const Strings events = h.Take();
  EXPECT_EQ(events.back(), "hidden INTER");
}

TEST(HouseAdNetwork, OneFullScreenAdAtATimeAndNoneWithoutALoad) {
  House h;
  // Nothing is loaded yet, so this show must fail, and its failure is the first event in the list.
  h.network.Show(AdFormat::AppOpen, "o");
  h.network.Load(AdFormat::Interstitial, "i");
  h.network.Load(AdFormat::AppOpen, "o");
  h.Seconds(1);
  h.network.Show(AdFormat::Interstitial, "i");
  // This ad is loaded but refused because the interstitial is on screen, which gives the last
  // event in the list.
  h.network.Show(AdFormat::AppOpen, "o");
  h.Seconds(0.1);
  const Strings events = h.Take();
  EXPECT_EQ(events.front(), "display failed APPOPEN");
  EXPECT_EQ(events.back(), "display failed APPOPEN");
  EXPECT_EQ(h.network.showing()->format, AdFormat::Interstitial);
  EXPECT_TRUE(h.network.IsReady(AdFormat::AppOpen, "o")) << "a refused show keeps the ad";
}

TEST(HouseAdNetwork, TheBannerShowsOnlyOnceLoaded) {
  House h;
  h.network.CreateBanner("b", BannerPosition::TopCenter);
  // Asked for before the banner has loaded. The request is remembered: the banner appears later
  // without a second call.
  h.network.ShowBanner("b");
  EXPECT_FALSE(h.network.bannerVisible());
  h.Seconds(1);
  EXPECT_TRUE(h.network.bannerVisible());
  h.network.HideBanner("b");
  EXPECT_FALSE(h.network.bannerVisible());
}
