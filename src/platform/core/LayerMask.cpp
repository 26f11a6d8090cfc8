/*
 * Keeps one process-wide table of layer names, indexed by layer number, and translates names to
 * numbers and bit masks through it. The table is filled on first use, and renames show up in later
 * lookups.
 */
#include "LayerMask.h"

#include <array>

namespace {
std::array<std::string, LayerMask::kCount>& Names() {
  static std::array<std::string, LayerMask::kCount> names = [] {
    std::array<std::string, LayerMask::kCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    n[10] = "Obstacle";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so without this test an empty name would match slot 3.
  if (name.empty()) return -1;
  auto& n = Names();
  for (int i = 0; i < kCount; ++i) {
    if (n[i] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return "";
  return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) return;
  Names()[layer] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  // An unknown name gives -1, which Bit turns into 0. "Default" and "Water" give 1 | 16 = 17.
  for (auto n : names) mask |= Bit(NameToLayer(n));
  return mask;
}

// Repeats the list in Names(), so a change to the built-in names must be made in both places.
void LayerMask::ResetNames() {
  auto& n = Names();
  for (auto& s : n) s.clear();
  n[0] = "Default";
  n[1] = "TransparentFX";
  n[2] = "Ignore Raycast";
  n[4] = "Water";
  n[5] = "UI";
  n[10] = "Obstacle";
}
