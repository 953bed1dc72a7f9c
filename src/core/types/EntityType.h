/*
 * Numbers the entity kinds without gaps, from Default at 0 to Lace at 18, and describes them to
 * Boost for lookup by name.
 */
#pragma once

#include "engine/base/Enum.h"

/// The kinds by which entities are created and pooled.
enum class EntityType {
  Default,
  Role,
  Npc,
  ThirdPlayer,
  Rubbish,
  Monster,
  Partner,
  FuncItem,
  Common,
  Enemy,
  NormalEnemy,
  BossEnemy,
  StaticEnemy,
  TreasureBox,
  Chess,
  Control,
  Follow,
  Cloth,
  Lace
};
// An enumerator left out here still compiles but has no description.
BOOST_DESCRIBE_ENUM(EntityType, Default, Role, Npc, ThirdPlayer, Rubbish, Monster, Partner,
                    FuncItem, Common, Enemy, NormalEnemy, BossEnemy, StaticEnemy, TreasureBox,
                    Chess, Control, Follow, Cloth, Lace)
