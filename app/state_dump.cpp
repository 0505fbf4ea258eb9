#include "app/state_dump.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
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

}  // namespace

std::string describeState(World& world) {
  world.makeCurrent();
  nlohmann::json state;
  state["frame"] = world.time().frameCount;
  state["scene"] = world.activeScene().name();
  state["prefs"] = prefsJson();
  state["game"] = gameJson();
  state["texts"] = textsJson(world);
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
