/*
 * Loads the skeleton files, poses a figure and measures what it draws, without a screen. Hero and
 * Pets each load their data once and share it, Posed builds a figure from it, and the result goes
 * to Drawn for its bounding box or to Shown for the drawing in one slot.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "anim/AnimationState.h"
#include "anim/Skeleton.h"
#include "anim/SkeletonData.h"
#include "anim/SkeletonJson.h"
#include "render/Painter.h"

// The shipped skeleton files and a painter that only measures, for the look tests.
namespace looks {

inline std::string SkeletonPath(const std::string& file) {
  const char* env = std::getenv("STICKRUN_ASSETS");
  // A variable that is set but empty counts as unset and falls back to the source tree.
  std::string root = env && *env ? env : std::string(STICKRUN_SOURCE_DIR) + "/assets";
  return root + "/skeletons/" + file;
}

inline std::shared_ptr<const SkeletonData> Load(const std::string& file) {
  std::string error;
  std::shared_ptr<const SkeletonData> data = SkeletonJson::ReadFile(SkeletonPath(file), &error);
  // Records a failure but still returns the null pointer, so tests should assert on the data
  // before using it.
  EXPECT_TRUE(data) << error;
  return data;
}

inline const std::shared_ptr<const SkeletonData>& Hero() {
  static const std::shared_ptr<const SkeletonData> hero = Load("hero.json");
  return hero;
}

inline const std::shared_ptr<const SkeletonData>& Pets() {
  static const std::shared_ptr<const SkeletonData> pets = Load("pet.json");
  return pets;
}

// The box around everything drawn, and how many shapes.
class MeasuringPainter : public Painter {
 public:
  int shapes = 0;
  // The box starts inside out, so the first point sets all four sides. If nothing is drawn, maxY
  // stays at -1e9 and an upper limit alone would pass.
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  bool finite = true;

  void FillPolygon(std::span<const Vector2> points, Color) override { AddAll(points, 0); }
  void StrokePolyline(std::span<const Vector2> points, float width, Color, bool) override {
    // A stroke reaches half its width to either side of the line.
    AddAll(points, width * 0.5f);
  }
  void FillCircle(Vector2 center, float radius, Color) override {
    ++shapes;
    Add(center, radius);
  }
  void FillTriangles(std::span<const Vector2> points, std::span<const Color>) override { AddAll(points, 0); }

  float width() const { return maxX - minX; }
  float height() const { return maxY - minY; }

 private:
  void AddAll(std::span<const Vector2> points, float r) {
    ++shapes;
    for (Vector2 p : points) Add(p, r);
  }
  void Add(Vector2 p, float r) {
    // Has to be noted here, because std::min and std::max with a NaN second argument return the
    // first, and the bad point would leave no trace in the box.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(r)) finite = false;
    minX = std::min(minX, p.x - r);
    minY = std::min(minY, p.y - r);
    maxX = std::max(maxX, p.x + r);
    maxY = std::max(maxY, p.y + r);
  }
};

// A skeleton wearing a skin ("" for none), posed by an animation (null: the setup pose) at a time.
inline std::unique_ptr<Skeleton> Posed(const std::shared_ptr<const SkeletonData>& data, const std::string& skin,
                                       const Animation* anim, float time) {
  auto s = std::make_unique<Skeleton>(data);
  if (!skin.empty()) {
    EXPECT_TRUE(s->SetSkin(std::string_view(skin))) << skin;
  }
  // The order matters: skin first, then the slots are reset, then the animation changes them, and
  // the world transform comes last so that it includes the animated pose.
  s->SetSlotsToSetupPose();
  if (anim) {
    AnimationState state(data);
    state.SetAnimation(0, anim, true);
    state.Update(time);
    state.Apply(*s);
  }
  s->UpdateWorldTransform();
  return s;
}

inline MeasuringPainter Drawn(const Skeleton& s) {
  MeasuringPainter p;
  s.Draw(p);
  return p;
}

// The name of what a slot shows now ("" for nothing).
inline std::string Shown(const Skeleton& s, const std::string& slot) {
  int index = s.data().FindSlotIndex(slot);
  EXPECT_GE(index, 0) << slot;
  const Attachment* a = index >= 0 ? s.GetAttachment(index) : nullptr;
  return a ? a->name() : "";
}

}  // namespace looks
