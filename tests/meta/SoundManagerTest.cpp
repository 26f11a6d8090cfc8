#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameHarness.h"
#include "audio/Audio.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "game/GameController.h"
#include "vocab/SaveKeys.h"
#include "vocab/SoundType.h"
#include "meta/SoundManager.h"
#include "store/PlayerPrefs.h"

namespace {

SoundManager* Booted(GameHarness& h) {
  h.Boot();
  h.Frame();  // the first frame applies the saved volumes
  return SoundManager::Instance();
}

AudioSource* Source(const std::string& path) {
  GameObject* g = GameObject::Find(path);
  return g ? g->GetComponent<AudioSource>() : nullptr;
}

const std::string kManager = "/GameController/SoundManager";

// Every effect has exactly one row, under its own name, and its clip loads.
TEST(SoundManager, EveryEffectHasALoadableClip) {
  GameHarness h;
  SoundManager* sound = Booted(h);
  ASSERT_NE(sound, nullptr);
  std::set<int> seen;
  for (const AudioInfo& row : sound->ListAudio()) {
    EXPECT_TRUE(seen.insert(static_cast<int>(row.Type)).second) << row.Name << " listed twice";
    EXPECT_EQ(row.Audio, kSoundTypeNames[static_cast<int>(row.Type)]);
  }
  for (int i = 0; i < static_cast<int>(std::size(kSoundTypeNames)); ++i) {
    EXPECT_TRUE(seen.count(i)) << kSoundTypeNames[i] << " has no clip";
    const auto clip = AudioClip::Load(kSoundTypeNames[i]);
    ASSERT_NE(clip, nullptr) << kSoundTypeNames[i];
    EXPECT_GT(clip->length(), 0.02) << kSoundTypeNames[i];
  }
  for (const char* tune : {"run", "music_menu", "music_game"}) EXPECT_NE(AudioClip::Load(tune), nullptr) << tune;
}

// Each effect plays its own clip once, as a one-shot of the effects source.
TEST(SoundManager, OnPlaySoundPlaysTheNamedClip) {
  GameHarness h;
  SoundManager* sound = Booted(h);
  ASSERT_NE(sound, nullptr);
  for (int i = 0; i < static_cast<int>(std::size(kSoundTypeNames)); ++i) {
    Audio::ClearRecentPlays();
    sound->OnPlaySound(static_cast<SoundType>(i));
    EXPECT_EQ(Audio::CountPlays(kSoundTypeNames[i]), 1) << kSoundTypeNames[i];
    ASSERT_EQ(Audio::RecentPlays().size(), 1u) << kSoundTypeNames[i];
    EXPECT_FALSE(Audio::LastPlay()->music);
    EXPECT_FALSE(Audio::LastPlay()->loop);
  }
  // Overlapping effects are allowed: a second call plays again.
  Audio::ClearRecentPlays();
  sound->OnPlaySound(SoundType::Coin_Collect);
  sound->OnPlaySound(SoundType::Coin_Collect);
  EXPECT_EQ(Audio::CountPlays("Coin_Collect"), 2);
}

TEST(SoundManager, TypeWithoutRowPlaysNothing) {
  GameHarness h;
  h.Boot([](nlohmann::json& scene) {
    for (auto& child : scene["objects"][0]["children"]) {
      if (child["name"] != "SoundManager") continue;
      for (auto& c : child["components"]) {
        if (c["type"] != "SoundManager") continue;
        auto& list = c["_listAudio"];
        for (size_t i = 0; i < list.size(); ++i) {
          if (list[i]["Type"] == "TNT") {
            list.erase(i);
            break;
          }
        }
      }
    }
  });
  h.Frame();
  SoundManager* sound = SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  Audio::ClearRecentPlays();
  sound->OnPlaySound(SoundType::TNT);
  EXPECT_TRUE(Audio::RecentPlays().empty());
  sound->OnPlaySound(SoundType::Spin);
  EXPECT_EQ(Audio::CountPlays("Spin"), 1);
}

// The effects volume at 0 turns effects off (jump and land too); above 0 turns them back on.
TEST(SoundManager, EffectsVolumeZeroSilencesEffects) {
  GameHarness h;
  SoundManager* sound = Booted(h);
  ASSERT_NE(sound, nullptr);
  sound->OnSetVolumSound(0.0f);
  EXPECT_FALSE(sound->IsTurnSound());
  Audio::ClearRecentPlays();
  sound->OnPlaySound(SoundType::Click);
  sound->OnPlaySoundJump();
  sound->OnPlaySoundLand();
  EXPECT_TRUE(Audio::RecentPlays().empty());
  EXPECT_FLOAT_EQ(Source(kManager + "/Sound")->volume(), 0.0f);
  EXPECT_FLOAT_EQ(Source(kManager + "/Run")->volume(), 0.0f);

  sound->OnSetVolumSound(0.4f);
  EXPECT_TRUE(sound->IsTurnSound());
  sound->OnPlaySoundJump();
  sound->OnPlaySoundLand();
  EXPECT_EQ(Audio::CountPlays("Jump"), 1);
  EXPECT_EQ(Audio::CountPlays("Landed"), 1);
  EXPECT_FLOAT_EQ(Audio::LastPlay()->volume, 0.4f);
  // The music is not the effects' volume.
  EXPECT_FLOAT_EQ(sound->MusicSource()->volume(), 1.0f);
}

// Effects start on at every launch, even when the saved effects volume is 0; the saved volumes
// reach the sources on the first frame.
TEST(SoundManager, SavedVolumesApplyOnTheFirstFrame) {
  GameHarness h;
  SaveKeys::VolumeSound().Set(0.0f);
  SaveKeys::VolumeMusic().Set(0.25f);
  SoundManager* sound = Booted(h);
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->IsTurnSound());
  EXPECT_FLOAT_EQ(Source(kManager + "/Sound")->volume(), 0.0f);
  EXPECT_FLOAT_EQ(Source(kManager + "/Run")->volume(), 0.0f);
  EXPECT_FLOAT_EQ(sound->MusicSource()->volume(), 0.25f);
}

TEST(SoundManager, FreshInstallVolumesAndVibration) {
  GameHarness h;
  SoundManager* sound = Booted(h);
  ASSERT_NE(sound, nullptr);
  EXPECT_FLOAT_EQ(SaveKeys::VolumeSound().Get(), 1.0f);
  EXPECT_FLOAT_EQ(SaveKeys::VolumeMusic().Get(), 1.0f);
  EXPECT_EQ(SaveKeys::Vibrate().Get(), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("volume-sound"));
  EXPECT_FLOAT_EQ(Source(kManager + "/Sound")->volume(), 1.0f);
  EXPECT_FLOAT_EQ(sound->MusicSource()->volume(), 1.0f);
  EXPECT_TRUE(sound->IsTurnSound());
}

// No tune before the start-up screen ends; then the menu tune, looping on the music channel.
TEST(SoundManager, MenuTuneAfterStartup) {
  GameHarness h;
  SoundManager* sound = Booted(h);
  ASSERT_NE(sound, nullptr);
  const float t0 = Time::time();
  h.FramesUntil(t0 + 1.5f);
  EXPECT_EQ(Audio::CountPlays("music_menu"), 0);
  h.FramesUntil(t0 + 2.2f);
  EXPECT_EQ(Audio::CountPlays("music_menu"), 1);
  const PlayRecord* last = nullptr;
  for (const PlayRecord& r : Audio::RecentPlays()) {
    if (r.clip == "music_menu") last = &r;
  }
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->music);
  EXPECT_TRUE(last->loop);
  EXPECT_EQ(sound->MusicSource()->clipName(), "music_menu");
  // The in-game tune replaces it on the same source, from its start.
  sound->OnPlayMusicInGame();
  EXPECT_EQ(Audio::LastPlay()->clip, "music_game");
  EXPECT_TRUE(Audio::LastPlay()->music);
  EXPECT_EQ(sound->MusicSource()->clipName(), "music_game");
  // The music slider at 0 keeps the tune playing silently.
  sound->OnSetVolumeMusic(0.0f);
  EXPECT_FLOAT_EQ(sound->MusicSource()->volume(), 0.0f);
  sound->OnPlayMusic(false);
  sound->OnPlayMusic(true);
  EXPECT_EQ(Audio::LastPlay()->clip, "music_game");
}

// The running loop starts once however often it is asked for, and stops.
TEST(SoundManager, RunningLoopStartsOnceAndStops) {
  GameHarness h;
  SoundManager* sound = Booted(h);
  ASSERT_NE(sound, nullptr);
  Audio::ClearRecentPlays();
  sound->OnPlaySoundRun(true);
  sound->OnPlaySoundRun(true);
  EXPECT_EQ(Audio::CountPlays("run"), 1);
  EXPECT_TRUE(Audio::LastPlay()->loop);
  AudioSource* run = Source(kManager + "/Run");
  ASSERT_NE(run, nullptr);
  sound->OnPlaySoundRun(false);
  EXPECT_FALSE(run->isPlaying());
  sound->OnPlaySoundRun(true);
  EXPECT_EQ(Audio::CountPlays("run"), 2);
}

// The manager survives level loads with its game controller, and a button release clicks.
TEST(SoundManager, SurvivesLevelLoadsAndButtonsClick) {
  GameHarness h;
  SoundManager* sound = Booted(h);
  ASSERT_NE(sound, nullptr);
  h.Frames(20);
  EXPECT_EQ(h.SceneName(), "0");
  EXPECT_EQ(SoundManager::Instance(), sound);
  Audio::ClearRecentPlays();
  ASSERT_TRUE(h.Click("/GameController/Canvas/Controller/BtnPause"));
  h.Frames(2);
  EXPECT_GE(Audio::CountPlays("Click"), 1);
}

}  // namespace

namespace {

// The hero in the first level reaches the manager: a jump plays the jump sound, running the loop.
TEST(SoundManager, HeroJumpAndRunReachTheManager) {
  GameHarness h;
  ASSERT_NE(Booted(h), nullptr);
  h.Frames(60);
  ASSERT_EQ(h.SceneName(), "0");
  GameController* game = GameController::Instance();
  ASSERT_NE(game, nullptr);
  Audio::ClearRecentPlays();
  game->OnControllMove(1.0f);
  h.Frames(20);
  EXPECT_GE(Audio::CountPlays("run"), 1);
  game->OnClickJump();
  h.Frames(2);
  EXPECT_GE(Audio::CountPlays("Jump"), 1);
}

}  // namespace

namespace {

// After the start-up screen the menu tune plays (over the saved level); a level started from the
// home menu plays its world's in-game tune, and a level of another world loaded next its own.
TEST(SoundManager, LevelsPlayTheirWorldsTune) {
  struct Case {
    int level;
    const char* tune;
  };
  const Case cases[] = {{3, "music_game"}, {20, "music_game_desert"}, {30, "music_game_snow"}, {40, "music_game_cave"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    GameHarness h;
    PlayerPrefs::SetInt("level", c.level);
    SoundManager* sound = Booted(h);
    ASSERT_NE(sound, nullptr);
    h.FramesUntil(3.0f);
    EXPECT_EQ(sound->MusicSource()->clipName(), "music_menu");
    GameController::Instance()->OnShowMenu();
    h.Frames(30);
    ASSERT_TRUE(h.Click("/GameController/Canvas/Menu/BtnPlay"));
    h.Frames(120);
    EXPECT_EQ(sound->MusicSource()->clipName(), c.tune);
    EXPECT_TRUE(sound->MusicSource()->isPlaying());
    h.engine().scenes().LoadScene("3");  // a meadow level next
    h.Frames(10);
    EXPECT_EQ(sound->MusicSource()->clipName(), "music_game");
    EXPECT_TRUE(sound->MusicSource()->isPlaying());
  }
}

}  // namespace
