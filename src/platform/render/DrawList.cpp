/*
 * Collects triangles as runs that share a sort key, texture and clip, then orders the runs rather
 * than the vertices. Append stamps new vertices with the current key and clip, Sort moves only the
 * commands, and Clear resets the contents and that current state together.
 */
#include "DrawList.h"

#include <algorithm>

int DrawList::AddClip(const PixelRect& r) {
  _clips.push_back(r);
  return static_cast<int>(_clips.size()) - 1;
}

DrawVertex* DrawList::Append(uint32_t count, const void* texture) {
  const uint32_t first = static_cast<uint32_t>(_vertices.size());
  _vertices.resize(_vertices.size() + count);
  DrawCommand* last = _commands.empty() ? nullptr : &_commands.back();
  // The last test keeps a run contiguous: after Sort the last command may end elsewhere in the
  // vertex array, and growing it would take in another run's vertices.
  if (last && last->layer == _layer && last->order == _order && last->depth == _depth && last->texture == texture &&
      last->clip == _clip && last->first + last->count == first) {
    last->count += count;
  } else {
    _commands.push_back({_layer, _order, _depth, texture, _clip, first, count});
  }
  return _vertices.data() + first;
}

void DrawList::Sort() {
  std::stable_sort(_commands.begin(), _commands.end(), [](const DrawCommand& a, const DrawCommand& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
}

void DrawList::Clear() {
  _vertices.clear();
  _commands.clear();
  _clips.clear();
  _layer = 0;
  _order = 0;
  _depth = 0.0f;
  // A clip index means nothing once the clip list is emptied.
  _clip = -1;
}

bool DrawList::IsUprightQuad(const DrawVertex* v, UprightQuad& out) {
  const DrawVertex& a = v[0];  // top-left
  const DrawVertex& b = v[1];  // top-right
  const DrawVertex& c = v[2];  // bottom-right
  const DrawVertex& d = v[5];  // bottom-left
  if (a.y != b.y || c.y != d.y || a.x != d.x || b.x != c.x) return false;
  if (v[3].x != a.x || v[3].y != a.y || v[4].x != c.x || v[4].y != c.y) return false;
  // The strict comparisons turn away mirrored and zero-width texture parts.
  if (a.v != b.v || c.v != d.v || a.u != d.u || b.u != c.u || !(a.u < b.u) || !(a.v < c.v)) return false;
  for (int k = 1; k < 6; ++k) {
    if (v[k].r != a.r || v[k].g != a.g || v[k].b != a.b || v[k].a != a.a) return false;
  }
  out = {a.x, a.y, b.x - a.x, c.y - a.y, a.u, a.v, b.u, c.v};
  return out.w > 0.0f && out.h > 0.0f;
}
