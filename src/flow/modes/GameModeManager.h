#pragma once

#include <map>
#include <memory>

#include "core/registry/Singleton.h"
#include "core/types/GameState.h"
#include "core/types/ModeType.h"
#include "flow/modes/BaseMode.h"

/// The hub of the game's flow: buttons and managers raise its events, and the current mode answers.
/// The Demo mode is current between levels, and none is until its table has loaded.
class GameModeManager : public Singleton<GameModeManager> {
 public:
  void Init() override;
  /// Loads every mode's table, and enters the Demo mode as soon as its own is in.
  void InitMode();
  void InitOneMode(const std::string& modeName, engine::Callback<> callback = {});
  /// The last link of start-up.
  void InitGame();
  /// Null when no mode has that name.
  static std::unique_ptr<BaseMode> CreateClassByName(std::string_view className);

  /// Sets and announces "ModeName", then enters the mode, even if it was current.
  void SetMode(ModeType mode);
  /// Exits the current mode first.
  void ChangeMode(ModeType mode);
  ModeType GetModeType(ModeType fallback = ModeType::Demo) const;
  /// `mode` itself, or the current mode for NowMode.
  ModeType Resolve(ModeType mode) const;
  bool IsSceneMode(ModeType mode = ModeType::NowMode) const;
  /// Null when no mode has that name.
  BaseMode* GetMode(std::string_view name) const;
  BaseMode* GetCurrentMode() const { return nowMode; }

  GameState GetState() const { return mState; }
  bool IsGame() const { return mState == GameState::GAME; }
  bool IsGameOver() const { return mState == GameState::OVER; }
  void Update(float dt);

  /// Brings the next client to the start screen.
  void ReadyEvent();
  void StartEvent();
  void RestartEvent();
  void GamePauseEvent();
  void ContinueEvent();
  void GameInterruptEvent();
  void OneStepStartEvent();
  void OneStepOverEvent();
  void LastStepEvent();
  void CheckWinLoseEvent();
  // A level ends in three stages: the win or loss stops the play, the summary grades and saves the
  // design, and game over counts the level and returns to the start screen.
  void GameWinEvent();
  void GameLoseEvent();
  void GameSummaryEvent();
  void GameOverEvent();

  /// The mode's value, or else that of "GameConfig", or else the default. A mode without a table is
  /// logged and answers with the default.
  engine::Json GetModeV(std::string_view modeName, std::string_view key,
                        engine::Json defaultValue = {}) const;
  // The same for the current mode. The typed forms read the value's JSON text, so a quoted number
  // reads as 0.
  engine::Json GetV(std::string_view key, engine::Json defaultValue = {}) const;
  std::string GetVS(std::string_view key, std::string_view defaultValue = {}) const;
  int GetVI(std::string_view key, int defaultValue = 0) const;
  float GetVF(std::string_view key, float defaultValue = 0) const;
  bool GetVB(std::string_view key, bool defaultValue = false) const;
  /// For the mode that the temporary value "TempGameMode" names, if it is set.
  engine::Json GetTempModeV(std::string_view key, engine::Json defaultValue = {}) const;

 private:
  void InitGameTemp();
  void ClearWinOrLose();
  void StatisticsData();
  void ClearAll();
  /// Calls a hook of the current mode, if there is one.
  void Tell(void (BaseMode::*hook)());

  BaseMode* nowMode = nullptr;
  GameState mState = GameState::GAME;
  std::map<std::string, std::unique_ptr<BaseMode>, std::less<>> mModeDic;
};
