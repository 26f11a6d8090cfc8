#pragma once

class GameObject;

// Plays a one-shot effect object: its particle system when it has one, otherwise the object is
// switched off and on again, so its animator plays its default clip from the start (the
// confetti of the reward panels, drawn on the UI).
class Fx {
 public:
  Fx() = delete;
  static void Play(GameObject* effect);
};
