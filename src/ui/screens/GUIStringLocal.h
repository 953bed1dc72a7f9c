/*
 * Gives screens' names as shared constants, so that callers spell them alike; the main game
 * screen's name is a function because it depends on a setting at run time.
 */
#pragma once

#include <string>

/// Names of screens.
namespace GUIStringLocal {

inline constexpr char StartGUI[] = "StartGUI";
inline constexpr char GameSettingGUI[] = "GameSettingGUI";
inline constexpr char ShopGUI[] = "ShopGUI";
inline constexpr char ClosetGUI[] = "ClosetGUI";
inline constexpr char RequireGUI[] = "RequireGUI";
inline constexpr char LevelRewardGUI[] = "LevelRewardGUI";
inline constexpr char PhotoGUI[] = "PhotoGUI";
inline constexpr char RankGUI[] = "RankGUI";
inline constexpr char TransitGUI[] = "TransitGUI";
inline constexpr char ChooseModeGUI[] = "ChooseModeGUI";
inline constexpr char MapGUI[] = "MapGUI";
inline constexpr char ChooseSceneGUI[] = "ChooseSceneGUI";
inline constexpr char SceneGUI[] = "SceneGUI";
inline constexpr char TakePhotoGUI[] = "TakePhotoGUI";
inline constexpr char ADRewardGUI[] = "ADRewardGUI";
inline constexpr char GameOverGUI[] = "GameOverGUI";
// Used as the whole key, without the game type's prefix, so the overlay is found under the same
// key in each game type.
inline constexpr char LoadingGUI[] = "LoadingGUI";
inline constexpr char NoSDKGUI[] = "NoSDKGUI";

/// The main game screen: "GameGUIV" with GameSetting::GameGUI_Video, else "GameGUI".
std::string GameGUI();

}  // namespace GUIStringLocal
