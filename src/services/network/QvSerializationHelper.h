#pragma once

#include <span>
#include <vector>

#include "core/helpers/TextHelper.h"
#include "engine/base/Log.h"
#include "services/network/SerialValues.h"

/// The separators of a serialized text. An empty one stands for its default.
struct SerialSymbols {
  /// Between the elements of a list of objects: "-!-".
  std::string_view ClassSymbol;
  /// Between the elements of a list of primitives or texts: "-.-".
  std::string_view ListArraySymbol;
  /// After each field of an object, and between the entries of a dictionary: "-+-".
  std::string_view FieldSymbol;

  SerialSymbols OrDefaults() const;
};

/// Writes an object as one line for another player, such as `{a:1-+-b:x-+-c:[2-.-3]-+-}`, and reads
/// it back. Classes list their fields with BOOST_DESCRIBE_STRUCT.
///
/// Nothing is escaped, so a text that holds a separator, a colon or a bracket does not come back
/// whole. Any text at all is safe to read.
class QvSerializationHelper {
 public:
  /// `index` is the depth of `one`. Null, and whatever lies at depth 4, is the empty text.
  template <class T>
  static std::string ConvertClassToString(const T& one, int index = 0, SerialSymbols symbols = {}) {
    if (index >= kMaxDepth) return {};
    symbols = symbols.OrDefaults();
    std::vector<std::string> parts;
    [[maybe_unused]] const auto addEntry = [&](std::string_view name, const auto& value) {
      parts.push_back(std::string(name) + ":" + ConvertClassToString(value, index + 1, symbols));
    };

    if constexpr (serial::PrimitiveOrString<T>) {
      return serial::ToText(one);
    } else if constexpr (serial::Nullable<T>) {
      return one ? ConvertClassToString(*one, index, symbols) : "";
    } else if constexpr (serial::Variant<T>) {
      return std::visit(
          [&](const auto& held) { return ConvertClassToString(held, index, symbols); }, one);
    } else if constexpr (serial::List<T>) {
      if (IsPrimitiveOrString<serial::ElementOf<T>>()) {
        return ConvertListToString(one, symbols.ListArraySymbol);
      }
      for (const auto& element : one) {
        parts.push_back(ConvertClassToString(element, index + 1, symbols));
      }
      return "[" + Join(parts, symbols.ClassSymbol) + "]";
    } else if constexpr (serial::TextDictionary<T>) {
      for (const auto& [key, value] : one) addEntry(key, value);
      return "{" + Join(parts, symbols.FieldSymbol) + "}";
    } else {
      serial::ForEachField(one, addEntry);
      parts.emplace_back();
      return "{" + Join(parts, symbols.FieldSymbol) + "}";
    }
  }

  /// "[]" unless the elements are primitives or texts.
  template <serial::List T>
  static std::string ConvertListToString([[maybe_unused]] const T& list,
                                         std::string_view Symbol = {}) {
    using Element = serial::ElementOf<T>;
    std::vector<std::string> parts;
    if constexpr (IsPrimitiveOrString<Element>()) {
      for (const auto& element : list) parts.push_back(serial::ToText<Element>(element));
    }
    return "[" + Join(parts, SerialSymbols{{}, Symbol}.OrDefaults().ListArraySymbol) + "]";
  }
  template <serial::List T>
  static std::string ConvertArrayToString(const T& array, std::string_view Symbol = {}) {
    return ConvertListToString(array, Symbol);
  }

  /// Reads an object, or a list of objects, in which an empty part gives a null or default element.
  /// Only fields that are primitives, texts, or lists or arrays of them are filled; an element that
  /// does not read is left out of a list, and is the default in its slot of a fixed array. Nothing
  /// for a blank text, and for a list when M is none.
  template <class M>
  static std::optional<M> Deserialization(std::string_view str, SerialSymbols symbols = {}) {
    if constexpr (serial::Optional<M>) {
      return std::make_optional<M>(Deserialization<typename M::value_type>(str, symbols));
    } else {
      str = engine::Trim(str);
      if (str.empty()) return std::nullopt;
      return str.starts_with('[') ? ReadList<M>(str, symbols.OrDefaults())
                                  : ReadObject<M>(str, symbols.OrDefaults());
    }
  }

  /// As serial::Convert, but a default-constructed T where that fails.
  template <class T, class From>
  static T ConvertToObject(const From& obj) {
    return serial::Convert<T>(obj).value_or(T{});
  }

  /// Leaves out the texts that do not convert.
  template <class Element>
  static std::vector<Element> TryParserArray(std::span<const std::string> texts) {
    std::vector<Element> values;
    for (const std::string& text : texts) {
      if (auto value = serial::FromText<Element>(text)) values.push_back(std::move(*value));
    }
    return values;
  }

  /// The names of "{a,b}".
  static std::vector<std::string> GetLevelName(std::string_view str);

  /// Empty for a member that is not described.
  template <class M, class Field>
  static std::string GetMemberName(Field M::*member) {
    namespace bd = boost::describe;
    std::string name;
    boost::mp11::mp_for_each<bd::describe_members<M, bd::mod_public>>([&](auto described) {
      if constexpr (std::same_as<decltype(described.pointer), Field M::*const>) {
        if (described.pointer == member) name = described.name;
      }
    });
    return name;
  }

  template <class T>
  static constexpr bool IsPrimitiveOrString() {
    return serial::PrimitiveOrString<T>;
  }
  template <class T>
  static constexpr bool IsList() {
    return serial::List<T>;
  }
  template <class T>
  using GetCollectionElementType = serial::ElementOf<T>;

 private:
  static constexpr int kMaxDepth = 4;

  static std::string Join(const std::vector<std::string>& parts, std::string_view separator);
  /// Cuts the two `brackets` off and splits the rest, keeping empty parts.
  static std::vector<std::string> Unpack(std::string_view text, std::string_view brackets,
                                         std::string_view separator);

  template <class M>
  static std::optional<M> ReadList([[maybe_unused]] std::string_view text,
                                   [[maybe_unused]] const SerialSymbols& symbols) {
    if constexpr (serial::GrowingList<M>) {
      using Element = serial::ElementOf<M>;
      M list;
      for (const std::string& part : Unpack(text, "[]", symbols.ClassSymbol)) {
        const std::string fields = TextHelper::GetTrim(part, "{", "}");
        list.push_back(Deserialization<Element>(fields, symbols).value_or(Element{}));
        engine::LogDebug("{} reads as {}", fields, ConvertClassToString(list.back()));
      }
      return list;
    } else {
      return std::nullopt;
    }
  }

  template <class M>
  static std::optional<M> ReadObject(std::string_view text, const SerialSymbols& symbols) {
    M object{};
    for (const std::string& part : Unpack(text, "{}", symbols.FieldSymbol)) {
      const auto pieces = engine::Split(part, ':');
      if (pieces.size() < 2) continue;
      serial::ForEachField(object, [&](std::string_view name, auto& field) {
        if (name == pieces[0]) ReadField(field, pieces[1], symbols.ListArraySymbol);
      });
    }
    return object;
  }

  template <class T>
  static void ReadField([[maybe_unused]] T& field, [[maybe_unused]] const std::string& text,
                        [[maybe_unused]] std::string_view separator) {
    if constexpr (serial::PrimitiveOrString<T> && !std::is_const_v<T>) {
      field = ConvertToObject<T>(text);
    } else if constexpr (serial::GrowingList<T> || serial::FixedArray<T>) {
      if (text.size() <= 1) return;
      using Element = serial::ElementOf<T>;
      const auto parts = Unpack(text, "[]", separator);
      if constexpr (serial::GrowingList<T>) {
        const auto values = TryParserArray<Element>(parts);
        field.assign(values.begin(), values.end());
      } else {
        // Each part is read into its own slot as a field would be, so one that does not read leaves
        // the default there and those after it stay in place. As in a new array, the slots that the
        // text lacks are reset too, and parts beyond the array's size are dropped.
        auto part = parts.begin();
        for (auto& element : field) {
          element = part != parts.end() ? ConvertToObject<Element>(*part++) : Element{};
        }
      }
    }
  }
};
