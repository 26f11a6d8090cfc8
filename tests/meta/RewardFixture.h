#pragma once
#include <functional>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/DateTime.h"
#include "core/GameObject.h"
#include "core/LocalClock.h"
#include "game/GameController.h"
#include "meta/RewardAds.h"
#include "ui/Button.h"
#include "ui/UIText.h"

// Rewarded ads held open until the test says how each ends: Earn() runs the oldest request's
// reward, Close() ends it without one. `autoEarn` earns every request at once.
class ScriptedAds {
 public:
  struct Request {
    RewardAds::Callback earned;
    RewardType type;
    RewardAds::Callback unearned;
  };

  ScriptedAds() {
    RewardAds::SetBackend([this](RewardAds::Callback e, RewardType t, RewardAds::Callback u) {
      types.push_back(t);
      if (autoEarn) {
        e();
        return;
      }
      pending.push_back({std::move(e), t, std::move(u)});
    });
  }
  ~ScriptedAds() { RewardAds::SetBackend({}); }

  void Earn() {
    if (pending.empty()) return;
    Request r = std::move(pending.front());
    pending.erase(pending.begin());
    r.earned();
  }
  void Close() {
    if (pending.empty()) return;
    Request r = std::move(pending.front());
    pending.erase(pending.begin());
    r.unearned();
  }
  int Requests() const { return static_cast<int>(types.size()); }

  bool autoEarn = false;
  std::vector<RewardType> types;
  std::vector<Request> pending;
};

inline GameObject* Obj(const std::string& path) { return GameObject::Find(path); }

inline bool Active(const std::string& path) {
  GameObject* g = Obj(path);
  return g && g->activeInHierarchy();
}

inline std::string TextAt(const std::string& path) {
  GameObject* g = Obj(path);
  UIText* t = g ? g->GetComponent<UIText>() : nullptr;
  return t ? t->text() : "<missing " + path + ">";
}

inline bool Interactable(const std::string& path) {
  GameObject* g = Obj(path);
  Button* b = g ? g->GetComponent<Button>() : nullptr;
  return b && b->interactable();
}

inline int Coins() { return GameController::Instance() ? GameController::Instance()->NextCoin() : -1; }

inline void SetClock(const std::string& when) { LocalClock::UseSimulated(*DateTime::Parse(when)); }

// Boots the game, shows the home menu and opens the panel at `panel` (if given).
inline void BootHome(GameHarness& h, const std::string& panel = "") {
  h.Boot();
  h.Frames(150);  // past the start-up screen, which ends inside the level
  if (GameController* gc = GameController::Instance()) gc->OnShowMenu();
  h.Frames(2);
  if (!panel.empty()) {
    if (GameObject* p = Obj(panel)) p->SetActive(true);
    h.Frames(2);
  }
}

// Runs frames until `done` holds or `seconds` of frames have passed; true when it held.
inline bool RunUntil(GameHarness& h, const std::function<bool()>& done, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
    if (done()) return true;
    h.Frame();
  }
  return done();
}
