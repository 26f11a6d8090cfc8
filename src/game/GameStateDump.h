#pragma once

// The game's sections of the state dump (--dump-state): "hero" (state name, position, velocity,
// scale, facing of the level's hero), "active" (paths of the active UI panels: the children of
// each screen canvas and theirs) and "texts" (path → text of every active UI label).
class GameStateDump {
 public:
  // Registers the sections; called once at start (idempotent).
  static bool Register();
};
