#include "game/GameStateDump.h"

#include <nlohmann/json.hpp>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/StateDump.h"
#include "vocab/State.h"
#include "physics/Rigidbody2D.h"
#include "player/StickmanCtrl.h"
#include "ui/Canvas.h"
#include "ui/UIText.h"

namespace {

nlohmann::json Hero() {
  GameObject* g = GameObject::FindWithTag("Player");
  StickmanCtrl* hero = g ? g->GetComponent<StickmanCtrl>() : nullptr;
  if (!hero) return nullptr;
  const Vector3 p = hero->transform().position();
  const Vector3 s = hero->transform().localScale();
  Vector2 v{};
  if (Rigidbody2D* body = hero->rigidbody()) v = body->velocity();
  const auto names = EnumNamesOf(hero->MyState());
  const int state = static_cast<int>(hero->MyState());
  return {{"state", state >= 0 && static_cast<size_t>(state) < names.size() ? names[state] : "?"},
          {"position", {p.x, p.y}},
          {"velocity", {v.x, v.y}},
          {"scale", {s.x, s.y}},
          {"rotation", hero->transform().eulerAngles().z},
          {"facing", hero->facingRight() ? "right" : "left"},
          {"coins", hero->countCoin()},
          {"skin", hero->skinName()}};
}

void CollectTexts(const GameObject& g, nlohmann::json& out) {
  if (!g.activeInHierarchy()) return;
  if (UIText* t = g.GetComponent<UIText>(); t && t->enabled()) out[g.path()] = t->text();
  for (size_t i = 0; i < g.childCount(); ++i) CollectTexts(*g.GetChild(i), out);
}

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
        if (sub->activeInHierarchy() && sub->childCount() > 0) out.push_back(sub->path());
      }
    }
  }
  return out;
}

nlohmann::json Texts() {
  nlohmann::json out = nlohmann::json::object();
  for (Canvas* c : Canvas::RootCanvases()) CollectTexts(c->gameObject(), out);
  return out;
}

}  // namespace

bool GameStateDump::Register() {
  StateDump::AddSection("hero", Hero);
  StateDump::AddSection("active", ActivePanels);
  StateDump::AddSection("texts", Texts);
  return true;
}

[[maybe_unused]] static const bool kRegistered = GameStateDump::Register();
