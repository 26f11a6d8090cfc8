#pragma once
#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP server on 127.0.0.1 at a free port, for one test. Every request it receives is
// recorded; handlers are set with the server's own Get/Post before Start.
class LocalServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    httplib::Headers headers;
    std::string body;
  };

  LocalServer() {
    server.set_logger([this](const httplib::Request& req, const httplib::Response&) {
      std::lock_guard<std::mutex> lock(_mutex);
      _requests.push_back({req.method, req.path, req.headers, req.body});
    });
  }
  ~LocalServer() {
    server.stop();
    if (_thread.joinable()) _thread.join();
  }

  // Binds and serves on a worker thread; returns the base address "http://127.0.0.1:PORT".
  std::string Start() {
    _port = server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Base();
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(_port); }

  std::vector<Request> requests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
  }

  httplib::Server server;

 private:
  int _port = 0;
  std::thread _thread;
  mutable std::mutex _mutex;
  std::vector<Request> _requests;
};

// Runs frames (each also waiting a millisecond of real time for worker threads) until `done`
// holds or 10 s of real time have passed; returns whether it held.
template <class Engine, class Predicate>
bool FramesUntilDone(Engine& engine, Predicate done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    engine.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
