#pragma once
// The mobile services kit the game talks to: native alerts, the store rating request, game
// services (leaderboards) and the ad network. Phones would use the platform's own; the desktop and headless builds
// use the local ones in this folder. Opening a web address goes through Application::openURL.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/services/ad_network.h"
#include "engine/services/leaderboard_store.h"

namespace hp {

class World;

class NativeAlerts {
 public:
  virtual ~NativeAlerts() = default;
  virtual void showAlert(const std::string& title, const std::string& message) = 0;
};

class StoreRating {
 public:
  virtual ~StoreRating() = default;
  /// Asks the player to rate the game in its store. The outcome is not reported back.
  virtual void requestRating() = 0;
};

/// What comes with a score besides its number.
struct ScoreNote {
  /// Played with an assist (a slower game speed): shown as such on the board.
  bool assisted = false;
  /// What the game tells about the score (where it was made, by whom).
  ScoreDetails details;
};

class GameServices {
 public:
  virtual ~GameServices() = default;
  /// Starts the service (signing the player in where the platform needs it).
  virtual void initialise() = 0;
  virtual bool isInitialised() const = 0;
  /// Shows the leaderboards to the player.
  virtual void showLeaderboard() = 0;
  /// Reports a score to the named board; fire and forget.
  virtual void reportScore(std::int64_t score, const std::string& board) = 0;
  /// The same with a note; services that keep no notes report the plain score.
  virtual void reportScore(std::int64_t score, const std::string& board, const ScoreNote& /*note*/) {
    reportScore(score, board);
  }
  /// The best scores of a board this device knows, highest first, for the game's own tables;
  /// empty where the service keeps its boards to itself.
  virtual std::vector<LeaderboardEntry> topScores(const std::string& board, int limit) const {
    (void)board;
    (void)limit;
    return {};
  }
};

/// The world's services; the local desktop ones until the application installs others.
class ServicesSystem : public System {
 public:
  explicit ServicesSystem(World& world);
  ~ServicesSystem() override;

  /// The ad network hears every frame's end, suspended frames too.
  void onPhase(FramePhase phase) override;

  NativeAlerts& alerts() { return *alerts_; }
  StoreRating& rating() { return *rating_; }
  GameServices& gameServices() { return *gameServices_; }
  AdNetwork& ads() { return *ads_; }
  // A null argument restores the local service.
  void setAlerts(std::shared_ptr<NativeAlerts> alerts);
  void setRating(std::shared_ptr<StoreRating> rating);
  void setGameServices(std::shared_ptr<GameServices> services);
  void setAds(std::shared_ptr<AdNetwork> ads);

 private:
  World& world_;
  std::shared_ptr<NativeAlerts> alerts_;
  std::shared_ptr<StoreRating> rating_;
  std::shared_ptr<GameServices> gameServices_;
  std::shared_ptr<AdNetwork> ads_;
};

/// Static facade over the current world's services.
namespace Services {
void showAlert(const std::string& title, const std::string& message);
void requestStoreRating();
GameServices& gameServices();
AdNetwork& ads();
ServicesSystem& system();
}  // namespace Services

}  // namespace hp
