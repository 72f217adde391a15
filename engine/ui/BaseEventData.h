#pragma once
// What every UI event handler receives.
namespace engine {

class GameObject;

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  bool used = false;
  void Use() { used = true; }
  void Reset() { used = false; }
  GameObject* selectedObject() const;
};

}  // namespace engine
