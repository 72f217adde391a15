#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace assetgen {

// Fills a drawing's placeholders before it goes to librsvg:
//   {{name}}                 the value of `name` (entry vars over the shared palette)
//   {{name|darken:0.3}}      a #rrggbb value mixed towards black (lighten: towards white)
//   {{include:file.svg}}     the inner markup of another drawing under the art folder
// A placeholder left without a value is an error, so a forgotten colour never renders black.
class SvgTemplate {
 public:
  using Vars = std::map<std::string, std::string>;

  explicit SvgTemplate(std::filesystem::path artRoot);

  // Reads `file` (relative to the art folder) and returns its text with every placeholder filled.
  std::string Expand(const std::string& file, const Vars& vars) const;

  // Fills placeholders in text already in memory; `origin` names it in error messages.
  std::string ExpandText(const std::string& text, const Vars& vars, const std::string& origin) const;

  static std::string Darken(const std::string& colour, double amount, const std::string& origin);
  static std::string Lighten(const std::string& colour, double amount, const std::string& origin);

 private:
  std::string ReadFile(const std::string& file) const;
  std::string ExpandAt(const std::string& text, const Vars& vars, const std::string& origin, int depth) const;
  static std::string InnerMarkup(const std::string& svg, const std::string& origin);

  std::filesystem::path root;
};

}  // namespace assetgen
