#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/registry/Singleton.h"
#include "engine/scene/Node.h"

/// Loads each screen when it is first asked for, keeps its one copy under "GUIParent", and shows
/// and hides that. Screens are drawn in the order in which they were loaded, behind the loading
/// overlay.
///
/// A screen's key is GameTypeManager's prefix and its name; the "Base" forms take the key itself.
class GUIManager : public Singleton<GUIManager> {
 public:
  /// Receives the screen's root.
  using Shown = engine::Callback<engine::Node*>;

  void Init() override;

  /// `callback` runs at once for a loaded screen and in a later frame for a new one. It does not
  /// run when the screen is still loading for an earlier request, or could not be loaded.
  void ShowGUI(const std::string& name, Shown callback = {});
  /// Starts reading a screen that is likely to be shown soon, unless it has been loaded already.
  void ReadAhead(const std::string& name);
  void ShowGUIBase(const std::string& key, Shown callback = {});
  /// Does not stop a screen that is still loading from showing.
  void HideGUI(const std::string& name);
  void HideGUIBase(const std::string& key);
  void HideAllGUI();
  /// Deactivates the overlay, which stays in the list of shown screens.
  void StopLoadingGUI();
  /// Hides the lobby guide when `show` is false.
  void ShowLobbyGuideGUI(bool show);

  /// Registers an existing object as the screen.
  void AddGUI(const std::string& name, engine::Node* node);
  void AddGUIBase(const std::string& key, engine::Node* node);
  /// The next show loads the screen again.
  void Destroy(const std::string& name);

  /// Null until the screen has loaded, also during its own creation.
  engine::Node* GetNode(const std::string& name) const;
  engine::Node* GetNodeBase(const std::string& key) const;
  /// The screen's component whose class bears the whole key; null when there is none or it is no T.
  template <class T = engine::Component>
  T* GetCommonScript(const std::string& name) const {
    return dynamic_cast<T*>(GetCommonScriptBase(KeyOf(name)));
  }
  engine::Component* GetCommonScriptBase(const std::string& key) const;
  engine::Component* GameGUI() const { return GetCommonScript("GameGUI"); }
  /// The only shared node is "GUIParent".
  engine::Node* GetCommonNode(const std::string& name) const;
  engine::Node* GetCommonNodeBase(const std::string& key) const;

  /// Whether it was last asked to show rather than to hide.
  bool IsGUIShow(const std::string& name, bool isBase = false) const;
  bool IsGUIHide(const std::string& name, bool isBase = false) const;
  /// Whether its root is switched on.
  bool GUIIsShow(const std::string& name, bool isBase = false) const;
  /// The key that was asked for before the latest one.
  std::optional<std::string> GetLastGUI() const;
  /// Logs the screens in drawing order.
  void ShowGUISiblingIndex() const;

  void AddAdaScript(engine::Component* component);
  void RemoveAdaScript(engine::Component* component);
  /// For the layouts that adapt from now on.
  void ResetAdaScript(float height, float width);
  /// How many times taller than the design the canvas is; at least 1.
  float AspectFactor() const;
  /// Screen pixels to a canvas unit; the canvas is never smaller than the design either way.
  float PixelsPerUnit() const;

  /// Null when the path finds no child or the child has no T.
  template <class T>
  static T* GetControl(const engine::Node* node, std::string_view path) {
    return node->Find<T>(path);
  }
  /// Whether the node stands at the middle of the screen.
  static bool IsShow(const engine::Node* node);
  static void SetEffectPos(engine::Node* node, engine::Node* parent, engine::Vec3 worldPosition);

  /// In pixels.
  float screenHeight = 1280;
  float screenWidth = 720;
  /// In canvas units.
  engine::Vec2 mDesignSize{720, 1280};

 private:
  static std::string KeyOf(const std::string& name, bool isBase = false);
  void Load(const std::string& key, const Shown& callback);
  void FinishShow(const std::string& key, engine::Node* node, const Shown& callback);

  std::map<std::string, engine::Handle<engine::Node>> loadGUINode;
  /// The keys whose load has begun, or that were registered.
  std::set<std::string> loadMarkDic;
  std::map<std::string, engine::Handle<engine::Node>> CommonNodeArray;
  /// Each key once, the latest request last.
  std::vector<std::string> history;
  std::set<std::string> showGUIList;
  std::vector<engine::Handle<engine::Component>> adaArray;
};
