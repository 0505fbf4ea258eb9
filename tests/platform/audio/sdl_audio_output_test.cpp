/*
 * Runs the SDL output against a real mixer, once with a driver that opens and once with one that
 * cannot. In the first test SDL's own thread pulls frames, so progress is watched through the
 * voice's position; in the second the audio manager must fall back to the null output.
 */
#include "platform/audio/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_mixer.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp::platform {
namespace {

std::shared_ptr<const AudioClip> tone() {
  std::vector<float> samples(44100, 0.25f);  // one second of mono
  return std::make_shared<AudioClip>("tone", 44100, 1, std::move(samples));
}

TEST(SdlAudioOutput, DevicePullsFromTheMixerUntilClosed) {
  // SDL's dummy driver runs the real callback thread without sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Declared before the output so that it is destroyed after it, even when an ASSERT leaves the
  // test early.
  AudioMixer mixer;
  SdlAudioOutput output;
  ASSERT_TRUE(output.open(mixer));
  EXPECT_TRUE(output.isOpen());
  EXPECT_EQ(mixer.sampleRate(), output.sampleRate());
  VoiceSettings settings;
  // Looping keeps the one-second clip from running out during the wait.
  settings.loop = true;
  const VoiceId voice = mixer.play(tone(), settings);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (mixer.position(voice) == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_GT(mixer.position(voice), 0.0f) << "the audio thread mixed frames";
  output.close();
  EXPECT_FALSE(output.isOpen());
  const float stopped = mixer.position(voice);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(mixer.position(voice), stopped) << "nothing pulls after close";
  // The variable belongs to the whole process and would otherwise reach later tests.
  unsetenv("SDL_AUDIODRIVER");
}

class NoAudioDevice : public test::WorldTest {};

TEST_F(NoAudioDevice, GameKeepsRunningSilentlyOnTheNullOutput) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  test::LogCapture log;
  auto& audio = world->get<AudioManager>();
  audio.setOutput(std::make_unique<SdlAudioOutput>());
  EXPECT_NE(dynamic_cast<NullAudioOutput*>(&audio.output()), nullptr);
  EXPECT_TRUE(log.contains("No audio"));
  frames(3);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace hp::platform
