#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/EngineSystem.h"
#include "core/Handle.h"
#include "core/Vector2.h"

class GameObject;
class Component;
class Input;
class UIPointerHandler;
struct PointerEventData;

// A pointer's change: a finger (or the mouse button) goes down, moves, goes up or is cancelled
// by the system; Leave ends a hovering pointer that was never down (the mouse left the window
// or a press began). Positions are screen pixels, origin top-left, y down.
enum class UIPointerPhase { Down, Move, Up, Cancel, Leave };
struct UIPointer {
  int id = 0;
  UIPointerPhase phase = UIPointerPhase::Down;
  Vector2 position{};
};

// Sends pointer events to UI elements. Each frame (in the input phase) it takes the pointers'
// changes from its feed and, for each, finds the top-most element with a raycast target under
// the pointer — screen-space canvases before world-space ones, higher sortOrder first, later
// siblings before earlier ones; inactive objects, disabled graphics, raycastTarget = false and
// canvas groups that do not block raycasts are passed over — then the nearest object from that
// element upwards with an enabled UIPointerHandler, which receives the events.
// Every pointer id is tracked on its own, so several fingers hold several buttons at once.
// A touch enters on down and exits after up; a hovering pointer (the desktop mouse, sending
// only Move) enters and exits as it moves.
//
// The pointers come from the touches of an Input (the mouse button acts as touch 0), read
// after the input system has run, or from a feed set in its place.
class UIEventSystem final : public EngineSystem {
 public:
  // The pointer id of presses made by ClickByPath, and of the hovering mouse.
  static constexpr int kClickByPathId = -100;
  static constexpr int kMouseHoverId = -1;

  // Reads the touches of `input` each frame (not owned; null: only a feed or ProcessPointer).
  explicit UIEventSystem(Input* input);
  UIEventSystem();  // reads Input::Instance()

  // Fills `out` with the pointers' changes since the last frame, in order. Polled once per
  // frame instead of the Input.
  using PointerFeed = std::function<void(std::vector<UIPointer>& out)>;
  void SetPointerFeed(PointerFeed feed) { _feed = std::move(feed); }
  // The mouse position also hovers elements while no button or finger is down (desktop: buttons
  // grow under the mouse). Off by default, as on a phone, where the last touch would stay
  // "hovering".
  void SetMouseHover(bool on) { _mouseHover = on; }
  // The changes of this frame read from an Input's touches (and the hovering mouse when asked).
  static void ReadInput(const Input& input, bool mouseHover, bool& hovering, std::vector<UIPointer>& out);

  // Dispatches one pointer change now.
  void ProcessPointer(const UIPointer& p);

  // Presses the element at an object path as a tap would (enter, down, up, click, exit) at the
  // centre of its rect, and returns true; returns false (logged) when the object is missing,
  // inactive, has no enabled pointer handler, or one of its handlers is not interactable.
  // Replays press buttons this way (InputReplay's click handler).
  bool ClickByPath(const std::string& path);

  // The top-most element with a raycast target under a screen pixel, or null.
  GameObject* Raycast(Vector2 screenPixels) const;
  // The object that would receive the events of a hit on `hit` (it, or a parent), or null.
  static GameObject* HandlerObject(GameObject* hit);
  // A UI element is under the screen pixel.
  bool IsPointerOverUI(Vector2 screenPixels) const { return Raycast(screenPixels) != nullptr; }
  // The object pointer `id` holds down, or null.
  GameObject* PressedBy(int id) const;

  void BeginFrame() override;

 private:
  struct PointerState {
    int id = 0;
    Handle<GameObject> hovered;
    Handle<GameObject> pressed;
    Vector2 pressPosition{};
    Vector2 lastPosition{};
    bool down = false;
  };
  PointerState& StateOf(int id);
  void RemoveState(int id);
  void UpdateHover(PointerState& s, GameObject* target, PointerEventData& e);
  // Calls `fn` on every enabled pointer handler of `target`.
  static void Send(GameObject* target, const std::function<void(UIPointerHandler&)>& fn);

  Input* _input = nullptr;
  PointerFeed _feed;
  bool _mouseHover = false;
  bool _hovering = false;  // the hover pointer is out
  std::vector<UIPointer> _queue;
  std::vector<PointerState> _pointers;
};
