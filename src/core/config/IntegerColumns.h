#pragma once

#include <algorithm>
#include <string_view>

// The columns of the configuration tables that the game reads as whole numbers. Reading one cuts a
// fraction towards zero without a word, so the bake refuses a fraction in any of them. A reader
// names its column through IntegerColumn, which compiles only for a column listed here, so the
// list and the readers cannot part.

/// A column of a table, or a key of a flat table.
struct TableColumn {
  /// The table's path below Config/ without its extension, such as "PaintConfig"; a folder, such
  /// as "ModeConfig", stands for every table in it.
  std::string_view table;
  std::string_view name;

  /// Whether the table `path` (as above, never a folder) holds this column.
  constexpr bool IsIn(std::string_view path) const {
    return path == table || (path.starts_with(table) && path.substr(table.size()).starts_with('/'));
  }
};

inline constexpr TableColumn kIntegerColumns[] = {
    {"BrushConfig", "StepSubType"},  {"ClothSplitConfig", "ClothSubType"},
    {"GameDayConfig", "Day"},        {"GameDayConfig", "NeedCloth"},
    {"ItemGroupConfig", "Score"},    {"ItemGroupConfig", "Weight"},
    {"LaceConfig", "StepSubType"},   {"LevelConfig", "BaseGold"},
    {"LevelConfig", "Exp"},          {"LevelConfig", "ItemGroupType"},
    {"LevelConfig", "MaxLevel"},     {"LevelConfig", "ScoreToGold"},
    {"ModeConfig", "ModeUnlockDay"}, {"ModeConfig", "ModeUnlockStar"},
    {"PaintConfig", "Radius"},       {"PaintConfig", "StepSubType"},
    {"PriceConfig", "PaymentType"},  {"PriceConfig", "Price"},
    {"RankConfig", "Star"},          {"RequireConfig", "ClientType"},
    {"RequireConfig", "TotalGold"},
};

/// The name of a column of kIntegerColumns. Naming any other column fails to compile.
class IntegerColumn {
 public:
  consteval IntegerColumn(std::string_view table, std::string_view name) : name_(name) {
    const auto listed = [&](const TableColumn& column) {
      return column.table == table && column.name == name;
    };
    if (std::ranges::none_of(kIntegerColumns, listed)) {
      throw "a column that is read as a whole number belongs in kIntegerColumns";
    }
  }

  std::string_view Name() const { return name_; }

 private:
  std::string_view name_;
};
