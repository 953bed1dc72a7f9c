#pragma once

#include "core/config/Table.h"
#include "core/registry/Singleton.h"
#include "paint/brushes/BrushData.h"

/// The catalogue of brushes.
class BrushManager : public Singleton<BrushManager> {
 public:
  void Init() override;

  /// Null for no ID and for "Null"; for an unknown one too, with a line in the log.
  BrushData* GetData(const std::optional<std::string>& id);
  /// The records built so far.
  std::deque<BrushData>& DataConfig() { return dataConfig.Records(); }

 private:
  RecordCache<BrushData> dataConfig{"BrushID Erro:"};
};
