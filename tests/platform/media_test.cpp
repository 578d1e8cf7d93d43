/*
 * Checks how clips load, how a source plays them, what reaches the speaker and which picture a
 * video shows, using the packaged assets. Most tests build a `Studio`, step its engine by frames
 * of a hundredth of a second and then read `IsPlaying`, the played sounds or the faults. The
 * speaker tests instead let SDL write its output to a file and judge the end of that file while
 * real time goes by. Taking sounds or faults also empties their list, so each check covers what
 * happened since the one before.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "base/files.h"
#include "platform/audio.h"
#include "platform/audio/limiter.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/video.h"
#include "platform/video/video_decoder.h"
#include "support/engine_test.h"

namespace skewer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

const std::string kAssets = BuildPath("assets");

// An engine with one audio source in it.
struct Studio {
  // The scene's builder keeps `this`, so a Studio must stay where it was constructed. The frame of
  // no length comes before a test reads `source`, which the builder sets.
  explicit Studio(HostSettings settings = {.assetDir = kAssets}) : engine(host, std::move(settings)) {
    Scenes::Register("Studio", [this](Node& root) { source = root.AddChild("Source").Add<AudioSource>(); });
    Scenes::Load("Studio");
    engine.RunFrame(0);
  }

  // Rounds, because a product such as 0.29 * 100 comes out just below 29 and would lose a frame if
  // it were truncated.
  void Run(double seconds) {
    for (int frame = 0; frame < std::lround(seconds * 100); ++frame) engine.RunFrame(0.01f);
  }

  // Declared before the engine, which is built on it and so is destroyed first.
  HeadlessHost host;
  Engine engine;
  Ref<AudioSource> source;
};

const AudioClip* Clip(const std::string& name) { return AudioClip::Load("Sounds/" + name); }

TEST(AudioClip, EveryPackagedClipLoadsWithItsNameAndLength) {
  Studio studio;
  const auto clips = AudioClip::LoadAll("Sounds");
  // Compares pointers, so loading by name and loading the folder must give the same clip object.
  EXPECT_THAT(clips, testing::Contains(Clip("Warning")));
  EXPECT_EQ(Clip("Warning")->Name(), "Warning");
  EXPECT_NEAR(Clip("Warning")->Length(), 60.0 / 69, 0.001);
  EXPECT_GT(Clip("Tavvel_BGM_InGame")->Length(), 30);
  EXPECT_THAT(studio.engine.TakeFaults(), IsEmpty());

  // A missing clip is a null result and one fault that names its path, while a damaged one throws.
  EXPECT_EQ(Clip("Nothing"), nullptr);
  EXPECT_THAT(studio.engine.TakeFaults(), ElementsAre(HasSubstr("Sounds/Nothing")));
}

TEST(Media, ADamagedFileEndsTheGameWithItsName) {
  const std::string sound = *ReadFile(kAssets + "/Sounds/Warning.ogg");
  const std::string video = *ReadFile(kAssets + "/Video/Splash.ogv");
  // Yields five bad files: empty, plain text, the first half, one flipped bit in the middle, and a
  // sound file where a video belongs or the reverse.
  const auto spoiled = [](std::string good, const std::string& otherKind) {
    const std::string half = good.substr(0, good.size() / 2);
    good[good.size() / 2] ^= 1;
    return std::vector<std::string>{"", "not a clip", half, good, otherKind};
  };
  const TemporaryFolder folder;
  Studio studio({.assetDir = folder.Path()});

  // Nothing has been written yet, so this is the missing file: a video throws here, where a clip
  // would be null.
  EXPECT_THAT([] { VideoPlayer("Bad"); }, ThrowsMessage<FatalError>(HasSubstr("Bad.ogv")));
  for (const std::string& bytes : spoiled(video, sound)) {
    WriteFileSafely(folder.Path() + "/Bad.ogv", bytes);
    EXPECT_THAT([] { VideoPlayer("Bad"); }, ThrowsMessage<FatalError>(HasSubstr("Bad.ogv")));
  }
  for (const std::string& bytes : spoiled(sound, video)) {
    WriteFileSafely(folder.Path() + "/Bad.ogg", bytes);
    EXPECT_THAT([] { AudioClip::Load("Bad"); }, ThrowsMessage<FatalError>(HasSubstr("Bad.ogg")));
  }
}

TEST(AudioSource, AClipWaitsPausesResumesAndEndsInRealTime) {
  Studio studio;
  AudioSource& source = *studio.source;
  // With game time stopped, the clip can advance by real time alone.
  Time::SetScale(0);
  source.SetClip(Clip("Warning"));
  source.PlayDelayed(1);
  studio.Run(0.9);
  EXPECT_THAT(TakePlayedSounds(), IsEmpty());
  // The clip starts at 1.0 s, so at 1.5 s it has played 0.5 of its 0.87 s.
  studio.Run(0.6);
  EXPECT_THAT(TakePlayedSounds(), ElementsAre(PlayedSound{"Warning"}));

  source.Pause();
  studio.Run(2);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  // Time in the background does not count, just as the pause did not. About 0.37 s are left: 0.3 s
  // more still plays, and another 0.1 s passes the end.
  studio.engine.SetBackground(true);
  studio.Run(2);
  studio.engine.SetBackground(false);
  studio.Run(0.3);
  EXPECT_TRUE(source.IsPlaying());
  studio.Run(0.1);
  EXPECT_FALSE(source.IsPlaying());
  // Going on after a pause is not noted as a new sound.
  EXPECT_THAT(TakePlayedSounds(), IsEmpty());
}

TEST(AudioSource, OneShotsOutliveAChangeOfClipButNotAStop) {
  Studio studio;
  AudioSource& source = *studio.source;
  source.SetVolume(0.5f);
  source.SetLoop(true);
  source.SetClip(Clip("Warning"));
  source.Play();
  source.Play();
  // Three seconds are more than three lengths of the clip, so only the loop can keep it playing.
  studio.Run(3);
  EXPECT_TRUE(source.IsPlaying());
  source.PlayOneShot(Clip("Fever_Start"), 0.5f);
  const PlayedSound warning{"Warning", 0.5f, true};
  // A one-shot's volume is multiplied by its source's: 0.5 * 0.5 = 0.25.
  EXPECT_THAT(TakePlayedSounds(), ElementsAre(warning, warning, PlayedSound{"Fever_Start", 0.25f}));

  // Taking the clip away ends the loop, so what still plays is the one-shot, which runs out by
  // itself.
  source.SetClip(nullptr);
  EXPECT_TRUE(source.IsPlaying());
  studio.Run(2);
  EXPECT_FALSE(source.IsPlaying());

  source.PlayOneShot(Clip("Fever_Start"));
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());

  source.PlayOneShot(Clip("Fever_Start"));
  source.GetNode().SetActive(false);
  // Hiding the node ended the first one-shot, and a hidden source does not start another.
  source.PlayOneShot(Clip("Fever_Start"));
  EXPECT_FALSE(source.IsPlaying());
}

TEST(Speaker, WithoutADeviceTheGamePlaysOnInSilence) {
  // Must be set before the Studio opens its audio. The source still keeps time without a device,
  // so the sound ends as usual and no fault is raised.
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  Studio studio({.assetDir = kAssets, .audio = true});
  studio.source->PlayOneShot(Clip("UI_Button"));
  EXPECT_TRUE(studio.source->IsPlaying());
  studio.Run(1);
  EXPECT_FALSE(studio.source->IsPlaying());
  EXPECT_THAT(studio.engine.TakeFaults(), IsEmpty());
}

// Plays into a file, which SDL offers as a device.
class SpeakerOutput : public testing::Test {
 protected:
  // The variables must be in place before the engine opens its audio, so the Studio is constructed
  // here and not with the other members.
  SpeakerOutput() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", m_file.c_str(), 1);
    m_studio.emplace(HostSettings{.assetDir = kAssets, .audio = true});
  }

  // Runs frames, in which no time passes, until a quarter of a second of output has a peak that fits.
  std::vector<float> Listen(const std::function<bool(float peak)>& fits) {
    constexpr std::size_t kSamples = 22050;
    for (int attempt = 0; attempt < 1000; ++attempt) {
      m_studio->engine.RunFrame(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      // The file may not exist yet, which counts as no output.
      const std::string bytes = ReadFile(m_file).value_or("");
      if (bytes.size() / sizeof(float) < kSamples) continue;
      std::vector<float> heard(kSamples);
      // Counts in whole floats, so a sample that is half written at the end is left out: 100003
      // bytes hold 25000 floats, and copying starts at float 2950.
      std::memcpy(heard.data(), &bytes[(bytes.size() / sizeof(float) - kSamples) * sizeof(float)],
                  kSamples * sizeof(float));
      // From here on the samples are magnitudes, which callers compare with the ceiling directly.
      for (float& sample : heard) sample = std::abs(sample);
      if (fits(std::ranges::max(heard))) return heard;
    }
    // Empty means that no stretch fitted in 1000 attempts, at least 20 seconds.
    return {};
  }
  bool HearsSound() {
    return !Listen([](float peak) { return peak > 0.05f; }).empty();
  }
  // Every sample of the stretch must be exactly zero, so earlier sound has to move out of it
  // first.
  bool HearsSilence() {
    return !Listen([](float peak) { return peak == 0; }).empty();
  }

  // Declared before the Studio, so the folder is still there while the engine shuts down.
  TemporaryFolder m_folder;
  std::string m_file = m_folder.Path() + "/output.raw";
  std::optional<Studio> m_studio;
};

TEST_F(SpeakerOutput, StreamedAndDecodedClipsObeyTheirSource) {
  AudioSource& source = *m_studio->source;
  // Without the loop the short clip would end by itself and pass for a paused or stopped one.
  source.SetLoop(true);
  for (const char* name : {"Tavvel_BGM_InGame", "Warning"}) {
    SCOPED_TRACE(name);
    source.SetClip(Clip(name));
    source.Play();
    ASSERT_TRUE(HearsSound());
    source.Pause();
    ASSERT_TRUE(HearsSilence());
    source.Play();
    ASSERT_TRUE(HearsSound());
    source.SetVolume(0);
    ASSERT_TRUE(HearsSilence());
    // No `Play` is needed, as volume 0 mutes the source without stopping it.
    source.SetVolume(1);
    ASSERT_TRUE(HearsSound());
    source.Stop();
    ASSERT_TRUE(HearsSilence());
  }
}

TEST_F(SpeakerOutput, AChangeOfScenesFreesOnlyTheClipsThatAreSilent) {
  AudioSource& source = *m_studio->source;
  source.GetNode().KeepAcrossLoads();
  source.SetLoop(true);
  source.SetClip(Clip("Warning"));
  source.Play();
  ASSERT_TRUE(HearsSound());
  Scenes::Register("Next", [](Node&) {});
  Scenes::Load("Next");
  m_studio->engine.RunFrame(0);
  EXPECT_TRUE(HearsSound()) << "A clip that sounds across the change goes on";

  source.Stop();
  ASSERT_TRUE(HearsSilence());
  Scenes::Load("Next");
  m_studio->engine.RunFrame(0);
  // The source kept its clip through the change, so `Play` must work without another `SetClip`.
  source.Play();
  EXPECT_TRUE(HearsSound()) << "A freed clip is decoded again";
  EXPECT_THAT(m_studio->engine.TakeFaults(), IsEmpty());
}

TEST_F(SpeakerOutput, APileOfSoundsIsTurnedDownAndNotClipped) {
  for (int copy = 0; copy < 30; ++copy) m_studio->source->PlayOneShot(Clip("Tavvel_BGM_Intro"));
  const std::vector<float> heard = Listen([](float peak) { return peak > 0.8f; });
  ASSERT_FALSE(heard.empty());
  EXPECT_LE(std::ranges::max(heard), Limiter::kCeiling + 0.001f);
  // Samples cut off at the ceiling would gather there. Fewer than 1102 of the 22050 may lie within
  // 0.001 of it or above.
  const auto atTheTop = std::ranges::count_if(heard, [](float sample) { return sample > Limiter::kCeiling - 0.001f; });
  EXPECT_LT(atTheTop, std::ssize(heard) / 20);
}

TEST(VideoPlayer, PlaysForTheLengthOfItsClip) {
  Studio studio;
  auto& player = studio.source->GetNode().Add<VideoPlayer>("Video/Splash");
  EXPECT_DOUBLE_EQ(player.Length(), 2);
  // A second before `Play` must not use up any of the clip: it still runs at 1.9 s and is over at
  // 2.1 s.
  studio.Run(1);
  EXPECT_FALSE(player.IsPlaying());
  player.Play();
  studio.Run(1.9);
  EXPECT_TRUE(player.IsPlaying());
  studio.Run(0.2);
  EXPECT_FALSE(player.IsPlaying());
}

using VideoOnScreen = EngineTest;

TEST_F(VideoOnScreen, ShowsThePictureOfTheMomentTheRightWayUp) {
  Node& root = Build([](Node& scene) {
    Node& screen = scene.AddChild("Canvas");
    screen.Add<Canvas>();
    screen.Add<VideoPlayer>("Video/Splash");
  });
  root.FindBelow<VideoPlayer>()->Play();
  driver.Wait(1.52f);

  const auto decoder = VideoDecoder::Open(Resources::Read("Video/Splash.ogv"));
  decoder->Seek(1.52);
  const Bitmap expected = decoder->Picture();
  const Bitmap shown = CaptureScreen();
  // Compares 18 rows of one column at equal heights, so a picture upside down would not match.
  for (int y = 20; y < 720; y += 40) {
    for (int part = 0; part < 3; ++part) EXPECT_NEAR(shown.At(520, y)[part], expected.At(520, y)[part], 3) << y;
  }
}

TEST(VideoDecoder, AJumpShowsWhatPlayingThroughShows) {
  const std::string file = *ReadFile(kAssets + "/Video/Splash.ogv");
  const auto steady = VideoDecoder::Open(file);
  const auto jumping = VideoDecoder::Open(file);
  for (int step = 0; step <= 150; ++step) steady->Seek(step / 100.0);
  // Both times lie past the end. The first jump brings up the last picture, the second changes
  // nothing and returns false, and the jump back to 1.5 must show a new one.
  EXPECT_TRUE(jumping->Seek(99));
  EXPECT_FALSE(jumping->Seek(100));
  EXPECT_TRUE(jumping->Seek(1.5));

  const Bitmap picture = jumping->Picture();
  EXPECT_TRUE(picture == steady->Picture());
  // The night sky is blue above all, and opaque.
  const std::uint8_t* corner = picture.At(4, 4);
  // The bytes are red, green, blue, alpha. Swapped colours would pass the comparison above, as
  // both decoders would share them.
  EXPECT_GT(corner[2], corner[0] + 15);
  EXPECT_EQ(corner[3], 255);
}

}  // namespace
}  // namespace skewer
