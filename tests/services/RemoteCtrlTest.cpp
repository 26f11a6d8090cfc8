/*
 * Checks the remote configuration fetch from the request to the values and listeners it leaves
 * behind. RemoteRun resets the static RemoteCtrl state, sets the address and registers listeners;
 * Run then loads a scene with the component and steps frames until the fetch has ended. A
 * LocalServer plays good, faulty, slow or absent answers. Success is seen in the listener calls
 * and active values, failure in one error message with neither of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalServer.h"
#include "TestEngine.h"
#include "core/LogCapture.h"
#include "services/RemoteCtrl.h"
#include "services/ServicesSettings.h"

namespace {

// The half-second timeout keeps the slow-server case short; that case answers after 1.5 s.
const char* kScene = R"({"objects":[{"name":"Remote","components":[{"type":"RemoteCtrl","_timeoutSeconds":0.5}]}]})";
// Both lines belong to one log message, so a failed fetch is expected to match exactly once.
const std::string kFailure = "FetchComplete was unsuccessful\nLastFetchStatus: Failure";

struct RemoteRun {
  explicit RemoteRun(const std::string& url) {
    // Values and listeners are static and would carry over from an earlier test, so the reset
    // comes before the new listeners are added.
    RemoteCtrl::Reset();
    ServicesSettings s;
    s.remoteConfigUrl = url;
    ServicesSettings::Set(s);
    // The listeners capture this and write to calls, so they must not be invoked after the object
    // is gone; the destructor resets RemoteCtrl.
    RemoteCtrl::EvtUpdateConfig().push_back([this] { calls.push_back("first"); });
    RemoteCtrl::EvtUpdateConfig().push_back(nullptr);  // an empty entry is skipped
    RemoteCtrl::EvtUpdateConfig().push_back([this] { calls.push_back("second"); });
  }
  ~RemoteRun() {
    ServicesSettings::Set({});
    RemoteCtrl::Reset();
  }
  // Loads the scene and runs until the fetch has ended.
  bool Run() {
    // Returns false for a scene that does not load or lacks the component, so the test stops at
    // its ASSERT instead of following a null pointer.
    if (!engine.Load(kScene)) return false;
    GameObject* obj = GameObject::Find("/Remote");
    RemoteCtrl* remote = obj ? obj->GetComponent<RemoteCtrl>() : nullptr;
    if (!remote) return false;
    return FramesUntilDone(engine, [remote] { return remote->finished(); });
  }

  LogCapture log;
  TestEngine engine;
  std::vector<std::string> calls;
};

void Serve(LocalServer& server, int status, const std::string& body, int delayMs = 0) {
  // The handler runs after Serve has returned, so it captures copies of the status, body and
  // delay.
  server.server.Get("/config.json", [=](const httplib::Request&, httplib::Response& res) {
    if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    res.status = status;
    res.set_content(body, "application/json");
  });
}

}  // namespace

TEST(RemoteCtrl, ASuccessfulFetchActivatesTheValuesAndCallsTheListenersInOrder) {
  LocalServer server;
  Serve(server, 200,
        R"({"inter_ad_capping_time":12,"open_ad_capping_time":45,"open_ad_on_off":false,"level_show_rate":7,)"
        R"("offline_play_on_off":false,"unknown_key":"ignored"})");
  RemoteRun run(server.Start() + "/config.json");
  ASSERT_TRUE(run.Run());
  // Exactly two calls in the order of registration: the empty entry between them neither stops the
  // list nor counts.
  EXPECT_EQ(run.calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(RemoteCtrl::GetInt("inter_ad_capping_time"), 12);
  EXPECT_EQ(RemoteCtrl::GetInt("level_show_rate"), 7);
  EXPECT_EQ(RemoteCtrl::GetBool("open_ad_on_off"), false);
  // The routine's lines, in order.
  std::vector<std::string> lines;
  for (const auto& l : run.log.Lines()) lines.push_back(l.text);
  // Compares the whole log, so an additional line fails too. The unknown key is not listed, and
  // booleans are written as False with a capital.
  const std::vector<std::string> expected = {"RemoteConfig configured and ready!",
                                             "Fetching data...",
                                             "Current Data:",
                                             "inter_ad_capping_time: 12",
                                             "open_ad_capping_time: 45",
                                             "open_ad_on_off: False",
                                             "level_show_rate: 7",
                                             "offline_play_on_off: False"};
  EXPECT_EQ(lines, expected);
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].method, "GET");
}

TEST(RemoteCtrl, AKeyTheDocumentLacksOrMistypesReadsAsItsRegisteredDefault) {
  LocalServer server;
  // One usable value, one text where a boolean belongs and one fraction where a whole number
  // belongs; the remaining two keys are absent. A bad entry spoils only its own key, so the
  // document still counts as fetched.
  Serve(server, 200, R"({"level_show_rate":9,"open_ad_on_off":"sometimes","inter_ad_capping_time":4.5})");
  RemoteRun run(server.Start() + "/config.json");
  ASSERT_TRUE(run.Run());
  EXPECT_EQ(run.calls.size(), 2u);
  EXPECT_EQ(RemoteCtrl::GetInt("level_show_rate"), 9);
  // 4.5 is not rounded to 4 or 5; the registered default of 30 is used instead.
  EXPECT_EQ(RemoteCtrl::GetInt("inter_ad_capping_time"), 30);
  EXPECT_EQ(RemoteCtrl::GetInt("open_ad_capping_time"), 30);
  EXPECT_EQ(RemoteCtrl::GetBool("open_ad_on_off"), true);
  EXPECT_EQ(RemoteCtrl::GetBool("offline_play_on_off"), true);
}

TEST(RemoteCtrl, AFailedFetchLogsItsStatusAndCallsNoListener) {
  struct Case {
    const char* name;
    int status;
    const char* body;
    int delayMs;
  };
  // The 500 answer carries a valid document, so the status alone must be enough to reject it. The
  // array is valid JSON but holds no keys to look up.
  const Case cases[] = {
      {"malformed JSON", 200, R"({"level_show_rate": 9,)", 0}, {"not an object", 200, "[1, 2]", 0},
      {"a 500", 500, R"({"level_show_rate": 9})", 0},          {"a 404", 404, "", 0},
      {"a timeout", 200, R"({"level_show_rate": 9})", 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalServer server;
    Serve(server, c.status, c.body, c.delayMs);
    RemoteRun run(server.Start() + "/config.json");
    ASSERT_TRUE(run.Run());
    EXPECT_TRUE(run.calls.empty());
    EXPECT_EQ(run.log.Count(kFailure, LogLevel::Error), 1);
    // No value at all, not even the registered default: defaults take effect only with a
    // successful fetch.
    EXPECT_FALSE(RemoteCtrl::GetInt("level_show_rate").has_value());
    EXPECT_FALSE(run.log.Contains("Current Data:"));
  }
}

TEST(RemoteCtrl, NoServerAtTheAddressIsAFailedFetch) {
  int port = 0;
  {
    LocalServer gone;
    gone.Start();
    // Takes the digits after the last colon, since the first one belongs to "http:". The server is
    // stopped when this block ends, which leaves the port without a listener.
    port = std::stoi(gone.Base().substr(gone.Base().rfind(':') + 1));
  }
  RemoteRun run("http://127.0.0.1:" + std::to_string(port) + "/config.json");
  ASSERT_TRUE(run.Run());
  EXPECT_TRUE(run.calls.empty());
  EXPECT_EQ(run.log.Count(kFailure, LogLevel::Error), 1);
}

TEST(RemoteCtrl, TheShippedDocumentIsFetchedThroughAFileAddress) {
  // An empty address makes the component read the document that comes with the game, so it still
  // counts as a successful fetch and both listeners run.
  RemoteRun run("");
  ASSERT_TRUE(run.Run());
  EXPECT_EQ(run.calls.size(), 2u);
  EXPECT_EQ(RemoteCtrl::GetInt("inter_ad_capping_time"), 30);
  EXPECT_EQ(RemoteCtrl::GetInt("level_show_rate"), 5);
  EXPECT_EQ(RemoteCtrl::ShippedDocumentUrl().rfind("file:///", 0), 0u);
}

TEST(RemoteCtrl, TheFetchWaitsOneSecondOfGameTime) {
  LocalServer server;
  Serve(server, 200, "{}");
  RemoteRun run(server.Start() + "/config.json");
  // Loads directly instead of calling Run, which would carry on until the fetch had ended.
  ASSERT_TRUE(run.engine.Load(kScene));
  // 55 frames fall short of the waiting time and 65 go past it, so the delay is checked from both
  // sides.
  run.engine.Frames(55);
  EXPECT_FALSE(run.log.Contains("Fetching data..."));
  run.engine.Frames(10);
  EXPECT_TRUE(run.log.Contains("Fetching data..."));
}
