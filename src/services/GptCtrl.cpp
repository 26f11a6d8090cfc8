/*
 * Starts one HTTP POST when the component starts, waits for it in a coroutine and logs the outcome
 * with the key masked. Start checks the settings first, and a skipped request also sets the
 * finished flag, so code polling finished() sees an end on that path too.
 */
#include "services/GptCtrl.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "net/HttpRequest.h"
#include "services/ServicesSettings.h"

REGISTER_COMPONENT(GptCtrl);

namespace {

// Every occurrence of the secret replaced, so no log line can carry it.
std::string Masked(std::string text, const std::string& secret) {
  // An empty search text matches at every position, so without this return the loop would insert
  // masks forever.
  if (secret.empty()) return text;
  // The search resumes after the three mask characters, so a secret made of asterisks cannot match
  // its own mask.
  for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3)) {
    text.replace(at, secret.size(), "***");
  }
  return text;
}

}  // namespace

std::string GptCtrl::RequestBody() {
  nlohmann::ordered_json body;
  body["model"] = "gpt-3.5-turbo";
  body["messages"] = nlohmann::ordered_json::array({{{"role", "user"}, {"content", "a little boy"}}});
  body["temperature"] = 0.5;
  body["max_tokens"] = 1000;
  return body.dump();
}

void GptCtrl::Start() {
  const ServicesSettings& s = ServicesSettings::Current();
  if (s.generationApiKey.empty()) {
    Log::Info("Generation request skipped: no API key in STICKRUN_GENERATION_API_KEY");
    _finished = true;
    return;
  }
  if (s.generationUrl.empty()) {
    Log::Info("Generation request skipped: no generation service address is set");
    _finished = true;
    return;
  }
  std::string base = s.generationUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  // kPath begins with a slash, so the trailing ones were stripped above to avoid a doubled slash
  // at the join.
  StartCoroutine(IESend(base + kPath, s.generationApiKey));
}

// The strings are taken by value because the coroutine keeps running after Start's local variables
// are gone.
Routine GptCtrl::IESend(std::string url, std::string key) {
  std::shared_ptr<HttpRequest> request = HttpRequest::PostRaw(
      url, RequestBody(), {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + key}}, 30.0);
  // A plain pointer: the awaited lambda must not own anything (GCC 12 destroys such captures twice).
  HttpRequest* pending = request.get();
  // The shared pointer above lives in the coroutine frame, which keeps the plain pointer valid
  // throughout the wait.
  co_await WaitUntil([pending] { return pending->isDone(); });
  switch (request->result()) {
    case HttpResult::ConnectionError:
    case HttpResult::ProtocolError:
    case HttpResult::DataProcessingError: Log::Error(Masked(request->error(), key)); break;
    default: Log::Info("Response JSON: ", Masked(request->body(), key)); break;
  }
  _finished = true;
}
