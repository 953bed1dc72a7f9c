/*
 * Resizes a node to what its measurable content asks for, within the limits, and reports whether
 * the size changed.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/scene/Fields.h"
#include "engine/ui/layout/Measurable.h"

namespace engine {

bool SizeFitter::Apply() {
  RectTransform* rect = GetNode()->GetRect();
  auto* content = GetNode()->Get<Measurable>();
  if (!rect || !content) return false;

  Vec2 size = rect->Size();
  // When the width is not fitted, the content is measured at its present width, which gives the
  // height of wrapped text.
  const Vec2 wanted = glm::max(minSize, content->PreferredSize(fitWidth ? maxWidth : size.x));
  // The maximum is applied last, so it wins over a larger minimum.
  if (fitWidth) size.x = std::min(wanted.x, maxWidth);
  if (fitHeight) size.y = std::min(wanted.y, maxHeight);
  // Counts tiny differences as settled, so that repeated layout passes can end.
  if (glm::distance(size, rect->Size()) < 0.01f) return false;
  rect->SetSize(size);
  return true;
}

void SizeFitter::Describe(Fields& fields) {
  fields.Add("Width", fitWidth).Add("Height", fitHeight).Add("MinSize", minSize);
  fields.Add("MaxWidth", maxWidth).Add("MaxHeight", maxHeight);
}

}  // namespace engine
