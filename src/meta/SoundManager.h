#pragma once
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/ComponentRegistry.h"
#include "core/Handle.h"
#include "vocab/SoundType.h"
#include "meta/AudioInfo.h"

class AudioSource;

// The game's one player of music and effects: the music source on its own object plays the
// menu tune or the in-game tune, `_audioSound` plays one-shot effects looked up by SoundType in
// `_listAudio`, `_audioRun` loops the running sound. Created with the boot scene and kept for the
// whole run; `Instance()` is null until then (callers skip their sound while it is null).
//
// Scene fields: "_listAudio" (list of {Name, Audio, Type}), "_audioRun", "_audioSound" (sources,
// may be absent: their sounds are then skipped), "_audioMenu", "_audioGamePlay" (clip names).
class SoundManager : public Component {
  COMPONENT(SoundManager)
 public:
  ~SoundManager() override;
  static SoundManager* Instance() { return _instance; }

  // Plays the first table entry for `type` once, over earlier effects; nothing when effects are
  // off or the table has no entry for it.
  void OnPlaySound(SoundType type);
  // Plays the clip of that name (a recipe in assets/sounds/) once on the effect source, like
  // OnPlaySound: the level pieces' own sounds (an enemy's bite, a boss's leap).
  void OnPlayEffect(const std::string& clip);
  void OnPlaySoundJump();
  void OnPlaySoundLand();
  // Starts (from the beginning, if it is not already running) or stops the running loop.
  void OnPlaySoundRun(bool isPlay);
  // The menu tune from its start; `band` changes nothing.
  void OnPlayMusicMenu(bool band);
  // The in-game tune of the level's world (InGameTune) from its start.
  void OnPlayMusicInGame();
  // The in-game tune of the loaded level's world: "music_game_desert" for the desert; the plain
  // in-game tune in the meadow or for a world without its own. While the in-game tune plays, a
  // level of another world changes it.
  std::string InGameTune() const;
  // The world of the loaded level ("desert"; empty: none), told by the level's world theme.
  void OnSetWorld(const std::string& world) { _world = world; }
  const std::string& world() const { return _world; }
  // Plays or stops the music source with its current tune.
  void OnPlayMusic(bool turn);
  void OnTurnSound(bool turn);
  // Volume of the effects and the running loop, 0 to 1; effects are on exactly when it is not 0.
  void OnSetVolumSound(float volume);
  // Music volume, 0 to 1; the tune keeps playing at 0.
  void OnSetVolumeMusic(float volume);
  // The band of the home screen: each musician has its own part (1 piano, 2 drums, 3 fuller
  // drums, 4 rhythm guitar, 5 lead guitar), written section by section over the menu tune's
  // chords: clip "<part clip>_<section>" for each of `_bandSections`, each `_bandSectionSeconds`
  // long. The band's clock starts with the menu tune, and at every section boundary each part
  // asked for plays that section's clip on its own source (`_listBand`, in part order), so
  // the band stays in time and in key with the tune and with itself; a part that joins starts
  // at the next boundary. The in-game tune silences the band until the menu tune comes back.
  // Unknown parts are ignored.
  void OnPlayFXBand(int id);
  void OnStopFXBand(int id);
  // The parts asked for (sounding or waiting for their boundary), and the section playing now
  // (-1 while the band's clock is stopped).
  bool IsBandPartWanted(int id) const;
  int BandSection() const { return _bandSection; }

  bool IsTurnSound() const { return _isTurnSound; }
  const std::vector<AudioInfo>& ListAudio() const { return _listAudio; }
  // The music source (the one on this object); null before Awake or when it has none.
  AudioSource* MusicSource() const;

  void DeclareFields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void PlayTune(const std::string& clip);
  AudioSource* BandSource(int id) const;
  void StartBandClock();
  void StopBand();
  void PlayBandSection(int id, int section);

  static inline SoundManager* _instance = nullptr;

  std::vector<AudioInfo> _listAudio;
  Handle<AudioSource> _audioRun;
  Handle<AudioSource> _audioSound;
  Handle<AudioSource> _audioSource;
  std::string _audioMenu;
  std::string _audioGamePlay;
  bool _inGame = false;     // the in-game tune is on (not the menu tune)
  std::string _inGameTune;  // the world's tune now on the music source
  std::string _world;
  bool _isTurnSound = false;
  std::vector<Handle<AudioSource>> _listBand;
  std::vector<std::string> _bandClips;
  std::vector<std::string> _bandSections;
  float _bandSectionSeconds = 10.0f;
  std::vector<int> _bandWanted;
  double _bandOrigin = -1.0;
  int _bandSection = -1;
  long long _bandStep = -1;
};
