/*
 * Parses a design's row into its list of pieces and links each piece to its button image and its
 * split record.
 */
#include "dressup/catalogue/ClothData.h"

#include "core/facade/SmallManager.h"
#include "core/language/MessageManager.h"
#include "dressup/garment/ClothManager.h"
#include "engine/base/Strings.h"

// Members are initialised in the order of their declaration, so ID already holds the moved text
// when the lookup reads it.
ClothSubData::ClothSubData(::ClothSubType type, std::string pieceID)
    : ID(std::move(pieceID)),
      ClothSubType(type),
      UIBtnImage(SmallManager::LoadSprite(engine::EnumName(type) + "_BtnImage")),
      ClothSplitData(SC::GetC<ClothManager>()->GetSplitData(ID, type)) {}

std::string ClothSubData::UIName() const {
  const std::string name = engine::EnumName(ClothSubType);
  return SC::GetC<MessageManager>()->GetMessageWithDefault(name, name);
}

ClothData::ClothData(const engine::Json& row)
    : ItemBaseData(row, ::ItemGroupType::Cloth, ::StepSubType::Cloth),
      BuffGroupID(RowOptionalText(row, "BuffGroupID")) {
  // The list "2-15;3-7" gives piece 15 of sub type 2 and piece 7 of sub type 3. An entry such as
  // "2" is logged and skipped, and the others are still added.
  for (const std::string& entry : engine::Split(RowText(row, "ClothList"), ';')) {
    const std::vector<std::string> parts = engine::Split(entry, '-');
    const auto type = engine::ParseInt(parts[0]);
    if (type && parts.size() > 1) {
      SubDataList.emplace_back(static_cast<ClothSubType>(*type), parts[1]);
    } else {
      engine::LogError("the design {} lists \"{}\", which is no piece", ID, entry);
    }
  }
}
