/*
 * Plays the effects, the running loop, the music and the band parts, and survives scene changes as
 * the shared instance. The menu tune starts a band clock that cuts time into equal sections; at
 * each boundary Update plays the next section of every wanted part, which keeps the parts
 * together. The in-game tune stops that clock and follows the current world instead. Effects pass
 * only while _isTurnSound is set, a flag that the effects volume also controls.
 */
#include "meta/SoundManager.h"

#include "audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "vocab/SaveKeys.h"
#include "widgets/UIButton.h"

REGISTER_COMPONENT(SoundManager);

SoundManager::~SoundManager() {
  // Only the current manager clears the pointer, so a late destruction does not unregister a newer
  // one.
  if (_instance == this) _instance = nullptr;
}

void SoundManager::DeclareFields(FieldVisitor& v) {
  v.Field("_listAudio", _listAudio);
  v.Field("_audioRun", _audioRun);
  v.Field("_audioSound", _audioSound);
  v.Field("_audioMenu", _audioMenu);
  v.Field("_audioGamePlay", _audioGamePlay);
  v.Field("_listBand", _listBand);
  v.Field("_bandClips", _bandClips);
  v.Field("_bandSections", _bandSections);
  v.Field("_bandSectionSeconds", _bandSectionSeconds);
  v.Method("OnPlaySoundJump", [this] { OnPlaySoundJump(); });
  v.Method("OnPlaySoundLand", [this] { OnPlaySoundLand(); });
  v.Method("OnPlayMusicInGame", [this] { OnPlayMusicInGame(); });
}

void SoundManager::Awake() {
  _instance = this;
  // The game's buttons sit below the sound manager and click through this hook; it reads the
  // current manager, so it stays safe once this one is gone.
  UIButton::SetClickSound([] {
    if (SoundManager* sound = SoundManager::Instance()) sound->OnPlaySound(SoundType::Click);
  });
  _audioSource.Reset(gameObject().GetComponent<AudioSource>());
  GameObject::DontDestroyOnLoad(&gameObject());
}

void SoundManager::Start() {
  const float sound = SaveKeys::VolumeSound().Get();
  if (AudioSource* run = _audioRun.get()) run->SetVolume(sound);
  if (AudioSource* fx = _audioSound.get()) fx->SetVolume(sound);
  OnSetVolumeMusic(SaveKeys::VolumeMusic().Get());
  _isTurnSound = true;
}

void SoundManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

AudioSource* SoundManager::MusicSource() const { return _audioSource.get(); }

void SoundManager::OnPlaySound(SoundType type) {
  if (!_isTurnSound) return;
  AudioSource* fx = _audioSound.get();
  if (!fx) return;
  // The first row of the type wins; a type with no row or with an empty clip stays silent.
  const auto row = std::find_if(_listAudio.begin(), _listAudio.end(),
                                [type](const AudioInfo& a) { return a.Type == type; });
  if (row == _listAudio.end() || row->Audio.empty()) return;
  fx->PlayOneShot(row->Audio);
}

void SoundManager::OnPlayEffect(const std::string& clip) {
  if (!_isTurnSound || clip.empty()) return;
  if (AudioSource* fx = _audioSound.get()) fx->PlayOneShot(clip);
}

void SoundManager::OnPlaySoundJump() { OnPlaySound(SoundType::Jump); }

void SoundManager::OnPlaySoundLand() { OnPlaySound(SoundType::Landed); }

void SoundManager::OnPlaySoundRun(bool isPlay) {
  AudioSource* run = _audioRun.get();
  if (!run) return;
  if (!isPlay) {
    run->Stop();
    return;
  }
  // Called every running frame: a loop already sounding carries on instead of restarting.
  if (!run->isPlaying()) run->Play();
}

void SoundManager::OnPlayMusicMenu(bool band) {
  (void)band;
  _inGame = false;
  PlayTune(_audioMenu);
  // The band's clock starts with the tune; every part starts over with it.
  StartBandClock();
}

void SoundManager::OnPlayMusicInGame() {
  _inGame = true;
  // Remembered so that Update restarts the music only when the tune really changes.
  _inGameTune = InGameTune();
  PlayTune(_inGameTune);
  StopBand();
}

// A world other than "meadow" adds its name to the base clip, so "desert" looks for the base name
// plus "_desert". If that clip does not load, the base tune plays.
std::string SoundManager::InGameTune() const {
  if (_world.empty() || _world == "meadow") return _audioGamePlay;
  const std::string themed = _audioGamePlay + "_" + _world;
  return AudioClip::Load(themed) ? themed : _audioGamePlay;
}

void SoundManager::PlayTune(const std::string& clip) {
  AudioSource* music = _audioSource.get();
  if (!music) return;
  music->SetClip(clip);
  music->Play();
}

void SoundManager::OnPlayMusic(bool turn) {
  AudioSource* music = _audioSource.get();
  if (!music) return;
  if (turn) {
    music->Play();
  } else {
    music->Stop();
  }
}

void SoundManager::OnTurnSound(bool turn) { _isTurnSound = turn; }

void SoundManager::OnSetVolumSound(float volume) {
  if (AudioSource* run = _audioRun.get()) run->SetVolume(volume);
  if (AudioSource* fx = _audioSound.get()) fx->SetVolume(volume);
  // Zero volume also blocks new effects at the flag; any other value lets them through again.
  _isTurnSound = volume != 0.0f;
}

void SoundManager::OnSetVolumeMusic(float volume) {
  if (AudioSource* music = _audioSource.get()) music->SetVolume(volume);
  for (const Handle<AudioSource>& part : _listBand) {
    if (part) part->SetVolume(volume);
  }
}

// Ids count from 1: id 1 is the source at index 0. Anything outside the list gives null.
AudioSource* SoundManager::BandSource(int id) const {
  if (id < 1 || id > static_cast<int>(_listBand.size())) return nullptr;
  return _listBand[static_cast<size_t>(id - 1)].get();
}

void SoundManager::StartBandClock() {
  // Unscaled time keeps the sections in step even when the game's time scale changes.
  _bandOrigin = Time::unscaledTimeAsDouble();
  // Section 0 is started below, so step 0 counts as done and Update waits for step 1.
  _bandStep = 0;
  _bandSection = _bandSections.empty() ? -1 : 0;
  for (const Handle<AudioSource>& part : _listBand) {
    if (part) part->Stop();
  }
  for (int id : _bandWanted) PlayBandSection(id, _bandSection);
}

void SoundManager::StopBand() {
  // A negative origin marks the clock as stopped, which Update tests. _bandWanted is kept, so the
  // same parts return with the next menu tune.
  _bandOrigin = -1.0;
  _bandStep = -1;
  _bandSection = -1;
  for (const Handle<AudioSource>& part : _listBand) {
    if (part) part->Stop();
  }
}

void SoundManager::PlayBandSection(int id, int section) {
  AudioSource* source = BandSource(id);
  if (!source || section < 0 || section >= static_cast<int>(_bandSections.size())) return;
  if (id > static_cast<int>(_bandClips.size())) return;
  // A clip is named after its part and section, joined by "_". The checks above keep both indexes
  // in range, including section -1 when no sections are set.
  source->PlayOneShot(_bandClips[static_cast<size_t>(id - 1)] + "_" + _bandSections[static_cast<size_t>(section)]);
}

void SoundManager::OnPlayFXBand(int id) {
  if (!BandSource(id) || IsBandPartWanted(id)) return;
  // Joins at the next section boundary of the band's clock.
  _bandWanted.push_back(id);
}

void SoundManager::OnStopFXBand(int id) {
  // Leaving takes effect at once, unlike joining, which waits for a boundary.
  std::erase(_bandWanted, id);
  if (AudioSource* s = BandSource(id)) s->Stop();
}

bool SoundManager::IsBandPartWanted(int id) const {
  return std::find(_bandWanted.begin(), _bandWanted.end(), id) != _bandWanted.end();
}

void SoundManager::Update() {
  // The next level may be of another world.
  if (_inGame) {
    const std::string tune = InGameTune();
    if (tune != _inGameTune) {
      _inGameTune = tune;
      PlayTune(tune);
    }
  }
  // Also guards the division by the section length and the modulo by the section count below.
  if (_bandOrigin < 0.0 || _bandSectionSeconds <= 0.0f || _bandSections.empty()) return;
  const double clock = Time::unscaledTimeAsDouble() - _bandOrigin;
  // With 8 s sections and two of them, a clock of 17 s gives step 2 and section 2 % 2 = 0. If a
  // long frame passes several boundaries, only the latest section is played.
  const auto step = static_cast<long long>(std::floor(clock / static_cast<double>(_bandSectionSeconds)));
  if (step <= _bandStep) return;
  _bandStep = step;
  _bandSection = static_cast<int>(step % static_cast<long long>(_bandSections.size()));
  for (int id : _bandWanted) PlayBandSection(id, _bandSection);
}
