/*
 * Drives AudioSource components loaded from JSON scenes and checks what they ask of Audio and of a
 * SilentAudioDevice. A test loads a scene into the fixture's engine, finds a source by path, calls
 * it, and then reads two records: Audio's list of recent plays, which tells what was started and
 * how loud, and the device's voices, which tell what is still sounding. Both are reached through
 * Audio's static interface, so the fixture installs a new device and clears the list before a
 * test, and closes Audio after it.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "audio/Audio.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "audio/SilentAudioDevice.h"
#include "core/FieldVisitor.h"
#include "core/Log.h"

namespace {

// A scene of audio sources on the silent device, with the play record cleared.
class AudioSources : public ::testing::Test {
 protected:
  void SetUp() override {
    auto device = std::make_unique<SilentAudioDevice>();
    // Must be read before the move below, which leaves the local unique_ptr empty. Audio takes the
    // ownership, so the fixture only looks through this pointer and never deletes it.
    _device = device.get();
    Audio::UseDevice(std::move(device));
    Audio::ClearRecentPlays();
  }
  void TearDown() override { Audio::Close(); }

  // Gives null when the path finds no object, so GetComponent isn't called on a null GameObject.
  AudioSource* Source(const char* path) {
    GameObject* obj = GameObject::Find(path);
    return obj ? obj->GetComponent<AudioSource>() : nullptr;
  }

  // gtest destroys the fixture after TearDown, so Audio::Close runs while this engine still
  // exists.
  TestEngine _t;
  SilentAudioDevice* _device = nullptr;
};

TEST_F(AudioSources, ASceneSourceWithPlayOnAwakePlaysItsClip) {
  ASSERT_TRUE(_t.Load(R"({"objects": [
    {"name": "Coin", "components": [{"type": "AudioSource", "clip": "Coin_Collect", "volume": 0.5}]},
    {"name": "Quiet", "components": [{"type": "AudioSource", "clip": "Jump", "playOnAwake": false}]}]})"));
  AudioSource* coin = Source("/Coin");
  ASSERT_NE(coin, nullptr);
  // No frame has run yet, so the play has to happen inside Load. Coin leaves playOnAwake out,
  // which shows that it defaults to true.
  EXPECT_EQ(Audio::CountPlays("Coin_Collect"), 1);
  EXPECT_EQ(Audio::CountPlays("Jump"), 0);
  EXPECT_FLOAT_EQ(Audio::LastPlay()->volume, 0.5f);
  EXPECT_FALSE(Audio::LastPlay()->music);
  EXPECT_TRUE(coin->isPlaying());
  // Clip seconds to frames at 60 a second. The cast drops the fraction and the 2 makes up for it
  // with a frame to spare: 0.51 s gives 30.6, then 30, then 32.
  const int framesPastTheEnd = static_cast<int>(coin->clip()->length() * 60.0) + 2;
  _t.Frames(framesPastTheEnd);
  EXPECT_FALSE(coin->isPlaying());

  AudioSource* quiet = Source("/Quiet");
  quiet->Play();
  EXPECT_EQ(Audio::CountPlays("Jump"), 1);
  EXPECT_TRUE(quiet->isPlaying());
  quiet->Stop();
  EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(AudioSources, ALoopingSourcePlaysUntilStoppedOrDisabled) {
  ASSERT_TRUE(_t.Load(R"({"objects": [
    {"name": "Run", "components": [{"type": "AudioSource", "clip": "run", "loop": true, "playOnAwake": false}]}]})"));
  AudioSource* run = Source("/Run");
  run->Play();
  // Ten seconds at 60 frames a second, well past the 3 s that the clip set tests allow "run", so
  // the clip has to wrap several times.
  _t.Frames(600);
  EXPECT_TRUE(run->isPlaying());
  EXPECT_TRUE(Audio::LastPlay()->loop);
  run->gameObject().SetActive(false);
  EXPECT_FALSE(run->isPlaying());
  // The source could report false while its voice sounds on, so the device is asked as well.
  EXPECT_EQ(_device->playingCount(), 0u);
}

TEST_F(AudioSources, VolumeAndMuteReachWhatIsPlaying) {
  ASSERT_TRUE(_t.Load(R"({"objects": [
    {"name": "Fx", "components": [{"type": "AudioSource", "clip": "run", "loop": true}]}]})"));
  AudioSource* fx = Source("/Fx");
  ASSERT_TRUE(fx->isPlaying());
  // Holds because Fx is the only source and Load has played it once; another play before this
  // would shift the id.
  const VoiceId voice = 1;  // the first voice of a fresh device
  EXPECT_FLOAT_EQ(_device->VolumeOf(voice), 1.0f);
  fx->SetVolume(0.25f);
  EXPECT_FLOAT_EQ(_device->VolumeOf(voice), 0.25f);
  fx->SetMute(true);
  EXPECT_FLOAT_EQ(_device->VolumeOf(voice), 0.0f);
  EXPECT_TRUE(fx->isPlaying());  // muted sources keep playing
  // The 0.25 set before the mute has to come back, so muting may not overwrite the stored volume.
  fx->SetMute(false);
  EXPECT_FLOAT_EQ(_device->VolumeOf(voice), 0.25f);
  fx->SetVolume(7.0f);
  EXPECT_FLOAT_EQ(fx->volume(), 1.0f);
}

TEST_F(AudioSources, OneShotsOverlapAndScaleTheVolume) {
  ASSERT_TRUE(_t.Load(R"({"objects": [
    {"name": "Sfx", "components": [{"type": "AudioSource", "volume": 0.8, "playOnAwake": false}]}]})"));
  AudioSource* sfx = Source("/Sfx");
  EXPECT_FALSE(sfx->isPlaying());
  sfx->Play();  // no clip: nothing
  EXPECT_TRUE(Audio::RecentPlays().empty());
  sfx->PlayOneShot("Coin_Collect_1");
  sfx->PlayOneShot("Coin_Collect_1", 0.5f);
  EXPECT_EQ(Audio::CountPlays("Coin_Collect_1"), 2);
  // The source's volume times the shot's own scale: 0.8 * 0.5.
  EXPECT_FLOAT_EQ(Audio::LastPlay()->volume, 0.4f);
  // The second shot gets a voice of its own instead of cutting off the first; the one Stop below
  // has to end both.
  EXPECT_EQ(_device->playingCount(), 2u);
  EXPECT_TRUE(sfx->isPlaying());
  sfx->Stop();
  EXPECT_EQ(_device->playingCount(), 0u);
}

TEST_F(AudioSources, MusicSourcesShareTheOneMusicChannel) {
  ASSERT_TRUE(_t.Load(R"({"objects": [
    {"name": "Menu", "components": [{"type": "AudioSource", "clip": "music_menu", "music": true, "loop": true}]},
    {"name": "Game", "components": [{"type": "AudioSource", "clip": "music_game", "music": true, "loop": true, "playOnAwake": false}]}]})"));
  AudioSource* menu = Source("/Menu");
  AudioSource* game = Source("/Game");
  EXPECT_TRUE(menu->isPlaying());
  EXPECT_TRUE(Audio::LastPlay()->music);
  game->Play();
  EXPECT_TRUE(game->isPlaying());
  // Nobody stopped the menu source: losing the channel is enough for it to report that it isn't
  // playing.
  EXPECT_FALSE(menu->isPlaying());
  // One source switching tunes, as the sound manager does.
  game->SetClip("music_menu");
  game->Play();
  EXPECT_EQ(Audio::LastPlay()->clip, "music_menu");
  EXPECT_TRUE(game->isPlaying());
}

TEST_F(AudioSources, AMissingClipPlaysNothingAndDoesNotCrash) {
  // SetSink returns the sink it replaces, which is put back after Load, so only messages logged
  // during the load are swallowed.
  const auto previous = Log::SetSink([](LogLevel, const std::string&) {});
  ASSERT_TRUE(_t.Load(R"({"objects": [
    {"name": "Odd", "components": [{"type": "AudioSource", "clip": "Not_A_Sound"}]}]})"));
  Log::SetSink(previous);
  AudioSource* odd = Source("/Odd");
  odd->Play();
  odd->PlayOneShot("Also_Not_A_Sound");
  EXPECT_FALSE(odd->isPlaying());
  EXPECT_TRUE(Audio::RecentPlays().empty());
}

TEST_F(AudioSources, ScenesCanBindPlayAndStop) {
  ASSERT_TRUE(_t.Load(R"({"objects": [
    {"name": "Fx", "components": [{"type": "AudioSource", "clip": "run", "loop": true, "playOnAwake": false}]}]})"));
  AudioSource* fx = Source("/Fx");
  // DeclareFields reports the component's members to a visitor. This one picks out the method
  // declared as "Play" and keeps it as a callable, so changing the declared name fails here.
  MethodFinder play("Play");
  fx->DeclareFields(play);
  ASSERT_TRUE(play.found);
  play.found();
  EXPECT_TRUE(fx->isPlaying());
  MethodFinder stop("Stop");
  fx->DeclareFields(stop);
  ASSERT_TRUE(stop.found);
  stop.found();
  EXPECT_FALSE(fx->isPlaying());
}

}  // namespace
