#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/guide/EventPermeate.h"
#include "ui/guide/GuideMask.h"
#include "ui/guide/GuideNode.h"
#include "ui/screens/Adaption.h"
#include "ui/screens/LoadingGUI.h"

void RegisterUiComponents() {
  engine::RegisterComponents<LoadingGUI, AdaptionBG, AdaptionHeight, AdaptionCamera, AdaHeight>();
  engine::RegisterComponents<GuideNode, GuideMask, EventPermeate>();
}
