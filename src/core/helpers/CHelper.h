#pragma once

#include "core/helpers/CollectionHelper.h"
#include "core/helpers/MathHelper.h"
#include "core/helpers/NodeHelper.h"
#include "core/helpers/RandomHelper.h"
#include "core/helpers/ScreenHelper.h"
#include "core/helpers/TextHelper.h"
#include "core/registry/Singleton.h"
#include "core/storage/FileHelper.h"

/// The helper library under one name, such as `CHelper::CreateItem`; each base holds one subject.
class CHelper : public Singleton<CHelper>,
                public CollectionHelper,
                public FileHelper,
                public MathHelper,
                public NodeHelper,
                public RandomHelper,
                public ScreenHelper,
                public TextHelper {
 public:
  using CollectionHelper::GetDataByID;
  using Singleton::GetDataByID;

  /// Buzzes once, unless the player has turned vibration off.
  static void Vibration();
};
