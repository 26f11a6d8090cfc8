#pragma once
#include <memory>

#include "core/EngineSystem.h"
#include "input/Input.h"
#include "input/InputRecorder.h"
#include "input/InputReplay.h"
#include "input/SdlInput.h"

// Runs input at the start of every engine frame: starts the Input's frame, lets the SDL
// backend (when there is one) feed the window's events, then feeds the replay's events of
// this frame (when there is one). Frame 0 of a replay is the engine's first frame.
// Headless runs have a replay and no backend; a window run has a backend and may record.
//   auto* input = engine.AddSystem(std::make_unique<InputSystem>());
//   input->SetReplay(std::move(replay));
class InputSystem : public EngineSystem {
 public:
  explicit InputSystem(Input& input = Input::Instance()) : _input(input) {}
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  Input& input() { return _input; }

  // The SDL backend feeding this Input (null: none). Owned.
  void SetBackend(std::unique_ptr<SdlInput> backend) { _backend = std::move(backend); }
  SdlInput* backend() { return _backend.get(); }
  // A parsed replay to feed (null: none). Owned.
  void SetReplay(std::unique_ptr<InputReplay> replay) { _replay = std::move(replay); }
  InputReplay* replay() { return _replay.get(); }
  // Starts recording the events fed from now on; the recorder is owned here.
  InputRecorder& StartRecording();
  InputRecorder* recorder() { return _recorder.get(); }

  void BeginFrame() override;

 private:
  Input& _input;
  std::unique_ptr<SdlInput> _backend;
  std::unique_ptr<InputReplay> _replay;
  std::unique_ptr<InputRecorder> _recorder;
};
