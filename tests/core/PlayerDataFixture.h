#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "core/entity/BindPropManager.h"
#include "core/entity/EntityManager.h"
#include "core/storage/JsonManager.h"
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "support/Paths.h"

/// The managers of the player's data alone, on an empty data folder.
class PlayerDataFixture : public testing::Test {
 protected:
  PlayerDataFixture() { engine::SetDevice({.dataFolder = data.Path()}); }
  ~PlayerDataFixture() override { EXPECT_THAT(log.Take(), testing::IsEmpty()); }

  /// Creates them afresh, as a new run of the game does.
  RoleData& Start() {
    scene_.emplace();
    SC::InitClass<BindPropManager>();
    SC::InitClass<EntityManager>();
    SC::InitClass<RoleData>();
    SC::InitClass<JsonManager>();
    SC::InitClass<RoleManager>();
    return *SC::GetC<RoleData>();
  }

  TempFolder data;
  engine::LogRecorder log;

 private:
  std::optional<engine::Scene> scene_;
};
