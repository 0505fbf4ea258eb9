#pragma once
// A small ride scene for the track: the five named control points on a straight test spline, the
// motor on "Player", a height table, the game manager, HUD height and big-message texts, the
// camera zoom manager and the camera holder. The rider controller is there only to receive the
// takeoff and landing flags, so it is kept disabled.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/spline/spline.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/text.h"
#include "game/gameflow/xp_cam_manager.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/gameflow/xp_ui_man.h"
#include "game/persistence/aaa_settings.h"
#include "game/persistence/configuration_director.h"
#include "game/persistence/xp_settings.h"
#include "game/ride/scooter_controller.h"
#include "game/track/skater_motor.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp::test {

/// Where the control points sit along the straight test track (distance = z). Unnamed ends lie
/// beyond the outer points so that both outer points can be passed either way.
struct TrackLayout {
  static constexpr float start = 0, cp1 = 20, cp2 = 40, cp4 = 120, cp7 = 200, cp8 = 220, end = 240;
};

inline void resetRideStatics() {
  ConfigurationDirector::resetCachesForTesting();
  QuorvelStudio::AAASettings::resetForTesting();
  XPSettings::resetForTesting();
}

class TrackTest : public WorldTest {
 protected:
  void SetUp() override {
    resetRideStatics();
    GameObject& hudObject = make("HUD");
    hud = &hudObject.addComponent<XPUIMan>();
    hud->height = &make("Height", &hudObject.transform()).addComponent<Text>();
    hud->infoBig = &make("InfoBig", &hudObject.transform()).addComponent<AnimatedText>();

    game = &make("GameManager").addComponent<XPGameManager>();
    cam = &make("CamManager").addComponent<XPCamManager>();

    GameObject& track = make("Track");
    for (auto [name, z] : {std::pair{"TrackStart", TrackLayout::start}, std::pair{"CP0001", TrackLayout::cp1},
                           std::pair{"CP0002", TrackLayout::cp2}, std::pair{"CP0004", TrackLayout::cp4},
                           std::pair{"CP0007", TrackLayout::cp7}, std::pair{"CP0008", TrackLayout::cp8},
                           std::pair{"TrackEnd", TrackLayout::end}}) {
      make(name, &track.transform()).transform().setPosition({0, 0, z});
    }
    spline = &track.addComponent<Spline>();
    spline->useChildrenAsControlPoints();

    GameObject& player = make("Player");
    motor = &player.addComponent<SkaterMotor>();
    GameObject& rider = make("Rider", &player.transform());
    rider_ = &rider.addComponent<ScooterController>();
    rider_->setEnabled(false);
    motor->controller = rider_;
    holder = &make("CamHolder").transform();
    holder->setLocalPosition({-30, 0, 0});
    motor->cameraHolder = holder;
    motor->heightTable = fiveRows();
    frame();  // everything started
  }
  void TearDown() override {
    WorldTest::TearDown();
    resetRideStatics();
  }

  static std::vector<XPHeightStats> fiveRows() {
    return {{3, 30, 10}, {3.5f, 32, 12.5f}, {4, 34, 15}, {4.5f, 36, 17.5f}, {5, 38, 20}};
  }

  /// Puts the rider on the track at `distance` with the drive `axis`.
  void ride(float distance, float axis) {
    motor->setSpline(spline);
    motor->setDistance(distance);
    motor->axis = axis;
  }
  ScooterController& rider() { return *rider_; }
  std::string heightText() const { return hud->height->text(); }

  XPUIMan* hud = nullptr;
  XPGameManager* game = nullptr;
  XPCamManager* cam = nullptr;
  Spline* spline = nullptr;
  SkaterMotor* motor = nullptr;
  Transform* holder = nullptr;

 private:
  ScooterController* rider_ = nullptr;
};

}  // namespace hp::test
