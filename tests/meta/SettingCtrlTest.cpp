/*
 * Drives the settings panel inside a booted game and checks that its controls, the saved keys and
 * the sound output agree. Each test builds its own harness, stores any earlier settings, and only
 * then opens the panel, because the controls take their values on opening. Sliders are moved
 * through their component and buttons are clicked by path. Results are read from the saved keys,
 * from which icon or button is active, and from the log of recent plays or the music source.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameHarness.h"
#include "audio/Audio.h"
#include "audio/AudioSource.h"
#include "core/GameObject.h"
#include "vocab/SaveKeys.h"
#include "meta/SoundManager.h"
#include "store/PlayerPrefs.h"
#include "ui/Slider.h"

namespace {

const std::string kPanel = "/GameController/Canvas/PnSetting";
const std::string kP = kPanel + "/Panel/";

// A missing object counts as inactive, and so does one whose parent is hidden. A false result
// alone therefore does not show that the path exists.
bool Active(const std::string& path) {
  GameObject* g = GameObject::Find(path);
  return g && g->activeInHierarchy();
}

// Takes a name relative to the panel's inner object and gives null when the object or its Slider
// is missing.
Slider* SliderAt(const std::string& name) {
  GameObject* g = GameObject::Find(kP + name);
  return g ? g->GetComponent<Slider>() : nullptr;
}

// Boots, runs past the start-up screen and opens the panel.
void OpenPanel(GameHarness& h) {
  h.Boot();
  h.Frames(5);
  // Activated directly, without the menu button; the last test covers that route. The two frames
  // after it let the panel start up before it is read.
  GameObject::Find(kPanel)->SetActive(true);
  h.Frames(2);
}

TEST(SettingCtrl, FreshInstallShowsFullVolumesAndVibrationOff) {
  GameHarness h;
  OpenPanel(h);
  ASSERT_TRUE(Active(kPanel));
  ASSERT_NE(SliderAt("SliderSound"), nullptr);
  EXPECT_FLOAT_EQ(SliderAt("SliderSound")->value(), 1.0f);
  EXPECT_FLOAT_EQ(SliderAt("SliderMusic")->value(), 1.0f);
  EXPECT_TRUE(Active(kP + "BtnVibrateOff"));
  EXPECT_FALSE(Active(kP + "BtnVibrateOn"));
  EXPECT_TRUE(Active(kP + "IcSoundOn"));
  EXPECT_TRUE(Active(kP + "IcMusicOn"));
  // Opening writes nothing.
  EXPECT_FALSE(PlayerPrefs::HasKey("volume-sound"));
  EXPECT_FALSE(PlayerPrefs::HasKey("vibrate"));
}

TEST(SettingCtrl, SavedValuesShowOnOpening) {
  GameHarness h;
  // All three values differ from the fresh defaults of 1, 1 and off, so a panel that ignored the
  // save would fail here.
  SaveKeys::VolumeSound().Set(0.3f);
  SaveKeys::VolumeMusic().Set(0.6f);
  SaveKeys::Vibrate().Set(1);
  OpenPanel(h);
  EXPECT_FLOAT_EQ(SliderAt("SliderSound")->value(), 0.3f);
  EXPECT_FLOAT_EQ(SliderAt("SliderMusic")->value(), 0.6f);
  EXPECT_TRUE(Active(kP + "BtnVibrateOn"));
  EXPECT_FALSE(Active(kP + "BtnVibrateOff"));
}

// The effects slider at 0 silences effects and shows the off icon; back above 0 they play.
TEST(SettingCtrl, EffectsSliderAtZeroSilencesEffects) {
  GameHarness h;
  OpenPanel(h);
  SoundManager* sound = SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  // Setting the value in code runs the same change handling the checks rely on: the key is saved
  // and the icon swapped at once, with no frame in between.
  SliderAt("SliderSound")->SetValue(0.0f);
  EXPECT_FLOAT_EQ(SaveKeys::VolumeSound().Get(), 0.0f);
  EXPECT_TRUE(PlayerPrefs::HasKey("volume-sound"));
  EXPECT_TRUE(Active(kP + "IcSoundOff"));
  EXPECT_FALSE(Active(kP + "IcSoundOn"));
  // Forgets the sounds played so far, so the counts below cover just the coin effect and the Close
  // click.
  Audio::ClearRecentPlays();
  sound->OnPlaySound(SoundType::Coin_Collect);
  ASSERT_TRUE(h.Click(kP + "BtnClose"));  // a button's own click sound is an effect too
  EXPECT_EQ(Audio::CountPlays("Coin_Collect"), 0);
  EXPECT_EQ(Audio::CountPlays("Click"), 0);

  // The Close press has only started the hide animation, so the panel is still up and its icon can
  // be checked.
  SliderAt("SliderSound")->SetValue(0.5f);
  EXPECT_TRUE(Active(kP + "IcSoundOn"));
  sound->OnPlaySound(SoundType::Coin_Collect);
  // The log was not cleared again, so a count of 1 also shows that the play at volume 0 left no
  // entry.
  EXPECT_EQ(Audio::CountPlays("Coin_Collect"), 1);
  EXPECT_FLOAT_EQ(Audio::LastPlay()->volume, 0.5f);
}

// The music slider at 0 shows the off icon; the tune keeps playing, silently.
TEST(SettingCtrl, MusicSliderAtZeroKeepsTheTuneSilent) {
  GameHarness h;
  OpenPanel(h);
  SoundManager* sound = SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  // Starts the menu tune so that there is a playing source for the slider to silence.
  sound->OnPlayMusicMenu(false);
  SliderAt("SliderMusic")->SetValue(0.0f);
  EXPECT_TRUE(Active(kP + "IcMusicOff"));
  EXPECT_FALSE(Active(kP + "IcMusicOn"));
  EXPECT_FLOAT_EQ(SaveKeys::VolumeMusic().Get(), 0.0f);
  EXPECT_FLOAT_EQ(sound->MusicSource()->volume(), 0.0f);
  EXPECT_TRUE(sound->MusicSource()->isPlaying());
  // Volume 0 is kept apart from switching sound off: the flag stays true and the source keeps
  // running, so raising the slider needs no restart.
  EXPECT_TRUE(sound->IsTurnSound());
}

TEST(SettingCtrl, VibrationToggleShowsAndSavesTheState) {
  GameHarness h;
  OpenPanel(h);
  // The visible button names the current state, not the action: BtnVibrateOff shows while
  // vibration is off, and pressing it turns vibration on.
  ASSERT_TRUE(h.Click(kP + "BtnVibrateOff"));
  h.Frame();
  EXPECT_EQ(SaveKeys::Vibrate().Get(), 1);
  EXPECT_TRUE(Active(kP + "BtnVibrateOn"));
  EXPECT_FALSE(Active(kP + "BtnVibrateOff"));
  ASSERT_TRUE(h.Click(kP + "BtnVibrateOn"));
  h.Frame();
  EXPECT_EQ(SaveKeys::Vibrate().Get(), 0);
  EXPECT_TRUE(Active(kP + "BtnVibrateOff"));
  EXPECT_FALSE(Active(kP + "BtnVibrateOn"));
}

// Close plays "hide", whose end deactivates the panel; the menu button opens it again.
TEST(SettingCtrl, CloseHidesAndTheMenuButtonReopens) {
  GameHarness h;
  OpenPanel(h);
  ASSERT_TRUE(h.Click(kP + "BtnClose"));
  h.Frame();
  EXPECT_TRUE(Active(kPanel));  // the hide animation is still running
  // Half a second at 60 frames a second, enough for the hide animation to end and deactivate the
  // panel.
  h.Frames(30);
  EXPECT_FALSE(Active(kPanel));

  // The menu is switched on by hand because its settings button has to be active to take the
  // click.
  GameObject::Find("/GameController/Canvas/Menu")->SetActive(true);
  h.Frame();
  ASSERT_TRUE(h.Click("/GameController/Canvas/Menu/BtnSettings"));
  h.Frames(30);
  EXPECT_TRUE(Active(kPanel));
  // The wiring is kept: the second opening still saves.
  ASSERT_TRUE(h.Click(kP + "BtnVibrateOff"));
  h.Frame();
  EXPECT_EQ(SaveKeys::Vibrate().Get(), 1);
}

}  // namespace
