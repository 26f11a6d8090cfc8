#include "input/InputSystem.h"

#include "core/Time.h"

InputSystem::~InputSystem() {
  // The recorder detaches from the Input, which outlives this system.
  _recorder.reset();
}

InputRecorder& InputSystem::StartRecording() {
  if (!_recorder) {
    _recorder = std::make_unique<InputRecorder>();
    _recorder->Attach(_input);
  }
  return *_recorder;
}

void InputSystem::BeginFrame() {
  _input.BeginFrame(Time::unscaledDeltaTime());
  if (_backend) _backend->PollEvents();
  if (_replay) _replay->Apply(_input.frameIndex(), _input);
}
