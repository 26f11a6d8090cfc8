/*
 * Turns touches into presses on world colliders. PressThisFrame picks the screen point and
 * PressedOn carries it through a camera into the physics query.
 */
#include "meta/WorldPress.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "input/Input.h"
#include "physics/Collider2D.h"
#include "physics/Physics2D.h"
#include "render/Camera.h"
#include "ui/UIEventSystem.h"

std::optional<Vector2> WorldPress::PressThisFrame() {
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch t = Input::GetTouch(i);
    if (t.phase != TouchPhase::Began) continue;
    if (Engine* e = Engine::Current()) {
      // A finger on the UI is skipped rather than ending the search, so another finger going down
      // in the same frame can still count.
      if (const UIEventSystem* ui = e->GetSystem<UIEventSystem>(); ui && ui->IsPointerOverUI(t.position)) continue;
    }
    return t.position;
  }
  return std::nullopt;
}

bool WorldPress::PressedOn(const Camera* camera, const Collider2D& collider) {
  if (!collider.isActiveAndEnabled()) return false;
  const std::optional<Vector2> screen = PressThisFrame();
  if (!screen) return false;
  if (!camera) camera = Camera::main();
  if (!camera) return false;
  const Vector3 world = camera->ScreenToWorldPoint({screen->x, screen->y, 0.0f});
  // All overlapping colliders are searched, so one lying under another is still found.
  for (Collider2D* hit : Physics2D::OverlapPointAll({world.x, world.y}, -1)) {
    if (hit == &collider) return true;
  }
  return false;
}
