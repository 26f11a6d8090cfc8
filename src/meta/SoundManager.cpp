#include "meta/SoundManager.h"

#include <algorithm>

#include "audio/AudioSource.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "widgets/UIButton.h"
#include "vocab/SaveKeys.h"

REGISTER_COMPONENT(SoundManager);

SoundManager::~SoundManager() {
  if (_instance == this) _instance = nullptr;
}

void SoundManager::DeclareFields(FieldVisitor& v) {
  v.Field("_listAudio", _listAudio);
  v.Field("_audioRun", _audioRun);
  v.Field("_audioSound", _audioSound);
  v.Field("_audioMenu", _audioMenu);
  v.Field("_audioGamePlay", _audioGamePlay);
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
  const auto row = std::find_if(_listAudio.begin(), _listAudio.end(), [type](const AudioInfo& a) { return a.Type == type; });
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
  PlayTune(_audioMenu);
}

void SoundManager::OnPlayMusicInGame() { PlayTune(_audioGamePlay); }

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
  _isTurnSound = volume != 0.0f;
}

void SoundManager::OnSetVolumeMusic(float volume) {
  if (AudioSource* music = _audioSource.get()) music->SetVolume(volume);
}

void SoundManager::OnPlayFXBand(int id) { (void)id; }
