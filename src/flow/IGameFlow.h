#pragma once
#include <functional>

// What the pieces inside a level (the hero, the controls) ask of the game that runs the levels.
// The game controller carries it; the hero and the controls reach it through `Current()`, so
// they never depend on the controller itself. Tests can stand in for the controller by
// carrying it too.
class IGameFlow {
 public:
  virtual ~IGameFlow() = default;

  // The game flow of this run; null while there is none (a scene without the game controller).
  static IGameFlow* Current() { return _current; }

  // ---- the control relay: the hero registers its handlers, the controls call them ----
  // The hero's move, stop and jump handlers; each call replaces the earlier ones.
  virtual void OnSetEvent(std::function<void(float)> move, std::function<void()> stop, std::function<void()> jump) = 0;
  // The attack handler, registered like the other three.
  virtual void OnSetAttack(std::function<void()> attack) = 0;
  virtual void OnControllMove(float axis) = 0;
  virtual void OnControllStop() = 0;
  virtual void OnClickJump() = 0;
  virtual void OnClickAttack() = 0;

  // ---- the level ----
  // The index of the level being played.
  virtual int Level() const = 0;
  // The try skin handed over by the end-of-level panel, worn instead of the selected hero.
  virtual bool HasTrySkin() const = 0;
  virtual int TrySkinID() const = 0;
  // The level is won with `totalCoin` coins collected in it.
  virtual void OnShowEndGame(int totalCoin) = 0;
  // A coin of the level was picked up; `levelCoins` is the level's count so far. The coins are
  // credited at the end of the level; the coin counter shows them from the pickup on.
  virtual void OnCollectCoin(int /*levelCoins*/) {}

 protected:
  // The carrier makes itself current while it lives; a later one replaces it.
  void BecomeCurrent() { _current = this; }
  void StopBeingCurrent() {
    if (_current == this) _current = nullptr;
  }

 private:
  static inline IGameFlow* _current = nullptr;
};
