/*
 * Checks what the game sends over HTTP, how the device identifier is kept, and how service
 * settings are put together. A LocalServer plays the remote end and records the requests.
 * ServicesSettings::Set has to name its address before Boot or the scene load starts the sending
 * side. The answer arrives while frames run, so tests step the engine until a log line or a
 * finished() flag shows the end, and then read the recorded requests and the captured log.
 */
#include <gtest/gtest.h>

#include <string>

#include "AdsFixture.h"
#include "LocalServer.h"
#include "TempFolder.h"
#include "core/Application.h"
#include "core/LogCapture.h"
#include "device/Device.h"
#include "services/GptCtrl.h"

namespace {

// Lower-case digits only. An empty string also passes, so the length is checked separately.
bool AllHex(const std::string& s) { return s.find_first_not_of("0123456789abcdef") == std::string::npos; }

}  // namespace

// ---- the launch report ----

TEST_F(AdsFixture, TheLaunchReportPostsThePackageAndDeviceIdsAsAForm) {
  LocalServer server;
  server.server.Post("/Analytics",
                     [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  ServicesSettings s;
  s.analyticsEndpoint = server.Start() + "/Analytics";
  ServicesSettings::Set(s);
  // Capturing has to begin before Boot, or the lines that end the waiting could be missed.
  LogCapture log;
  Boot();
  // This line marks that the answer has come back, so the request can be looked up afterwards.
  ASSERT_TRUE(FramesUntilDone(engine, [&] { return log.Contains("Push Done"); }));
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].headers.find("Content-Type")->second, "application/x-www-form-urlencoded");
  const std::string prefix = "package=com.stickrun.game&DeviceID=";
  // rfind with position 0 tests whether the body starts with the prefix. It is an ASSERT because
  // the substr below throws if the body is shorter than the prefix.
  ASSERT_EQ(requests[0].body.rfind(prefix, 0), 0u) << requests[0].body;
  const std::string id = requests[0].body.substr(prefix.size());
  EXPECT_EQ(id.size(), 32u);
  EXPECT_TRUE(AllHex(id)) << id;
  EXPECT_EQ(id, Device::UniqueIdentifier());
}

TEST_F(AdsFixture, ALaunchReportWithoutAnswerOmitsItsLineAndTheGameGoesOn) {
  std::string address;
  {
    // Started only to get a real port. The server stops at the end of this block, so the address
    // is well formed but nothing answers there.
    LocalServer gone;
    address = gone.Start() + "/Analytics";
  }
  ServicesSettings s;
  s.analyticsEndpoint = address;
  ServicesSettings::Set(s);
  LogCapture log;
  Boot();
  engine.Frames(3);
  int paid = 0;
  // Asking for a reward while the report is failing shows that the rest of the game is not held up
  // by it.
  ads().OnShowReward([&paid] { ++paid; }, RewardType::Spin);
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  // Gives the failed request half a second of real time to end. The condition is the clock itself,
  // so the result needs no check, and the missing log line below means something only after this
  // wait.
  FramesUntilDone(engine, [&] { return std::chrono::steady_clock::now() > until; });
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(log.Contains("Push Done"));
}

TEST_F(AdsFixture, NoEndpointSendsNothingAndSaysSoOnce) {
  LogCapture log;
  Boot();
  engine.Frames(5);
  // Five frames run, so a message repeated on each frame would be counted more than once.
  EXPECT_EQ(log.Count("Launch report: no analytics endpoint"), 1);
  EXPECT_FALSE(log.Contains("Push Done"));
}

TEST(DeviceIdentifier, StaysTheSameAcrossRunsInOneDataFolder) {
  TempFolder folder;
  // The data path is shared by the whole process and is put back at the end, since the temporary
  // folder disappears with this test.
  const std::string previous = Application::persistentDataPath();
  Application::SetPersistentDataPath(folder.str());
  // Forgets any identifier held in memory, so that the next call has to go to the new folder.
  Device::ResetForTests();
  const std::string first = Device::UniqueIdentifier();
  Device::ResetForTests();  // a new run
  EXPECT_EQ(Device::UniqueIdentifier(), first);
  // A damaged file gives a fresh identifier, not its text.
  {
    std::ofstream out(folder.path() / "device-id", std::ios::trunc);
    out << "not an id\n";
  }
  Device::ResetForTests();
  LogCapture log;
  const std::string fresh = Device::UniqueIdentifier();
  // The damaged text is neither returned nor does the old identifier come back; a new one of the
  // same 32-character form replaces it.
  EXPECT_NE(fresh, first);
  EXPECT_EQ(fresh.size(), 32u);
  EXPECT_TRUE(log.Contains("does not hold an identifier"));
  Device::ResetForTests();
  Application::SetPersistentDataPath(previous);
}

// ---- the generation request ----

namespace {

const char* kKey = "sk-test-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGH";  // 51 characters, made up
const char* kGptScene = R"({"objects":[{"name":"Gpt","components":[{"type":"GptCtrl"}]}]})";

// One run of the GptCtrl component. The settings are placed before Run loads the scene and cleared
// again on destruction, so no address or key reaches a later test. The log is declared before the
// engine and so also outlives it.
struct GptRun {
  GptRun(const std::string& url, const std::string& key) {
    ServicesSettings s;
    s.generationUrl = url;
    s.generationApiKey = key;
    ServicesSettings::Set(s);
  }
  ~GptRun() { ServicesSettings::Set({}); }
  bool Run() {
    // Loading comes after the constructor has set the address and key, so the component finds them
    // when it starts.
    if (!engine.Load(kGptScene)) return false;
    engine.Frame();
    GptCtrl* gpt = GameObject::Find("/Gpt")->GetComponent<GptCtrl>();
    return FramesUntilDone(engine, [gpt] { return gpt->finished(); });
  }
  bool KeyLogged() const {
    for (const auto& l : log.Lines()) {
      // Searches for the key anywhere within a line, so it is also found when embedded in a longer
      // message.
      if (l.text.find(kKey) != std::string::npos) return true;
    }
    return false;
  }
  LogCapture log;
  TestEngine engine;
};

}  // namespace

TEST(GptCtrl, SendsTheRequestAsGivenAndLogsTheAnswerWithoutTheKey) {
  LocalServer server;
  // A server that repeats what it was sent, key and all.
  server.server.Post("/v1/images/generations", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content("{\"echo\":\"" + req.get_header_value("Authorization") + "\"}", "application/json");
  });
  // The address ends in a slash here and has none in the next test; both must lead to the same
  // path without a doubled slash.
  GptRun run(server.Start() + "/", kKey);
  ASSERT_TRUE(run.Run());
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "/v1/images/generations");
  EXPECT_EQ(requests[0].headers.find("Content-Type")->second, "application/json");
  EXPECT_EQ(requests[0].headers.find("Authorization")->second, std::string("Bearer ") + kKey);
  // Compared as text, so the order of the keys and the way numbers are written count too.
  EXPECT_EQ(
      requests[0].body,
      R"({"model":"gpt-3.5-turbo","messages":[{"role":"user","content":"a little boy"}],"temperature":0.5,"max_tokens":1000})");
  // The server sent the key back, so leaving it out of the game's own messages is not enough: the
  // answer must be masked as well. Just the key is replaced; the word Bearer stays.
  EXPECT_TRUE(run.log.Contains("Response JSON: {\"echo\":\"Bearer ***\"}"));
  EXPECT_FALSE(run.KeyLogged());
}

TEST(GptCtrl, AFailedRequestLogsItsErrorTextOnly) {
  LocalServer server;
  server.server.Post("/v1/images/generations", [](const httplib::Request&, httplib::Response& res) {
    res.status = 401;
    res.set_content("{\"error\":\"bad key\"}", "application/json");
  });
  GptRun run(server.Start(), kKey);
  ASSERT_TRUE(run.Run());
  EXPECT_EQ(run.log.Count("401", LogLevel::Error), 1);
  EXPECT_FALSE(run.log.Contains("Response JSON"));
  EXPECT_FALSE(run.KeyLogged());
}

TEST(GptCtrl, WithoutAKeyOrAnAddressNothingIsSent) {
  LocalServer server;
  const std::string base = server.Start();
  // First an address without a key, then a key without an address. Either gap alone must stop the
  // request.
  for (auto [url, key] : {std::pair<std::string, std::string>{base, ""}, {"", kKey}}) {
    GptRun run(url, key);
    ASSERT_TRUE(run.Run());
    EXPECT_EQ(run.log.Count("Generation request skipped"), 1);
    EXPECT_FALSE(run.KeyLogged());
  }
  // The server ran during both cases, so a request sent in the first one would have been recorded.
  EXPECT_TRUE(server.requests().empty());
}

TEST(ServicesSettings, TheEnvironmentWinsOverTheFileAndTheApiKeyComesFromTheEnvironmentOnly) {
  TempFolder folder;
  {
    std::ofstream out(folder.path() / "services.json");
    out << R"({"ads_sdk_key":"file-sdk","attribution_key":"file-af","remote_config_url":"http://file/config",)"
           R"("generation_api_key":"file-api","ad_banner_id":42})";
  }
  LogCapture log;
  // Passed in place of the real environment, so the result does not depend on the machine that
  // runs the test.
  auto env = [](const char* name) -> const char* {
    // Copied to a std::string because == on two char pointers would compare addresses, not text.
    const std::string n = name;
    if (n == "STICKRUN_ATTRIBUTION_KEY") return "env-af";
    if (n == "STICKRUN_GENERATION_API_KEY") return "env-api";
    return nullptr;
  };
  ServicesSettings s = ServicesSettings::Load(folder.str(), env);
  EXPECT_EQ(s.adsSdkKey, "file-sdk");
  // Both sources give this key and the environment wins, while the SDK key above comes from the
  // file because the environment has none.
  EXPECT_EQ(s.attributionKey, "env-af");
  EXPECT_EQ(s.remoteConfigUrl, "http://file/config");
  EXPECT_EQ(s.generationApiKey, "env-api");
  EXPECT_EQ(s.bannerId, "") << "a value that is not text is ignored";
  EXPECT_TRUE(log.Contains("\"ad_banner_id\" is not text"));
  // With no variables set, the file's own generation_api_key is the one possible source, and it
  // still has to be ignored.
  ServicesSettings noEnv = ServicesSettings::Load(folder.str(), [](const char*) -> const char* { return nullptr; });
  EXPECT_EQ(noEnv.generationApiKey, "") << "never from the file";
  // Loading may log about odd entries, but the key values themselves must not appear in those
  // lines.
  for (const auto& l : log.Lines()) EXPECT_EQ(l.text.find("file-sdk"), std::string::npos) << l.text;
}
