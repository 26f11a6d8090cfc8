/*
 * Collects timed keys per bone and channel, then turns them into one animation object.
 * Hand-written keys and sampled sines land in the same tracks, told apart by a smooth flag that
 * later picks the curve between two keys. Nothing is serialised until ToJson, which walks the
 * bones in order of first use, writes rotation directly and merges the X and Y channels of moves
 * and scales onto shared key times. Bone and slot names stay bare in storage and get the prefix
 * only on output.
 */
#include "Motion.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {
using Json = nlohmann::ordered_json;
constexpr float kTau = 6.28318530718f;

double Round(double v) {
  double r = std::round(v * 10000.0) / 10000.0;
  return r == 0.0 ? 0.0 : r;
}

// A bezier (in normalised time and value) for a segment whose ends move at m0 and m1.
Json SmoothCurve(float dv, float dt, float m0, float m1) {
  // A flat segment has no value range to divide by, so it becomes linear. Otherwise the slopes, in
  // value per second, are scaled to the unit square with handles at one and two thirds of the
  // time. For a rise of 10 in 0.25 s starting at slope 62.83 and ending at 0, cy1 = 62.83 * 0.25 /
  // 30 = 0.5236 and cy2 = 1.
  if (std::fabs(dv) < 1e-6f || dt <= 0.0f) return "linear";
  float cy1 = std::clamp(m0 * dt / (3.0f * dv), 0.0f, 1.0f);
  float cy2 = std::clamp(1.0f - m1 * dt / (3.0f * dv), 0.0f, 1.0f);
  return Json::array({0.3333, Round(cy1), 0.6667, Round(cy2)});
}
}  // namespace

Motion::Motion(std::string name, float duration, std::string prefix)
    : _name(std::move(name)), _duration(duration), _prefix(std::move(prefix)) {}

Motion::Track& Motion::TrackOf(const std::string& bone, Channel channel) {
  // The map sorts bones by name, so first use is recorded separately. Adding to both here is what
  // lets ToJson look up each ordered bone with at().
  if (_tracks.find(bone) == _tracks.end()) _boneOrder.push_back(bone);
  return _tracks[bone][channel];
}

float Motion::DefaultOf(Channel channel) const {
  return channel == Channel::ScaleX || channel == Channel::ScaleY ? 1.0f : 0.0f;
}

Motion& Motion::Keys(const std::string& bone, Channel channel, const std::vector<std::pair<float, float>>& keys) {
  Track& track = TrackOf(bone, channel);
  for (auto [t, v] : keys) track.push_back({t, v, 0.0f, false});
  // ToJson reads neighbouring entries as segments, so times must ascend; keys with equal times
  // keep the order they were given in.
  std::stable_sort(track.begin(), track.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  return *this;
}

Motion& Motion::Wave(const std::string& bone, Channel channel, float amplitude, int cycles, float phase, float offset) {
  Track& track = TrackOf(bone, channel);
  // A cycle count below 1 is treated as 1, which also keeps the division valid.
  const float period = _duration / static_cast<float>(std::max(1, cycles));
  auto value = [&](float t) { return offset + amplitude * std::sin(kTau * (t / period + phase)); };
  auto slope = [&](float t) { return amplitude * kTau / period * std::cos(kTau * (t / period + phase)); };
  // Keys every quarter cycle, on the crests and the crossings, so each segment runs one way
  // and the curve through the slopes stays within a hair of the sine.
  std::set<float> times = {0.0f, _duration};
  // Time of a crest, from which quarter periods are stepped both ways. With duration 2, 2 cycles
  // and phase 0, the period is 1 and the crest 0.25, giving keys at 0, 0.25, 0.5 and so on up to
  // 2. The spare steps on each side cover a shifted phase, and the margin below stops
  // near-duplicates of the two end keys.
  float first = (0.25f - phase) * period;
  for (int k = -8; k <= 4 * cycles + 8; ++k) {
    float t = first + static_cast<float>(k) * period / 4.0f;
    if (t > 1e-4f && t < _duration - 1e-4f) times.insert(t);
  }
  for (float t : times) track.push_back({t, value(t), slope(t), true});
  return *this;
}

Motion& Motion::Blink(const std::string& bone, float time) {
  return Keys(bone, Channel::ScaleY, {{time - 0.06f, 1.0f}, {time, 0.1f}, {time + 0.06f, 1.0f}});
}

Motion& Motion::Color(const std::string& slot, const std::vector<std::pair<float, std::string>>& keys) {
  // Colour keys are kept in the given order and written without a curve.
  _colors.emplace_back(slot, keys);
  return *this;
}

Json Motion::ToJson() const {
  Json anim = Json::object();
  anim["duration"] = _duration;
  Json bones = Json::object();
  for (const std::string& bone : _boneOrder) {
    const auto& channels = _tracks.at(bone);
    Json b = Json::object();
    auto curveTo = [](const Key& a, const Key& next) -> Json {
      // The slope curve needs slopes at both ends, so a segment touching a hand-written key eases
      // instead.
      if (a.smooth && next.smooth) return SmoothCurve(next.value - a.value, next.time - a.time, a.slope, next.slope);
      return "easeInOut";
    };
    // Rotation: one value per key.
    if (auto it = channels.find(Channel::Rotate); it != channels.end()) {
      Json keys = Json::array();
      const Track& tr = it->second;
      for (size_t i = 0; i < tr.size(); ++i) {
        Json k = {{"time", tr[i].time}, {"angle", tr[i].value}};
        if (i + 1 < tr.size()) k["curve"] = curveTo(tr[i], tr[i + 1]);
        keys.push_back(k);
      }
      b["rotate"] = keys;
    }
    // Moves and scales pair two channels on the same key times.
    auto pair = [&](Channel cx, Channel cy, const char* kind) {
      auto ix = channels.find(cx);
      auto iy = channels.find(cy);
      if (ix == channels.end() && iy == channels.end()) return;
      std::set<float> times;
      if (ix != channels.end())
        for (const Key& k : ix->second) times.insert(k.time);
      if (iy != channels.end())
        for (const Key& k : iy->second) times.insert(k.time);
      // A channel's value at a time: its key there, else the straight line between its keys
      // (only used where the other channel has a key and this one moves slowly).
      auto at = [&](Channel c, float t) {
        auto it = channels.find(c);
        // A channel without keys holds its neutral value, so scaling only Y writes x as 1, not 0.
        if (it == channels.end() || it->second.empty()) return DefaultOf(c);
        const Track& tr = it->second;
        if (t <= tr.front().time) return tr.front().value;
        if (t >= tr.back().time) return tr.back().value;
        for (size_t i = 0; i + 1 < tr.size(); ++i) {
          if (t >= tr[i].time && t <= tr[i + 1].time) {
            float u = (t - tr[i].time) / std::max(1e-6f, tr[i + 1].time - tr[i].time);
            // Smoothstep approximates the ease of hand-written keys, while smooth ones are read
            // linearly. Between 0 at 0 s and 10 at 1 s, t = 0.25 gives 1.5625 eased and 2.5
            // linear.
            float e = u * u * (3.0f - 2.0f * u);
            return tr[i].value + (tr[i + 1].value - tr[i].value) * (tr[i].smooth ? u : e);
          }
        }
        return tr.back().value;
      };
      // The curve of the channel with the most keys.
      const Track* lead = ix != channels.end() ? &ix->second : &iy->second;
      // Both axes share one curve per key, so one channel has to supply it; a tie goes to the X
      // channel.
      if (ix != channels.end() && iy != channels.end() && iy->second.size() > ix->second.size()) lead = &iy->second;
      Json keys = Json::array();
      std::vector<float> ts(times.begin(), times.end());
      for (size_t i = 0; i < ts.size(); ++i) {
        Json k = {{"time", ts[i]}, {"x", at(cx, ts[i])}, {"y", at(cy, ts[i])}};
        if (i + 1 < ts.size()) {
          const Key* a = nullptr;
          const Key* n = nullptr;
          for (size_t j = 0; j + 1 < lead->size(); ++j) {
            // The lead's curve fits only if this merged segment spans exactly two neighbouring
            // lead keys. When the other channel adds a time in between, no pair matches and the
            // segment eases in and out.
            if (std::fabs((*lead)[j].time - ts[i]) < 1e-5f && std::fabs((*lead)[j + 1].time - ts[i + 1]) < 1e-5f) {
              a = &(*lead)[j];
              n = &(*lead)[j + 1];
            }
          }
          k["curve"] = a ? curveTo(*a, *n) : Json("easeInOut");
        }
        keys.push_back(k);
      }
      b[kind] = keys;
    };
    pair(Channel::MoveX, Channel::MoveY, "translate");
    pair(Channel::ScaleX, Channel::ScaleY, "scale");
    bones[_prefix + bone] = b;
  }
  if (!bones.empty()) anim["bones"] = bones;
  if (!_colors.empty()) {
    Json slots = Json::object();
    for (const auto& [slot, keys] : _colors) {
      Json ks = Json::array();
      for (const auto& [t, c] : keys) ks.push_back({{"time", t}, {"color", c}});
      slots[_prefix + slot] = {{"color", ks}};
    }
    anim["slots"] = slots;
  }
  return anim;
}
