#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <concepts>
#include <ranges>
#include <string>
#include <variant>

// The kinds of value that QvSerializationHelper tells apart. Whatever is of none of them is an
// object, with the public fields that Boost.Describe knows of; an enumeration has none.
namespace serial {

template <class T>
concept PrimitiveOrString = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

template <class T>
concept Dictionary = requires {
  typename T::mapped_type;
};

template <class T>
concept TextDictionary = Dictionary<T> && std::same_as<typename T::key_type, std::string>;

/// Arrays too.
template <class T>
concept List = std::ranges::range<T> && !Dictionary<T> && !PrimitiveOrString<T>;

template <class T>
concept GrowingList = List<T> && requires(T list) {
  list.push_back({});
};

/// A std::array or a C array, whose size is its type's.
template <class T>
concept FixedArray = List<T> &&
    (std::is_bounded_array_v<T> || requires { std::tuple_size<T>::value; });

/// An optional or a pointer.
template <class T>
concept Nullable = !std::is_array_v<T> && requires(T value) {
  *value;
  bool(value);
};

template <class T>
concept Optional = Nullable<T> && requires(T value) {
  value.has_value();
};

template <class T>
concept Variant = requires {
  std::variant_size<T>::value;
};

/// Of a dictionary, the pair of key and value.
template <std::ranges::range T>
using ElementOf = std::ranges::range_value_t<T>;

/// Calls `visit(name, field)` for each public field, static ones too: the class's own in the order
/// described, and then those of its bases.
template <class T, class Visit>
void ForEachField([[maybe_unused]] T& object, [[maybe_unused]] const Visit& visit) {
  namespace bd = boost::describe;
  using Class = std::remove_const_t<T>;
  if constexpr (bd::has_describe_members<Class>::value) {
    using Members = bd::describe_members<Class, bd::mod_public | bd::mod_any_member>;
    boost::mp11::mp_for_each<Members>([&]<class Member>(Member) {
      if constexpr (std::is_member_object_pointer_v<decltype(Member::pointer)>) {
        visit(Member::name, object.*Member::pointer);
      } else if constexpr (!(Member::modifiers & bd::mod_function)) {
        visit(Member::name, *Member::pointer);
      }
    });
    boost::mp11::mp_for_each<bd::describe_bases<Class, bd::mod_public>>([&]<class Base>(Base) {
      using Type = typename Base::type;
      ForEachField(static_cast<std::conditional_t<std::is_const_v<T>, const Type, Type>&>(object),
                   visit);
    });
  }
}

}  // namespace serial
