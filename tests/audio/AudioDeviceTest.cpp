/*
 * Checks the sound layer from clip data up to the playing device. Short tones made in memory go to
 * a silent device, where time passes by engine frames, and to the SDL mixer device, whose tests
 * are skipped if it cannot open. Audio keeps a bounded record of play requests in front of the
 * device. That record, the clip cache and the log sink are shared by the process, so tests that
 * replace the sink or the clip folder put them back.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "TestEngine.h"
#include "audio/Audio.h"
#include "audio/AudioClip.h"
#include "audio/AudioSystem.h"
#include "audio/SdlMixerAudioDevice.h"
#include "audio/SilentAudioDevice.h"
#include "audio/synth/WavFile.h"
#include "core/Log.h"

namespace {

// A clip of `seconds` of a quiet tone, made in memory.
std::shared_ptr<const AudioClip> ToneClip(const std::string& name, double seconds) {
  // The samples pass through the WAV encoder and reader, as a file's would. Half a second gives
  // 22050 frames, and a step of 0.05 radians per frame makes a tone of about 351 Hz.
  AudioBuffer buffer(44100, 1, static_cast<size_t>(seconds * 44100));
  for (size_t i = 0; i < buffer.frames(); ++i) buffer.At(i, 0) = 0.1f * static_cast<float>(std::sin(i * 0.05));
  std::string error;
  auto clip = AudioClip::FromWav(name, WavFile::Encode(buffer), error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

TEST(SilentAudioDevice, OneShotsEndAfterTheirLengthAndLoopsPlayOn) {
  TestEngine t;
  SilentAudioDevice device;
  const auto clip = ToneClip("tone", 0.5);
  // The three values are volume, loop and music, in that order.
  const VoiceId shot = device.Play(clip, PlayRequest{0.7f, false, false});
  const VoiceId loop = device.Play(clip, PlayRequest{1.0f, true, false});
  EXPECT_NE(shot, kNoVoice);
  EXPECT_NE(shot, loop);
  EXPECT_TRUE(device.IsPlaying(shot));
  EXPECT_FLOAT_EQ(device.VolumeOf(shot), 0.7f);
  t.Frames(20);  // 1/3 s
  EXPECT_TRUE(device.IsPlaying(shot));
  // Now 40 frames, or 2/3 s, have passed, which is more than the clip's half second.
  t.Frames(20);
  EXPECT_FALSE(device.IsPlaying(shot));
  EXPECT_TRUE(device.IsPlaying(loop));
  // Volumes are capped at 1, so 3.0 is kept as 1.0.
  device.SetVolume(loop, 3.0f);
  EXPECT_FLOAT_EQ(device.VolumeOf(loop), 1.0f);
  device.Stop(loop);
  EXPECT_FALSE(device.IsPlaying(loop));
  EXPECT_EQ(device.playingCount(), 0u);
  // A null clip starts no voice and gives kNoVoice.
  EXPECT_EQ(device.Play(nullptr, PlayRequest{}), kNoVoice);
}

TEST(SilentAudioDevice, ANewTuneReplacesTheOldAndPauseHoldsTime) {
  TestEngine t;
  SilentAudioDevice device;
  const auto menu = ToneClip("menu", 1.0);
  const auto game = ToneClip("game", 1.0);
  const VoiceId first = device.Play(menu, PlayRequest{1.0f, true, true});
  const VoiceId effect = device.Play(game, PlayRequest{1.0f, false, false});
  // Only one music voice plays at a time, so this request ends the menu tune. The effect uses the
  // same clip but is not marked as music.
  const VoiceId second = device.Play(game, PlayRequest{1.0f, true, true});
  EXPECT_FALSE(device.IsPlaying(first));
  EXPECT_TRUE(device.IsPlaying(second));
  EXPECT_TRUE(device.IsPlaying(effect));  // effects are not music

  device.Pause(true);
  // Two seconds of frames go by, twice the effect's length, so it could not survive if time ran on
  // during the pause.
  t.Frames(120);
  device.Pause(false);
  EXPECT_TRUE(device.IsPlaying(effect));  // its second did not pass while paused
  // 70 frames are about 1.17 s, enough to use up the one-second effect now that time runs again.
  t.Frames(70);
  EXPECT_FALSE(device.IsPlaying(effect));
}

TEST(Audio, RecordsTheLatestRequestsWhateverTheDevice) {
  TestEngine t;
  Audio::UseDevice(std::make_unique<SilentAudioDevice>());
  // Clears what earlier tests in the same process may have recorded, or the counts below would be
  // off.
  Audio::ClearRecentPlays();
  const auto coin = ToneClip("Coin_Collect", 0.2);
  const auto tune = ToneClip("music_menu", 2.0);
  // Puts the engine at frame 3, the number the records must carry.
  t.Frames(3);
  Audio::Play(coin, PlayRequest{0.5f, false, false});
  Audio::Play(tune, PlayRequest{1.0f, true, true});
  Audio::Play(coin, PlayRequest{});
  EXPECT_EQ(Audio::CountPlays("Coin_Collect"), 2);
  EXPECT_EQ(Audio::CountPlays("Jump"), 0);
  ASSERT_EQ(Audio::RecentPlays().size(), 3u);
  const PlayRecord& music = Audio::RecentPlays()[1];
  EXPECT_EQ(music.clip, "music_menu");
  EXPECT_TRUE(music.music);
  EXPECT_TRUE(music.loop);
  EXPECT_EQ(music.frame, 3);
  EXPECT_FLOAT_EQ(Audio::RecentPlays()[0].volume, 0.5f);
  ASSERT_NE(Audio::LastPlay(), nullptr);
  EXPECT_EQ(Audio::LastPlay()->clip, "Coin_Collect");

  // The record keeps the latest kHistory requests. Ten more than that push out all the earlier
  // ones, so the two coin plays are no longer counted.
  for (size_t i = 0; i < Audio::kHistory + 10; ++i) Audio::Play(tune, PlayRequest{});
  EXPECT_EQ(Audio::RecentPlays().size(), Audio::kHistory);
  EXPECT_EQ(Audio::CountPlays("Coin_Collect"), 0);
  Audio::Close();
}

TEST(Audio, HeadlessRunsSilentAndSaysSoOnce) {
  std::vector<std::string> lines;
  // The sink refers to the local lines, so the previous sink must be back before this function
  // returns.
  const auto previous = Log::SetSink([&lines](LogLevel, const std::string& line) { lines.push_back(line); });
  // Forgets which once-only messages were already logged; otherwise an earlier silent run could
  // bring the count to 0.
  Log::ResetOnce();
  Audio::Open(true);
  EXPECT_TRUE(Audio::isSilent());
  Audio::Open(true);
  Log::SetSink(previous);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Audio: no audio device, running silent"), 1) << lines.size();
  Audio::Close();
}

TEST(AudioClip, LoadsBuiltClipsByNameAndCachesThem) {
  const auto coin = AudioClip::Load("Coin_Collect");
  ASSERT_TRUE(coin) << "no Coin_Collect.wav in " << AudioClip::folder();
  EXPECT_EQ(coin->name(), "Coin_Collect");
  EXPECT_EQ(coin->sampleRate(), 44100);
  EXPECT_EQ(coin->channels(), 1);
  EXPECT_GT(coin->length(), 0.1);
  // This compares pointers, not contents: the second load must hand back the cached object.
  EXPECT_EQ(AudioClip::Load("Coin_Collect"), coin);
}

TEST(AudioClip, AMissingClipIsNullAndLoggedOnce) {
  std::vector<std::string> lines;
  const auto previous = Log::SetSink([&lines](LogLevel, const std::string& line) { lines.push_back(line); });
  EXPECT_EQ(AudioClip::Load("No_Such_Sound"), nullptr);
  EXPECT_EQ(AudioClip::Load("No_Such_Sound"), nullptr);
  // A name that points out of the folder is refused for its form, with a message of its own. Three
  // loads thus give two lines, as the repeated missing name is logged once.
  EXPECT_EQ(AudioClip::Load("../escape"), nullptr);
  Log::SetSink(previous);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("No_Such_Sound"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("bad clip name"), std::string::npos) << lines[1];
}

TEST(AudioClip, WithoutTheBuiltWavTheRecipeIsRendered) {
  TestEngine t;  // points the assets folder at the repository's
  const std::string kept = AudioClip::folder();
  // The folder does not exist, and the cache is emptied because a Jump loaded earlier would be
  // returned without trying the recipe.
  AudioClip::SetFolder("/nonexistent/sounds");
  AudioClip::ClearCache();
  const auto previous = Log::SetSink([](LogLevel, const std::string&) {});
  const auto jump = AudioClip::Load("Jump");
  Log::SetSink(previous);
  // Folder and cache are put back before the first ASSERT, which could leave the test early and
  // pass the wrong folder on to later ones.
  AudioClip::SetFolder(kept);
  AudioClip::ClearCache();
  ASSERT_TRUE(jump);
  EXPECT_FALSE(jump->compressed());
  // The same sound as the build's compressed clip: format and length to the frame.
  std::vector<std::uint8_t> built;
  std::string error;
  ASSERT_TRUE(WavFile::ReadFile(kept + "/Jump.ogg", built, error)) << error;
  const auto shipped = AudioClip::FromOgg("Jump", built, error);
  ASSERT_TRUE(shipped) << error;
  EXPECT_EQ(jump->sampleRate(), shipped->sampleRate());
  EXPECT_EQ(jump->channels(), shipped->channels());
  EXPECT_EQ(jump->frames(), shipped->frames());
}

// The size check counts 4 bytes a frame, for two channels of 16 bits, and allows less than a fifth
// of that: 10 s would be 1764000 bytes of PCM against a limit of 352800.
TEST(AudioClip, BuiltClipsAreOggVorbisWithTheirFormatAndLength) {
  const auto tune = AudioClip::Load("music_menu");
  ASSERT_TRUE(tune) << "no music_menu.ogg in " << AudioClip::folder();
  EXPECT_TRUE(tune->compressed());
  EXPECT_EQ(tune->channels(), 2);
  EXPECT_EQ(tune->sampleRate(), 44100);
  EXPECT_GT(tune->length(), 10.0);
  // Compressed: far smaller than its 16-bit PCM.
  EXPECT_LT(tune->bytes().size(), tune->frames() * 4 / 5);
}

TEST(AudioClip, BadOggDataIsRefusedWithAReason) {
  std::vector<std::uint8_t> built;
  std::string error;
  ASSERT_TRUE(WavFile::ReadFile(AudioClip::folder() + "/Jump.ogg", built, error)) << error;
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* mention;
  };
  std::vector<std::uint8_t> noVorbis = built;
  // An Ogg page begins with a 27-byte header whose last byte, at 26, gives the length of the
  // segment table behind it, so the first packet starts at 27 + built[26]. One byte further, after
  // the packet type, is the "v" of "vorbis".
  noVorbis[27 + built[26] + 1] = 'X';
  // The Vorbis identification packet is 30 bytes long, so this keeps exactly the first page and no
  // closing page follows it.
  std::vector<std::uint8_t> noEnd(built.begin(), built.begin() + 27 + built[26] + 30);
  std::vector<std::uint8_t> badRate = built;
  // The four bytes of the sample rate start at 12 in the packet, after the type (1), "vorbis" (6),
  // the version (4) and the channel count (1). A rate of zero is not valid.
  for (int i = 0; i < 4; ++i) badRate[27 + built[26] + 12 + static_cast<size_t>(i)] = 0;
  const Case cases[] = {{{}, "no OggS"},
                        {{'R', 'I', 'F', 'F', 0, 0, 0, 0}, "no OggS"},
                        {noVorbis, "identification header"},
                        {badRate, "bad Vorbis format"},
                        {noEnd, "no final page"}};
  for (const Case& c : cases) {
    // Without this, the message of the case before could satisfy the check.
    error.clear();
    EXPECT_EQ(AudioClip::FromOgg("bad", c.bytes, error), nullptr) << c.mention;
    EXPECT_NE(error.find(c.mention), std::string::npos) << error;
  }
}

TEST(AudioClip, BadWavDataIsRefusedWithAReason) {
  std::string error;
  EXPECT_EQ(AudioClip::FromWav("junk", {'R', 'I', 'F', 'F', 0, 0}, error), nullptr);
  EXPECT_NE(error.find("RIFF"), std::string::npos) << error;
  std::vector<std::uint8_t> truncated = WavFile::Encode(AudioBuffer(44100, 1, 100));
  // The cut falls inside the sample data while the header still announces all 100 frames, so the
  // reader has to compare the stated size with the bytes it has.
  truncated.resize(60);
  EXPECT_EQ(AudioClip::FromWav("short", truncated, error), nullptr);
  EXPECT_NE(error.find("past the end"), std::string::npos) << error;
}

// The real backend, on SDL's dummy driver under CTest.
class SdlMixer : public ::testing::Test {
 protected:
  // Skipping in SetUp also keeps the test body from running, so the bodies use _device without a
  // null check.
  void SetUp() override {
    std::string error;
    _device = SdlMixerAudioDevice::Open(error);
    if (!_device) GTEST_SKIP() << "no SDL audio here: " << error;
  }
  // This runs after a skip as well, when resetting the empty pointer does nothing. Otherwise it
  // closes the device before the next test opens its own.
  void TearDown() override { _device.reset(); }
  std::unique_ptr<SdlMixerAudioDevice> _device;
};

TEST_F(SdlMixer, PlaysStopsAndReplacesTunes) {
  // The clips last seconds and the test far less, so a voice found silent was stopped by a call
  // and did not run out.
  const auto effect = ToneClip("tone", 2.0);
  const auto menu = ToneClip("menu", 5.0);
  const auto game = ToneClip("game", 5.0);
  const VoiceId shot = _device->Play(effect, PlayRequest{0.5f, false, false});
  const VoiceId loop = _device->Play(effect, PlayRequest{0.5f, true, false});
  ASSERT_NE(shot, kNoVoice);
  ASSERT_NE(loop, kNoVoice);
  EXPECT_TRUE(_device->IsPlaying(shot));
  EXPECT_TRUE(_device->IsPlaying(loop));
  // Both voices play the same clip; stopping goes by voice, so the loop carries on.
  _device->Stop(shot);
  EXPECT_FALSE(_device->IsPlaying(shot));
  EXPECT_TRUE(_device->IsPlaying(loop));

  const VoiceId first = _device->Play(menu, PlayRequest{0.8f, true, true});
  ASSERT_NE(first, kNoVoice);
  EXPECT_TRUE(_device->IsPlaying(first));
  const VoiceId second = _device->Play(game, PlayRequest{0.8f, true, true});
  EXPECT_FALSE(_device->IsPlaying(first));
  EXPECT_TRUE(_device->IsPlaying(second));
  _device->SetVolume(second, 0.2f);
  _device->StopAll();
  EXPECT_FALSE(_device->IsPlaying(second));
  EXPECT_FALSE(_device->IsPlaying(loop));
}

TEST_F(SdlMixer, PlaysEveryBuiltClip) {
  for (const char* name : {"Jump", "Coin_Collect", "run", "music_game"}) {
    const auto clip = AudioClip::Load(name);
    ASSERT_TRUE(clip) << name;
    // rfind from position 0 matches only at the start, so this asks whether the name begins with
    // "music_".
    const bool music = std::string(name).rfind("music_", 0) == 0;
    // Looping keeps a very short clip from ending before the check below.
    const VoiceId voice = _device->Play(clip, PlayRequest{0.1f, true, music});
    EXPECT_NE(voice, kNoVoice) << name;
    EXPECT_TRUE(_device->IsPlaying(voice)) << name;
  }
}

}  // namespace

namespace {

TEST(AudioSystem, OpensForItsEngineAndClosesWithIt) {
  const auto previous = Log::SetSink([](LogLevel, const std::string&) {});
  // This request comes before the engine exists, so that there is something for the new system to
  // clear from the record.
  Audio::Play(ToneClip("before", 0.1), PlayRequest{});
  {
    // The inner block ends the engine's life, and the audio system's with it, before the final
    // check.
    Engine engine;
    engine.AddSystem(std::make_unique<AudioSystem>(true));
    EXPECT_TRUE(Audio::isSilent());
    EXPECT_TRUE(Audio::RecentPlays().empty());  // a new run, a new record
    const VoiceId loop = Audio::Play(ToneClip("loop", 0.1), PlayRequest{1.0f, true, false});
    EXPECT_TRUE(Audio::IsPlaying(loop));
    engine.Frame(1.0 / 60.0);
    EXPECT_TRUE(Audio::IsPlaying(loop));
  }
  // The device went with the engine; a fresh silent one has nothing playing.
  EXPECT_FALSE(Audio::IsPlaying(1));
  Log::SetSink(previous);
  Audio::Close();
}

}  // namespace
