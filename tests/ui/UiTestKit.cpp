/*
 * Sets up the world that UI tests run in and measures what they build there. A UiWorld starts an
 * engine, adds the animator and UI event systems, and fixes the screen at 1920×1080. MakeButton
 * extends MakeBox, and a MakeCanvas object is meant to stand above both as the parent. ScreenRect
 * goes the other way, from an element back to pixels, so a test can aim a pointer at ScreenCenter.
 * The UI context is static state shared between worlds, so it is reset on both construction and
 * destruction.
 */
#include "UiTestKit.h"

#include <algorithm>

#include "anim/AnimatorLibrary.h"
#include "anim/AnimatorSystem.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/SpriteAsset.h"
#include "ui/UIContext.h"
#include "ui/UIGeometry.h"
#include "ui/UIImage.h"
#include "ui/UIRect.h"

REGISTER_COMPONENT(UiProbe);

void UiProbe::DeclareFields(FieldVisitor& v) {
  v.Field("level", level);
  v.Field("tint", tint);
  v.Field("flag", flag);
  v.Method("OnClickPlay", [this] { ++clicks; });
  v.Method("OnEvent", [this] { ++events; });
  v.MethodArg("OnArg", [this](const std::string& a) { args.push_back(a); });
}

float RecordingPainter::TotalArea() const {
  float a = 0.0f;
  for (const auto& p : polygons) a += UIGeometry::PolygonArea(p.points);
  return a;
}

UiWorld::UiWorld() : _test(std::make_unique<TestEngine>(std::string(STICKRUN_SOURCE_DIR) + "/assets")) {
  UIContext::Reset();
  UIContext::SetScreenSize({1920, 1080});
  _test->engine().AddSystem(std::make_unique<AnimatorSystem>());
  _ui = _test->engine().AddSystem(std::make_unique<UIEventSystem>(nullptr));
}

// The engine goes first, so its objects are destroyed while the static context, sprites and
// animators still exist. `_ui` points to a system the engine owns and dangles from then on.
UiWorld::~UiWorld() {
  _test.reset();
  UIContext::Reset();
  SpriteAsset::Clear();
  AnimatorLibrary::Clear();
}

GameObject* UiWorld::MakeCanvas(const std::string& name, int sortOrder) {
  GameObject* g = GameObject::Create(name);
  g->AddComponent<Canvas>()->SetSortOrder(sortOrder);
  return g;
}

GameObject* UiWorld::MakeBox(GameObject* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                             Vector2 pivot, Vector2 position, Vector2 size) {
  GameObject* g = GameObject::Create(name, parent);
  auto* r = g->AddComponent<UIRect>();
  r->SetAnchors(anchorMin, anchorMax);
  r->SetPivot(pivot);
  r->SetAnchoredPosition(position);
  r->SetSizeDelta(size);
  g->AddComponent<UIImage>();
  return g;
}

GameObject* UiWorld::MakeButton(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
  GameObject* g = MakeBox(parent, name, position, size);
  g->AddComponent<Button>();
  return g;
}

Rect ScreenRect(const GameObject& obj) {
  const UIRect* r = obj.GetComponent<UIRect>();
  if (!r) return {};
  const Rect local = r->rect();
  const Affine2 m = r->LocalToTarget();
  const Canvas* c = r->canvas();
  Vector2 lo{1e9f, 1e9f};
  Vector2 hi{-1e9f, -1e9f};
  // Two opposite corners would not be enough for a rotated element: a unit square turned by 45
  // degrees spans about 1.41 on both axes.
  for (Vector2 corner :
       {local.min(), local.max(), Vector2{local.xMin(), local.yMax()}, Vector2{local.xMax(), local.yMin()}}) {
    const Vector2 px = c ? c->TargetToScreen(m.Apply(corner)).value_or(Vector2{}) : corner;
    lo = {std::min(lo.x, px.x), std::min(lo.y, px.y)};
    hi = {std::max(hi.x, px.x), std::max(hi.y, px.y)};
  }
  return Rect::MinMax(lo, hi);
}

Vector2 ScreenCenter(const GameObject& obj) { return ScreenRect(obj).center(); }
