#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "anim/AnimationEvent.h"
#include "anim/BoneData.h"
#include "anim/TrackEntry.h"
#include "core/Color.h"
#include "core/Handle.h"

class Animation;
class Skeleton;
class SkeletonData;

// State-wide listeners; any member may be empty.
struct AnimationStateListener {
  std::function<void(TrackEntry&)> start;
  std::function<void(TrackEntry&, const AnimationEvent&)> event;
  std::function<void(TrackEntry&)> complete;
  std::function<void(TrackEntry&)> end;
};

// Plays animations of one SkeletonData on numbered tracks (higher tracks apply over lower
// ones) and poses a Skeleton with them.
//
// Per frame: Update(dt) advances time, starts queued entries and delivers notices;
// Apply(skeleton) poses the bones (from the setup pose each time) and slots; then the caller
// runs skeleton.UpdateWorldTransform().
//
// Notices (Start, Event, Complete, End) are delivered in a fixed order: tracks in index
// order; within a track in time order, an entry's events before its Complete, and an End
// before the Start of the entry that replaces it. Each notice goes to the entry's own
// callback first, then to the state's listeners in the order they were added. Callbacks may
// set, add or clear animations: such calls queue their notices behind the ones pending,
// and an entry ended by a callback receives no further Event or Complete notices, only End.
//
// Changing animation crossfades from the pose last shown to the new animation over the
// entry's mix duration (default 0.1 s), so motions do not pop. A missing animation name
// leaves the track as it was, returns null and is logged once per name.
class AnimationState {
 public:
  using ListenerId = int;
  static constexpr int kMaxTracks = 16;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  const SkeletonData& data() const { return *_data; }

  // dt in seconds (negative counts as 0), multiplied by timeScale().
  void Update(float dt);
  // Poses `skeleton`, which must be made from the same data (else nothing happens).
  void Apply(Skeleton& skeleton);

  // Replaces the track's entries with the animation, now. Null when the name is missing.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  TrackEntry* SetAnimation(int track, const Animation* animation, bool loop);
  // Queues the animation after the last entry of the track. delay > 0: seconds after that
  // entry starts; delay <= 0: when it ends (a looping one: its next loop end) plus delay.
  // On an empty track it starts now (delay <= 0) or after delay seconds.
  TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
  TrackEntry* AddAnimation(int track, const Animation* animation, bool loop, float delay);
  // An entry without animation: crossfades the track back to the pose below it (lower
  // tracks, or the setup pose) over mixDuration.
  TrackEntry* SetEmptyAnimation(int track, float mixDuration);
  TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
  // Ends the track's entries at once (no crossfade).
  void ClearTrack(int track);
  void ClearTracks();
  // The current entry of a track, or null.
  TrackEntry* GetCurrent(int track) const;

  float timeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }
  float defaultMix() const { return _defaultMix; }
  void SetDefaultMix(float seconds) { _defaultMix = seconds > 0.0f ? seconds : 0.0f; }
  // Crossfade seconds for a particular change of animation.
  void SetMix(std::string_view from, std::string_view to, float seconds);
  float GetMix(std::string_view from, std::string_view to) const;

  // `owner` (optional): once that object is gone the listener is skipped and dropped.
  ListenerId AddListener(AnimationStateListener listener, LifeToken owner = {});
  void RemoveListener(ListenerId id);

 private:
  enum class NoticeType { Start, Event, Complete, End };
  struct Notice {
    NoticeType type = NoticeType::Start;
    std::shared_ptr<TrackEntry> entry;
    const AnimationEvent* event = nullptr;
  };
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::deque<std::shared_ptr<TrackEntry>> queue;
    bool mixing = false;
    bool snapshotPending = false;
    std::vector<BonePose> bonePoses;  // the pose shown when the change happened
    std::vector<Color> slotColors;
    std::vector<char> bonesFromOld;  // bones and slots the replaced entries animated
    std::vector<char> slotsFromOld;
  };
  struct ListenerSlot {
    ListenerId id = 0;
    AnimationStateListener listener;
    std::weak_ptr<const char> owner;
    bool hasOwner = false;
    bool removed = false;
  };

  const Animation* FindAnimation(std::string_view name) const;
  Track* TrackAt(int track);
  std::shared_ptr<TrackEntry> NewEntry(int track, const Animation* animation, bool loop);
  void Begin(int track, const std::shared_ptr<TrackEntry>& entry);
  void EndEntry(const std::shared_ptr<TrackEntry>& entry);
  void DiscardQueue(Track& t);
  float StartTimeAfter(const TrackEntry& previous, bool isCurrent, float delay) const;
  void Advance(const std::shared_ptr<TrackEntry>& entry, float delta);
  void AdvanceTrack(int index, float delta);
  void QueueEvents(const std::shared_ptr<TrackEntry>& entry, float from, float to, bool inclusiveEnd);
  void Notify(NoticeType type, const std::shared_ptr<TrackEntry>& entry, const AnimationEvent* event = nullptr);
  void Drain();
  void Deliver(const Notice& n);
  void TakeSnapshot(Track& t, Skeleton& skeleton);
  void ApplyTrack(Track& t, Skeleton& skeleton);

  std::shared_ptr<const SkeletonData> _data;
  std::vector<Track> _tracks;
  float _timeScale = 1.0f;
  float _defaultMix = 0.1f;
  std::map<std::pair<std::string, std::string>, float> _mixes;
  std::vector<Notice> _notices;
  bool _draining = false;
  std::vector<std::shared_ptr<TrackEntry>> _ended;  // kept alive until the next Update
  std::vector<ListenerSlot> _listeners;
  ListenerId _nextListenerId = 1;
  std::vector<const AnimationEvent*> _eventScratch;
};
