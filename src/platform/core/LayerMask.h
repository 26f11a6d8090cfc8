#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// The 32 named physics layers. "Default" is 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4,
// "UI" 5 and "Obstacle" 10; the project settings file names the others.
class LayerMask {
 public:
  static constexpr int kCount = 32;
  // -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static void SetLayerName(int layer, std::string name);
  // The mask of the named layers (unknown names are skipped).
  static int GetMask(std::initializer_list<std::string_view> names);
  static constexpr int Bit(int layer) { return layer >= 0 && layer < kCount ? (1 << layer) : 0; }
  // Restores the built-in names.
  static void ResetNames();
};
