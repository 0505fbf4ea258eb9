#include "engine/services/services.h"

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/services/local_ad_network.h"
#include "engine/services/local_dialog_services.h"
#include "engine/services/local_game_services.h"

namespace hp {

ServicesSystem::ServicesSystem(World& world) : world_(world) {
  // The dialog queue is created first, so it outlives the local services that show dialogs.
  world_.get<DialogQueue>();
  setAlerts(nullptr);
  setRating(nullptr);
  setGameServices(nullptr);
  setAds(nullptr);
}

ServicesSystem::~ServicesSystem() = default;

void ServicesSystem::onPhase(FramePhase phase) {
  // Unscaled time keeps the ad network's clock running at its normal rate when the game's time
  // scale is changed.
  if (phase == FramePhase::EndOfFrame) ads_->update(world_.time().unscaledDeltaTime);
}

void ServicesSystem::setAds(std::shared_ptr<AdNetwork> ads) {
  ads_ = ads ? std::move(ads) : std::make_shared<LocalAdNetwork>(world_);
}

void ServicesSystem::setAlerts(std::shared_ptr<NativeAlerts> alerts) {
  alerts_ = alerts ? std::move(alerts) : std::make_shared<LocalAlerts>(world_.get<DialogQueue>());
}

void ServicesSystem::setRating(std::shared_ptr<StoreRating> rating) {
  rating_ = rating ? std::move(rating) : std::make_shared<LocalStoreRating>(world_.get<DialogQueue>());
}

void ServicesSystem::setGameServices(std::shared_ptr<GameServices> services) {
  // Until the application hands over the preference file, boards last for the run.
  gameServices_ =
      services ? std::move(services) : std::make_shared<LocalGameServices>(world_.get<DialogQueue>(), ":memory:");
}

namespace Services {
// Looked up on each call, so the result follows whichever world is current. A service reference
// kept by a caller can dangle once a setter replaces that service.
ServicesSystem& system() { return World::current().get<ServicesSystem>(); }
void showAlert(const std::string& title, const std::string& message) { system().alerts().showAlert(title, message); }
void requestStoreRating() { system().rating().requestRating(); }
GameServices& gameServices() { return system().gameServices(); }
AdNetwork& ads() { return system().ads(); }
}  // namespace Services

}  // namespace hp
