/*
 * Builds JSON snapshots of the running game, one free function for each section, reading the live
 * scenes at the moment of the call and keeping nothing between calls. Register hands these
 * functions to StateDump under their section names, and the static at the end of the file calls it
 * during program start-up. Sections about a single character give null when it is absent, while
 * those that gather many things give empty containers or zero counts. Component lookups go through
 * one shared scene search, except the hero, found by tag, and the UI sections, which walk the root
 * canvases.
 */
#include "game/GameStateDump.h"

#include <nlohmann/json.hpp>

#include "anim/AnimationState.h"
#include "anim/SkeletonAnimation.h"
#include "anim/TrackEntry.h"
#include "core/Engine.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/SceneManager.h"
#include "core/StateDump.h"
#include "meta/ChickenJockyCtrl.h"
#include "vocab/State.h"
#include "physics/Rigidbody2D.h"
#include "player/StickmanCtrl.h"
#include "ui/Canvas.h"
#include "ui/UIText.h"
#include "world/boss/MutantBossCtrl.h"
#include "world/enemies/CowCtrl.h"
#include "world/enemies/SpiderCtrl.h"
#include "world/platforms/Elevator.h"
#include "world/platforms/ElevatorCtrl.h"
#include "world/rival/AICtrl.h"
#include "world/traps/FallTrapCtrl.h"

namespace {

// Every behaviour of type T in the loaded scenes.
template <class T>
std::vector<T*> Every() {
  // Without an engine the list is empty. The active scene is searched before the persistent one,
  // so callers that take front() prefer an object of the level.
  std::vector<T*> out;
  Engine* e = Engine::Current();
  if (!e) return out;
  for (Scene* s : {e->scenes().activeScene(), e->scenes().persistentScene()}) {
    if (!s) continue;
    for (const auto& r : s->roots()) {
      for (T* t : r->GetComponentsInChildren<T>()) out.push_back(t);
    }
  }
  return out;
}

// The name table is indexed by the enum's numeric value, so it fits enums that count up from 0
// without gaps; a value outside the table gives "?".
template <class E>
std::string NameOf(E value) {
  const auto names = EnumNamesOf(value);
  const int i = static_cast<int>(value);
  return i >= 0 && static_cast<size_t>(i) < names.size() ? names[i] : "?";
}

// Reads track 0 only. A missing skeleton, state or track entry gives an empty string, so callers
// can pass a failed component lookup straight in.
std::string AnimationOf(SkeletonAnimation* skeleton) {
  ::AnimationState* state = skeleton ? skeleton->animationState() : nullptr;
  TrackEntry* current = state ? state->GetCurrent(0) : nullptr;
  return current ? current->animationName() : "";
}

// The first "Player"-tagged object that is the hero (a race's rival carries the tag too).
StickmanCtrl* FindHero() {
  for (GameObject* g : GameObject::FindGameObjectsWithTag("Player")) {
    if (StickmanCtrl* hero = g->GetComponent<StickmanCtrl>()) return hero;
  }
  return nullptr;
}

// Returning nullptr becomes JSON null, which keeps "no rival here" distinct from an empty object.
// With several rivals only the first found is reported.
nlohmann::json Rival() {
  const auto all = Every<AICtrl>();
  if (all.empty()) return nullptr;
  AICtrl* ai = all.front();
  const Vector3 p = ai->transform().position();
  // Indexed by the numeric value of state(), so the order must follow that enum. The bound 6 below
  // is the length of this table and has to change with it.
  static const char* kStates[] = {"Idle", "Move", "Gear", "Ready", "Climb", "Finish"};
  const int s = static_cast<int>(ai->state());
  // The JSON library turns a braced list into an object when every element is a pair starting with
  // a string; {p.x, p.y} holds plain numbers and so becomes a two-element array.
  return {{"state", s >= 0 && s < 6 ? kStates[s] : "?"},
          {"started", ai->started()},
          {"position", {p.x, p.y}},
          {"animation", AnimationOf(ai->gameObject().GetComponentInChildren<SkeletonAnimation>())}};
}

nlohmann::json Boss() {
  const auto all = Every<MutantBossCtrl>();
  if (all.empty()) return nullptr;
  MutantBossCtrl* boss = all.front();
  const Vector3 p = boss->transform().position();
  // Must keep the numeric order of the boss's state enum: 3 prints "Attack", and 7 or above prints
  // "?".
  static const char* kStates[] = {"None", "Idle", "Move", "Attack", "Skill", "Stunt", "Dead"};
  const int s = static_cast<int>(boss->MyState());
  return {{"state", s >= 0 && s < 7 ? kStates[s] : "?"},
          {"hp", boss->hp()},
          {"position", {p.x, p.y}},
          {"animation", AnimationOf(boss->gameObject().GetComponentInChildren<SkeletonAnimation>())}};
}

// How many of each killable enemy are still alive, each spider's state and place, each cow's place.
nlohmann::json Enemies() {
  static const char* kSpiderStates[] = {"None", "Move", "Attack", "Idle", "Run", "BeHit", "Dead"};
  int spiders = 0;
  // Keyed by object name, so spiders sharing a name share one entry, holding the last visited; the
  // count still includes each of them.
  nlohmann::json each = nlohmann::json::object();
  for (SpiderCtrl* s : Every<SpiderCtrl>()) {
    // A dead spider leaves the count but keeps its entry below: three spiders with one dead give
    // "spiders": 2 and, with distinct names, three entries.
    spiders += s->MyState() == SpiderCtrl::State::Dead ? 0 : 1;
    const int i = static_cast<int>(s->MyState());
    const Vector3 p = s->transform().position();
    each[s->gameObject().name()] = {{"state", i >= 0 && i < 7 ? kSpiderStates[i] : "?"}, {"position", {p.x, p.y}}};
  }
  int cows = 0;
  nlohmann::json herd = nlohmann::json::object();
  for (CowCtrl* c : Every<CowCtrl>()) {
    cows += c->dead() ? 0 : 1;
    const Vector3 p = c->transform().position();
    herd[c->gameObject().name()] = {{"dead", c->dead()}, {"position", {p.x, p.y}}};
  }
  return {{"spiders", spiders}, {"cows", cows}, {"spider", each}, {"cow", herd}};
}

// Each crusher's block by its parent's name: the height of its top above the bracket (0 while it
// hangs, negative while it falls or lies), to time a run under it.
nlohmann::json Crushers() {
  nlohmann::json out = nlohmann::json::object();
  for (FallTrapCtrl* c : Every<FallTrapCtrl>()) {
    const Transform* parent = c->transform().parent();
    // A block without a parent is listed under its own name, as there is no bracket to name it by.
    const std::string name = parent ? parent->gameObject().name() : c->gameObject().name();
    out[name] = c->transform().localPosition().y;
  }
  return out;
}

// Where every lift is: the moving deck of a switched elevator, the cabin of an animated one, by
// object path (what a replay is timed against).
nlohmann::json Lifts() {
  nlohmann::json out = nlohmann::json::object();
  auto put = [&out](const Transform& t, const std::string& path) {
    const Vector3 p = t.position();
    out[path] = {p.x, p.y};
  };
  for (ElevatorCtrl* e : Every<ElevatorCtrl>()) {
    const Transform& t = e->transform();
    // On a switched elevator the first child is what moves, so its position is reported under the
    // controller's path. Without children the controller's own position stands in.
    put(t.childCount() > 0 ? *t.GetChild(0) : t, e->gameObject().path());
  }
  for (Elevator* e : Every<Elevator>()) put(e->transform(), e->gameObject().path());
  return out;
}

nlohmann::json Hero() {
  StickmanCtrl* hero = FindHero();
  if (!hero) return nullptr;
  const Vector3 p = hero->transform().position();
  const Vector3 s = hero->transform().localScale();
  Vector2 v{};
  // A hero without a body reports zero velocity, so the key is present either way.
  if (Rigidbody2D* body = hero->rigidbody()) v = body->velocity();
  return {{"state", NameOf(hero->MyState())},
          {"position", {p.x, p.y}},
          {"velocity", {v.x, v.y}},
          {"scale", {s.x, s.y}},
          {"rotation", hero->transform().eulerAngles().z},
          {"facing", hero->facingRight() ? "right" : "left"},
          {"coins", hero->countCoin()},
          {"skin", hero->skinName()},
          {"animation", AnimationOf(hero->gameObject().GetComponentInChildren<SkeletonAnimation>())}};
}

// The home screen's chicken while it is shown: where it stands (world units) and whether it walks.
nlohmann::json Chicken() {
  for (ChickenJockyCtrl* c : Every<ChickenJockyCtrl>()) {
    // Hidden or disabled chickens are passed over, so null means that none is showing, even if one
    // exists in the scene.
    if (!c->isActiveAndEnabled()) continue;
    const Vector3 p = c->transform().position();
    return {{"position", {p.x, p.y}}, {"moving", c->IsMoving()}};
  }
  return nullptr;
}

// An inactive object ends the walk for its whole subtree, since nothing beneath it can be active.
// A disabled label is only left out itself; its children are still visited.
void CollectTexts(const GameObject& g, nlohmann::json& out) {
  if (!g.activeInHierarchy()) return;
  if (UIText* t = g.GetComponent<UIText>(); t && t->enabled()) out[g.path()] = t->text();
  for (size_t i = 0; i < g.childCount(); ++i) CollectTexts(*g.GetChild(i), out);
}

// Goes two levels deep below each screen-space canvas, which is enough to tell which panels are
// open without listing each widget.
nlohmann::json ActivePanels() {
  nlohmann::json out = nlohmann::json::array();
  for (Canvas* c : Canvas::RootCanvases()) {
    if (c->isWorldSpace()) continue;
    const GameObject& root = c->gameObject();
    for (size_t i = 0; i < root.childCount(); ++i) {
      const GameObject* panel = root.GetChild(i);
      if (!panel->activeInHierarchy()) continue;
      out.push_back(panel->path());
      for (size_t j = 0; j < panel->childCount(); ++j) {
        const GameObject* sub = panel->GetChild(j);
        // Childless objects at this level, such as a lone label or image, are left out; a
        // sub-panel counts as soon as it has a child, active or not.
        if (sub->activeInHierarchy() && sub->childCount() > 0) out.push_back(sub->path());
      }
    }
  }
  return out;
}

// Unlike the panel list, this includes world-space canvases, so labels placed in the level appear
// too.
nlohmann::json Texts() {
  nlohmann::json out = nlohmann::json::object();
  for (Canvas* c : Canvas::RootCanvases()) CollectTexts(c->gameObject(), out);
  return out;
}

}  // namespace

// The constant true result exists so that a static initialiser can make the call.
bool GameStateDump::Register() {
  StateDump::AddSection("hero", Hero);
  StateDump::AddSection("active", ActivePanels);
  StateDump::AddSection("texts", Texts);
  StateDump::AddSection("rival", Rival);
  StateDump::AddSection("boss", Boss);
  StateDump::AddSection("enemies", Enemies);
  StateDump::AddSection("crushers", Crushers);
  StateDump::AddSection("lifts", Lifts);
  StateDump::AddSection("chicken", Chicken);
  return true;
}

// Nothing reads this value; its initialiser performs the registration. AddSection therefore has to
// work during static initialisation, when globals of other source files may not be constructed
// yet.
[[maybe_unused]] static const bool kRegistered = GameStateDump::Register();
