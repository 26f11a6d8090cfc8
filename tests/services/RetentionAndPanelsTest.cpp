/*
 * Checks three components by what they save, send and show: RentenEvt with its play-day count,
 * AutoDetectConnection with its panel, and ReviewGameCtrl with its stars and review flow. Each
 * test loads a small scene into a TestEngine, steps frames and reads the results from saved
 * values, user properties or the active state of objects. Clock, reachability, remote values and
 * review service are replaced through static setters. These and the saved preferences are
 * process-wide, so the tests reset the ones they depend on.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestEngine.h"
#include "core/DateTime.h"
#include "core/GameObject.h"
#include "core/LocalClock.h"
#include "core/LogCapture.h"
#include "device/Device.h"
#include "vocab/SaveKeys.h"
#include "sdk/StoreReview.h"
#include "services/Analytics.h"
#include "services/AutoDetectConnection.h"
#include "services/RecordingAnalytics.h"
#include "services/RemoteCtrl.h"
#include "services/ReviewGameCtrl.h"
#include "store/PlayerPrefs.h"
#include "ui/Button.h"

namespace {

// Dereferences the parsed value unchecked, so the text must be a valid date.
DateTime At(const char* text) { return *DateTime::Parse(text); }

// One launch at `when`: a fresh engine runs the retention component's first frame.
RecordingAnalytics Launch(const char* when) {
  LocalClock::UseSimulated(At(when));
  RecordingAnalytics analytics;
  // Installed before the engine is created, so events from the component's start are recorded and
  // the receiver stays in place until the engine is gone.
  Analytics::Scoped use(&analytics);
  TestEngine engine;
  EXPECT_TRUE(engine.Load(R"({"objects":[{"name":"Retention","components":[{"type":"RentenEvt"}]}]})"));
  engine.Frame();
  engine.Frame();
  return analytics;
}

}  // namespace

TEST(RentenEvt, CountsPlayDaysByWhole24HourPeriods) {
  PlayerPrefs::SetStore(nullptr);
  // Empties the saved values once, before the loop: each step builds on what the step before it
  // saved.
  PlayerPrefs::ResetMemory();
  struct Step {
    const char* when;
    int playDays;
    const char* daysPlayed;  // the property set at this launch, or nullptr for none
    const char* retentType;
    const char* lastPlayDay;
  };
  // The two numbers follow different dates. retent_type counts whole 24-hour periods since the
  // first launch: 2026-01-07T10:59:59 is a second short of 49 hours after it and gives 2, and
  // 2026-01-10T12:00:00 gives 5. The play-day count grows by at most one per launch, once 24 hours
  // have passed since the last counted day.
  const Step steps[] = {
      {"2026-01-05T10:00:00", 1, "1", "0", "2026-01-05T10:00:00"},      // first run
      {"2026-01-06T09:00:00", 1, nullptr, "0", "2026-01-05T10:00:00"},  // 23 h later
      {"2026-01-06T11:00:00", 2, "2", "1", "2026-01-06T11:00:00"},      // 25 h after the last counted day
      {"2026-01-07T10:59:59", 2, nullptr, "2", "2026-01-06T11:00:00"},  // a second short of 24 h
      {"2026-01-10T12:00:00", 3, "3", "5", "2026-01-10T12:00:00"},      // days later: one more, not three
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.when);
    RecordingAnalytics a = Launch(s.when);
    EXPECT_EQ(SaveKeys::PlayDaysCounted().Get(), s.playDays);
    // On launches that count no new day the property must not be sent at all, which reads as an
    // empty optional.
    EXPECT_EQ(a.PropertyValue("days_played"), s.daysPlayed ? std::optional<std::string>(s.daysPlayed) : std::nullopt);
    EXPECT_EQ(a.PropertyValue("retent_type"), s.retentType);
    // The saved day moves only when a day is counted. If each launch moved it, someone who plays
    // every few hours would never reach 24 hours.
    EXPECT_EQ(SaveKeys::LastPlayDay().Get(), At(s.lastPlayDay));
    EXPECT_EQ(SaveKeys::FirstLaunch().Get(), At("2026-01-05T10:00:00"));
  }
}

TEST(RentenEvt, UnreadableOrFutureDatesGiveSafeValues) {
  PlayerPrefs::SetStore(nullptr);
  PlayerPrefs::ResetMemory();
  // One text is no date at all, the other has the right shape but a month 13 and an hour 99. Both
  // must be treated as missing.
  PlayerPrefs::SetString("ngay-dau-mo-game", "yesterday-ish");
  PlayerPrefs::SetString("ngay-choi-game", "2026-13-45T99:00:00");
  // A count of 7 without usable dates is not continued; the launch starts again at 1.
  PlayerPrefs::SetInt("lan-choi", 7);
  LogCapture quiet;
  RecordingAnalytics a = Launch("2026-02-01T08:00:00");
  EXPECT_EQ(SaveKeys::PlayDaysCounted().Get(), 1);
  EXPECT_EQ(a.PropertyValue("days_played"), "1");
  EXPECT_EQ(a.PropertyValue("retent_type"), "0");
  // The clock set back before the first launch.
  RecordingAnalytics back = Launch("2026-01-01T08:00:00");
  EXPECT_EQ(back.PropertyValue("retent_type"), "0");
}

// ---- the no-connection panel ----

namespace {

// The panel starts inactive, so seeing it active later proves that the component switched it on.
const char* kConnectionScene = R"({"objects":[
  {"name":"Connection","components":[{"type":"AutoDetectConnection","_panelError":"/Panel"}]},
  {"name":"Panel","active":false}]})";

bool PanelShown() { return GameObject::Find("/Panel")->activeSelf(); }

}  // namespace

TEST(AutoDetectConnection, ThePanelFollowsReachabilityUnlessRemotelyTurnedOff) {
  // Starts without any remote values, the state in which the check counts as turned on.
  RemoteCtrl::Reset();
  TestEngine engine;
  ASSERT_TRUE(engine.Load(kConnectionScene));
  Device::ForceReachability(true);
  engine.Frames(2);
  EXPECT_FALSE(PanelShown());
  Device::ForceReachability(false);
  engine.Frame();
  EXPECT_TRUE(PanelShown()) << "before any fetch the check is on";
  Device::ForceReachability(true);
  engine.Frame();
  EXPECT_FALSE(PanelShown());
  // Sets the remote value directly as text, so no server or fetch is needed.
  RemoteCtrl::Activate({{"offline_play_on_off", "false"}});
  Device::ForceReachability(false);
  engine.Frames(3);
  EXPECT_FALSE(PanelShown()) << "\"offline_play_on_off\" false: never shown, even offline";
  RemoteCtrl::Activate({{"offline_play_on_off", "true"}});
  // Still offline from before, so turning the check back on must show the panel without a new
  // change of connection.
  engine.Frame();
  EXPECT_TRUE(PanelShown());
  // Lifts the forced state so that later tests do not inherit an offline device.
  Device::ForceReachability(std::nullopt);
  RemoteCtrl::Reset();
}

// ---- the rating panel ----

namespace {

// Builds the scene with five stars named Star0 to Star4, matching the names in _allStar. Each has
// a Fill child, and both buttons start inactive so that a test can see them appear.
std::string RatingScene() {
  std::string stars;
  for (int i = 0; i < 5; ++i) {
    if (i) stars += ",";
    stars += R"({"name":"Star)" + std::to_string(i) +
             R"(","components":[{"type":"Button"}],"children":[{"name":"Fill","active":false}]})";
  }
  return R"({"objects":[{"name":"Rate","components":[{"type":"ReviewGameCtrl",
      "_allStar":["Star0","Star1","Star2","Star3","Star4"],"_btnMaybe":"Maybe","_btnRate":"RateBtn"}],
      "children":[)" +
         stars + R"(,{"name":"Maybe","active":false,"components":[{"type":"Button"}]},
      {"name":"RateBtn","active":false,"components":[{"type":"Button"}]}]}]})";
}

// Writes the fill state as five characters, lowest star first, so one comparison covers all of
// them: "**..." means that Star0 and Star1 are filled.
std::string Filled() {
  std::string s;
  for (int i = 0; i < 5; ++i)
    s += GameObject::Find("/Rate/Star" + std::to_string(i) + "/Fill")->activeSelf() ? '*' : '.';
  return s;
}

// A review service whose two answers a test can choose. It counts launches, so a test can also
// show that the flow was not started.
struct ScriptedReview final : StoreReview::Service {
  StoreReview::Error request = StoreReview::Error::None;
  StoreReview::Error launch = StoreReview::Error::None;
  int launched = 0;
  StoreReview::Error RequestReviewFlow() override { return request; }
  StoreReview::Error LaunchReviewFlow() override {
    ++launched;
    return launch;
  }
};

struct RatingPanel {
  RatingPanel() {
    // The tests compare the last opened address, so one left by an earlier test has to be cleared
    // first.
    Device::ResetForTests();
    EXPECT_TRUE(engine.Load(RatingScene()));
    engine.Frame();
    rate = GameObject::Find("/Rate")->GetComponent<ReviewGameCtrl>();
  }
  ~RatingPanel() {
    // The registered service is a local variable of the test, so the static pointer must not be
    // kept for the next one.
    StoreReview::SetCurrent(nullptr);
    Device::ResetForTests();
  }
  // Calls the button's handlers directly, without pointer input. The path must name an object with
  // a Button.
  void Click(const std::string& path) { GameObject::Find(path)->GetComponent<Button>()->onClick().Invoke(); }
  bool open() { return GameObject::Find("/Rate")->activeSelf(); }

  LogCapture log;
  TestEngine engine;
  ReviewGameCtrl* rate = nullptr;
};

}  // namespace

TEST(ReviewGameCtrl, StarsFillUpToThePickedOneAndShowTheButtons) {
  RatingPanel p;
  EXPECT_FALSE(GameObject::Find("/Rate/RateBtn")->activeSelf());
  p.Click("/Rate/Star3");
  // Names count from 0, so Star3 is the fourth star, and the four up to it are filled.
  EXPECT_EQ(Filled(), "****.");
  EXPECT_TRUE(GameObject::Find("/Rate/RateBtn")->activeSelf());
  EXPECT_TRUE(GameObject::Find("/Rate/Maybe")->activeSelf());
  p.Click("/Rate/Star1");
  EXPECT_EQ(Filled(), "**...") << "star 2 after star 4 un-fills stars 3 and 4";
  EXPECT_FALSE(p.rate->canRate());
}

TEST(ReviewGameCtrl, FewerThanFiveStarsCloseThePanelWithoutTheReviewFlow) {
  RatingPanel p;
  ScriptedReview review;
  StoreReview::SetCurrent(&review);
  p.Click("/Rate/Star3");
  p.Click("/Rate/RateBtn");
  EXPECT_FALSE(p.open());
  EXPECT_TRUE(p.log.Contains("OnClick Review : False"));
  // 120 frames are well past the 70 within which a five-star rating starts the flow, so the
  // missing line is not just a matter of waiting.
  p.engine.Frames(120);
  EXPECT_FALSE(p.log.Contains("Start Review"));
  EXPECT_EQ(review.launched, 0);
  EXPECT_EQ(Device::LastOpenedURL(), "");
}

TEST(ReviewGameCtrl, FiveStarsStartTheReviewFlowWithTheStorePageAsFallback) {
  struct Case {
    const char* name;
    bool service;
    StoreReview::Error request;
    StoreReview::Error launch;
    bool storePage;
    bool staysOpen;
  };
  // The store page is opened in each case where the flow cannot run, and the panel then stays
  // open. Just the last row, where both steps succeed, closes the panel and opens no page.
  const Case cases[] = {
      {"no review service (a desktop)", false, StoreReview::Error::None, StoreReview::Error::None, true, true},
      {"the request fails", true, StoreReview::Error::Failed, StoreReview::Error::None, true, true},
      {"the launch fails", true, StoreReview::Error::None, StoreReview::Error::Failed, true, true},
      {"the flow runs", true, StoreReview::Error::None, StoreReview::Error::None, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RatingPanel p;
    ScriptedReview review;
    review.request = c.request;
    review.launch = c.launch;
    // Without this call no service is registered, which is the desktop case.
    if (c.service) StoreReview::SetCurrent(&review);
    p.Click("/Rate/Star4");
    p.Click("/Rate/RateBtn");
    EXPECT_TRUE(p.log.Contains("OnClick Review : True"));
    // 30 frames are still within the waiting time, and the 40 that follow bring the total to 70,
    // which is past it.
    p.engine.Frames(30);
    EXPECT_FALSE(p.log.Contains("Start Review")) << "the request waits 1 s";
    p.engine.Frames(40);
    EXPECT_TRUE(p.log.Contains("Start Review"));
    EXPECT_EQ(Device::LastOpenedURL(),
              c.storePage ? "https://play.google.com/store/apps/details?id=com.stickrun.game" : "");
    EXPECT_EQ(p.open(), c.staysOpen);
  }
}
