#pragma once
#include <string>

// What the reward screens need from the game controller, which sits above them: the coin
// balance, a signed change of it, and the floating guide message. The controller registers
// itself while it lives; every caller skips its step while no host is set.
class IGameHost {
 public:
  virtual ~IGameHost() = default;
  virtual int Coins() const = 0;
  virtual void ChangeCoin(int amount) = 0;
  virtual void ShowAndHideGuide(const std::string& text) = 0;

  static IGameHost* Instance() { return _instance; }
  static void SetInstance(IGameHost* host) { _instance = host; }

 private:
  static inline IGameHost* _instance = nullptr;
};
