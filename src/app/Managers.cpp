/*
 * Creates the managers in two batches, the core ones and those of the gameplay, each with one
 * InitClass call; other code then fetches them by type through SC::GetC. A line's position states
 * a dependency, so moving one changes what its Init may use and who may use it. A new manager goes
 * below all that its Init needs and above those whose Init needs it.
 */
#include "core/registry/Managers.h"

#include "core/assets/ImageManager.h"
#include "core/assets/ResourceManager.h"
#include "core/camera/CameraManager.h"
#include "core/camera/CcameraManager.h"
#include "core/config/ConfigManager.h"
#include "core/entity/BindPropManager.h"
#include "core/entity/EntityManager.h"
#include "core/facade/SmallManager.h"
#include "core/helpers/CHelper.h"
#include "core/language/LanguageManager.h"
#include "core/language/MessageManager.h"
#include "core/pools/AnimationManager.h"
#include "core/pools/GameElementManager.h"
#include "core/pools/PoolManager.h"
#include "core/pools/SceneManager.h"
#include "core/registry/Singleton.h"
#include "core/sound/SoundManager.h"
#include "core/storage/JsonManager.h"
#include "core/storage/RoleData.h"
#include "core/storage/RoleManager.h"
#include "core/timers/TimerManager.h"
#include "dressup/character/ObjectActionManager.h"
#include "dressup/character/PlayerManager.h"
#include "dressup/closet/ClosetManager.h"
#include "dressup/garment/ClothManager.h"
#include "dressup/lace/BuffManager.h"
#include "dressup/lace/LaceManager.h"
#include "dressup/posing/BodyIKManager.h"
#include "flow/items/ItemGroupManager.h"
#include "flow/items/ItemManager.h"
#include "flow/items/PriceManager.h"
#include "flow/levels/GameDayManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/modes/BattleManager.h"
#include "flow/modes/GameModeManager.h"
#include "flow/require/RequireManager.h"
#include "flow/steps/StepManager.h"
#include "gallery/background/MapManager.h"
#include "gallery/ranking/RankManager.h"
#include "paint/PaintManager.h"
#include "paint/brushes/BrushManager.h"
#include "paint/emitters/MyHitManager.h"
#include "paint/undo/RevokeManager.h"
#include "services/ads/AdManager.h"
#include "services/network/QvSocketManager.h"
#include "services/network/ServerTimeManager.h"
#include "services/sdk/ABTestManager.h"
#include "services/sdk/QvAnalyticsManager.h"
#include "services/sdk/SDKManager.h"
#include "ui/effects/CParticleManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/TipManager.h"
#include "ui/guide/GuideManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GameTypeManager.h"
#include "ui/screens/UIManager.h"

// The order matters: a manager's Init reaches only those above it, and tables and callbacks are
// queued in this order.

void CreateCoreManagers() {
  // Stands first because others load their files through it; ImageManager, for one, requests its
  // table and its textures here.
  SC::InitClass<ResourceManager>();
  SC::InitClass<DicHelper>();
  SC::InitClass<CHelper>();
  SC::InitClass<TimerManager>();
  // Has to stay below ResourceManager, which InitData calls. The table is stored only when it
  // arrives, so an Init further down cannot count on finding image paths yet.
  SC::InitClass<ImageManager>();
  SC::InitClass<ConfigManager>();
  // Stands above AdManager, ABTestManager and QvAnalyticsManager, so their Init may use it, while
  // its own Init can reach none of them.
  SC::InitClass<SDKManager>();
  SC::InitClass<LanguageManager>();
  SC::InitClass<MessageManager>();
  SC::InitClass<GUIManager>();
  SC::InitClass<BindPropManager>();
  SC::InitClass<EntityManager>();
  // Holds saved values of the player, such as the gold that AddGold changes. Being in this batch,
  // it can be read by every Init in the second one.
  SC::InitClass<RoleData>();
  SC::InitClass<AdManager>();
  SC::InitClass<ABTestManager>();
  SC::InitClass<GameElementManager>();
  SC::InitClass<SceneManager>();
  SC::InitClass<SoundManager>();
  SC::InitClass<GameTypeManager>();
  SC::InitClass<CameraManager>();
  SC::InitClass<PoolManager>();
  SC::InitClass<QvSocketManager>();
  SC::InitClass<SmallManager>();
  SC::InitClass<CParticleManager>();
  SC::InitClass<ObjectActionManager>();
  SC::InitClass<QvAnalyticsManager>();
  SC::InitClass<ServerTimeManager>();
}

void CreateGameManagers() {
  // The whole first batch counts as above this line. The reverse does not hold: a manager that a
  // core Init needs would have to move up into CreateCoreManagers.
  SC::InitClass<GameModeManager>();
  // A different type from CameraManager in the first batch; SC::GetC tells the two apart by type
  // alone, so take care which one is asked for.
  SC::InitClass<CcameraManager>();
  SC::InitClass<JsonManager>();
  SC::InitClass<TipManager>();
  SC::InitClass<ItemManager>();
  SC::InitClass<PlayerManager>();
  // Not to be confused with RoleData, which is created much earlier and is the one that core
  // managers below it can reach.
  SC::InitClass<RoleManager>();
  SC::InitClass<PriceManager>();
  SC::InitClass<MyHitManager>();
  SC::InitClass<EffectManager>();
  SC::InitClass<ClosetManager>();
  SC::InitClass<RankManager>();
  // Below GameModeManager, so its Init may ask for the mode, but the mode manager's Init cannot
  // ask for steps.
  SC::InitClass<StepManager>();
  SC::InitClass<ClothManager>();
  SC::InitClass<BuffManager>();
  SC::InitClass<LaceManager>();
  // Comes before BrushManager and RevokeManager, so work that needs brushes or the undo history
  // has to wait until after Init.
  SC::InitClass<PaintManager>();
  SC::InitClass<BrushManager>();
  SC::InitClass<MapManager>();
  SC::InitClass<ItemGroupManager>();
  SC::InitClass<RequireManager>();
  SC::InitClass<GameDayManager>();
  SC::InitClass<LevelManager>();
  SC::InitClass<BattleManager>();
  SC::InitClass<GuideManager>();
  SC::InitClass<RevokeManager>();
  // Separate from GUIManager, which is already there for the core batch.
  SC::InitClass<UIManager>();
  SC::InitClass<AnimationManager>();
  // The last in order: its Init may use every manager above, and no other Init may use it.
  SC::InitClass<BodyIKManager>();
}
