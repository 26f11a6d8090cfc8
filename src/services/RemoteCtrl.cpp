#include "services/RemoteCtrl.h"

#include <charconv>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/Application.h"
#include "core/FieldVisitor.h"
#include "core/Log.h"
#include "core/Routine.h"
#include "core/SceneManager.h"
#include "net/HttpRequest.h"
#include "services/ServicesSettings.h"

REGISTER_COMPONENT(RemoteCtrl);

namespace {

std::map<std::string, std::string>& Values() {
  static std::map<std::string, std::string> values;
  return values;
}

// The registered defaults, in the order of Keys().
const std::map<std::string, std::string>& Defaults() {
  static const std::map<std::string, std::string> defaults = {
      {"inter_ad_capping_time", "30"}, {"open_ad_capping_time", "30"},  {"open_ad_on_off", "true"},
      {"level_show_rate", "5"},        {"offline_play_on_off", "true"},
  };
  return defaults;
}

bool IsBoolKey(const std::string& key) { return key == "open_ad_on_off" || key == "offline_play_on_off"; }

// A document value as the stored text, or nullopt when its type does not fit the key.
std::optional<std::string> TextOf(const std::string& key, const nlohmann::json& v) {
  if (IsBoolKey(key)) {
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_string() && (v == "true" || v == "false")) return v.get<std::string>();
    return std::nullopt;
  }
  if (v.is_number_integer()) {
    // Registered as 32-bit integers.
    const std::int64_t n = v.get<std::int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return std::to_string(n);
  }
  return std::nullopt;
}

}  // namespace

const std::vector<std::string>& RemoteCtrl::Keys() {
  static const std::vector<std::string> keys = {"inter_ad_capping_time", "open_ad_capping_time", "open_ad_on_off",
                                                "level_show_rate", "offline_play_on_off"};
  return keys;
}

std::vector<std::function<void()>>& RemoteCtrl::EvtUpdateConfig() {
  static std::vector<std::function<void()>> listeners;
  return listeners;
}

void RemoteCtrl::Activate(std::map<std::string, std::string> values) {
  Values() = std::move(values);
  // By index: a listener may register another one while the list runs.
  auto& list = EvtUpdateConfig();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]) {
      auto fn = list[i];
      fn();
    }
  }
}

std::optional<std::int64_t> RemoteCtrl::GetInt(const std::string& key) {
  auto it = Values().find(key);
  if (it == Values().end()) return std::nullopt;
  std::int64_t v = 0;
  const std::string& s = it->second;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<bool> RemoteCtrl::GetBool(const std::string& key) {
  auto it = Values().find(key);
  if (it == Values().end()) return std::nullopt;
  if (it->second == "true" || it->second == "True" || it->second == "1") return true;
  if (it->second == "false" || it->second == "False" || it->second == "0") return false;
  return std::nullopt;
}

void RemoteCtrl::Reset() {
  Values().clear();
  EvtUpdateConfig().clear();
}

std::string RemoteCtrl::ShippedDocumentUrl() {
  std::error_code ec;
  auto path = std::filesystem::absolute(
      std::filesystem::path(SceneManager::assetsDir()) / "config" / "remote_config.json", ec);
  return "file://" + (ec ? SceneManager::assetsDir() + "/config/remote_config.json" : path.lexically_normal().string());
}

void RemoteCtrl::DeclareFields(FieldVisitor& v) {
  v.Field("_timeoutSeconds", _timeoutSeconds);
  // The public fetch, for a control bound in a scene.
  v.Method("FetchDataAsync", [this] { FetchDataAsync(); });
}

void RemoteCtrl::Awake() { _instance = this; }

void RemoteCtrl::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void RemoteCtrl::Start() { StartCoroutine(IELoadConfig()); }

Routine RemoteCtrl::IELoadConfig() {
  co_await WaitForSeconds(1.0f);
  // The service is ours and has no dependencies to check: it is always available. The defaults
  // are registered by Activate, which starts from them.
  Log::Info("RemoteConfig configured and ready!");
  FetchDataAsync();
}

void RemoteCtrl::FetchDataAsync() {
  if (_fetching) return;
  _fetching = true;
  Log::Info("Fetching data...");
  StartCoroutine(IEFetch());
}

Routine RemoteCtrl::IEFetch() {
  std::string url = ServicesSettings::Current().remoteConfigUrl;
  if (url.empty()) url = ShippedDocumentUrl();
  // Kept alive by this routine: a destroyed object aborts the transfer.
  std::shared_ptr<HttpRequest> request = HttpRequest::Get(url, _timeoutSeconds);
  // A headless run takes the answer on this frame, so the values arrive on the same frame in
  // every run; a window lets the game play on while it waits.
  if (Application::headless()) request->Wait();
  // A plain pointer: the awaited lambda must not own anything (GCC 12 destroys such captures twice).
  HttpRequest* pending = request.get();
  co_await WaitUntil([pending] { return pending->isDone(); });
  _fetching = false;
  FetchComplete(*request);
  _finished = true;
}

void RemoteCtrl::FetchComplete(const HttpRequest& request) {
  const bool isFile = ServicesSettings::Current().remoteConfigUrl.empty() ||
                      ServicesSettings::Current().remoteConfigUrl.rfind("file://", 0) == 0;
  std::string status = "Success";
  nlohmann::json doc;
  if (request.result() != HttpResult::Success) {
    status = "Failure";
    Log::Warning("remote configuration: the fetch failed: ", request.error());
  } else if (!isFile && request.statusCode() != 200) {
    status = "Failure";
    Log::Warning("remote configuration: the answer's status is ", request.statusCode(), ", not 200");
  } else {
    doc = nlohmann::json::parse(request.body(), nullptr, false);
    if (!doc.is_object()) {
      status = "Failure";
      Log::Warning("remote configuration: the document is not a JSON object");
    }
  }
  if (status != "Success") {
    Log::Error("FetchComplete was unsuccessful\nLastFetchStatus: ", status);
    return;
  }
  std::map<std::string, std::string> values = Defaults();
  for (const std::string& key : Keys()) {
    if (!doc.contains(key)) continue;
    if (auto text = TextOf(key, doc[key])) {
      values[key] = *text;
    } else {
      Log::Warning("remote configuration: \"", key, "\" has a value of the wrong type; its default holds");
    }
  }
  Activate(std::move(values));
  DisplayData();
}

void RemoteCtrl::DisplayData() {
  Log::Info("Current Data:");
  for (const std::string& key : Keys()) {
    auto it = Values().find(key);
    std::string value = it == Values().end() ? "" : it->second;
    if (IsBoolKey(key)) value = value == "true" ? "True" : value == "false" ? "False" : value;
    Log::Info(key, ": ", value);
  }
}
