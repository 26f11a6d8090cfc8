#pragma once
#include <string_view>

#include "services/IAttribution.h"

// The game's access point to the attribution receiver. The receiver is not owned and may be
// absent: every call skips quietly when none is set. Main thread only.
class Attribution {
 public:
  Attribution() = delete;
  static IAttribution* Instance();
  // Sets the receiver (not owned; must outlive its use); nullptr removes it.
  static void SetInstance(IAttribution* receiver);

  class Scoped {
   public:
    explicit Scoped(IAttribution* receiver) : _previous(Instance()) { SetInstance(receiver); }
    ~Scoped() { SetInstance(_previous); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

   private:
    IAttribution* _previous = nullptr;
  };

  static void Init(const std::string& developerKey, const std::string& appId);
  static void Start();
  // An event with an empty dictionary.
  static void SendEvent(std::string_view name);
};
