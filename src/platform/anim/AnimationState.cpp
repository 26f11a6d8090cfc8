/*
 * Plays animations on numbered tracks and poses a skeleton from them. A track has one current
 * entry, a queue of later ones and the state of its crossfade. Update moves the clocks, starts due
 * entries and posts notices, which Drain hands to callbacks once the tracks have settled; Apply
 * then writes the pose, lower tracks first. Entries become current through Begin and leave through
 * EndEntry. Begin has no skeleton at hand, so a crossfade's starting pose is taken at the next
 * Apply.
 */
#include "anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "anim/Animation.h"
#include "anim/Skeleton.h"
#include "anim/SkeletonData.h"
#include "core/Mathf.h"

namespace {
BonePose Blend(const BonePose& from, const BonePose& to, float alpha) {
  BonePose p;
  p.x = from.x + (to.x - from.x) * alpha;
  p.y = from.y + (to.y - from.y) * alpha;
  // Rotation follows the difference given by DeltaAngle instead of a plain subtraction; the other
  // channels are linear.
  p.rotation = from.rotation + Mathf::DeltaAngle(from.rotation, to.rotation) * alpha;
  p.scaleX = from.scaleX + (to.scaleX - from.scaleX) * alpha;
  p.scaleY = from.scaleY + (to.scaleY - from.scaleY) * alpha;
  return p;
}
}  // namespace

// Sharing the data keeps alive the animations that entries found by name point to.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

const Animation* AnimationState::FindAnimation(std::string_view name) const {
  const Animation* a = _data->FindAnimation(name);
  if (!a) {
    std::string n(name);
    Log::Once(std::string("anim:animation:") + _data->source() + ":" + n, LogLevel::Warning,
              _data->source() + ": no animation named \"" + n + "\"");
  }
  return a;
}

// Creates the tracks up to the one asked for, so track 2 on a fresh state also makes empty tracks
// 0 and 1. Growing may move the tracks, which is why the methods here are done with their Track
// before Drain lets callbacks run. Returns null for a number out of range.
AnimationState::Track* AnimationState::TrackAt(int track) {
  if (track < 0 || track >= kMaxTracks) {
    Log::Once(std::string("anim:track:") + std::to_string(track), LogLevel::Warning,
              "animation track " + std::to_string(track) + " is out of range 0.." + std::to_string(kMaxTracks - 1));
    return nullptr;
  }
  if (static_cast<size_t>(track) >= _tracks.size()) {
    size_t bones = _data->bones().size();
    size_t slots = _data->slots().size();
    _tracks.resize(static_cast<size_t>(track) + 1);
    for (Track& t : _tracks) {
      // Sized once to the data's bones and slots; Begin, TakeSnapshot and ApplyTrack index these
      // arrays without further checks.
      t.bonePoses.resize(bones);
      t.slotColors.resize(slots);
      t.bonesFromOld.resize(bones, 0);
      t.slotsFromOld.resize(slots, 0);
    }
  }
  return &_tracks[static_cast<size_t>(track)];
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const Animation* animation, bool loop) {
  auto e = std::make_shared<TrackEntry>();
  e->_animation = animation;
  e->_trackIndex = track;
  e->_loop = loop;
  return e;
}

// Makes `entry` current and ends the one before it. The old entry's End is posted ahead of the new
// one's Start. The animation must belong to this state's data, as its bone and slot numbers index
// the track's arrays.
void AnimationState::Begin(int track, const std::shared_ptr<TrackEntry>& entry) {
  Track& t = _tracks[static_cast<size_t>(track)];
  std::shared_ptr<TrackEntry> old = t.current;
  if (old) {
    // The pose shown now is the crossfade's start; remember which bones and slots the
    // leaving animation (and any crossfade still running) moved, so they fade back too.
    if (!t.mixing) {
      // The marks are cleared only when no crossfade is running. If A fades to B and C interrupts,
      // the marks of both A and B are kept, so A's bones don't jump.
      std::fill(t.bonesFromOld.begin(), t.bonesFromOld.end(), 0);
      std::fill(t.slotsFromOld.begin(), t.slotsFromOld.end(), 0);
    }
    if (const Animation* a = old->_animation) {
      for (const BoneTimeline& tl : a->boneTimelines()) t.bonesFromOld[static_cast<size_t>(tl.bone)] = 1;
      for (const SlotTimeline& tl : a->slotTimelines()) t.slotsFromOld[static_cast<size_t>(tl.slot)] = 1;
    }
    t.mixing = true;
    t.snapshotPending = true;
    // A duration set on the entry itself wins over the mix table.
    if (!entry->_mixDurationSet) {
      entry->_mixDuration = GetMix(old->animationName(), entry->animationName());
    }
    t.current = nullptr;
    EndEntry(old);
  } else {
    // With nothing to fade from, the first entry of a track shows at full weight at once, whatever
    // its mix duration.
    t.mixing = false;
    if (!entry->_mixDurationSet) entry->_mixDuration = 0.0f;
  }
  entry->_mixTime = 0.0f;
  t.current = entry;
  Notify(NoticeType::Start, entry);
}

// `_ended` holds the entry until the next Update, so a raw pointer that a caller got earlier stays
// valid until then.
void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
  entry->_ended = true;
  // When a callback ends an entry, its Event and Complete notices still waiting are dropped by
  // Deliver. Outside a drain they are kept, so events reached just before a queued change still
  // arrive.
  if (_draining) entry->_dropPending = true;
  _ended.push_back(entry);
  Notify(NoticeType::End, entry);
}

// Entries that never became current still report End, without a Start before it.
void AnimationState::DiscardQueue(Track& t) {
  std::deque<std::shared_ptr<TrackEntry>> queue;
  queue.swap(t.queue);
  for (auto& e : queue) EndEntry(e);
}

// Gives the start time on the previous entry's track clock. A positive delay counts from that
// entry's start; zero or less counts from its end.
float AnimationState::StartTimeAfter(const TrackEntry& previous, bool isCurrent, float delay) const {
  if (delay > 0.0f) return delay;
  float dur = previous.AnimationDuration();
  float end = dur;
  if (isCurrent) {
    if (previous._loop && dur > 0.0f) {
      // The end of the pass now running: a 2 s loop at track time 5 gives 6, and a delay of -0.5
      // makes that 5.5.
      end = (std::floor(previous._trackTime / dur) + 1.0f) * dur;
    } else {
      // A finished animation that is still held ends now rather than in the past, so the next
      // entry starts without being credited the waiting time.
      end = std::max(dur, previous._trackTime);
    }
  }
  return std::max(0.0f, end + delay);
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  const Animation* a = FindAnimation(name);
  return a ? SetAnimation(track, a, loop) : nullptr;
}

TrackEntry* AnimationState::SetAnimation(int track, const Animation* animation, bool loop) {
  if (!animation) return nullptr;
  Track* t = TrackAt(track);
  if (!t) return nullptr;
  // Setting an animation replaces the whole plan of the track, so what was queued goes first.
  DiscardQueue(*t);
  auto e = NewEntry(track, animation, loop);
  Begin(track, e);
  Drain();
  // The state owns the entry. Drain may already have run a callback that replaced it, but `_ended`
  // then still holds it.
  return e.get();
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  const Animation* a = FindAnimation(name);
  return a ? AddAnimation(track, a, loop, delay) : nullptr;
}

TrackEntry* AnimationState::AddAnimation(int track, const Animation* animation, bool loop, float delay) {
  if (!animation) return nullptr;
  Track* t = TrackAt(track);
  if (!t) return nullptr;
  auto e = NewEntry(track, animation, loop);
  if (!t->current) {
    if (delay <= 0.0f) {
      Begin(track, e);
      Drain();
      return e.get();
    }
    // Hold the track empty until the delay has passed.
    Begin(track, NewEntry(track, nullptr, false));
    e->_startAt = delay;
  } else {
    bool afterCurrent = t->queue.empty();
    // Timed against the last queued entry if there is one, so repeated calls form a chain.
    const TrackEntry& prev = afterCurrent ? *t->current : *t->queue.back();
    e->_startAt = StartTimeAfter(prev, afterCurrent, delay);
  }
  t->queue.push_back(e);
  Drain();
  return e.get();
}

// An entry without an animation fades the track out: its target is what the lower tracks or the
// setup pose give.
TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  Track* t = TrackAt(track);
  if (!t) return nullptr;
  DiscardQueue(*t);
  auto e = NewEntry(track, nullptr, false);
  e->SetMixDuration(mixDuration);
  Begin(track, e);
  Drain();
  return e.get();
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
  Track* t = TrackAt(track);
  if (!t) return nullptr;
  auto e = NewEntry(track, nullptr, false);
  e->SetMixDuration(mixDuration);
  // There is nothing to wait for on a track without a current entry, so the delay is not used
  // here.
  if (!t->current) {
    Begin(track, e);
    Drain();
    return e.get();
  }
  bool afterCurrent = t->queue.empty();
  const TrackEntry& prev = afterCurrent ? *t->current : *t->queue.back();
  e->_startAt = StartTimeAfter(prev, afterCurrent, delay);
  // Queuing posts no notice, so this path needs no Drain.
  t->queue.push_back(e);
  return e.get();
}

// Cuts the track without a crossfade. At the next Apply its bones fall back to the setup pose or
// the lower tracks, while slots keep their last attachment and colour, because Apply doesn't reset
// them.
void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) return;
  Track& t = _tracks[static_cast<size_t>(track)];
  DiscardQueue(t);
  if (t.current) {
    std::shared_ptr<TrackEntry> old = std::move(t.current);
    t.current = nullptr;
    EndEntry(old);
  }
  t.mixing = false;
  t.snapshotPending = false;
  Drain();
}

void AnimationState::ClearTracks() {
  for (size_t i = 0; i < _tracks.size(); ++i) ClearTrack(static_cast<int>(i));
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) return nullptr;
  return _tracks[static_cast<size_t>(track)].current.get();
}

void AnimationState::SetMix(std::string_view from, std::string_view to, float seconds) {
  // The pair has a direction: a mix from Run to Idle says nothing about Idle to Run. Negative and
  // NaN times become 0.
  _mixes[{std::string(from), std::string(to)}] = seconds > 0.0f ? seconds : 0.0f;
}

float AnimationState::GetMix(std::string_view from, std::string_view to) const {
  if (!_mixes.empty()) {
    auto it = _mixes.find({std::string(from), std::string(to)});
    if (it != _mixes.end()) return it->second;
  }
  return _defaultMix;
}

AnimationState::ListenerId AnimationState::AddListener(AnimationStateListener listener, LifeToken owner) {
  ListenerSlot slot;
  slot.id = _nextListenerId++;
  slot.listener = std::move(listener);
  // Remembered apart from the owner itself, since an empty weak reference also counts as expired
  // and an ownerless listener would be removed at the next drain.
  slot.hasOwner = owner != nullptr;
  slot.owner = owner;
  _listeners.push_back(std::move(slot));
  return _listeners.back().id;
}

void AnimationState::RemoveListener(ListenerId id) {
  for (ListenerSlot& s : _listeners) {
    if (s.id == id) s.removed = true;
  }
  // During a drain Deliver is walking the list by index, so the slot is only marked and Drain
  // erases it afterwards.
  if (!_draining) {
    std::erase_if(_listeners, [](const ListenerSlot& s) { return s.removed; });
  }
}

// ---- time

void AnimationState::Update(float dt) {
  _ended.clear();
  // Written as a negated comparison so that NaN also becomes 0.
  if (!(dt > 0.0f)) dt = 0.0f;
  float delta = dt * _timeScale;
  if (!(delta >= 0.0f)) delta = 0.0f;  // a negative or NaN scale never runs time backwards
  // All tracks move before callbacks run, so a callback sees each track at its new time.
  for (size_t i = 0; i < _tracks.size(); ++i) AdvanceTrack(static_cast<int>(i), delta);
  Drain();
}

void AnimationState::AdvanceTrack(int index, float delta) {
  Track& t = _tracks[static_cast<size_t>(index)];
  if (!t.current) return;
  std::shared_ptr<TrackEntry> cur = t.current;
  Advance(cur, delta * cur->_timeScale);
  // The crossfade runs on the state's time and ignores the entry's own time scale, so a slowed
  // animation still fades in at the normal pace.
  cur->_mixTime += delta;
  // Start the queued entries that are due, carrying over the time past their start.
  while (!t.queue.empty() && t.current->_trackTime >= t.queue.front()->_startAt) {
    std::shared_ptr<TrackEntry> prev = t.current;
    std::shared_ptr<TrackEntry> next = t.queue.front();
    t.queue.pop_front();
    float over = prev->_trackTime - next->_startAt;
    // The excess is turned back into state seconds before the next entry scales it. With the old
    // entry at scale 2, track time 3.2 and a start at 3.0, the excess 0.2 is 0.1 s, and a next
    // entry at scale 1 begins at 0.1. The loop can start several short entries in one update.
    float seconds = prev->_timeScale > 0.0f ? over / prev->_timeScale : 0.0f;
    Begin(index, next);
    Advance(next, seconds * next->_timeScale);
    next->_mixTime += seconds;
  }
}

// Moves one entry's clock and posts the events and completion it passes. Track time keeps growing
// after the end of a one-shot animation, since queued entries are timed against it.
void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, float delta) {
  TrackEntry& e = *entry;
  if (!(delta >= 0.0f)) delta = 0.0f;
  float prev = e._trackTime;
  float cur = prev + delta;
  e._trackTime = cur;
  float dur = e.AnimationDuration();
  if (!e._loop) {
    // A one-shot entry completes once; afterwards it only holds its last pose.
    if (e._completedLoops > 0) return;
    if (cur >= dur) {
      // The end is included, as no later window would pick up an event keyed exactly there.
      QueueEvents(entry, prev, dur, true);
      ++e._completedLoops;
      Notify(NoticeType::Complete, entry);
    } else if (cur > prev) {
      QueueEvents(entry, prev, cur, false);
    }
    return;
  }
  if (delta <= 0.0f) return;
  if (dur <= 0.0f) {
    ++e._completedLoops;
    Notify(NoticeType::Complete, entry);
    return;
  }
  float prevLoop = std::floor(prev / dur);
  float curLoop = std::floor(cur / dur);
  // With a 1 s loop going from 0.9 to 1.2, `from` is 0.9 and `to` is 0.2: events from 0.9 to the
  // end come first, then Complete, then those from 0 to 0.2.
  float from = prev - prevLoop * dur;
  float to = cur - curLoop * dur;
  if (curLoop == prevLoop) {
    QueueEvents(entry, from, to, false);
    return;
  }
  // At most one completion per update; a jump over several loops does not repeat them.
  QueueEvents(entry, from, dur, false);
  ++e._completedLoops;
  Notify(NoticeType::Complete, entry);
  QueueEvents(entry, 0.0f, to, false);
}

void AnimationState::QueueEvents(const std::shared_ptr<TrackEntry>& entry, float from, float to, bool inclusiveEnd) {
  if (!entry->_animation) return;
  _eventScratch.clear();
  entry->_animation->CollectEvents(from, to, inclusiveEnd, _eventScratch);
  // The posted pointers lead into the animation's own event list, so they stay good when the
  // scratch list is cleared.
  for (const AnimationEvent* ev : _eventScratch) Notify(NoticeType::Event, entry, ev);
}

// ---- notices

void AnimationState::Notify(NoticeType type, const std::shared_ptr<TrackEntry>& entry, const AnimationEvent* event) {
  // Only stores the notice; callbacks never run in the middle of a track change.
  _notices.push_back({type, entry, event});
}

// Delivers notices in the order they were posted. A callback that calls SetAnimation comes back
// here and returns at once; its notices go to the end of the list and the outer loop delivers
// them.
void AnimationState::Drain() {
  if (_draining) return;
  _draining = true;
  // Callbacks may append notices; index access keeps working when the vector grows.
  for (size_t i = 0; i < _notices.size(); ++i) {
    // Copied because a callback that posts notices can reallocate the list.
    Notice n = _notices[i];
    Deliver(n);
  }
  _notices.clear();
  _draining = false;
  std::erase_if(_listeners, [](const ListenerSlot& s) { return s.removed || (s.hasOwner && s.owner.expired()); });
}

void AnimationState::Deliver(const Notice& n) {
  TrackEntry& e = *n.entry;
  if (e._dropPending && (n.type == NoticeType::Event || n.type == NoticeType::Complete)) return;
  // Copies: a callback may replace itself or remove listeners while it runs.
  switch (n.type) {
    case NoticeType::Start:
      if (auto fn = e.Start) fn(e);
      break;
    case NoticeType::Event:
      if (auto fn = e.Event) fn(e, *n.event);
      break;
    case NoticeType::Complete:
      if (auto fn = e.Complete) fn(e);
      break;
    case NoticeType::End:
      if (auto fn = e.End) fn(e);
      break;
  }
  // The entry's own callback has run by now; listeners follow in the order they were added. The
  // size is read again at each step, so a listener added by a callback gets this notice too.
  for (size_t i = 0; i < _listeners.size(); ++i) {
    if (_listeners[i].removed) continue;
    if (_listeners[i].hasOwner && _listeners[i].owner.expired()) continue;
    AnimationStateListener l = _listeners[i].listener;
    switch (n.type) {
      case NoticeType::Start:
        if (l.start) l.start(e);
        break;
      case NoticeType::Event:
        if (l.event) l.event(e, *n.event);
        break;
      case NoticeType::Complete:
        if (l.complete) l.complete(e);
        break;
      case NoticeType::End:
        if (l.end) l.end(e);
        break;
    }
  }
}

// ---- posing

void AnimationState::Apply(Skeleton& skeleton) {
  // Bones and slots are matched by index alone, which only works when both sides use the same data
  // object.
  if (&skeleton.data() != _data.get()) {
    Log::Once(std::string("anim:apply:") + _data->source(), LogLevel::Warning,
              _data->source() + ": an animation state was applied to a skeleton of other data");
    return;
  }
  // Snapshots come before the reset below, while the skeleton still holds the pose last shown.
  for (Track& t : _tracks) {
    if (t.current && t.snapshotPending) TakeSnapshot(t, skeleton);
  }
  skeleton.SetBonesToSetupPose();
  // Track order matters: a higher track overrides or blends over what the lower ones have just
  // written.
  for (Track& t : _tracks) ApplyTrack(t, skeleton);
}

void AnimationState::TakeSnapshot(Track& t, Skeleton& skeleton) {
  t.snapshotPending = false;
  const auto& bones = skeleton.bones();
  for (size_t b = 0; b < bones.size(); ++b) t.bonePoses[b] = bones[b].pose;
  auto& slots = skeleton.slots();
  const Animation* next = t.current->_animation;
  for (size_t s = 0; s < slots.size(); ++s) {
    t.slotColors[s] = slots[s].color;
    // A slot whose attachment the leaving animation set goes back to its setup attachment
    // unless the new animation sets it.
    if (!t.slotsFromOld[s]) continue;
    const SlotTimeline* tl = next ? next->TimelineForSlot(static_cast<int>(s)) : nullptr;
    // Done once here, because ApplyTrack writes only attachments the current animation keys and
    // would leave the old one showing.
    if (!tl || tl->attachment.empty()) slots[s].attachmentName = slots[s].data->attachmentName;
  }
}

void AnimationState::ApplyTrack(Track& t, Skeleton& skeleton) {
  if (!t.current) return;
  const TrackEntry& e = *t.current;
  const Animation* anim = e._animation;
  float time = e.AnimationTime();
  // With a mix of 0.2 s and 0.05 s passed, alpha is 0.25. A zero duration gives 1, so the change
  // is finished in a single pass.
  float alpha = e._mixDuration > 0.0f ? std::min(1.0f, e._mixTime / e._mixDuration) : 1.0f;
  // The local copy keeps this pass on the blending path after the track's flag is cleared below.
  bool mixing = t.mixing;
  // The crossfade ends with one pass at full weight, which also settles the slots that
  // only the old animation keyed (slots are not reset every frame like bones).
  if (t.mixing && alpha >= 1.0f) t.mixing = false;

  auto& bones = skeleton.bones();
  for (size_t b = 0; b < bones.size(); ++b) {
    const BoneTimeline* tl = anim ? anim->TimelineForBone(static_cast<int>(b)) : nullptr;
    Bone& bone = bones[b];
    if (!mixing) {
      if (tl) Animation::SampleBone(*tl, time, bone.data->setup, bone.pose);
      continue;
    }
    // Neither animation moves this bone, so the lower tracks' result stands.
    if (!tl && !t.bonesFromOld[b]) continue;
    BonePose target = bone.pose;  // what the lower tracks (or the setup pose) give
    if (tl) Animation::SampleBone(*tl, time, bone.data->setup, target);
    // A bone only the old animation moved has the unchanged lower pose as its target, so it eases
    // back instead of snapping.
    bone.pose = Blend(t.bonePoses[b], target, alpha);
  }

  auto& slots = skeleton.slots();
  for (size_t s = 0; s < slots.size(); ++s) {
    const SlotTimeline* tl = anim ? anim->TimelineForSlot(static_cast<int>(s)) : nullptr;
    Slot& slot = slots[s];
    // Attachments can't be blended, so the new one shows from the first frame of the crossfade.
    if (tl && !tl->attachment.empty()) slot.attachmentName = Animation::SampleAttachment(tl->attachment, time);
    bool keyedColor = tl && !tl->color.empty();
    if (!mixing) {
      if (keyedColor) slot.color = Animation::SampleColor(tl->color, time);
      continue;
    }
    if (!keyedColor && !t.slotsFromOld[s]) continue;
    // Without a colour key the slot fades back to its setup colour; at alpha 1 it arrives there
    // and later passes leave it alone.
    Color target = keyedColor ? Animation::SampleColor(tl->color, time) : skeleton.SetupColor(static_cast<int>(s));
    slot.color = Color::Lerp(t.slotColors[s], target, alpha);
  }
}
