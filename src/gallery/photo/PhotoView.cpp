/*
 * Fits a photo into a holder's image, or switches the image off when there is none.
 */
#include "gallery/photo/PhotoView.h"

#include "core/helpers/Helper.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/RawImage.h"

engine::RawImage& PhotoImage(const engine::Node& holder) {
  return *holder.At<engine::RawImage>("Node/RawImage");
}

void ShowPhoto(const engine::Node& holder, engine::TexturePtr photo) {
  engine::RawImage& image = PhotoImage(holder);
  if (photo) Helper::AdaWH(image.GetNode(), photo->Width(), photo->Height(), false);
  image.SetEnabled(photo != nullptr);
  // Moved last, because the size and the null check above still read `photo`.
  image.texture = std::move(photo);
}
