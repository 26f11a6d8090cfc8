#pragma once
#include <string>
#include <vector>

// What the composed-look builder needs from a skeleton: whether its data hold a skin, and
// setting a new skin made of existing skins. An adapter over the skeletal animation runtime
// implements it; tests use a fake.
class ISkinTarget {
 public:
  virtual ~ISkinTarget() = default;
  // Whether the skeleton data hold a skin of this name.
  virtual bool HasSkin(const std::string& name) const = 0;
  // Builds a new skin named newSkin holding the given data skins in order, makes it the
  // skeleton's skin and resets all slots to the setup pose. Every part exists (HasSkin).
  virtual void SetComposedSkin(const std::string& newSkin, const std::vector<std::string>& parts) = 0;
};
