#pragma once

// Something that can be collected. Nothing in the game implements it yet; kept as the shared
// contract for collectibles that want one entry point.
class IItem {
 public:
  virtual ~IItem() = default;
  virtual void CollectItem() = 0;
};
