#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Vector2.h"

class GameObject;

// What the hero can reach in a level, worked out from the built scene without playing it.
//
// The level is read as standing surfaces (the tops of solid ground and obstacle colliders) and
// zones where a piece carries the hero (elevator rides, spring and fan columns, climbing walls,
// monkey bars, pendulums, candle ledges, teleport gates). From the start, the hero gets from one
// surface or zone to another when a running jump covers the gap (at most `kJumpHeight` up), and
// down any drop. Walls are not in the way in this reading, so it proves nothing about timing or
// puzzles; what it finds are coins hanging out of reach, hazards that can never touch the hero,
// and finishes no jump leads to. The figures are the hero's, with a small allowance.
class LevelReach {
 public:
  // The hero's body and jump (world units): a jump lifts the feet 2.33, a running jump clears
  // about 4.3 at the same height; kJumpHeight allows a little for reaching and grabbing.
  static constexpr float kHeroHeight = 1.6f;
  static constexpr float kJumpApex = 2.35f;
  static constexpr float kJumpHeight = 2.6f;
  static constexpr float kJumpLength = 4.6f;

  struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Overlaps(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    bool Contains(Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
  };

  // Reads the scene's objects (roots and all their children).
  explicit LevelReach(const std::vector<std::unique_ptr<GameObject>>& roots);

  // Problems in the form "object 'path': ..." (the caller adds the file); empty when every coin
  // and goal lies within reach, every hazard can touch the hero, and a finish can be reached.
  std::vector<std::string> Problems() const;

 private:
  // A place the hero can be: over a surface (standing or jumping) or inside a carrying zone.
  struct Node {
    Box body;              // where the hero's body can be
    bool surface = false;  // body.y0 is a floor the hero stands on
    int link = -1;         // a teleport gate's partner
  };
  struct Thing {
    std::string path;
    Box box;
  };

  void Read(const GameObject& g);
  void ReadColliders(const GameObject& g, std::vector<Box>& solid, std::vector<Box>& all) const;
  void AddSurface(const Box& solid);
  void AddZone(const Box& zone);
  bool Connects(const Node& from, const Node& to) const;
  std::vector<bool> Reachable() const;
  bool InReach(const std::vector<bool>& reached, const Box& b, bool bodyOnly = false) const;

  std::vector<Node> _nodes;
  std::vector<Thing> _coins;
  std::vector<Thing> _goals;
  std::vector<Thing> _finishes;
  std::vector<Thing> _hazards;
  std::vector<std::pair<int, const GameObject*>> _gates;  // node, teleport object
  bool _hasStart = false;
  Vector2 _start;
};
