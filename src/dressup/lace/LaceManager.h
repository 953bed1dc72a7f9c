#pragma once

#include "core/config/Table.h"
#include "core/registry/Singleton.h"
#include "core/types/LaceType.h"
#include "core/types/StepSubType.h"
#include "dressup/catalogue/LaceData.h"

/// The catalogue of laces.
class LaceManager : public Singleton<LaceManager> {
 public:
  void Init() override;

  /// Null for no ID and, with a line in the log, for an unknown one.
  LaceData* GetData(const std::optional<std::string>& id);
  /// The records built so far; SerializeConfig builds them all.
  std::deque<LaceData>& DataConfig() { return dataConfig.Records(); }
  void SerializeConfig() { dataConfig.BuildAll(config); }

  /// None for what is no lace slot.
  static LaceType StepSubTypeToLaceType(StepSubType t);
  static StepSubType LaceTypeToStepSubType(LaceType t);

 private:
  RecordCache<LaceData> dataConfig{"LaceID Erro:"};
};
