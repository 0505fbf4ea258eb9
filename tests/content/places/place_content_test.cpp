/*
 * Builds each registered place in a bare game scene and checks what the game relies on: track
 * points, height rows, stage pieces, triangle count, and how debris, door and fire pots behave
 * over time. Each test stages a new scene for each place it builds, which also renews the
 * fixture's motor, hub, hud and camera pointers, and only then calls build. Behaviour is observed
 * by running frames, counted at 60 to the second, and then reading positions, active flags or
 * captured log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/places/half_pipe_shape.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_render_settings.h"
#include "game/gameflow/number_format.h"
#include "game/stage/fire_fx_controller.h"
#include "game/stage/people_watching_anim.h"
#include "game/stage/tween_train.h"
#include "game/stage/xp_door_enter.h"
#include "game/stage/xp_follow_waypoints.h"
#include "game/stage/xp_trigger_door.h"
#include "game/track/track_role.h"
#include "tests/content/places/place_fixture.h"
#include "tests/support/log_capture.h"

namespace hp::test {
namespace {

// Of the order of 20,000 triangles a frame for everything: the place keeps well under half.
constexpr std::size_t kPlaceTriangleBudget = 9000;

template <class T>
std::size_t countIn(GameObject& place) {
  return place.getComponentsInChildren<T>(true).size();
}

class PlaceContentTest : public PlaceTest {};

// The names are compared as a whole list, so adding, removing or reordering a place fails here
// until the list is updated.
TEST_F(PlaceContentTest, TheGameKnowsCityAndTwoMorePlaces) {
  std::vector<std::string> names;
  for (const content::Place& record : content::allPlaces()) {
    const XPLevels& place = record.level;
    names.push_back(place.levelName);
    EXPECT_TRUE(place.levelTemplate) << place.levelName;
    EXPECT_LT(place.camIn, place.camOut) << "the airborne view is the closer one";
    // Together with the check above, this holds 30 <= camIn < camOut <= 65.
    EXPECT_GE(place.camIn, 30);
    EXPECT_LE(place.camOut, 65);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"City", "Beach", "Snow"}));
}

TEST_F(PlaceContentTest, EachPlaceBuildsCompleteAndQuiet) {
  for (const content::Place& record : content::allPlaces()) {
    const XPLevels& level = record.level;
    SCOPED_TRACE(level.levelName);
    stageScene();
    // Capture starts before the build, so messages from building count as well as those from the
    // 120 frames that follow.
    LogCapture log;
    GameObject& place = build(level);
    frames(120);
    EXPECT_EQ(log.count(LogLevel::Error, ""), 0);
    EXPECT_EQ(log.count(LogLevel::Warning, ""), 0);

    // The track, in its roles and order, handed to the motor with the place's rows.
    auto* table = place.getComponent<LookUpTable>();
    ASSERT_NE(table, nullptr);
    // The motor must ride the very spline the place's table holds, not an equal copy. A mismatch
    // ends the test here, because track() below reads through the motor's pointer.
    ASSERT_EQ(motor->spline(), table->spline.get());
    std::vector<std::string> roles;
    for (std::size_t i = 0; i < track().controlPointCount(); ++i) {
      const std::string& name = track().controlPoint(i)->name();
      // Control points with other names may lie between these without failing, but the eight CP
      // names must all be there, once each and in this order.
      if (name.starts_with("CP")) roles.push_back(name);
    }
    EXPECT_EQ(roles, (std::vector<std::string>{"CP0001", "CP0002", "CP0003", "CP0004", "CP0005", "CP0006", "CP0007",
                                               "CP0008"}));
    // The motor's points carry their roles as markers, in track order, each named after its role.
    std::vector<TrackRole> marked;
    // Points without a marker are passed over. The marked ones read the same from either end:
    // camera, lip, reversal, lip, camera.
    for (std::size_t i = 0; i < track().controlPointCount(); ++i) {
      const GameObject& point = *track().controlPoint(i);
      const auto* marker = point.getComponent<TrackMarker>();
      if (!marker) continue;
      marked.push_back(marker->role);
      EXPECT_EQ(point.name(), trackRoleName(marker->role));
    }
    EXPECT_EQ(marked, (std::vector<TrackRole>{TrackRole::FirstCamera, TrackRole::FirstLip, TrackRole::Reversal,
                                              TrackRole::SecondLip, TrackRole::SecondCamera}));
    const std::vector<XPHeightStats>& rows = table->heightTableOne;
    ASSERT_GE(rows.size(), 8u);
    // Starts at 1 because each row is compared with the one before it. Both values must strictly
    // rise, so two neighbouring rows with equal height fail even if their ease times differ.
    for (std::size_t i = 1; i < rows.size(); ++i) {
      EXPECT_GT(rows[i].easeTime, rows[i - 1].easeTime) << i;
      EXPECT_GT(rows[i].height, rows[i - 1].height) << i;
    }
    for (const XPHeightStats& row : rows) {
      EXPECT_GE(row.speed, 8.0f);
      EXPECT_LE(row.speed, 20.0f);
    }
    EXPECT_EQ(hud->height->text(), "HEIGHT : " + NumberFormat::general(rows.front().height) + "m");

    // Sun, sky and stage.
    const auto lights = place.getComponentsInChildren<Light>();
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_TRUE(lights.front()->shadows);
    // A default Camera supplies the untouched sky colour, so a difference shows that the place set
    // its own.
    EXPECT_NE(camera->skyTop, Camera().skyTop);
    EXPECT_EQ(countIn<MeshCollider>(place), 1u);
    EXPECT_GE(countIn<PeopleWatchingAnim>(place), 6u);
    EXPECT_GE(countIn<XPFollowWaypoints>(place), 3u);
    for (XPFollowWaypoints* mover : place.getComponentsInChildren<XPFollowWaypoints>()) {
      EXPECT_TRUE(mover->PathToFollow) << mover->gameObject().name();
    }
    EXPECT_EQ(countIn<XPTriggerDoor>(place), 1u);
    EXPECT_EQ(countIn<XPDoorEnter>(place), 1u);
    EXPECT_EQ(countIn<FireFXController>(place), 4u);
    EXPECT_EQ(countIn<TweenTrain>(place), level.levelName == "Beach" ? 0u : 1u);

    std::size_t triangles = 0;
    for (MeshRenderer* renderer : place.getComponentsInChildren<MeshRenderer>()) {
      // A renderer without a mesh adds nothing. The sum covers the whole place and must lie
      // strictly between 2000 and 9000.
      triangles += renderer->mesh ? renderer->mesh->triangleCount() : 0;
    }
    EXPECT_LT(triangles, kPlaceTriangleBudget);
    EXPECT_GT(triangles, 2000u) << "a place should have something to look at";
  }
}

// Crash debris tumbles onto the ramp and stays there; what flies off lands on the ground.
TEST_F(PlaceContentTest, DebrisComesToRestOnTheRampOrTheGround) {
  for (const content::Place& record : content::allPlaces()) {
    SCOPED_TRACE(record.level.levelName);
    stageScene();
    build(record.level);
    const content::HalfPipeShape& shape = record.pipe;
    constexpr float kHalf = 0.25f;  // of the debris box
    struct Drop {
      const char* onto;
      Vec3 from;
      float restY;
    };
    // Halfway across the curved part, measured horizontally: with a flat half width of 2 and a
    // radius of 3 it would be 2 + 1.5 = 3.5.
    const float transitionZ = shape.flatHalfWidth + shape.radius * 0.5f;
    // restY is the height of the box's centre, so it is the surface height plus kHalf; on the
    // ground that is -0.02 + 0.25 = 0.23. The deck drop lands 1.5 beyond the lip on the negative z
    // side. The second box starts at x = 1, which leaves a gap of 0.5 to the first one when it
    // slides straight down to the bottom.
    const Drop drops[] = {{"the bottom", {0, 6, 0}, kHalf},
                          {"a transition, sliding to the bottom", {1, 9, transitionZ}, kHalf},
                          {"a deck", {-2, 8, -(shape.lipZ() + 1.5f)}, shape.lipHeight() + kHalf},
                          {"the ground", {0, 4, 40}, -0.02f + kHalf}};
    std::vector<RigidBody*> bodies;
    for (const Drop& d : drops) {
      GameObject& box = make("Debris");
      box.transform().setPosition(d.from);
      box.addComponent<BoxCollider>(Vec3(2 * kHalf));
      bodies.push_back(&box.addComponent<RigidBody>(2.0f));
    }
    // Eight seconds, enough for the falls and the slide to finish; a box still moving by then may
    // miss its height by more than the 0.08 allowed.
    frames(8 * 60);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      SCOPED_TRACE(drops[i].onto);
      EXPECT_NEAR(bodies[i]->transform().position().y, drops[i].restY, 0.08f);
    }
  }
}

TEST_F(PlaceContentTest, TheDoorwayOpensAndClosesAsItsMoverPassesThrough) {
  for (const content::Place& record : content::allPlaces()) {
    SCOPED_TRACE(record.level.levelName);
    stageScene();
    LogCapture log;
    build(record.level);
    // Forty seconds must bring at least two openings and two closings. The door is followed only
    // through its log lines, so rewording those messages breaks this test.
    frames(40 * 60);
    EXPECT_GE(log.count(LogLevel::Log, "door opening animation playing"), 2);
    EXPECT_GE(log.count(LogLevel::Log, "door close animation playing"), 2);
  }
}

TEST_F(PlaceContentTest, AGoodLandingLightsTheFirePotsForThreeSeconds) {
  stageScene();
  GameObject& place = build(content::cityPlace().level);
  frame();
  const auto pots = place.getComponentsInChildren<FireFXController>();
  ASSERT_FALSE(pots.empty());
  // True as soon as one pot burns, so a false result means that every pot is out.
  auto anyLit = [&] {
    for (FireFXController* pot : pots) {
      if (pot->particle->activeSelf()) return true;
    }
    return false;
  };
  hub->PlayerLanded(false);
  frame();
  EXPECT_FALSE(anyLit());
  hub->PlayerLanded(true);
  // No frame runs between the event and this check, so the pots must light within the PlayerLanded
  // call itself.
  for (FireFXController* pot : pots) EXPECT_TRUE(pot->particle->activeSelf());
  // Three seconds are 180 frames. The checks fall on either side: after 170 a pot must still burn,
  // and after 190 none may.
  frames(170);
  EXPECT_TRUE(anyLit());
  frames(20);
  EXPECT_FALSE(anyLit());
}

}  // namespace
}  // namespace hp::test
