#include "app/game_setup.h"

#include <memory>

#include "app/build_info.h"
#include "content/ads/house_ads.h"
#include "content/autoplay/autoplay_bot.h"
#include "content/scenes/game_scenes.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_recorder.h"
#include "engine/input/replay_player.h"
#include "engine/prefs/game_prefs.h"
#include "engine/prefs/pref_assignment.h"
#include "engine/prefs/prefs.h"
#include "engine/render/frame_capture.h"
#include "engine/services/leaderboard_store.h"
#include "engine/services/local_ad_network.h"
#include "engine/services/local_game_services.h"
#include "engine/services/modal_dialog.h"
#include "engine/services/services.h"
#include "engine/services/web_address.h"
#include "game/controls/control_settings.h"
#include "game/replay/replay_director.h"
#include "game/replay/run_file.h"
#include "game/replay/run_replays.h"

namespace hp::app {

namespace {

bool applyPlatform(World& world, const Options& options) {
  RuntimePlatform platform = buildPlatform();
  if (!options.platform.empty() && !parseRuntimePlatform(options.platform, platform)) {
    Debug::error("--platform: no platform named \"" + options.platform + "\"");
    return false;
  }
  world.setPlatform(platform);
  return true;
}

// One error line naming the option when the timeline cannot be played; nothing of it is played.
// A recorded run is watched from the start in the game scene; anything else is an input timeline.
bool playReplay(World& world, const std::string& file) {
  if (looksLikeRunFile(file)) {
    RunFileResult loaded = loadRunFile(file, {buildVersion(), false});
    if (!loaded.record) {
      Debug::error("--replay: " + loaded.error);
      return false;
    }
    Debug::log("Replay: playing the run recorded in " + file);
    world.get<ReplayDirector>().watch(std::make_shared<const RunRecord>(std::move(*loaded.record)),
                                      content::kGameScene);
    return true;
  }
  ReplayParseResult parsed = loadReplayFile(file);
  if (!parsed.ok()) {
    Debug::error("--replay: " + parsed.error);
    return false;
  }
  Debug::log("Replay: playing " + std::to_string(parsed.events.size()) + " events from " + file);
  world.get<InputSystem>().addSource(std::make_shared<ReplayPlayer>(std::move(parsed.events)));
  return true;
}

void installSaves(World& world, const Options& options) {
  OpenedPrefs prefs = openGamePrefs(options.dataDir, LeaderboardStore::objectNames());
  world.get<PrefsService>().setStore(prefs.store);
  // A player who starts the game from a launcher never sees the log: a save set aside, or a run
  // that saves nothing, is said on screen before anything else.
  for (const std::string& notice : prefs.notices) world.get<ServicesSystem>().alerts().showAlert("Save", notice);
  // The leaderboard keeps its table in the same file, opened after the store so a damaged file
  // has already been set aside.
  const std::string boards = prefs.persistent ? prefs.file.string() : std::string(":memory:");
  world.get<ServicesSystem>().setGameServices(std::make_shared<LocalGameServices>(world.get<DialogQueue>(), boards));
  // Best runs and challenge runs beside the save; a save that cannot be written keeps them for
  // the session only.
  world.get<RunReplays>().configure(prefs.persistent ? prefs.file.parent_path() / "replays" : std::filesystem::path(),
                                    buildVersion());
  // Signed in from the start, so the leaderboard is there whichever screen the game opens on.
  world.get<ServicesSystem>().gameServices().initialise();
  // Pictures (a shared run's) go beside the save; a run that saves nothing keeps none either.
  if (prefs.persistent) world.get<FrameCapture>().setFolder(prefs.file.parent_path());
}

// "KEY=VALUE" with an optional type (see engine/prefs/pref_assignment.h).
bool applyPrefAssignment(const std::string& text) {
  const ParsedPrefAssignment parsed = parsePrefAssignment(text);
  if (!parsed.assignment) {
    Debug::error("--set-pref: " + parsed.error);
    return false;
  }
  storePrefsValue(Prefs::store(), parsed.assignment->key, parsed.assignment->value);
  Debug::log("--set-pref: " + parsed.assignment->key + " = " + describePrefsValue(parsed.assignment->value));
  return true;
}

// The window keeps the system clock unless told otherwise; headless runs go much faster than
// real time, so their wall clock moves with their frames, from the real time at start.
void installClock(World& world, const Options& options) {
  if (options.clock.empty() && !options.headless) return;
  const WallTime start = options.clock.empty() ? SystemClock().utcNow() : *parseIsoTime(options.clock);
  world.setClock(std::make_shared<FrameClock>(start, world.time()));
  Debug::log("Wall clock starts at " + formatIsoUtc(start) + " and moves with the frames");
}

// The house-ad network, offline: the game's own posters, with what --ads asks for.
void installAds(World& world, const Options& options) {
  LocalAdSettings settings;
  settings.fill = parseAdFill(options.ads).value_or(AdFill::Fill);
  auto ads = std::make_shared<LocalAdNetwork>(world, settings);
  ads->setHouseAds(content::makeHouseAds(world));
  world.get<ServicesSystem>().setAds(ads);
}

}  // namespace

bool prepareWorld(World& world, const Options& options) {
  world.makeCurrent();
  // Without a sound device nobody hears the mix: the voices only keep time.
  world.get<AudioManager>().setMixWithoutDevice(false);
  if (!applyPlatform(world, options)) return false;
  installClock(world, options);
  installSaves(world, options);
  installAds(world, options);
  for (const std::string& assignment : options.setPrefs) {
    if (!applyPrefAssignment(assignment)) return false;
  }
  // The player's controls, read from the save as it now stands, before any replay says otherwise
  // or any input arrives.
  world.get<ControlSettings>();
  // A headless run (a bot, a test) never starts a browser: addresses are only logged. Nor does
  // the bot in the window (attract mode): each share it pressed would open a tab on the desktop.
  if (options.headless || options.autoplay) {
    world.setUrlOpener(std::make_shared<LoggingUrlOpener>());
  } else {
    world.setUrlOpener(std::make_shared<DesktopUrlOpener>());
  }
  registerScenes(world, options);
  world.time().presentationSpeed = options.timeScale;
  if (!options.replayFile.empty() && !playReplay(world, options.replayFile)) return false;
  if (!options.recordFile.empty() && !startRecording(world, options.recordFile)) return false;
  if (options.autoplay) world.get<InputSystem>().addSource(content::makeAutoplayBot(options.seed));
  return true;
}

void registerScenes(World& world, const Options& options) {
  // A pretended phone or tablet plays like one: with the on-screen trick buttons.
  const bool touch =
      options.touch || world.platform() == RuntimePlatform::Android || world.platform() == RuntimePlatform::IOS;
  content::registerGameScenes(world, content::GameOptions{.touch = touch});
  if (options.extraScenes) options.extraScenes(world);
}

bool startSceneKnown(const Options& options) {
  if (options.scene.empty()) return true;
  // The scenes are registered on a world; a scratch one answers before any window is opened.
  World probe(options.seed);
  registerScenes(probe, options);
  const SceneManager& scenes = probe.sceneManager();
  if (scenes.hasScene(options.scene)) return true;
  std::string known;
  for (const std::string& name : scenes.sceneNames()) known += (known.empty() ? "" : ", ") + name;
  Debug::error("--scene: no scene named \"" + options.scene + "\"; the scenes are " + known);
  return false;
}

std::string startSceneName(const Options& options) {
  return options.scene.empty() ? std::string(content::kStartLoaderScene) : options.scene;
}

bool enterStartScene(World& world, const Options& options) {
  // A recorded run starts straight in its scene, with its own choices.
  if (options.scene.empty() && world.get<ReplayDirector>().watching()) {
    return world.sceneManager().loadSceneImmediately(content::kGameScene);
  }
  if (options.scene.empty()) return content::startGame(world);
  return world.sceneManager().loadSceneImmediately(options.scene);
}

}  // namespace hp::app
