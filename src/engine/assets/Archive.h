#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Template;

/// The templates of one archive file, whose format is in engine/base/PackFormat.h.
class Archive {
 public:
  /// Null when `bytes` are no whole archive or a template in it is malformed.
  static std::shared_ptr<Archive> Decode(std::string name, std::string_view bytes);

  /// The path of its file.
  const std::string& Name() const { return name_; }
  /// Without regard to case; null when there is none. A template may outlive its archive.
  std::shared_ptr<const Template> FindTemplate(std::string_view name) const;

 private:
  std::string name_;
  std::vector<std::shared_ptr<const Template>> templates_;
};

}  // namespace engine
