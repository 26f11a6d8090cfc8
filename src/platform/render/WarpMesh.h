#pragma once
#include <vector>

#include "core/Color.h"
#include "render/DrawList.h"

// A captured frame drawn again through a mesh: vertex positions in output pixels, texture
// coordinates 0..1 across the captured frame, vertex colours modulating it.
struct WarpMesh {
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;  // triangles
  bool additive = false;     // add onto what is below (colour separation) instead of blending
};

// What replaces the output while a full-screen effect runs: a background, then passes.
struct WarpPicture {
  Color background = Color::black();
  std::vector<WarpMesh> passes;
};
