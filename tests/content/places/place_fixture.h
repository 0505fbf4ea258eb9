#pragma once
// A bare game scene for building the places: the rider's "Player" with the track motor (its
// controller disabled, it only takes the takeoff and landing flags), the events hub, the HUD's
// height line, the camera zoom manager with its virtual camera and the main camera.
#include <string>
#include <vector>

#include "content/places/place_registry.h"
#include "engine/core/template.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/spline/spline.h"
#include "engine/tween/tweens.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/text.h"
#include "game/gameflow/xp_cam_manager.h"
#include "game/gameflow/xp_game_events.h"
#include "game/gameflow/xp_ui_man.h"
#include "game/ride/scooter_controller.h"
#include "game/track/look_up_table.h"
#include "game/track/skater_motor.h"
#include "tests/support/world_fixture.h"

namespace hp::test {

class PlaceTest : public WorldTest {
 protected:
  void SetUp() override { stageScene(); }

  /// A fresh world holding the stand-ins of the game scene.
  void stageScene() {
    world.reset();
    world = std::make_unique<World>(1234);
    world->get<PhysicsWorld>();
    GameObject& cameraObject = make("Main Camera");
    cameraObject.setTag("MainCamera");
    camera = &cameraObject.addComponent<Camera>();
    hub = &make("GameEvents").addComponent<XPGameEvents>();
    GameObject& hudObject = make("HUD");
    hud = &hudObject.addComponent<XPUIMan>();
    hud->height = &make("Height", &hudObject.transform()).addComponent<Text>();
    hud->infoBig = &make("InfoBig", &hudObject.transform()).addComponent<AnimatedText>();
    auto& zoom = make("CamManager").addComponent<XPCamManager>();
    zoom.vcam = &make("VirtualCamera").addComponent<VirtualCamera>();
    GameObject& player = make("Player");
    motor = &player.addComponent<SkaterMotor>();
    GameObject& rider = make("Rider", &player.transform());
    controller = &rider.addComponent<ScooterController>();
    controller->setEnabled(false);
    motor->controller = controller;
    motor->camZoomsInAndOut = false;
    frame();
  }

  /// Builds the place as the game manager does: instantiated at the origin and activated.
  GameObject& build(const XPLevels& level) {
    GameObject& place = instantiate(level.levelTemplate);
    place.setActive(true);
    return place;
  }

  Spline& track() { return *motor->spline(); }
  float distanceOf(const std::string& name) {
    Spline& s = track();
    for (std::size_t i = 0; i < s.controlPointCount(); ++i) {
      if (s.controlPoint(i)->name() == name) return s.distanceOf(i);
    }
    ADD_FAILURE() << "no control point " << name;
    return 0;
  }

  Camera* camera = nullptr;
  XPGameEvents* hub = nullptr;
  XPUIMan* hud = nullptr;
  SkaterMotor* motor = nullptr;
  ScooterController* controller = nullptr;
};

}  // namespace hp::test
