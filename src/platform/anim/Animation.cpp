/*
 * Samples keyed timelines at a given time and finds the events in a time window. The constructor
 * sorts the events and builds the index tables behind the TimelineFor lookups. Each sampler finds
 * its key with KeyBefore; the blended channels then get their weight from Fraction, while
 * attachments switch in steps.
 */
#include "anim/Animation.h"

#include <algorithm>

namespace {
// Index of the last key whose time is <= t, or -1 when t precedes every key.
template <class Key>
int KeyBefore(const std::vector<Key>& keys, float t) {
  // With keys at 0, 1, 1 and 2, t = 1 gives index 2: of keys at the same time the last one wins.
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  return static_cast<int>(it - keys.begin()) - 1;
}

// The fraction of the way from key i to key i+1 at time t, shaped by key i's curve.
template <class Key>
float Fraction(const std::vector<Key>& keys, int i, float t) {
  float t0 = keys[i].time;
  float t1 = keys[i + 1].time;
  float span = t1 - t0;
  // Keys at 1 and 3 with t = 1.5 give f = 0.25 before the curve shapes it. Needs a key at i + 1,
  // which the callers check first.
  float f = span > 0.0f ? (t - t0) / span : 1.0f;
  return keys[i].curve.Apply(f);
}

// Needs at least one key. Angles are interpolated as plain numbers without wrapping, so keys of 0
// and 350 turn through 350 degrees, not back by 10.
float SampleAngle(const std::vector<RotateKey>& keys, float t) {
  int i = KeyBefore(keys, t);
  if (i < 0) return keys.front().angle;
  if (i + 1 >= static_cast<int>(keys.size())) return keys.back().angle;
  float f = Fraction(keys, i, t);
  return keys[i].angle + (keys[i + 1].angle - keys[i].angle) * f;
}

void SampleVector(const std::vector<Vector2Key>& keys, float t, float& x, float& y) {
  int i = KeyBefore(keys, t);
  if (i < 0) {
    x = keys.front().x;
    y = keys.front().y;
    return;
  }
  if (i + 1 >= static_cast<int>(keys.size())) {
    x = keys.back().x;
    y = keys.back().y;
    return;
  }
  float f = Fraction(keys, i, t);
  x = keys[i].x + (keys[i + 1].x - keys[i].x) * f;
  y = keys[i].y + (keys[i + 1].y - keys[i].y) * f;
}
}  // namespace

Animation::Animation(std::string name, float duration, std::vector<BoneTimeline> bones, std::vector<SlotTimeline> slots,
                     std::vector<AnimationEvent> events, int boneCount, int slotCount)
    : _name(std::move(name)),
      _duration(duration),
      _bones(std::move(bones)),
      _slots(std::move(slots)),
      _events(std::move(events)),
      _boneLookup(static_cast<size_t>(std::max(boneCount, 0)), -1),
      _slotLookup(static_cast<size_t>(std::max(slotCount, 0)), -1) {
  // The stable sort keeps events of equal time in the order they were given; CollectEvents relies
  // on the sorted order to stop early.
  std::stable_sort(_events.begin(), _events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  for (size_t i = 0; i < _bones.size(); ++i) {
    int b = _bones[i].bone;
    // If two timelines name the same bone, the later one replaces the earlier in the lookup. An
    // index outside the skeleton gets no entry.
    if (b >= 0 && b < boneCount) _boneLookup[static_cast<size_t>(b)] = static_cast<int>(i);
  }
  for (size_t i = 0; i < _slots.size(); ++i) {
    int s = _slots[i].slot;
    if (s >= 0 && s < slotCount) _slotLookup[static_cast<size_t>(s)] = static_cast<int>(i);
  }
}

const BoneTimeline* Animation::TimelineForBone(int bone) const {
  if (bone < 0 || bone >= static_cast<int>(_boneLookup.size())) return nullptr;
  int i = _boneLookup[static_cast<size_t>(bone)];
  return i < 0 ? nullptr : &_bones[static_cast<size_t>(i)];
}

const SlotTimeline* Animation::TimelineForSlot(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(_slotLookup.size())) return nullptr;
  int i = _slotLookup[static_cast<size_t>(slot)];
  return i < 0 ? nullptr : &_slots[static_cast<size_t>(i)];
}

void Animation::SampleBone(const BoneTimeline& timeline, float time, const BonePose& setup, BonePose& pose) {
  // Written from the setup value and not from the current pose, so sampling again doesn't add up:
  // setup 30 with key angle 15 gives 45 each time.
  if (!timeline.rotate.empty()) pose.rotation = setup.rotation + SampleAngle(timeline.rotate, time);
  if (!timeline.translate.empty()) {
    float x = 0.0f;
    float y = 0.0f;
    SampleVector(timeline.translate, time, x, y);
    pose.x = setup.x + x;
    pose.y = setup.y + y;
  }
  if (!timeline.scale.empty()) {
    float x = 1.0f;
    float y = 1.0f;
    SampleVector(timeline.scale, time, x, y);
    pose.scaleX = setup.scaleX * x;
    pose.scaleY = setup.scaleY * y;
  }
}

Color Animation::SampleColor(const std::vector<ColorKey>& keys, float time) {
  if (keys.empty()) return Color::white();
  int i = KeyBefore(keys, time);
  if (i < 0) return keys.front().color;
  if (i + 1 >= static_cast<int>(keys.size())) return keys.back().color;
  return Color::Lerp(keys[i].color, keys[i + 1].color, Fraction(keys, i, time));
}

int Animation::SampleAttachment(const std::vector<AttachmentKey>& keys, float time) {
  if (keys.empty()) return -1;
  int i = KeyBefore(keys, time);
  // Before the first key i is -1, and the clamp picks the first key's name.
  return keys[static_cast<size_t>(std::max(i, 0))].name;
}

void Animation::CollectEvents(float from, float to, bool inclusiveEnd, std::vector<const AnimationEvent*>& out) const {
  for (const AnimationEvent& e : _events) {
    if (e.time < from) continue;
    // The open end lets windows join without repeats: an event at 0.5 is left out of 0 to 0.5 and
    // found in 0.5 to 1.
    if (e.time > to || (e.time == to && !inclusiveEnd)) break;
    out.push_back(&e);
  }
}
