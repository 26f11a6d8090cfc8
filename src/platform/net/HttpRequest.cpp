/*
 * Runs each request as one blocking libcurl transfer on its own thread, started by the
 * constructor. The worker fills the State it shares with the request and sets done last; the
 * accessors read the outcome only after seeing done, so the plain fields need no lock. In the
 * other direction goes only the cancel flag, which the destructor sets and curl's progress
 * callback polls.
 */
#include "net/HttpRequest.h"

#include <curl/curl.h>

#include <chrono>
#include <mutex>

namespace {

// 16 MiB, or 16777216 bytes; a body of exactly this size is still accepted.
constexpr size_t kMaxBody = 16 * 1024 * 1024;

// Sets libcurl up once per process, whichever thread comes first, before any handle is made.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
  std::string* body;
  bool tooLarge = false;
};

// Returning fewer bytes than were offered makes curl stop with a write error; tooLarge records
// that the limit was the cause.
size_t Write(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const size_t n = size * count;
  if (sink->body->size() + n > kMaxBody) {
    sink->tooLarge = true;
    return 0;
  }
  sink->body->append(data, n);
  return n;
}

// A nonzero return makes curl abort the transfer. Relaxed order is enough, as the flag guards no
// other data.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* state = static_cast<HttpRequest::State*>(user);
  return state->cancel.load(std::memory_order_relaxed) ? 1 : 0;
}

bool IsFile(const std::string& url) { return url.rfind("file://", 0) == 0; }

}  // namespace

const char* HttpResultName(HttpResult result) {
  switch (result) {
    case HttpResult::InProgress: return "InProgress";
    case HttpResult::Success: return "Success";
    case HttpResult::ConnectionError: return "ConnectionError";
    case HttpResult::ProtocolError: return "ProtocolError";
    case HttpResult::DataProcessingError: return "DataProcessingError";
  }
  return "Unknown";
}

std::unique_ptr<HttpRequest> HttpRequest::Get(const std::string& url, double timeoutSeconds,
                                              const HttpHeaders& headers) {
  return std::unique_ptr<HttpRequest>(new HttpRequest({"GET", url, "", headers, timeoutSeconds}));
}

// Fields {"a", "x y"} and {"b", "1&2"} become a=x%20y&b=1%262; escaping keeps separators inside
// values apart from the real ones.
std::unique_ptr<HttpRequest> HttpRequest::PostForm(const std::string& url, const HttpHeaders& fields,
                                                   double timeoutSeconds) {
  // The escape handle is created before the constructor runs, so the setup cannot be left to it.
  GlobalInit();
  std::string body;
  CURL* escaper = curl_easy_init();
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    char* n = escaper ? curl_easy_escape(escaper, name.c_str(), static_cast<int>(name.size())) : nullptr;
    char* v = escaper ? curl_easy_escape(escaper, value.c_str(), static_cast<int>(value.size())) : nullptr;
    body += n ? n : "";
    body += '=';
    body += v ? v : "";
    curl_free(n);
    curl_free(v);
  }
  if (escaper) curl_easy_cleanup(escaper);
  return std::unique_ptr<HttpRequest>(
      new HttpRequest({"POST", url, body, {{"Content-Type", "application/x-www-form-urlencoded"}}, timeoutSeconds}));
}

std::unique_ptr<HttpRequest> HttpRequest::PostRaw(const std::string& url, const std::string& body,
                                                  const HttpHeaders& headers, double timeoutSeconds) {
  return std::unique_ptr<HttpRequest>(new HttpRequest({"POST", url, body, headers, timeoutSeconds}));
}

HttpRequest::HttpRequest(Spec spec) : _state(std::make_shared<State>()) {
  GlobalInit();
  // The thread holds its own reference to the state and its own copy of the request data, and
  // never touches this.
  std::shared_ptr<State> state = _state;
  _thread = std::thread([spec = std::move(spec), state] {
    Run(spec, *state);
    // Must stay the last write: the release pairs with the acquire in isDone() and makes all of
    // Run's results visible.
    state->done.store(true, std::memory_order_release);
  });
}

// The join lasts until curl next calls Progress and gives up, so destruction can block for a
// moment.
HttpRequest::~HttpRequest() {
  _state->cancel.store(true, std::memory_order_relaxed);
  if (_thread.joinable()) _thread.join();
}

void HttpRequest::Wait() const {
  while (!isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HttpRequest::Run(const Spec& spec, State& state) {
  CURL* curl = curl_easy_init();
  if (!curl) {
    state.result = HttpResult::ConnectionError;
    state.error = "cannot start an HTTP transfer";
    return;
  }
  // Starts empty, so a first character of 0 later means curl left no detailed message.
  char errorText[CURL_ERROR_SIZE] = {0};
  Sink sink{&state.body};
  curl_slist* headers = nullptr;
  // curl copies the string, so the temporary may go.
  for (const auto& [name, value] : spec.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());

  curl_easy_setopt(curl, CURLOPT_URL, spec.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // A redirect such as 302 therefore ends as Success, with its status left for the caller to read.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps curl from using signals for timeouts, which is unsuitable with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  // Seconds to milliseconds: 2.5 becomes 2500. This limit covers the whole transfer, connecting
  // included; curl takes 0 as no limit.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(spec.timeout * 1000.0));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(spec.timeout * 1000.0));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  // Without this curl never calls Progress and cancelling would have no effect.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
  if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  if (spec.method == "POST") {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // curl keeps only the pointer, so spec.body must live until the transfer ends. The explicit
    // size lets the body contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, spec.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec.body.size()));
  }

  const CURLcode code = curl_easy_perform(curl);
  // Stays 0 when no HTTP answer came.
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  state.status = status;
  if (code == CURLE_OK) {
    if (!IsFile(spec.url) && status >= 400) {
      state.result = HttpResult::ProtocolError;
      state.error = "HTTP/1.1 " + std::to_string(status);
    } else {
      state.result = HttpResult::Success;
    }
  } else if (sink.tooLarge || code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING) {
    state.result = HttpResult::DataProcessingError;
    state.error = sink.tooLarge ? "the answer is too large" : (errorText[0] ? errorText : curl_easy_strerror(code));
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    state.result = HttpResult::ConnectionError;
    state.error = "Request aborted";
  } else {
    state.result = HttpResult::ConnectionError;
    state.error = errorText[0] ? errorText : curl_easy_strerror(code);
  }
  // A partial body is dropped, but a ProtocolError keeps its body so the caller can read the
  // server's explanation.
  if (state.result == HttpResult::ConnectionError || state.result == HttpResult::DataProcessingError)
    state.body.clear();
  // Freed only now because curl uses the list during the transfer without copying it.
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
}
