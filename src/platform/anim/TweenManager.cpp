/*
 * Keeps tweens in two lists: Add queues new ones, and Update moves the queue into the running list
 * and advances each on its own clock. Ended tweens stay listed until a compaction, so kills and
 * queries check for active ones, in both lists.
 */
#include "anim/TweenManager.h"

#include <algorithm>

#include "anim/TweenCore.h"

TweenManager& TweenManager::Instance() {
  static TweenManager instance;
  return instance;
}

void TweenManager::Add(std::shared_ptr<TweenCore> core) {
  if (core) _added.push_back(std::move(core));
}

void TweenManager::Update(float scaledDeltaTime, float unscaledDeltaTime) {
  // A nested pass would advance tweens twice in one frame and change the list being walked.
  if (_updating) return;  // called from a tween's callback
  _updating = true;
  // Tweens made before this update run in it; those made during it wait for the next.
  _running.insert(_running.end(), _added.begin(), _added.end());
  _added.clear();
  size_t count = _running.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenCore> core = _running[i];  // held: callbacks may kill every tween
    core->Advance(core->unscaledTime ? unscaledDeltaTime : scaledDeltaTime);
  }
  _updating = false;
  Compact();
}

// Must not run during the pass in Update: erasing shifts the entries, and the loop there relies on
// a count taken beforehand.
void TweenManager::Compact() {
  std::erase_if(_running, [](const std::shared_ptr<TweenCore>& c) { return !c->active(); });
}

template <class Pred>
int TweenManager::KillMatching(Pred pred, bool complete) {
  // Collected first: completion callbacks may add or kill tweens while we go.
  std::vector<std::shared_ptr<TweenCore>> matches;
  for (const auto* list : {&_running, &_added}) {
    for (const auto& c : *list) {
      if (c->active() && pred(*c)) matches.push_back(c);
    }
  }
  // A match already ended by an earlier callback ignores this call, and tweens added by callbacks
  // are not in the list, so they survive even KillAll.
  for (const auto& c : matches) c->Kill(complete);
  if (!_updating) Compact();
  // Can be pruned even in mid-update, since the pass walks only the running list.
  std::erase_if(_added, [](const std::shared_ptr<TweenCore>& c) { return !c->active(); });
  return static_cast<int>(matches.size());
}

int TweenManager::Kill(const void* target, bool complete) {
  // Tweens without a target hold null, so a null argument would otherwise match all of them.
  if (!target) return 0;
  return KillMatching([target](const TweenCore& c) { return c.target == target; }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
  // Tweens without an id are skipped, so an empty id kills nothing.
  return KillMatching([id](const TweenCore& c) { return !c.id.empty() && c.id == id; }, complete);
}

void TweenManager::KillAll(bool complete) {
  KillMatching([](const TweenCore&) { return true; }, complete);
}

bool TweenManager::IsTweening(const void* target) const {
  if (!target) return false;
  auto match = [target](const std::shared_ptr<TweenCore>& c) { return c->active() && c->target == target; };
  return std::any_of(_running.begin(), _running.end(), match) || std::any_of(_added.begin(), _added.end(), match);
}

int TweenManager::activeCount() const {
  auto live = [](const std::shared_ptr<TweenCore>& c) { return c->active(); };
  return static_cast<int>(std::count_if(_running.begin(), _running.end(), live) +
                          std::count_if(_added.begin(), _added.end(), live));
}
