#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The way from the game into a phone application's own native layer. The desktop has none.
class NativeBridge {
 public:
  virtual ~NativeBridge() = default;

  /// A static method of the application's bridge class.
  virtual void Call(std::string_view method, const std::vector<std::string>& arguments) = 0;
  /// Constructs an object of one of the application's classes, which keeps it for the run.
  virtual void CreateObject(std::string_view className) = 0;
};

/// The way back: calls `method` with `text` on each component of the named active node that
/// declares it. False when there is none. Main thread only.
bool DeliverNativeMessage(std::string_view nodeName, std::string_view method,
                          const std::string& text);

}  // namespace engine
