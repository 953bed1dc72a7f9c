/*
 * Keeps screens by key, from the first request through loading, showing and hiding to destruction.
 * A request enters the history, then either starts a load or goes straight to FinishShow; a
 * finished load ends in FinishShow too. loadMarkDic knows a key from the start of its load,
 * loadGUINode only once there is a node, and the gap between them marks a screen that is still
 * loading. Init must run first, because it finds the parent of the screens and the sizes that the
 * adapting components use.
 */
#include "ui/screens/GUIManager.h"

#include "core/assets/ResourceManager.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "ui/screens/GUIStringLocal.h"
#include "ui/screens/GameTypeManager.h"

using engine::Node;

namespace {

std::string PrefabPath(const std::string& key) { return "Sources/Prefab/GUI/" + key + ".prefab"; }

constexpr char kScreenRoot[] = "GUIParent";

// Null both for an unknown key and for a handle that holds no node.
Node* Lookup(const std::map<std::string, engine::Handle<Node>>& nodes, const std::string& key) {
  const auto found = nodes.find(key);
  return found == nodes.end() ? nullptr : found->second.Get();
}

Node* CreateScreenRoot(Node* canvas) {
  Node* root = Node::Create(kScreenRoot, canvas);
  root->SetLayer(engine::kUiLayer);
  // Anchored to opposite corners, so the root follows the canvas's size.
  root->AddRect()->SetAnchors({0, 0}, {1, 1});
  return root;
}

}  // namespace

void GUIManager::Init() {
  Node* canvas = engine::Scene::Current().Find("Canvas");
  engine::Require(canvas, "the scene has no Canvas");
  Node* root = canvas->Find(kScreenRoot);
  CommonNodeArray[kScreenRoot] = root ? root : CreateScreenRoot(canvas);
  screenWidth = float(engine::ScreenSize().x);
  screenHeight = float(engine::ScreenSize().y);
  // Without a Canvas component the default design of 720 x 1280 stays.
  if (const auto* scaler = canvas->Get<engine::Canvas>()) mDesignSize = scaler->referenceResolution;
}

std::string GUIManager::KeyOf(const std::string& name, bool isBase) {
  // With the prefix "A", "ShopGUI" becomes "AShopGUI". The prefix is read at each call, so the
  // same name leads to another key once the game type changes.
  return isBase ? name : SC::GetC<GameTypeManager>()->NowGameType + name;
}

void GUIManager::ShowGUI(const std::string& name, Shown callback) {
  ShowGUIBase(KeyOf(name), std::move(callback));
}

void GUIManager::ShowGUIBase(const std::string& key, Shown callback) {
  // Erasing first keeps each key unique: after A, B, C, a new request for A leaves B, C, A.
  std::erase(history, key);
  history.push_back(key);
  // The insertion succeeds only for the first request, so a screen is not loaded twice. A request
  // during the load finds no node and falls through both branches, leaving only its place in the
  // history.
  if (loadMarkDic.insert(key).second) {
    Load(key, callback);
  } else if (Node* node = GetNodeBase(key)) {
    FinishShow(key, node, callback);
  }
}

void GUIManager::ReadAhead(const std::string& name) {
  const std::string key = KeyOf(name);
  if (!loadMarkDic.contains(key)) ResourceManager::ReadAssetBundleAhead(PrefabPath(key));
}

void GUIManager::Load(const std::string& key, const Shown& callback) {
  const std::string path = PrefabPath(key);
  // Captures copies of the key, path and callback, since it runs in a later frame, when the
  // caller's references may be gone.
  const auto place = [this, key, path, callback](const TemplatePtr& screen) {
    Node* node = screen ? screen->Instantiate(GetCommonNodeBase(kScreenRoot)) : nullptr;
    if (!node) return engine::LogError("GUILoadAssetBundleError {}", path);
    // Set after Instantiate returns, so a screen cannot find itself by key while it is created
    // unless it registers itself, as LoadingGUI does.
    loadGUINode[key] = node;
    node->SetName(key);
    node->SetLocalPosition(engine::Vec3(0));
    FinishShow(key, node, callback);
  };
  SC::GetC<ResourceManager>()->LoadAssetBundle(path, {this, place});
}

void GUIManager::FinishShow(const std::string& key, Node* node, const Shown& callback) {
  showGUIList.insert(key);
  node->SetLocalScale(engine::Vec3(1));
  node->SetActive(true);
  // A newly created screen could be drawn over the overlay, so an active overlay is moved back to
  // the end of its siblings. The callback comes last and receives a node that is already active.
  Node* overlay = GetNodeBase(GUIStringLocal::LoadingGUI);
  if (overlay && overlay->IsActive()) overlay->SetAsLastSibling();
  callback(node);
}

void GUIManager::HideGUI(const std::string& name) { HideGUIBase(KeyOf(name)); }

void GUIManager::HideGUIBase(const std::string& key) {
  Node* node = GetNodeBase(key);
  if (!node) return;
  showGUIList.erase(key);
  node->SetActive(false);
}

void GUIManager::HideAllGUI() {
  // A copy, because a screen that hides may add or destroy others.
  for (const auto& [key, node] : std::map(loadGUINode)) HideGUIBase(key);
}

void GUIManager::StopLoadingGUI() {
  if (Node* overlay = GetNodeBase(GUIStringLocal::LoadingGUI)) overlay->SetActive(false);
}

void GUIManager::ShowLobbyGuideGUI(bool show) {
  if (!show) HideGUIBase("LobbyGuideGUI");
}

void GUIManager::AddGUI(const std::string& name, Node* node) { AddGUIBase(KeyOf(name), node); }

void GUIManager::AddGUIBase(const std::string& key, Node* node) {
  // Marking the key as loaded makes a later show use this node instead of loading a second copy.
  loadMarkDic.insert(key);
  loadGUINode[key] = node;
}

void GUIManager::Destroy(const std::string& name) {
  const std::string key = KeyOf(name);
  if (Node* node = GetNodeBase(key)) node->Destroy();
  loadGUINode.erase(key);
  // Both entries have to go: with the mark left behind, the next show would neither load the
  // screen nor find a node.
  loadMarkDic.erase(key);
}

Node* GUIManager::GetNode(const std::string& name) const { return GetNodeBase(KeyOf(name)); }

Node* GUIManager::GetNodeBase(const std::string& key) const { return Lookup(loadGUINode, key); }

engine::Component* GUIManager::GetCommonScriptBase(const std::string& key) const {
  const Node* node = GetNodeBase(key);
  return node ? node->Get(key) : nullptr;
}

Node* GUIManager::GetCommonNode(const std::string& name) const {
  return GetCommonNodeBase(KeyOf(name));
}

Node* GUIManager::GetCommonNodeBase(const std::string& key) const {
  return Lookup(CommonNodeArray, key);
}

bool GUIManager::IsGUIShow(const std::string& name, bool isBase) const {
  return showGUIList.contains(KeyOf(name, isBase));
}

bool GUIManager::IsGUIHide(const std::string& name, bool isBase) const {
  return !IsGUIShow(name, isBase);
}

// Can differ from IsGUIShow: after StopLoadingGUI the overlay's root is off while its key is still
// listed as shown.
bool GUIManager::GUIIsShow(const std::string& name, bool isBase) const {
  const Node* node = GetNodeBase(KeyOf(name, isBase));
  return node && node->IsActive();
}

std::optional<std::string> GUIManager::GetLastGUI() const {
  if (history.size() < 2) return std::nullopt;
  // Hiding a screen does not take its key out of the history, so the result may name a hidden one.
  return history[history.size() - 2];
}

void GUIManager::ShowGUISiblingIndex() const {
  for (const Node* screen : GetCommonNodeBase(kScreenRoot)->Children()) {
    engine::LogDebug("{} - {}", screen->Name(), screen->SiblingIndex());
  }
}

void GUIManager::AddAdaScript(engine::Component* component) {
  RemoveAdaScript(component);
  adaArray.emplace_back(component);
}

void GUIManager::RemoveAdaScript(engine::Component* component) {
  // Also drops handles that have become empty, so the list is tidied with each addition and holds
  // a component once.
  std::erase_if(adaArray, [=](engine::Component* held) { return !held || held == component; });
}

void GUIManager::ResetAdaScript(float height, float width) {
  screenHeight = std::trunc(height);
  screenWidth = std::trunc(width);
}

// For a 720 x 1280 design, a 720 x 1440 screen gives 2 / 1.778 = 1.125, and a 960 x 1280 screen
// gives 0.75, which is raised to 1.
float GUIManager::AspectFactor() const {
  // On a broader screen the canvas keeps its height and grows sideways.
  return std::max((screenHeight / screenWidth) / (mDesignSize.y / mDesignSize.x), 1.f);
}

float GUIManager::PixelsPerUnit() const {
  // A 1080 x 2400 screen gives min(1.5, 1.875) = 1.5, so the canvas is 720 x 1600 units.
  return std::min(screenWidth / mDesignSize.x, screenHeight / mDesignSize.y);
}

bool GUIManager::IsShow(const Node* node) {
  // Compares exactly and ignores depth, so even a slight offset counts as not shown.
  return engine::Vec2(node->Position()) == engine::Vec2(0);
}

void GUIManager::SetEffectPos(Node* node, Node* parent, engine::Vec3 worldPosition) {
  node->SetParent(parent);
  node->SetPosition(worldPosition);
}
