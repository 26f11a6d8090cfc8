// HttpRequest in a browser: the page's own fetch (XMLHttpRequest through emscripten's Fetch API)
// instead of libcurl, completing on the main thread between frames; file:// addresses read the
// page's in-memory file system (the game data), so the offline defaults work as on a desktop.
// The browser follows redirects itself, and cross-origin answers need the server's permission.
#include <emscripten/fetch.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/Log.h"
#include "net/HttpRequest.h"

namespace {

constexpr size_t kMaxBody = 16 * 1024 * 1024;

bool IsFile(const std::string& url) { return url.rfind("file://", 0) == 0; }

bool IsAccepted(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 || IsFile(url);
}

// Form fields as curl_easy_escape writes them: every byte but A-Z a-z 0-9 - . _ ~ as %XX.
std::string Escape(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof(hex), "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned value = 0;
    if (text[i] == '%' && i + 2 < text.size() && std::sscanf(text.c_str() + i + 1, "%2x", &value) == 1) {
      out += static_cast<char>(value);
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The file behind a file:// address ("file:///a/b" or "file://localhost/a/b").
void ReadFile(const std::string& url, HttpRequest::State& state) {
  std::string path = url.substr(7);
  if (path.rfind("localhost/", 0) == 0) path = path.substr(9);
  path = Unescape(path);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    state.result = HttpResult::ConnectionError;
    state.error = "Couldn't open file " + path;
    return;
  }
  state.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (state.body.size() > kMaxBody) {
    state.body.clear();
    state.result = HttpResult::DataProcessingError;
    state.error = "the answer is too large";
    return;
  }
  state.result = HttpResult::Success;
}

// What the browser's callbacks get: the request's state, kept alive until the transfer ends.
struct Transfer {
  std::shared_ptr<HttpRequest::State> state;
  std::vector<std::string> headerText;
  std::vector<const char*> headers;
  std::string body;
};

void Finish(emscripten_fetch_t* fetch, bool answered) {
  auto* transfer = static_cast<Transfer*>(fetch->userData);
  HttpRequest::State& state = *transfer->state;
  const long status = fetch->status;
  const bool cancelled = state.cancel.load(std::memory_order_relaxed);
  state.status = cancelled || status == 0xFFFF ? 0 : status;
  if (cancelled || status == 0xFFFF) {
    state.result = HttpResult::ConnectionError;
    state.error = "Request aborted";
  } else if (status == 0) {
    // No answer: unreachable, refused, refused by the browser (cross-origin), or timed out.
    state.result = HttpResult::ConnectionError;
    state.error = fetch->statusText[0] ? fetch->statusText : "no answer from the server";
  } else if (status >= 400) {
    state.result = HttpResult::ProtocolError;
    state.error = "HTTP/1.1 " + std::to_string(status);
  } else if (fetch->numBytes > kMaxBody) {
    state.result = HttpResult::DataProcessingError;
    state.error = "the answer is too large";
  } else {
    state.result = HttpResult::Success;
  }
  if ((answered || status > 0) && state.result != HttpResult::ConnectionError &&
      state.result != HttpResult::DataProcessingError && fetch->data) {
    state.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
  }
  state.transfer = nullptr;
  state.done.store(true, std::memory_order_release);
  delete transfer;
  // A transfer cancelled from the destructor is being closed by it already.
  if (!cancelled) emscripten_fetch_close(fetch);
}

void OnSuccess(emscripten_fetch_t* fetch) { Finish(fetch, true); }
void OnError(emscripten_fetch_t* fetch) { Finish(fetch, false); }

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

std::unique_ptr<HttpRequest> HttpRequest::PostForm(const std::string& url, const HttpHeaders& fields,
                                                   double timeoutSeconds) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += Escape(name) + '=' + Escape(value);
  }
  return std::unique_ptr<HttpRequest>(
      new HttpRequest({"POST", url, body, {{"Content-Type", "application/x-www-form-urlencoded"}}, timeoutSeconds}));
}

std::unique_ptr<HttpRequest> HttpRequest::PostRaw(const std::string& url, const std::string& body,
                                                  const HttpHeaders& headers, double timeoutSeconds) {
  return std::unique_ptr<HttpRequest>(new HttpRequest({"POST", url, body, headers, timeoutSeconds}));
}

HttpRequest::HttpRequest(Spec spec) : _state(std::make_shared<State>()) {
  Run(spec, *_state);
  if (_state->done.load(std::memory_order_acquire)) return;
  auto* transfer = new Transfer;
  transfer->state = _state;  // kept until the browser answers or the transfer is closed
  transfer->body = spec.body;
  for (const auto& [name, value] : spec.headers) {
    transfer->headerText.push_back(name);
    transfer->headerText.push_back(value);
  }
  for (const std::string& text : transfer->headerText) transfer->headers.push_back(text.c_str());
  transfer->headers.push_back(nullptr);

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strncpy(attr.requestMethod, spec.method.c_str(), sizeof(attr.requestMethod) - 1);
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned>(spec.timeout * 1000.0);
  attr.onsuccess = OnSuccess;
  attr.onerror = OnError;
  attr.userData = transfer;
  attr.requestHeaders = transfer->headers.data();
  if (spec.method == "POST") {
    attr.requestData = transfer->body.data();
    attr.requestDataSize = transfer->body.size();
  }
  emscripten_fetch_t* fetch = emscripten_fetch(&attr, spec.url.c_str());
  // A fetch that fails at once has already called OnError (and finished the state).
  if (!_state->done.load(std::memory_order_acquire)) _state->transfer = fetch;
}

HttpRequest::~HttpRequest() {
  if (!_state->done.load(std::memory_order_acquire) && _state->transfer) {
    _state->cancel.store(true, std::memory_order_relaxed);
    // Closing a running transfer aborts it and calls OnError at once, which frees it.
    emscripten_fetch_close(static_cast<emscripten_fetch_t*>(_state->transfer));
  }
}

void HttpRequest::Wait() const {
  // The browser answers only between frames; nothing here may block for it.
  if (!isDone()) Log::Warning("HTTP: a request cannot be waited for in a browser; it completes later");
}

void HttpRequest::Run(const Spec& spec, State& state) {
  if (!IsAccepted(spec.url)) {
    state.result = HttpResult::ConnectionError;
    state.error = "Protocol not supported or disabled: " + spec.url.substr(0, spec.url.find(':'));
    state.done.store(true, std::memory_order_release);
    return;
  }
  if (IsFile(spec.url)) {
    ReadFile(spec.url, state);
    state.done.store(true, std::memory_order_release);
    return;
  }
  // An http(s) address: the constructor starts the browser's transfer.
}
