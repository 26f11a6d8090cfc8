/*
 * Drives an AdsManager over a scripted ad network and checks when it loads, shows, refuses and
 * pays out. Each case boots a manager, moves time on by running frames, makes a request or resumes
 * the application, and then reads the network's call log, the attribution events or the analytics.
 * Load and show results arrive as events on later frames, so a few frames run between a request
 * and the checks on its outcome. Scripted outcomes meant for the start-up loads must be set before
 * Boot, as those loads begin without any request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "vocab/SaveKeys.h"

using Load = ScriptedAdNetwork::LoadOutcome;
using Show = ScriptedAdNetwork::ShowOutcome;
using Strings = std::vector<std::string>;

namespace {
// The three lists are stages of one interstitial request: refused by the cap, let through with an
// ad ready, and let through with none. TakeAttribution forgets what it returns, so a list matches
// only the events since the previous take.
const Strings kOnlyCall = {"af_inters_call_show"};
const Strings kShown = {"af_inters_call_show", "af_inters_passed_capping_time", "af_inters_available"};
const Strings kCapPassedNoAd = {"af_inters_call_show", "af_inters_passed_capping_time"};
}  // namespace

TEST_F(AdsFixture, StartUpInitialisesTheNetworkThenLoadsBothFullScreenUnitsAndTheBanner) {
  Boot();
  engine.Frames(3);
  EXPECT_TRUE(network.initialized());
  EXPECT_EQ(attribution.calls(), (Strings{"init", "start"}));
  EXPECT_EQ(attribution.appId(), "");
  EXPECT_EQ(network.CountCalls("load interstitial"), 1);
  EXPECT_EQ(network.CountCalls("load rewarded"), 1);
  EXPECT_EQ(network.CountCalls("load app-open"), 0) << "no app-open ad is loaded at start-up";
  EXPECT_EQ(network.CountCalls("create banner"), 1);
  EXPECT_FLOAT_EQ(network.bannerWidth(), 325.0f);
  // The banner's loaded event shows it.
  EXPECT_TRUE(network.bannerVisible());
  // Compared as a whole list, so an extra, missing or reordered start-up event fails too.
  EXPECT_EQ(EventNames(), (Strings{"ad_inter_load", "ads_reward_request", "ads_reward_offer"}));
}

TEST_F(AdsFixture, TheInterstitialCapCountsGameTimeFromStartUp) {
  Boot();
  Seconds(10);
  TakeAttribution();
  ads().OnShowIntertial();
  EXPECT_EQ(TakeAttribution(), kOnlyCall) << "10 s after start-up";
  EXPECT_EQ(network.CountCalls("show interstitial"), 0);

  // The pause panel's time scale 0 holds the clock.
  Time::SetTimeScale(0.0f);
  // Frames still run at time scale 0 but add no game time. If they counted, the clock would read
  // 40 s and pass the 25 s cap.
  Seconds(30);
  Time::SetTimeScale(1.0f);
  ads().OnShowIntertial();
  EXPECT_EQ(TakeAttribution(), kOnlyCall) << "paused time does not count";

  // 10 s before the pause plus 16 s after it makes 26 s, just over the cap.
  Seconds(16);
  ads().OnShowIntertial();
  EXPECT_EQ(TakeAttribution(), kShown) << "26 s of game time";
  EXPECT_EQ(network.CountCalls("show interstitial"), 1);
  EXPECT_EQ(Count("ad_inter_show"), 1);

  // The ad closes at once; its dismissal restarts the clock and loads the next one.
  engine.Frames(2);
  EXPECT_EQ(TakeAttribution(), (Strings{"af_inters_displayed"}));
  EXPECT_EQ(Count("ads_inter_complete"), 1);
  // One load came from start-up and the second from the dismissal.
  EXPECT_EQ(network.CountCalls("load interstitial"), 2);
  // The clock restarted within the last two frames, so it now reads just over 24 s, still under
  // 25.
  Seconds(24);
  ads().OnShowIntertial();
  EXPECT_EQ(TakeAttribution(), kOnlyCall) << "24 s after the dismissal";
}

TEST_F(AdsFixture, ARequestWithNoAdReadyConsumesTheCapAndStartsALoad) {
  network.SetDefaultLoad(AdFormat::Interstitial, Load::NoFill);
  Boot();
  Seconds(30);
  TakeAttribution();
  // The start-up load failed, and 30 s later there is still only that one load, so nothing retried
  // it.
  ASSERT_EQ(network.CountCalls("load interstitial"), 1);
  ads().OnShowIntertial();
  EXPECT_EQ(TakeAttribution(), kCapPassedNoAd);
  EXPECT_EQ(network.CountCalls("load interstitial"), 2);
  // The cap was used up although no ad appeared: the clock is back at zero.
  EXPECT_NEAR(ads().CountTime(), 0.0f, 1e-6f);
  Seconds(5);
  ads().OnShowIntertial();
  EXPECT_EQ(TakeAttribution(), kOnlyCall);
  // Refused by the cap at 5 s, so this request does not even start a load.
  EXPECT_EQ(network.CountCalls("load interstitial"), 2);
  // Failed loads are logged with the error's name and never retried by themselves.
  auto fails = analytics.EventsNamed("ad_inter_fail");
  // One failure is from the start-up load and one from the load the first request started.
  ASSERT_EQ(fails.size(), 2u);
  EXPECT_EQ(fails[0].params, (AnalyticsParams{{"errormsg", "NoFill"}}));
}

// Rewarded ads restart the interstitial clock as well. Without that it would read 30 s at the
// second request and pass the 25 s cap; with it, the clock reads about 10 s.
TEST_F(AdsFixture, ARewardedAdShownAtSecondTwentyRefusesAnInterstitialAtThirty) {
  Boot();
  Seconds(20);
  int paid = 0;
  ads().OnShowReward([&paid] { ++paid; }, RewardType::Spin);
  Seconds(10);
  TakeAttribution();
  ads().OnShowIntertial();
  EXPECT_EQ(TakeAttribution(), kOnlyCall);
  EXPECT_EQ(paid, 1);
}

TEST_F(AdsFixture, AnEarnedRewardRunsTheCallbackOnceWithItsAnalytics) {
  Boot();
  engine.Frames(2);
  TakeAttribution();
  // Drops the start-up events, so the list compared below holds this one ad's events and those of
  // the reload after it.
  analytics.Clear();
  int paid = 0;
  ads().OnShowReward([&paid] { ++paid; }, RewardType::X2_Coin);
  EXPECT_EQ(paid, 0) << "the reward comes with the network's event, not inside the request";
  engine.Frames(3);
  EXPECT_EQ(paid, 1);
  // The callback is let go once it has run, which is what keeps a later reward event from paying
  // twice.
  EXPECT_FALSE(ads().HasRewardCallback());
  auto shows = analytics.EventsNamed("ads_reward_show");
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0].params, (AnalyticsParams{{"type_ads", "X2_Coin"}}));
  // The last two events belong to the next ad, which is requested as soon as this one is over.
  EXPECT_EQ(EventNames(), (Strings{"ads_reward_show", "ad_impression", "ads_reward_complete", "ads_reward_request",
                                   "ads_reward_offer"}));
  EXPECT_EQ(TakeAttribution(), (Strings{"af_rewarded_call_show", "af_rewarded_available", "af_rewarded_ad_displayed",
                                        "af_rewarded_ad_completed"}));
  // Another reward event without a request: analytics only.
  network.QueueShow(AdFormat::Rewarded, Show::Earned);
  // Shown straight on the network, past the manager, so the reward event arrives with no callback
  // waiting: the completion count goes to 2 while paid stays 1.
  network.Show(AdFormat::Rewarded, "local-rewarded");
  engine.Frames(2);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Count("ads_reward_complete"), 2);
}

TEST_F(AdsFixture, UnearnedRewardsNeverRunTheCallback) {
  // In the two cases whose load fails there is never an ad to show, so their show outcome is not
  // reached.
  struct Case {
    const char* name;
    Load load;
    Show show;
    const char* reloadEvent;  // analytics event expected after the attempt, or nullptr
  };
  const Case cases[] = {
      {"closed early", Load::Fill, Show::ClosedEarly, nullptr},
      {"display failed", Load::Fill, Show::DisplayFail, "ads_reward_display_failed"},
      {"no fill", Load::NoFill, Show::Earned, "ads_reward_fail"},
      {"load failed", Load::LoadFail, Show::Earned, "ads_reward_fail"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedAdNetwork fresh;
    fresh.SetDefaultLoad(AdFormat::Rewarded, c.load);
    fresh.SetDefaultShow(AdFormat::Rewarded, c.show);
    // The new network must be scripted and current before Boot, because the start-up load already
    // goes to it. A new one for each case also starts its call counts at zero.
    AdNetwork::SetCurrent(&fresh);
    analytics.Clear();
    Boot();
    engine.Frames(3);
    const int loadsBefore = fresh.CountCalls("load rewarded");
    int paid = 0;
    ads().OnShowReward([&paid] { ++paid; }, RewardType::Skip_Level);
    engine.Frames(5);
    EXPECT_EQ(paid, 0);
    // The extra load has two sources: with an ad, it follows the early close or failed display;
    // without one, the request itself starts it.
    EXPECT_EQ(fresh.CountCalls("load rewarded"), loadsBefore + 1) << "the ad reloads";
    if (c.reloadEvent) {
      // At least one, not exactly one: when loads fail, the start-up load has already logged the
      // same event.
      EXPECT_GE(Count(c.reloadEvent), 1);
    }
    // The manager goes while its network still exists; fresh is destroyed at the end of this pass.
    Shutdown();
  }
  AdNetwork::SetCurrent(&network);
}

// Only the start-up load is scripted to fail. The first request therefore finds no ad and starts a
// load, but the ad that arrives is not shown by itself; it waits for the second request, whose
// callback is the one paid.
TEST_F(AdsFixture, ASecondRequestReplacesTheFirstCallback) {
  network.QueueLoad(AdFormat::Rewarded, Load::NoFill);
  Boot();
  engine.Frames(3);
  Strings paid;
  ads().OnShowReward([&paid] { paid.push_back("first"); }, RewardType::Spin);
  engine.Frames(3);  // the request's load fills
  ads().OnShowReward([&paid] { paid.push_back("second"); }, RewardType::Get_Prize);
  engine.Frames(3);
  EXPECT_EQ(paid, (Strings{"second"}));
}

TEST_F(AdsFixture, TheRevenueReportHasSixParametersInOrder) {
  Boot();
  engine.Frames(3);
  ads().OnShowReward([] {}, RewardType::Spin);
  engine.Frames(2);
  auto impressions = analytics.EventsNamed("ad_impression");
  ASSERT_EQ(impressions.size(), 1u);
  const AnalyticsParams& p = impressions[0].params;
  ASSERT_EQ(p.size(), 6u);
  EXPECT_EQ(p[0], AnalyticsParam("ad_platform", "Scripted"));
  EXPECT_EQ(p[1], AnalyticsParam("ad_source", "Scripted"));
  EXPECT_EQ(p[2], AnalyticsParam("ad_unit_name", "local-rewarded"));
  EXPECT_EQ(p[3], AnalyticsParam("ad_format", "REWARDED"));
  // Only the name and type of the amount are checked, not its size.
  EXPECT_TRUE(p[4].isNumber());
  EXPECT_EQ(p[4].name, "value");
  EXPECT_EQ(p[5], AnalyticsParam("currency", "USD"));
}

TEST_F(AdsFixture, BannerEvents) {
  network.QueueLoad(AdFormat::Banner, Load::NoFill);
  Boot();
  engine.Frames(3);
  EXPECT_FALSE(network.bannerVisible());
  auto failed = analytics.EventsNamed("ads_banner_request_failed");
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].params, (AnalyticsParams{{"code", "NoFill"}}));
  // A later load (the network's refresh) shows the banner, even after a hide.
  ads().OnHideBanner();
  network.RefreshBanner();
  engine.Frames(2);
  EXPECT_TRUE(network.bannerVisible());
  ads().OnHideBanner();
  // No frame is run here: hiding takes effect inside the call, unlike showing, which waits for a
  // loaded event.
  EXPECT_FALSE(network.bannerVisible());
}

TEST_F(AdsFixture, RemoteValuesReplaceTheCaps) {
  Boot();
  engine.Frame();
  EXPECT_FLOAT_EQ(ads().CappingInters(), 25.0f);
  // Remote values arrive as text and are in force at once, with the manager already running and no
  // frame in between.
  RemoteCtrl::Activate({{"inter_ad_capping_time", "10"}, {"open_ad_capping_time", "60"}, {"open_ad_on_off", "false"}});
  EXPECT_FLOAT_EQ(ads().CappingInters(), 10.0f);
  EXPECT_FLOAT_EQ(ads().CappingOpenAds(), 60.0f);
  EXPECT_FALSE(ads().IsShowOpenAds());
  // 11 s is over the new cap of 10 but under the default 25, so the ad can only show if the remote
  // value is used.
  Seconds(11);
  TakeAttribution();
  ads().OnShowIntertial();
  EXPECT_EQ(TakeAttribution(), kShown);
}

// ---- app-open ----

TEST_F(AdsFixture, TheFirstAppOpenAdEverLoadedIsKeptAndMarksFirstOpen) {
  Boot();
  // Just past the default 30 s wait for app-open ads.
  Seconds(31);
  engine.engine().SendApplicationPause(true);
  engine.engine().SendApplicationPause(false);
  EXPECT_EQ(network.CountCalls("load app-open"), 1) << "the first qualifying resume asks for one";
  engine.Frames(2);
  // The ad has loaded by now. Instead of being shown, it sets the saved flag and is kept for a
  // later resume.
  EXPECT_EQ(SaveKeys::FirstOpen().Get(), 1);
  EXPECT_EQ(network.CountCalls("show app-open"), 0);
  EXPECT_FALSE(ads().IsFirstOpen());
  // The next qualifying resume shows the kept ad.
  Seconds(31);
  engine.engine().SendApplicationPause(false);
  // Checked before any frame runs: a kept ad is shown inside the resume call itself.
  EXPECT_EQ(network.CountCalls("show app-open"), 1);
  EXPECT_EQ(Count("ads_open_show"), 1);
  engine.Frames(2);
  EXPECT_EQ(network.CountCalls("load app-open"), 2) << "its dismissal loads the next";
  EXPECT_EQ(Count("ads_open_request"), 1);
}

TEST_F(AdsFixture, AnAppOpenAdLoadedInALaterRunShowsOnceOnLoad) {
  // The saved flag stands for an earlier run that already had its first ad, so it must be set
  // before Boot.
  SaveKeys::FirstOpen().Set(1);
  Boot();
  // Exactly 30 s is enough to qualify; the cases below show that 29 s is not.
  Seconds(30);
  engine.engine().SendApplicationPause(false);
  engine.Frames(2);
  EXPECT_EQ(network.CountCalls("show app-open"), 1);
  EXPECT_TRUE(ads().IsFirstOpen());
  // A second load in the same run is not shown on load.
  engine.Frames(2);
  // The second load follows the dismissal of the first ad. Its ad stays ready, so the show count
  // remains 1.
  ASSERT_EQ(network.CountCalls("load app-open"), 2);
  EXPECT_EQ(network.CountCalls("show app-open"), 1);
}

TEST_F(AdsFixture, ResumesThatDoNotQualify) {
  struct Case {
    const char* name;
    double secondsBeforeResume;
    const char* onOff;  // remote "open_ad_on_off", or nullptr for none fetched
  };
  // The first two cases fall short of the 30 s wait. The third is far past it, so only the remote
  // switch can be what stops the ad.
  const Case cases[] = {
      {"10 s after start-up", 10, nullptr},
      {"29 s after start-up", 29, nullptr},
      {"switched off remotely", 120, "false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedAdNetwork fresh;
    AdNetwork::SetCurrent(&fresh);
    // Remote values and the clock are global, so each pass puts them back to the same starting
    // point.
    RemoteCtrl::Reset();
    LocalClock::UseSimulated(*DateTime::Parse("2026-01-05T10:00:00"));
    Boot();
    engine.Frame();
    if (c.onOff) RemoteCtrl::Activate({{"open_ad_on_off", c.onOff}});
    Seconds(c.secondsBeforeResume);
    engine.engine().SendApplicationPause(false);
    engine.Frames(2);
    EXPECT_EQ(fresh.CountCalls("load app-open"), 0);
    EXPECT_EQ(fresh.CountCalls("show app-open"), 0);
    Shutdown();
  }
  AdNetwork::SetCurrent(&network);
}

TEST_F(AdsFixture, ResumeCapCountsFromTheLastAttemptEvenWithoutAnAd) {
  network.SetDefaultLoad(AdFormat::AppOpen, Load::NoFill);
  Boot();
  Seconds(30);
  engine.engine().SendApplicationPause(false);
  EXPECT_EQ(network.CountCalls("load app-open"), 1);
  Seconds(20);
  engine.engine().SendApplicationPause(false);
  EXPECT_EQ(network.CountCalls("load app-open"), 1) << "20 s after the last attempt";
  // 20 s + 10 s reaches 30 s since the last attempt. The refused resume in between did not restart
  // the wait, or only 10 s would have passed.
  Seconds(10);
  engine.engine().SendApplicationPause(false);
  EXPECT_EQ(network.CountCalls("load app-open"), 2);
  // Pausing is never an attempt.
  Seconds(60);
  // The wait is long over, so a load here could only come from treating the pause as a resume.
  engine.engine().SendApplicationPause(true);
  EXPECT_EQ(network.CountCalls("load app-open"), 2);
}

// With no network set, requests must neither crash nor pay: the callback is accepted but never
// run.
TEST_F(AdsFixture, WithoutANetworkEveryCallIsSilent) {
  AdNetwork::SetCurrent(nullptr);
  Boot();
  engine.Frames(3);
  int paid = 0;
  ads().OnShowReward([&paid] { ++paid; }, RewardType::Spin);
  ads().OnShowIntertial();
  ads().OnShowBanner();
  ads().ShowAdIfReady();
  engine.Frames(3);
  EXPECT_EQ(paid, 0);
}
