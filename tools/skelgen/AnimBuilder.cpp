/*
 * Turns key poses, slot changes and events into the JSON of one animation. The builder calls only
 * store what they are given, in any order; ToJson() sorts copies, so it leaves the builder
 * unchanged and can be called again. Keys() closes loops and unwraps angles first, because the
 * tangents and curves are computed from the differences between neighbouring keys. Tangents() then
 * gives a slope per key and channel, and CurveJson() turns the two slopes of a segment into a
 * bezier stored on the segment's first key.
 */
#include "AnimBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {
using Json = nlohmann::ordered_json;

double Round(double v, double digits) {
  double k = std::pow(10.0, digits);
  double r = std::round(v * k) / k;
  return r == 0.0 ? 0.0 : r;  // no "-0"
}

// Brings an angle into [-180, 180): 270 gives -90, and 180 itself gives -180. fmod keeps the sign
// of its input, hence the added turn for negative remainders.
float Wrap(float deg) {
  float d = std::fmod(deg + 180.0f, 360.0f);
  if (d < 0) d += 360.0f;
  return d - 180.0f;
}

bool IsAngle(Ch c) { return c != HipX && c != HipY; }

// Tangents of a monotone cubic through (t, v): no overshoot between keys.
std::vector<float> Tangents(const std::vector<float>& t, const std::vector<float>& v, const std::vector<bool>& hold,
                            bool loop) {
  size_t n = v.size();
  std::vector<float> m(n, 0.0f);
  if (n < 2) return m;
  std::vector<float> d(n - 1, 0.0f);
  for (size_t k = 0; k + 1 < n; ++k) {
    float dt = t[k + 1] - t[k];
    // Two keys at the same time count as flat instead of dividing by zero.
    d[k] = dt > 0 ? (v[k + 1] - v[k]) / dt : 0.0f;
  }
  // Slopes of opposite sign, or a flat side, mean a peak or a plateau, so the tangent is 0.
  // Otherwise it is the mean, held to three times the gentler slope: 1 and 10 average 5.5 but give
  // 3.
  auto combine = [](float a, float b) {
    if (a * b <= 0.0f) return 0.0f;
    float mm = 0.5f * (a + b);
    float limit = 3.0f * std::min(std::fabs(a), std::fabs(b));
    return std::clamp(mm, -limit, limit);
  };
  for (size_t k = 1; k + 1 < n; ++k) m[k] = hold[k] ? 0.0f : combine(d[k - 1], d[k]);
  // The first and last key of a loop are the same pose, so both take one tangent from the last and
  // the first segment and the motion passes the seam without a kink. Without a loop the ends keep
  // 0, which eases them.
  if (loop && n > 2 && !hold[0]) {
    m[0] = combine(d[n - 2], d[0]);
    m[n - 1] = m[0];
  }
  return m;
}

// The handles sit at a third and two thirds of the time, so their heights follow from the slopes.
// With dv = 10, dt = 0.5, m0 = 0 and m1 = 20, cy1 is 0 and cy2 is 1 - 10 / 30 = 0.6667. A flat
// segment returns "linear" before the division by dv.
Json CurveJson(float dv, float dt, float m0, float m1) {
  if (std::fabs(dv) < 1e-5f || dt <= 0.0f) return "linear";
  float cy1 = std::clamp(m0 * dt / (3.0f * dv), 0.0f, 1.0f);
  float cy2 = std::clamp(1.0f - m1 * dt / (3.0f * dv), 0.0f, 1.0f);
  if (std::fabs(cy1 - 1.0f / 3.0f) < 0.01f && std::fabs(cy2 - 2.0f / 3.0f) < 0.01f) return "linear";
  return Json::array({0.3333, Round(cy1, 4), 0.6667, Round(cy2, 4)});
}
}  // namespace

AnimBuilder::AnimBuilder(std::string name, float duration, bool loop)
    : _name(std::move(name)), _duration(duration), _loop(loop) {}

AnimBuilder& AnimBuilder::Key(float time, const Pose& pose) {
  _keys.push_back({time, pose});
  return *this;
}

AnimBuilder& AnimBuilder::Event(float time, std::string name) {
  _events.emplace_back(time, std::move(name));
  return *this;
}

AnimBuilder& AnimBuilder::Show(std::string slot, float time, std::optional<std::string> attachment) {
  _slotKeys.push_back({std::move(slot), time, std::move(attachment)});
  return *this;
}

std::vector<AnimBuilder::TimedPose> AnimBuilder::Keys() const {
  std::vector<TimedPose> keys = _keys;
  std::stable_sort(keys.begin(), keys.end(), [](const TimedPose& a, const TimedPose& b) { return a.time < b.time; });
  // Skipped when a key already stands at the end, within 0.0001 s, so that the author's own
  // closing pose is kept.
  if (_loop && !keys.empty() && keys.back().time < _duration - 1e-4f) {
    TimedPose closing = keys.front();
    closing.time = _duration;
    keys.push_back(closing);
  }
  // Angles continue from the previous key, so a turn past 180 degrees goes the short way
  // unless it was written in steps below 180 (spins, windmills).
  for (size_t k = 1; k < keys.size(); ++k) {
    for (int c = 0; c < kChannels; ++c) {
      Ch ch = static_cast<Ch>(c);
      if (!IsAngle(ch)) continue;
      float prev = keys[k - 1].pose[ch];
      // Runs forward, as each key builds on the one already unwrapped. In a loop, 0, 170, 340 and
      // the closing 0 become 0, 170, 340, 360. A step of exactly 180 turns to -180, and 190 to
      // -170.
      keys[k].pose[ch] = prev + Wrap(keys[k].pose[ch] - prev);
    }
  }
  return keys;
}

nlohmann::ordered_json AnimBuilder::ToJson() const {
  std::vector<TimedPose> keys = Keys();
  size_t n = keys.size();
  std::vector<float> times(n);
  std::vector<bool> hold(n);
  for (size_t k = 0; k < n; ++k) {
    times[k] = keys[k].time;
    hold[k] = keys[k].pose.hold || (!_loop && (k == 0 || k + 1 == n));
  }
  std::vector<std::vector<float>> values(kChannels, std::vector<float>(n));
  std::vector<std::vector<float>> tangents(kChannels);
  std::vector<bool> used(kChannels, false);
  for (int c = 0; c < kChannels; ++c) {
    for (size_t k = 0; k < n; ++k) {
      values[c][k] = keys[k].pose[static_cast<Ch>(c)];
      // Tested after unwrapping, so a channel that only ends on a full turn still counts as used.
      if (std::fabs(values[c][k]) > 1e-4f) used[c] = true;
    }
    tangents[c] = Tangents(times, values[c], hold, _loop);
  }

  Json anim = Json::object();
  anim["duration"] = Round(_duration, 4);
  Json bones = Json::object();
  // Bones in rig order: one rotate timeline per angle channel, the hip's translation.
  for (int c = 0; c < kChannels; ++c) {
    Ch ch = static_cast<Ch>(c);
    if (!used[c] || ch == HipX || ch == HipY) continue;
    Json rotate = Json::array();
    for (size_t k = 0; k < n; ++k) {
      Json key = {{"time", Round(times[k], 4)}, {"angle", Round(values[c][k], 2)}};
      // The last key starts no segment and gets no curve. Writing k + 1 < n rather than k < n - 1
      // also avoids unsigned wrap when there are no keys.
      if (k + 1 < n) {
        Json curve = CurveJson(values[c][k + 1] - values[c][k], times[k + 1] - times[k], tangents[c][k],
                               tangents[c][k + 1]);
        // A missing curve stands for linear, which keeps the output short.
        if (curve != "linear") key["curve"] = curve;
      }
      rotate.push_back(key);
    }
    bones[Rig::BoneOf(ch)]["rotate"] = rotate;
    // Keeps the hip's translate next to its rotate in the file; filled below.
    if (ch == Body && (used[HipX] || used[HipY])) bones["hip"]["translate"] = Json::array();
  }
  if (used[HipX] || used[HipY]) {
    Json translate = Json::array();
    for (size_t k = 0; k < n; ++k) {
      Json key = {{"time", Round(times[k], 4)}, {"x", Round(values[HipX][k], 4)}, {"y", Round(values[HipY][k], 4)}};
      if (k + 1 < n) {
        // One curve shapes both axes: the one that moves more decides it.
        float dx = values[HipX][k + 1] - values[HipX][k];
        float dy = values[HipY][k + 1] - values[HipY][k];
        // On a tie the vertical axis leads.
        Ch lead = std::fabs(dx) > std::fabs(dy) ? HipX : HipY;
        Json curve = CurveJson(values[lead][k + 1] - values[lead][k], times[k + 1] - times[k], tangents[lead][k],
                               tangents[lead][k + 1]);
        if (curve != "linear") key["curve"] = curve;
      }
      translate.push_back(key);
    }
    bones["hip"]["translate"] = translate;
  }
  if (!bones.empty()) anim["bones"] = bones;

  if (!_slotKeys.empty()) {
    std::vector<SlotKey> sk = _slotKeys;
    std::stable_sort(sk.begin(), sk.end(), [](const SlotKey& a, const SlotKey& b) { return a.time < b.time; });
    Json slots = Json::object();
    // Sorting before grouping leaves each slot's keys in time order; the stable sort keeps call
    // order for equal times.
    for (const SlotKey& k : sk) {
      Json key = {{"time", Round(k.time, 4)}};
      key["name"] = k.attachment ? Json(*k.attachment) : Json(nullptr);
      slots[k.slot]["attachment"].push_back(key);
    }
    anim["slots"] = slots;
  }
  if (!_events.empty()) {
    auto ev = _events;
    std::stable_sort(ev.begin(), ev.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Json events = Json::array();
    for (const auto& [t, name] : ev) events.push_back({{"time", Round(t, 4)}, {"name", name}});
    anim["events"] = events;
  }
  return anim;
}
