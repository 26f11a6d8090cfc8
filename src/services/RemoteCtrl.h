#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"

class HttpRequest;

// Fetches the five tuning values of the remote configuration once per run, activates them and
// then calls every listener of the static list EvtUpdateConfig, in the order they registered.
// Listeners read the keys they need themselves (GetInt, GetBool). Until a fetch activates
// values, reads give nothing and each reader keeps its built-in value; after a fetch, a key the
// document lacks reads as its registered default.
//
// The document is a JSON object holding the keys, fetched by an HTTP(S) GET, or read from a
// file:// address, on a worker thread. Its address is ServicesSettings' remoteConfigUrl, else the
// document shipped in the game data ("config/remote_config.json"). A malformed document, an
// answer other than 200 or a timeout is a failed fetch: logged, and no listener is called.
//
// Scene fields: "_timeoutSeconds" (of the fetch; 10).
class RemoteCtrl : public Component {
  COMPONENT(RemoteCtrl)
 public:
  // The keys in the order their defaults are registered and their values logged.
  static const std::vector<std::string>& Keys();

  // Listeners append themselves; the list lives for the whole run.
  static std::vector<std::function<void()>>& EvtUpdateConfig();
  // Replaces the activated values and calls every listener (skipping empty entries).
  static void Activate(std::map<std::string, std::string> values);
  // The activated value of a key as a 64-bit integer; nothing when absent or not a number.
  static std::optional<std::int64_t> GetInt(const std::string& key);
  static std::optional<bool> GetBool(const std::string& key);
  // Forgets values and listeners (tests).
  static void Reset();

  // The default address: the shipped document through file://.
  static std::string ShippedDocumentUrl();

  // Starts a fetch (also bound to a control); one at a time.
  void FetchDataAsync();
  // Logs the current values.
  void DisplayData();
  // Whether the routine has ended (fetched, failed or given up), for tests.
  bool finished() const { return _finished; }

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine IELoadConfig();
  Routine IEFetch();
  void FetchComplete(const HttpRequest& request);

  static inline RemoteCtrl* _instance = nullptr;
  float _timeoutSeconds = 10.0f;
  bool _fetching = false;
  bool _finished = false;
};
