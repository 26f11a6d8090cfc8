#pragma once
#include <string>
#include <vector>

#include "anim/AnimationEvent.h"
#include "anim/BoneData.h"
#include "anim/Curve.h"
#include "core/Color.h"

// Keys of the timelines. Each key's curve shapes the way to the next key. Times are
// seconds from the start of the animation, non-decreasing within a timeline.
struct RotateKey {
  float time = 0.0f;
  float angle = 0.0f;  // degrees added to the setup rotation
  Curve curve;
};
struct Vector2Key {
  float time = 0.0f;
  float x = 0.0f;  // translate: added to the setup position; scale: multiplies the setup scale
  float y = 0.0f;
  Curve curve;
};
struct ColorKey {
  float time = 0.0f;
  Color color;  // replaces the slot colour
  Curve curve;
};
struct AttachmentKey {
  float time = 0.0f;
  int name = -1;  // attachment name id; -1 hides the slot
};

struct BoneTimeline {
  int bone = 0;
  std::vector<RotateKey> rotate;
  std::vector<Vector2Key> translate;
  std::vector<Vector2Key> scale;
};
struct SlotTimeline {
  int slot = 0;
  std::vector<AttachmentKey> attachment;
  std::vector<ColorKey> color;
};

// A named animation of the skeleton data, immutable once loaded. Before its first key a
// timeline holds the first key's value; after its last key it holds the last key's value.
class Animation {
 public:
  Animation(std::string name, float duration, std::vector<BoneTimeline> bones, std::vector<SlotTimeline> slots,
            std::vector<AnimationEvent> events, int boneCount, int slotCount);

  const std::string& name() const { return _name; }
  float duration() const { return _duration; }
  const std::vector<BoneTimeline>& boneTimelines() const { return _bones; }
  const std::vector<SlotTimeline>& slotTimelines() const { return _slots; }
  // Sorted by time.
  const std::vector<AnimationEvent>& events() const { return _events; }

  // The timeline of a bone or slot, or null when this animation does not key it.
  const BoneTimeline* TimelineForBone(int bone) const;
  const SlotTimeline* TimelineForSlot(int slot) const;

  // Writes the channels the timeline keys at `time` into `pose`, relative to `setup`;
  // unkeyed channels keep their value.
  static void SampleBone(const BoneTimeline& timeline, float time, const BonePose& setup, BonePose& pose);
  static Color SampleColor(const std::vector<ColorKey>& keys, float time);
  static int SampleAttachment(const std::vector<AttachmentKey>& keys, float time);

  // Appends the events with from <= time < to (time <= to when inclusiveEnd), in time order.
  void CollectEvents(float from, float to, bool inclusiveEnd, std::vector<const AnimationEvent*>& out) const;

 private:
  std::string _name;
  float _duration = 0.0f;
  std::vector<BoneTimeline> _bones;
  std::vector<SlotTimeline> _slots;
  std::vector<AnimationEvent> _events;
  std::vector<int> _boneLookup;  // bone index -> index into _bones, or -1
  std::vector<int> _slotLookup;  // slot index -> index into _slots, or -1
};
