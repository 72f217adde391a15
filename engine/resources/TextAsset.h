#pragma once
// A text file of the resources (JSON, plain text): its name (file name without extension) and
// its contents.
#include <string>

namespace engine {

class TextAsset {
 public:
  TextAsset(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {}
  std::string name;
  std::string text;
  const std::string& bytes() const { return text; }
};

}  // namespace engine
