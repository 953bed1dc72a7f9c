#pragma once

#include "engine/base/Enum.h"

/// The languages. A name is also the folder of its message table.
enum class Language {
  English,
  Chinese,
  TraditionalChinese,
  French,
  Japanese,
  Korean,
  German,
  Bahasa,
  Spanish,
  Italian,
  Portugese,
  Russian
};
BOOST_DESCRIBE_ENUM(Language, English, Chinese, TraditionalChinese, French, Japanese, Korean,
                    German, Bahasa, Spanish, Italian, Portugese, Russian)
