#pragma once
#include <functional>
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "flow/IGameFlow.h"

// The game flow of a test scene without the game controller (which would load a level of its
// own): the control relay to the handlers the hero registered, level 0, no try skin, and a
// record of the ends of level. Current from its Awake until it is destroyed.
class StandInGameFlow : public Component, public IGameFlow {
  COMPONENT(StandInGameFlow)

 public:
  ~StandInGameFlow() override { StopBeingCurrent(); }

  void OnSetEvent(std::function<void(float)> move, std::function<void()> stop, std::function<void()> jump) override;
  void OnSetAttack(std::function<void()> attack) override { _attack = std::move(attack); }
  void OnControllMove(float axis) override;
  void OnControllStop() override;
  void OnClickJump() override;
  void OnClickAttack() override;
  int Level() const override { return 0; }
  bool HasTrySkin() const override { return false; }
  int TrySkinID() const override { return 0; }
  void OnShowEndGame(int totalCoin) override { endsOfLevel.push_back(totalCoin); }
  void OnCollectCoin(int levelCoins) override { coinPickups.push_back(levelCoins); }

  // The coins of every end of level reported, in order.
  std::vector<int> endsOfLevel;
  // The level's coin count at every pickup reported, in order.
  std::vector<int> coinPickups;

 protected:
  void Awake() override { BecomeCurrent(); }
  void OnDestroy() override { StopBeingCurrent(); }

 private:
  std::function<void(float)> _move;
  std::function<void()> _stop;
  std::function<void()> _jump;
  std::function<void()> _attack;
};
