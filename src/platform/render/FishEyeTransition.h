#pragma once
#include <functional>
#include <string>

#include "core/Color.h"
#include "core/Vector2.h"
#include "render/WarpMesh.h"

// How the fish-eye transition looks.
//   duration:        seconds of real time for the whole cover-and-reveal (time scale 0 does
//                    not hold it).
//   size:            radius the picture shrinks to just before it is covered, as a fraction
//                    of the screen's half-diagonal.
//   zoom:            magnification of the picture's centre at the effect's peak (1 = none).
//   colorSeparation: how far the red and blue copies of the picture drift apart from the
//                    green one at the peak, in percent of the screen's half-diagonal (0 = none).
//   color:           what covers the screen where the picture is not.
//   scene:           a scene to load at the covered moment ("" = none: it only covers).
// The defaults are the game's standard lens (level loads, respawns); callers change what differs.
struct FishEyeSettings {
  float duration = 1.0f;
  float size = 0.08f;
  float zoom = 10.0f;
  float colorSeparation = 3.0f;
  Color color = Color::black();
  std::string scene;
};

// A full-screen transition: the frame bulges like a fish-eye lens and shrinks into the
// centre until the screen is covered (progress 0.5), then grows back out of the centre and
// settles (progress 1). Everything under it (world and UI) is distorted; input systems may
// read isPlaying() to hold touches. The render system owns one, advances it after Update
// and draws it over each frame by re-drawing the frame through a 32×18 grid mesh.
class FishEyeTransition {
 public:
  static constexpr int kColumns = 32;
  static constexpr int kRows = 18;

  // The current render system's transition; null without one.
  static FishEyeTransition* Current();

  // The whole transition. `onCovered` runs at the covered moment (and the settings' scene is
  // loaded then); `onDone` at the end. A transition already playing is replaced (its
  // callbacks do not run).
  void Play(const FishEyeSettings& settings, std::function<void()> onCovered = {}, std::function<void()> onDone = {});
  // Half of it: `in` covers the screen (progress 0 → 0.5) and stays covered until the next
  // call; otherwise it reveals (0.5 → 1). `onDone` runs at the end of that half.
  void Play(float duration, bool in, std::function<void()> onDone = {});
  // Sets the progress by hand (a tween): the transition then stays where it is put.
  void SetProgress(float progress);
  void Stop();

  // Moving by itself (Play), not by hand.
  bool isPlaying() const { return _playing; }
  // Something is drawn: progress strictly between 0 and 1.
  bool active() const { return _progress > 0.0f && _progress < 1.0f; }
  bool covered() const { return _progress == 0.5f; }
  float progress() const { return _progress; }
  const FishEyeSettings& settings() const { return _settings; }
  void SetSettings(const FishEyeSettings& s) { _settings = s; }

  // Advances a playing transition by `unscaledDt` seconds, running callbacks as reached.
  void Advance(float unscaledDt);

  // The picture for `progress` on an output of `pixelSize`: the cover colour, then the frame
  // through the warped grid (one pass, or three additive colour passes over a dark
  // silhouette with colour separation). At progress 0 and 1 the grid is the undistorted
  // frame.
  static void BuildPicture(float progress, const FishEyeSettings& settings, Vector2 pixelSize, WarpPicture& out);
  void BuildPicture(Vector2 pixelSize, WarpPicture& out) const { BuildPicture(_progress, _settings, pixelSize, out); }

 private:
  void Reach(float target);

  FishEyeSettings _settings;
  float _progress = 0.0f;
  float _from = 0.0f;
  float _to = 0.0f;
  float _elapsed = 0.0f;
  float _span = 1.0f;  // seconds from _from to _to
  bool _playing = false;
  bool _coveredFired = false;
  std::function<void()> _onCovered;
  std::function<void()> _onDone;
};
