#pragma once
#include <functional>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "flow/IGameFlow.h"

// The game flow of a scene played on its own (`stickrun --scene NAME`: a test scene or a
// sandbox), where no game controller runs (it would load a level of its own): the control relay
// to the handlers the hero registered, level 0, no try skin; an end of level is logged and
// nothing else. Current from its Awake until it is destroyed; a game controller made later
// replaces it.
class SceneGameFlow : public Component, public IGameFlow {
  COMPONENT(SceneGameFlow)

 public:
  ~SceneGameFlow() override { StopBeingCurrent(); }

  void OnSetEvent(std::function<void(float)> move, std::function<void()> stop, std::function<void()> jump) override;
  void OnSetAttack(std::function<void()> attack) override { _attack = std::move(attack); }
  void OnControllMove(float axis) override;
  void OnControllStop() override;
  void OnClickJump() override;
  void OnClickAttack() override;
  int Level() const override { return 0; }
  bool HasTrySkin() const override { return false; }
  int TrySkinID() const override { return 0; }
  void OnShowEndGame(int totalCoin) override;

  int endsOfLevel() const { return _ends; }

 protected:
  void Awake() override { BecomeCurrent(); }
  void OnDestroy() override { StopBeingCurrent(); }

 private:
  std::function<void(float)> _move;
  std::function<void()> _stop;
  std::function<void()> _jump;
  std::function<void()> _attack;
  int _ends = 0;
};
