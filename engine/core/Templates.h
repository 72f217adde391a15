#pragma once
// Templates ("prefabs"): objects built by code, registered under a resource path, kept outside
// every scene and copied by Instantiate.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Templates {
 public:
  // The builder makes the template with GameObject::CreateTemplate; it runs at the first request.
  static void Register(const std::string& path, std::function<GameObject*()> builder);
  // Matched without regard to case; null when no such template.
  static GameObject* Get(const std::string& path);
  static bool Has(const std::string& path);
  static std::vector<std::string> Paths();
  // Templates under a folder, in path order.
  static std::vector<GameObject*> GetAll(const std::string& folder);
  // Forgets the built templates (the test world's reset); registrations stay.
  static void ForgetBuilt();
};

}  // namespace engine
