/*
 * Demangles a type's name and drops its qualifiers.
 */
#include "engine/base/TypeName.h"

#include <boost/core/demangle.hpp>

namespace engine {

std::string TypeName(const std::type_info& type) {
  const std::string name = boost::core::demangle(type.name());
  // Searching back from the first `<` spares colons in template arguments: `a::B<c::D>` gives
  // `B<c::D>`.
  const size_t colon = name.rfind(':', name.find('<'));
  return colon == name.npos ? name : name.substr(colon + 1);
}

}  // namespace engine
