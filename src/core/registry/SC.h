#pragma once

#include <memory>

class GameManager;
class SingletonBase;

/// The registry of managers. They live until the scene ends, and outlive its nodes.
class SC {
 public:
  /// The whole start-up: creates the managers, shows the loading screen and starts on the tables.
  static void Init(GameManager* gameManager);

  /// Creates T, runs its Init and only then registers it; does nothing when T is registered.
  template <class T>
  static void InitClass() {
    if (registered<T>) return;
    auto manager = std::make_shared<T>();
    Keep(manager, [] { registered<T> = nullptr; });
    manager->Init();
    registered<T> = manager.get();
  }

  /// Null until T is registered.
  template <class T>
  static T* GetC() {
    return registered<T>;
  }

  /// The booting component; null before Init.
  static GameManager* GetGameManager();

  /// In spite of the name, true makes every MyButton ignore clicks.
  static void BtnInteractable(bool interactable);
  static bool BtnIsInteractable();

 private:
  static void Keep(std::shared_ptr<SingletonBase> manager, void (*unregister)());

  template <class T>
  static inline T* registered = nullptr;
};
