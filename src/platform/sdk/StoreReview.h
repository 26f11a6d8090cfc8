#pragma once

// The store's in-app review service: create its manager, request a review flow, launch it.
// Each step ends with an error code. A desktop has no such service: without one set, every
// request ends with NoService, and callers fall back to the store page.
class StoreReview {
 public:
  enum class Error { None, NoService, Failed };

  class Service {
   public:
    virtual ~Service() = default;
    virtual Error RequestReviewFlow() = 0;
    // Launches the flow with the review info the last request returned.
    virtual Error LaunchReviewFlow() = 0;
  };

  StoreReview() = delete;
  // The device's service (not owned), or nullptr: none.
  static Service* Current() { return _current; }
  static void SetCurrent(Service* service) { _current = service; }

 private:
  static inline Service* _current = nullptr;
};
