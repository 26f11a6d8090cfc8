#pragma once
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "input/Input.h"

union SDL_Event;
struct SDL_Window;
struct _SDL_GameController;

// The SDL backend of Input: turns SDL events (keyboard, mouse, finger touch, game
// controllers) into Input calls, and window and application events into pause and quit
// notices. It does not own the Input it feeds, which must outlive it; it owns the game
// controllers it opens and closes them when destroyed.
//
// Mouse events SDL synthesises from touches (and touches it synthesises from the mouse) are
// dropped: Input itself makes the mouse act as a touch and the first touch act as the mouse.
// Finger coordinates (0..1 of the window) become pixels of Input's screen size; mouse
// coordinates are window coordinates times the pointer scale (1 unless the drawable size of
// a high-density window differs from its size).
class SdlInput {
 public:
  explicit SdlInput(Input& input);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Sets Input's screen size from the window (times the pointer scale). Null is ignored.
  void AttachWindow(SDL_Window* window);
  void SetPointerScale(float sx, float sy);
  // Opens every game controller already connected; needs SDL_INIT_GAMECONTROLLER.
  // Returns how many are open. Later connections arrive as events.
  int OpenControllers();

  // Handles every pending SDL event (SDL_PollEvent).
  void PollEvents();
  // Handles one event; false when it was of no interest to input.
  bool HandleEvent(const SDL_Event& e);

  // Called with true when the application loses focus, is minimised or goes to the
  // background, and with false when it is back (focused, restored and in the foreground).
  // Only changes are reported. Empty: nobody is told.
  void SetPauseHandler(std::function<void(bool paused)> handler) { _onPause = std::move(handler); }
  // Called once per quit request (window closed, SDL_QUIT, app terminating).
  void SetQuitHandler(std::function<void()> handler) { _onQuit = std::move(handler); }
  bool quitRequested() const { return _quitRequested; }
  bool paused() const { return !_focused || _minimized || _background; }
  int controllerCount() const { return static_cast<int>(_pads.size()); }

  // SDL key symbol (SDL_Keycode) to our key code; KeyCode::None when not mapped.
  static KeyCode TranslateKey(int32_t sdlKeycode);
  // SDL_GameControllerButton / SDL_GameControllerAxis values to ours.
  static std::optional<GamepadButton> TranslateButton(int sdlButton);
  static std::optional<GamepadAxis> TranslateAxis(int sdlAxis);

 private:
  struct Pad {
    _SDL_GameController* controller = nullptr;
    int32_t instanceId = -1;
    std::bitset<static_cast<size_t>(GamepadButton::Count)> buttons;
    float axes[static_cast<size_t>(GamepadAxis::Count)] = {};
  };
  struct Finger {
    int64_t touchDevice = 0;
    int64_t finger = 0;
    int id = 0;
  };

  void HandleWindowEvent(const SDL_Event& e);
  void HandleFinger(const SDL_Event& e);
  void OpenController(int deviceIndex);
  void CloseController(int32_t instanceId);
  Pad* FindPad(int32_t instanceId);
  // Feeds Input the union of every open pad's buttons and the strongest of their axes.
  void PublishPads();
  void SetPauseState(bool focused, bool minimized, bool background);
  void RequestQuit();
  Vector2 FingerToPixels(float nx, float ny, uint32_t windowId) const;

  Input& _input;
  std::vector<Pad> _pads;
  std::vector<Finger> _fingers;
  std::function<void(bool)> _onPause;
  std::function<void()> _onQuit;
  float _scaleX = 1.0f;
  float _scaleY = 1.0f;
  bool _focused = true;
  bool _minimized = false;
  bool _background = false;
  bool _quitRequested = false;
};
