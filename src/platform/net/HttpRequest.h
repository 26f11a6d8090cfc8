#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// How a request ended, in the classes the game tells apart.
enum class HttpResult {
  InProgress,
  Success,              // an answer with a status below 400 (any answer of a file:// read)
  ConnectionError,      // no answer: unreachable, refused, timed out, bad address
  ProtocolError,        // an answer with a status of 400 or more
  DataProcessingError,  // an answer that could not be read
};

const char* HttpResultName(HttpResult result);

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One HTTP(S) or file:// request through libcurl, run on a worker thread of its own (in the web
// build: through the browser's fetch, on the main thread; see web/HttpRequestWeb.cpp). The main
// thread polls isDone() (a routine waits with WaitUntil), then reads the outcome, which never
// changes afterwards. Destroying the request aborts a transfer still running and waits for its
// thread. Redirects are not followed; only http, https and file addresses are accepted.
class HttpRequest {
 public:
  // A GET.
  static std::unique_ptr<HttpRequest> Get(const std::string& url, double timeoutSeconds,
                                          const HttpHeaders& headers = {});
  // A form post of text fields in this order, as application/x-www-form-urlencoded.
  static std::unique_ptr<HttpRequest> PostForm(const std::string& url, const HttpHeaders& fields,
                                               double timeoutSeconds);
  // A POST of a raw body with the given headers.
  static std::unique_ptr<HttpRequest> PostRaw(const std::string& url, const std::string& body,
                                              const HttpHeaders& headers, double timeoutSeconds);

  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool isDone() const { return _state->done.load(std::memory_order_acquire); }
  // Valid once done.
  HttpResult result() const { return isDone() ? _state->result : HttpResult::InProgress; }
  long statusCode() const { return isDone() ? _state->status : 0; }
  const std::string& body() const { return isDone() ? _state->body : kEmpty; }
  // Empty on success; otherwise what went wrong, in one line (never the request's headers).
  const std::string& error() const { return isDone() ? _state->error : kEmpty; }
  // Blocks until done (tools and tests only; the game polls).
  void Wait() const;

  struct State {
    std::atomic<bool> done{false};
    std::atomic<bool> cancel{false};
    HttpResult result = HttpResult::InProgress;
    long status = 0;
    std::string body;
    std::string error;
    void* transfer = nullptr;  // the browser's transfer while it runs (web build only)
  };

 private:
  struct Spec {
    std::string method;
    std::string url;
    std::string body;
    HttpHeaders headers;
    double timeout = 10.0;
  };
  explicit HttpRequest(Spec spec);
  static void Run(const Spec& spec, State& state);

  static inline const std::string kEmpty;
  std::shared_ptr<State> _state;
  std::thread _thread;
};
