/*
 * Tests sound at two levels. The fixture tests run a whole world frame by frame, at 60 frames a
 * second, and judge the result by the last peak of an output without a device; the others call the
 * mixer and the synth directly and inspect raw samples. Clips are synthesised on the spot, so
 * their exact lengths are known and each frame count is chosen to land before or after a
 * particular clip's end. Changing a clip length or a frame count therefore changes what a test
 * proves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/world.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp {
namespace {

// The amplitude of 0.5 lies well above the 0.1 that the tests take as audible, and the low sample
// rate keeps rendering cheap.
std::shared_ptr<AudioClip> toneClip(const std::string& name, float seconds, float hz = 440) {
  return synth::render({name, {synth::tone(hz, seconds, 0.5f)}}, 8000);
}

class AudioTest : public test::WorldTest {
 protected:
  AudioManager& audio() { return world->get<AudioManager>(); }
  // Casting to a reference throws std::bad_cast if the world uses another kind of output, so a
  // wrong setup fails at once.
  const NullAudioOutput& output() { return dynamic_cast<const NullAudioOutput&>(audio().output()); }
};

TEST_F(AudioTest, PausedPlaylistsHoldTheirPlaceUntilResumed) {
  // The first flag shuffles and the second loops the list: here the tracks play in order and start
  // over.
  audio().addPlaylist({"Music", {toneClip("TrackA", 1), toneClip("TrackB", 1)}, false, true, 1});
  ASSERT_TRUE(audio().playPlaylist("Music"));
  // Half a second, which leaves the other half of TrackA for after the pause.
  frames(30);
  EXPECT_GT(output().lastPeak(), 0.1f);

  // The settings code asks for the pause on every frame while music is off.
  for (int i = 0; i < 120; ++i) {
    // Repeating the request must change nothing: neither the place in the track nor the single
    // resume needed later.
    audio().pausePlaylists();
    frame();
    ASSERT_EQ(output().lastPeak(), 0.0f);
  }
  EXPECT_TRUE(audio().playlistsPaused());
  EXPECT_TRUE(audio().isPlaylistActive("Music"));
  EXPECT_EQ(audio().currentTrack("Music"), "TrackA");

  audio().resumePlaylists();
  frames(3);
  EXPECT_GT(output().lastPeak(), 0.1f);
  frames(30);  // half a second left of A: the playlist moves on to B
  EXPECT_EQ(audio().currentTrack("Music"), "TrackB");
  // 93 frames since the resume make 1.55 s: 0.5 s for the rest of A and 1 s for B, so A has just
  // begun again.
  frames(60);  // and loops round to A
  EXPECT_EQ(audio().currentTrack("Music"), "TrackA");
}

TEST_F(AudioTest, ASuspendedWorldIsSilentAndItsMusicGoesOnWhereItStood) {
  audio().addPlaylist({"Music", {toneClip("TrackA", 1), toneClip("TrackB", 1)}, false, true, 1});
  ASSERT_TRUE(audio().playPlaylist("Music"));
  frames(30);
  world->setSuspended(true);  // an ad opens
  frame();
  // Five seconds would be enough to go through both tracks twice, so a clock that kept running
  // would show up in the checks below.
  for (int i = 0; i < 300; ++i) {
    frame();
    ASSERT_EQ(output().lastPeak(), 0.0f);
  }
  EXPECT_EQ(audio().currentTrack("Music"), "TrackA") << "five seconds held: still the first second";
  world->setSuspended(false);
  frames(3);
  EXPECT_GT(output().lastPeak(), 0.1f);
  frames(30);
  EXPECT_EQ(audio().currentTrack("Music"), "TrackB");
}

TEST_F(AudioTest, PlaylistStartedWhilePausedStaysSilentAndANonLoopingOneEnds) {
  audio().addPlaylist({"Menu", {toneClip("Theme", 0.5f)}, false, false, 1});
  audio().pausePlaylists();
  audio().playPlaylist("Menu");
  // Twice the clip's length: if time passed during the pause, the list would already have ended.
  frames(60);
  EXPECT_EQ(output().lastPeak(), 0.0f);
  EXPECT_EQ(audio().currentTrack("Menu"), "Theme");
  audio().resumePlaylists();
  // The clip needs 30 frames; the extra ten leave room for the frame on which the end is noticed.
  frames(40);
  EXPECT_FALSE(audio().isPlaylistActive("Menu"));
}

TEST_F(AudioTest, ShufflePlaysEveryTrackEachPassWithoutBackToBackRepeats) {
  audio().addPlaylist({"Shuffled", {toneClip("A", 5), toneClip("B", 5), toneClip("C", 5)}, true, true, 1});
  audio().playPlaylist("Shuffled");
  std::vector<std::string> heard{audio().currentTrack("Shuffled")};
  // The first track plus 11 skips make 12, four full passes of three. No frames run, so only
  // nextTrack() moves the list.
  for (int i = 0; i < 11; ++i) {
    audio().nextTrack();
    heard.push_back(audio().currentTrack("Shuffled"));
  }
  for (std::size_t pass = 0; pass < heard.size(); pass += 3) {
    std::vector<std::string> names(heard.begin() + long(pass), heard.begin() + long(pass) + 3);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
  }
  // The sorted passes can't reveal a repeat across their border: A B C followed by C A B passes
  // above but fails here.
  for (std::size_t i = 1; i < heard.size(); ++i) EXPECT_NE(heard[i], heard[i - 1]);
}

TEST_F(AudioTest, UnknownPlaylistIsAWarning) {
  test::LogCapture log;
  EXPECT_FALSE(audio().playPlaylist("Nope"));
  EXPECT_EQ(log.count(LogLevel::Warning, "Nope"), 1);
}

TEST_F(AudioTest, SourcePlaysPausesLoopsAndStopsWhenDisabled) {
  auto& source = make("Skate").addComponent<AudioSource>(toneClip("SkateLoop", 0.5f));
  source.play();
  // A quarter of a second, half the clip; the pause must hold that position for the next 30
  // frames.
  frames(15);
  EXPECT_TRUE(source.isPlaying());
  source.pause();
  frames(30);
  EXPECT_FALSE(source.isPlaying());
  // The tolerance is slightly more than one frame, which lasts about 0.017 s.
  EXPECT_NEAR(source.time(), 0.25f, 0.02f);
  source.unPause();
  frames(20);  // the clip ends
  EXPECT_FALSE(source.isPlaying());

  source.loop = true;
  source.play();
  // 1.5 s is three times the clip's length, so only looping can keep it playing.
  frames(90);
  EXPECT_TRUE(source.isPlaying());
  source.mute = true;
  frames(2);
  EXPECT_EQ(output().lastPeak(), 0.0f);
  source.gameObject().setActive(false);
  // No frame runs in between: switching the object off must release the voice immediately.
  EXPECT_EQ(audio().mixer().voiceCount(), 0u);
}

TEST_F(AudioTest, SourceWithoutAClipWarns) {
  test::LogCapture log;
  auto& source = make("Empty").addComponent<AudioSource>();
  source.play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(log.count(LogLevel::Warning, "no clip"), 1);
}

TEST(AudioMixerTest, PitchVolumeAndMonoToStereo) {
  AudioMixer mixer(8000);
  // A constant signal makes each output sample predictable, whatever the playback position.
  auto clip = std::make_shared<AudioClip>("Dc", 8000, 1, std::vector<float>(800, 0.5f));
  const VoiceId id = mixer.play(clip, {1, 2, false, false});
  std::vector<float> out(2 * 400);
  // At pitch 2 this consumes 798 of the 800 source frames, so the voice is still alive; the next
  // two output frames take it to the end.
  mixer.mix(out.data(), 399);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out[1], 0.5f);
  EXPECT_TRUE(mixer.isPlaying(id));
  mixer.mix(out.data(), 2);  // at double speed 800 frames last 400 output frames
  EXPECT_FALSE(mixer.exists(id));

  mixer.setMasterVolume(0.5f);
  mixer.play(clip, {1, 1, false, false});
  mixer.mix(out.data(), 10);
  // The clip's 0.5 times the master volume of 0.5.
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  // Id 0 means that no voice was started.
  EXPECT_EQ(mixer.play(nullptr, {}), 0u);
}

TEST(SynthTest, ToneHasItsLengthAndPitchAndNoiseRepeatsBySeed) {
  auto clip = synth::render({"Beep", {synth::tone(100, 0.5f, 0.8f)}}, 8000);
  EXPECT_EQ(clip->frames(), 4000u);
  int crossings = 0;
  for (std::size_t i = 1; i < clip->samples().size(); ++i) {
    crossings += (clip->samples()[i - 1] < 0) != (clip->samples()[i] < 0);
  }
  // The tolerance covers crossings gained or lost at the start and end of the tone.
  EXPECT_NEAR(crossings, 100, 3);  // two per cycle, 50 cycles

  // Three layers at full level would go past 1 if simply added, so this recipe also exercises the
  // limit on the peak.
  SynthRecipe loud{"Crash", {synth::noise(0.2f, 1, 9), synth::noise(0.2f, 1, 9), synth::sweep(800, 200, 0.3f, 1)}};
  auto a = synth::render(loud, 8000);
  auto b = synth::render(loud, 8000);
  EXPECT_EQ(a->samples(), b->samples());
  float peak = 0;
  for (float s : a->samples()) peak = std::max(peak, std::fabs(s));
  EXPECT_LE(peak, 1.0f);

  test::LogCapture log;
  auto skipped = synth::render({"Odd", {synth::tone(440, -1), synth::tone(440, 0.1f)}}, 8000);
  // Only the valid layer counts towards the length: 0.1 s at 8000 Hz is 800 frames.
  EXPECT_EQ(skipped->frames(), 800u);
  EXPECT_EQ(log.count(LogLevel::Warning, "skipped"), 1);
}

TEST(SynthTest, BackgroundClipsHaveTheirLengthAtOnceAndTheSameSamplesOnceMixed) {
  const SynthRecipe beep{"Beep", {synth::tone(100, 0.5f, 0.8f)}};
  const SynthRecipe crash{"Crash", {synth::noise(0.2f, 1, 9), synth::sweep(800, 200, 0.3f, 1)}};
  test::LogCapture log;
  synth::Background mixing =
      synth::renderInBackground({{beep, 8000}, {crash, 22050}, {{"Odd", {synth::tone(440, -1)}}, 8000}});
  ASSERT_EQ(mixing.clips.size(), 3u);
  EXPECT_EQ(mixing.clips[0]->frames(), 4000u) << "known before the samples are";
  EXPECT_EQ(mixing.clips[1]->sampleRate(), 22050);
  EXPECT_EQ(log.count(LogLevel::Warning, "skipped"), 1) << "said on the caller's thread, before returning";
  // Samples are written on another thread; they may be compared only after this wait, whereas
  // lengths and rates are readable before it.
  mixing.done.wait();
  for (const auto& clip : mixing.clips) EXPECT_TRUE(clip->ready()) << clip->name();
  EXPECT_EQ(mixing.clips[0]->samples(), synth::render(beep, 8000)->samples());
  EXPECT_EQ(mixing.clips[1]->samples(), synth::render(crash, 22050)->samples());
  // With its only layer skipped the clip has no samples, yet it still counts as ready.
  EXPECT_TRUE(mixing.clips[2]->empty());
}

TEST(AudioMixerTest, AdvancingKeepsTheSameTimeAsMixing) {
  auto clip = synth::render({"Blip", {synth::tone(300, 0.3f)}}, 8000);
  // The output rate differs from the clip's 8000 Hz, and the uneven pitches give fractional steps,
  // so any difference in rounding between mix() and advance() can build up.
  AudioMixer heard(11025), unheard(11025);
  std::vector<VoiceId> a, b;
  for (const VoiceSettings& v : {VoiceSettings{1, 1, false, false}, VoiceSettings{1, 1.37f, false, false},
                                 VoiceSettings{1, 0.6f, true, false}}) {
    a.push_back(heard.play(clip, v));
    b.push_back(unheard.play(clip, v));
  }
  std::vector<float> out(2 * 367);
  // 40 pulls of 367 frames make about 1.33 s, well past the end of both one-shot voices; comparing
  // after each pull catches an end that comes one pull early or late.
  for (int pull = 0; pull < 40; ++pull) {
    heard.mix(out.data(), 367);
    unheard.advance(367);
    for (std::size_t i = 0; i < a.size(); ++i) {
      ASSERT_EQ(heard.exists(a[i]), unheard.exists(b[i])) << "voice " << i << " after pull " << pull;
    }
  }
  EXPECT_FALSE(unheard.exists(b[0]));
  EXPECT_TRUE(unheard.isPlaying(b[2])) << "the loop goes on";
}

TEST_F(AudioTest, WithoutMixingTheNullOutputKeepsTimeSilently) {
  audio().setMixWithoutDevice(false);
  audio().addPlaylist({"Menu", {toneClip("Theme", 0.5f)}, false, false, 1});
  audio().playPlaylist("Menu");
  // A third of a second, still inside the half-second clip; the 20 frames further down take it
  // past the end.
  frames(20);
  EXPECT_EQ(output().lastPeak(), 0.0f) << "nothing mixed";
  EXPECT_TRUE(audio().isPlaylistActive("Menu"));
  frames(20);
  EXPECT_FALSE(audio().isPlaylistActive("Menu")) << "yet it ends on time";
  EXPECT_GT(output().framesPulled(), 0u);
}

TEST(AudioMixerTest, APendingClipPlaysSilenceThatKeepsTimeThenSounds) {
  AudioMixer mixer(8000);
  auto pending = AudioClip::pending("Later", 8000, 1, 800);
  EXPECT_FALSE(pending->ready());
  EXPECT_TRUE(pending->samples().empty());
  const VoiceId once = mixer.play(pending, {1, 1, false, false});
  const VoiceId looped = mixer.play(pending, {1, 1, true, false});
  std::vector<float> out(2 * 500);
  mixer.mix(out.data(), 500);
  EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
  // 801 frames in total: one past the pending clip's announced 800, which ends the single voice
  // and puts the looped one a frame into its second pass.
  mixer.mix(out.data(), 301);
  EXPECT_FALSE(mixer.exists(once)) << "it ended when the clip would have";
  EXPECT_TRUE(mixer.isPlaying(looped));

  pending->fill(std::vector<float>(400, 0.5f));  // short: padded with silence to 800 frames
  EXPECT_TRUE(pending->ready());
  EXPECT_EQ(pending->samples().size(), 800u);
  mixer.mix(out.data(), 10);
  // Only the looped voice is left, so the value is the clip's own 0.5 and not a sum of two voices.
  EXPECT_FLOAT_EQ(out[0], 0.5f) << "the loop, one frame in, now sounds";
  test::LogCapture log;
  // A second fill is refused with a warning, and the samples already in place stay as they were.
  pending->fill({1.0f});
  EXPECT_EQ(log.count(LogLevel::Warning, "already has its samples"), 1);
  EXPECT_FLOAT_EQ(pending->samples()[0], 0.5f);
}

}  // namespace
}  // namespace hp
