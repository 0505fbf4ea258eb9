#include "app/state_dump.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/services/modal_dialog.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/gameflow/xp_game_manager.h"

namespace hp::app {

namespace {

nlohmann::json prefsJson() {
  nlohmann::json out = nlohmann::json::object();
  for (const PrefsEntry& entry : Prefs::store().entries()) {
    std::visit([&](const auto& value) { out[entry.key] = value; }, entry.value);
  }
  return out;
}

nlohmann::json gameJson() {
  XPGameManager* game = XPGameManager::instance.get();
  if (!game) return nullptr;
  return {{"score", game->score},
          {"tricksThisGame", game->tricksThisGame},
          {"coinsThisGame", game->coinsThisGame},
          {"bestHeightGame", game->bestHeightGame},
          {"isPlaying", game->isPlaying},
          {"isPaused", game->isPaused}};
}

nlohmann::json textsJson(World& world) {
  // By object name; a later object of the same name wins, as a reader of the dump would expect
  // from a map. Inactive texts count too: the game-over panel is filled before it shows.
  nlohmann::json out = nlohmann::json::object();
  for (Text* text : world.findObjectsOfType<Text>(true)) out[text->gameObject().name()] = text->text();
  return out;
}

nlohmann::json buttonsJson(World& world) {
  // Whether each button could be pressed, and whether it is on screen at all.
  nlohmann::json out = nlohmann::json::object();
  for (Button* button : world.findObjectsOfType<Button>(true)) {
    out[button->gameObject().name()] = {{"interactable", button->interactable()},
                                        {"active", button->gameObject().activeInHierarchy()}};
  }
  return out;
}

std::string_view kindName(DialogKind kind) {
  switch (kind) {
    case DialogKind::Alert: return "alert";
    case DialogKind::RatingPrompt: return "rating";
    case DialogKind::Leaderboard: return "leaderboard";
  }
  return "alert";
}

nlohmann::json dialogsJson(World& world) {
  // Front first: the first is on screen, and `dialog answer N` answers it.
  nlohmann::json out = nlohmann::json::array();
  if (const DialogQueue* dialogs = world.find<DialogQueue>()) {
    for (const ModalDialog& dialog : dialogs->dialogs()) {
      out.push_back({{"kind", kindName(dialog.kind)},
                     {"title", dialog.title},
                     {"message", dialog.message},
                     {"lines", dialog.lines},
                     {"buttons", dialog.buttons}});
    }
  }
  return out;
}

nlohmann::json adsJson(World& world) {
  AdNetwork& ads = world.get<ServicesSystem>().ads();
  nlohmann::json out = {{"initialised", ads.isInitialised()}, {"ready", ads.isReady()}, {"showing", nullptr}};
  if (const AdScreenState* shown = ads.showing()) {
    out["showing"] = {{"format", shown->format == AdScreenState::Format::Rewarded ? "rewarded" : "interstitial"},
                      {"placement", shown->placement},
                      {"headline", shown->headline},
                      {"elapsed", shown->elapsed},
                      {"length", shown->length},
                      {"canClose", shown->canClose},
                      {"canSkip", shown->canSkip}};
  }
  return out;
}

}  // namespace

std::string describeState(World& world) {
  world.makeCurrent();
  nlohmann::json state;
  state["frame"] = world.time().frameCount;
  state["gameTime"] = world.time().time;
  state["clock"] = formatIsoUtc(world.clock().utcNow());
  state["suspended"] = world.suspended();
  state["scene"] = world.activeScene().name();
  state["prefs"] = prefsJson();
  state["game"] = gameJson();
  state["texts"] = textsJson(world);
  state["buttons"] = buttonsJson(world);
  state["dialogs"] = dialogsJson(world);
  state["ads"] = adsJson(world);
  // Texts may hold bytes that are not UTF-8; replace them rather than fail the dump.
  return state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool dumpState(World& world, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::trunc);
  if (out) out << describeState(world) << '\n';
  if (!out) {
    Debug::error("Could not write the state dump to " + file.string());
    return false;
  }
  return true;
}

}  // namespace hp::app
