#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Names and values of enumerations declared with BOOST_DESCRIBE_ENUM.
namespace engine {

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

/// In the order described.
template <DescribedEnum E>
const std::vector<EnumMember<E>>& EnumMembers() {
  static const auto members =
      []<template <class...> class List, class... Members>(List<Members...>) {
        return std::vector<EnumMember<E>>{{Members::value, Members::name}...};
      }(boost::describe::describe_enumerators<E>());
  return members;
}

/// The member's name, or the value's decimal digits when no member has it.
template <DescribedEnum E>
std::string EnumName(E value) {
  for (const auto& member : EnumMembers<E>()) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(static_cast<int>(value));
}

template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& member : EnumMembers<E>()) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace engine
