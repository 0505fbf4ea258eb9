/*
 * Registers a scene whose builder sets three boxes in a row along x, each turned by its own
 * component, which also logs the angle from a routine.
 */
#include "app/demo_scene.h"

#include "engine/core/debug.h"
#include "engine/core/world.h"

namespace hp::app {

namespace {
class Spinner : public Component {
 public:
  void start() override { startRoutine(report()); }
  // Scaled by the frame's time, so the turn is 90 degrees a second at whatever frame rate.
  void update() override { transform().rotate(axes::up, 90.0f * Time::deltaTime()); }

 private:
  Routine report() {
    for (;;) {
      co_await wait(1.0);
      Debug::log(name() + " turned to " + std::to_string(int(transform().localEulerAngles().y)) + " degrees");
    }
  }
};
}  // namespace

void registerDemoScene(World& world) {
  world.sceneManager().registerScene(kDemoSceneName, [](Scene& scene) {
    for (int i = 0; i < 3; ++i) {
      GameObject& box = scene.createObject("Spinner" + std::to_string(i));
      box.transform().setPosition({float(i) * 2.0f, 0, 0});
      box.addComponent<Spinner>();
    }
  });
}

}  // namespace hp::app
