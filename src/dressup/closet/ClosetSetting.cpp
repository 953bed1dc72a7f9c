#include "dressup/closet/ClosetSetting.h"

#include "engine/scene/Fields.h"

void ClosetSetting::Describe(engine::Fields& fields) {
  fields.Add("CameraFieldOfView", CameraFieldOfView);
}
