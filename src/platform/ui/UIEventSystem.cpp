/*
 * Turns pointer changes into enter, exit, down, drag, up and click calls on UI handlers.
 * BeginFrame gathers the frame's changes from the feed or the Input and passes them one by one to
 * ProcessPointer, which hit-tests with Raycast, climbs to a handler with HandlerObject and calls
 * it through Send. What a pointer hovers and presses is kept between calls in a PointerState per
 * id. Handlers may re-enter the system, so a reference into that list must not be used after a
 * Send.
 */
#include "ui/UIEventSystem.h"

#include <algorithm>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "input/Input.h"
#include "ui/Canvas.h"
#include "ui/UIGraphic.h"
#include "ui/UIPointerHandler.h"
#include "ui/UIRect.h"

namespace {

bool HasHandler(const GameObject& obj) {
  for (auto& c : obj.components()) {
    if (dynamic_cast<UIPointerHandler*>(c.get()) && c->isActiveAndEnabled()) return true;
  }
  return false;
}

}  // namespace

UIEventSystem::UIEventSystem(Input* input) : _input(input) {}

UIEventSystem::UIEventSystem() : _input(&Input::Instance()) {}

void UIEventSystem::ReadInput(const Input& input, bool mouseHover, bool& hovering, std::vector<UIPointer>& out) {
  const int n = input.activeTouchCount();
  // `hovering` carries over between frames and tells whether a hover Move still awaits its Leave.
  // The Leave is queued before the touches, so the element under the mouse gets its exit before a
  // press enters anything.
  if (hovering && (n > 0 || !mouseHover)) {
    out.push_back({kMouseHoverId, UIPointerPhase::Leave, input.pointerPosition()});
    hovering = false;
  }
  for (int i = 0; i < n; ++i) {
    const Touch t = input.TouchAt(i);
    UIPointer p{t.fingerId, UIPointerPhase::Move, t.position};
    switch (t.phase) {
      case TouchPhase::Began: p.phase = UIPointerPhase::Down; break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: p.phase = UIPointerPhase::Move; break;
      case TouchPhase::Ended: p.phase = UIPointerPhase::Up; break;
      case TouchPhase::Canceled: p.phase = UIPointerPhase::Cancel; break;
    }
    out.push_back(p);
  }
  if (mouseHover && n == 0) {
    out.push_back({kMouseHoverId, UIPointerPhase::Move, input.pointerPosition()});
    hovering = true;
  }
}

void UIEventSystem::BeginFrame() {
  _queue.clear();
  if (_feed) {
    _feed(_queue);
  } else if (_input) {
    ReadInput(*_input, _mouseHover, _hovering, _queue);
  }
  // Handlers may feed more pointers; work on a copy.
  const std::vector<UIPointer> batch = _queue;
  for (const UIPointer& p : batch) ProcessPointer(p);
}

GameObject* UIEventSystem::Raycast(Vector2 screenPixels) const {
  const std::vector<Canvas*> canvases = Canvas::RootCanvases();
  // Goes through the list from its end, and the first canvas with a hit wins, so a raycast target
  // without a handler still covers buttons on the canvases behind it.
  for (size_t i = canvases.size(); i-- > 0;) {
    const Canvas* canvas = canvases[i];
    const auto target = canvas->ScreenToTarget(screenPixels);
    if (!target) continue;
    GameObject* top = nullptr;  // the last hit in draw order is the one on top
    canvas->Walk([&](const UINode& node) {
      if (!node.blocksRaycasts) return false;
      Affine2 inv;
      if (!UILayout::Invert(node.toTarget, inv)) return true;  // a zero scale hides it, not its children
      const Vector2 local = inv.Apply(*target);
      for (auto& c : node.object->components()) {
        auto* g = dynamic_cast<UIGraphic*>(c.get());
        if (g && g->raycastTarget() && g->isActiveAndEnabled() && g->HitTest(local, node.rect)) {
          top = node.object;
          break;
        }
      }
      return true;
    });
    if (top) return top;
  }
  return nullptr;
}

// The climb stops at the first object with an enabled handler, so handlers on its parents do not
// get the event as well.
GameObject* UIEventSystem::HandlerObject(GameObject* hit) {
  for (GameObject* g = hit; g; g = g->parent()) {
    if (HasHandler(*g)) return g;
  }
  return nullptr;
}

GameObject* UIEventSystem::PressedBy(int id) const {
  for (const auto& s : _pointers) {
    if (s.id == id && s.down) return s.pressed.get();
  }
  return nullptr;
}

// The reference is good only until the list next grows or shrinks; fetch it again after anything
// that may call a handler.
UIEventSystem::PointerState& UIEventSystem::StateOf(int id) {
  for (auto& s : _pointers) {
    if (s.id == id) return s;
  }
  _pointers.push_back(PointerState{});
  _pointers.back().id = id;
  return _pointers.back();
}

void UIEventSystem::RemoveState(int id) {
  _pointers.erase(
      std::remove_if(_pointers.begin(), _pointers.end(), [id](const PointerState& s) { return s.id == id; }),
      _pointers.end());
}

void UIEventSystem::Send(GameObject* target, const std::function<void(UIPointerHandler&)>& fn) {
  if (!target) return;
  // Handles first: a handler may destroy or disable the others.
  std::vector<Handle<Component>> handlers;
  for (auto& c : target->components()) {
    if (dynamic_cast<UIPointerHandler*>(c.get())) handlers.emplace_back(c.get());
  }
  for (auto& h : handlers) {
    Component* c = h.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    fn(*dynamic_cast<UIPointerHandler*>(c));
  }
}

void UIEventSystem::UpdateHover(PointerState& s, GameObject* target, PointerEventData& e) {
  GameObject* old = s.hovered.get();
  if (old == target) return;
  // The new target is stored before any call, and `s` is not touched afterwards, because a handler
  // that feeds pointers can move the list. Exit goes out before enter; either object may be null.
  s.hovered.Reset(target);
  Send(old, [&](UIPointerHandler& h) { h.OnPointerExit(e); });
  Send(target, [&](UIPointerHandler& h) { h.OnPointerEnter(e); });
}

void UIEventSystem::ProcessPointer(const UIPointer& p) {
  // The state is looked up again after each send: handlers may feed pointers of their own.
  PointerEventData e;
  e.pointerId = p.id;
  e.position = p.position;
  {
    PointerState& s = StateOf(p.id);
    // A new state has its last position at zero, so a first event at (300, 200) gets the delta
    // (300, 200); Down clears it before OnPointerDown.
    e.delta = p.position - s.lastPosition;
    e.pressPosition = s.pressPosition;
    e.pressed = s.pressed.get();
    s.lastPosition = p.position;
  }
  switch (p.phase) {
    case UIPointerPhase::Down: {
      GameObject* target = HandlerObject(Raycast(p.position));
      UpdateHover(StateOf(p.id), target, e);
      PointerState& s = StateOf(p.id);
      s.down = true;
      s.pressed.Reset(target);
      s.pressPosition = p.position;
      e.pressPosition = p.position;
      e.pressed = target;
      e.delta = {};
      Send(target, [&](UIPointerHandler& h) { h.OnPointerDown(e); });
      break;
    }
    case UIPointerPhase::Move: {
      GameObject* target = HandlerObject(Raycast(p.position));
      UpdateHover(StateOf(p.id), target, e);
      PointerState& s = StateOf(p.id);
      // Drags go to the object that was pressed, even when the pointer has left it; the hover
      // above follows the pointer on its own.
      if (s.down && e.delta != Vector2{}) {
        GameObject* pressed = s.pressed.get();
        Send(pressed, [&](UIPointerHandler& h) { h.OnDrag(e); });
      }
      break;
    }
    case UIPointerPhase::Up:
    case UIPointerPhase::Cancel: {
      GameObject* pressed = StateOf(p.id).pressed.get();
      // The target is found before OnPointerUp runs, so a handler that moves elements does not
      // change whether this release counts as a click. A Cancel sends the up but no click.
      GameObject* target = HandlerObject(Raycast(p.position));
      const bool wasDown = StateOf(p.id).down;
      if (wasDown) {
        Send(pressed, [&](UIPointerHandler& h) { h.OnPointerUp(e); });
        if (p.phase == UIPointerPhase::Up && pressed && pressed == target) {
          Send(pressed, [&](UIPointerHandler& h) { h.OnPointerClick(e); });
        }
      }
      UpdateHover(StateOf(p.id), nullptr, e);
      RemoveState(p.id);
      break;
    }
    case UIPointerPhase::Leave: {
      UpdateHover(StateOf(p.id), nullptr, e);
      // A pointer still held keeps its state, so its later Up can find the pressed object.
      if (!StateOf(p.id).down) RemoveState(p.id);
      break;
    }
  }
}

bool UIEventSystem::ClickByPath(const std::string& path) {
  GameObject* obj = GameObject::Find(path);
  if (!obj) {
    Log::Warning("click by path: no object at '" + path + "'");
    return false;
  }
  if (!obj->activeInHierarchy() || obj->isDestroying()) {
    Log::Warning("click by path: '" + path + "' is not active");
    return false;
  }
  // The enabled handlers are all checked before the first event goes out, so a refusal leaves
  // nothing half pressed.
  bool any = false;
  for (auto& c : obj->components()) {
    auto* h = dynamic_cast<UIPointerHandler*>(c.get());
    if (!h || !c->isActiveAndEnabled()) continue;
    any = true;
    if (!h->IsInteractable()) {
      Log::Warning("click by path: '" + path + "' is not interactable");
      return false;
    }
  }
  if (!any) {
    Log::Warning("click by path: '" + path + "' has no button");
    return false;
  }
  // The events go straight to the object, without Raycast or a PointerState: an element covered by
  // another is still clicked, and PressedBy does not report this press. Without a UIRect the
  // position stays at its default.
  PointerEventData e;
  e.pointerId = kClickByPathId;
  if (const UIRect* r = obj->GetComponent<UIRect>()) r->CenterOnScreen(e.position);
  e.pressPosition = e.position;
  e.pressed = obj;
  Send(obj, [&](UIPointerHandler& h) { h.OnPointerEnter(e); });
  Send(obj, [&](UIPointerHandler& h) { h.OnPointerDown(e); });
  Send(obj, [&](UIPointerHandler& h) { h.OnPointerUp(e); });
  Send(obj, [&](UIPointerHandler& h) { h.OnPointerClick(e); });
  Send(obj, [&](UIPointerHandler& h) { h.OnPointerExit(e); });
  return true;
}
