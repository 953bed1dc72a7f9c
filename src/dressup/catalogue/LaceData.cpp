/*
 * Fills a lace from its config row, passing -1 as the fallback number for its slot.
 */
#include "dressup/catalogue/LaceData.h"

#include "core/config/Table.h"

LaceData::LaceData(const engine::Json& row)
    : ItemBaseData(row, ::ItemGroupType::Buff,
                   static_cast<::StepSubType>(RowInt(row, {"LaceConfig", "StepSubType"}, -1))),
      PrefabName(RowText(row, "PrefabName")) {}
