/*
 * Enrols a virtual camera with its world's CameraDriver on enable, after taking a stamp from it,
 * and removes it on disable.
 */
#include "engine/render/virtual_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera_driver.h"

namespace hp {

void VirtualCamera::onEnable() {
  auto& driver = gameObject().world().get<CameraDriver>();
  stamp_ = driver.nextStamp();
  driver.add(*this);
}

void VirtualCamera::onDisable() { gameObject().world().get<CameraDriver>().remove(*this); }

}  // namespace hp
