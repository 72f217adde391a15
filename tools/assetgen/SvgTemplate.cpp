/*
 * Expands a drawing's text in two passes. ExpandAt first replaces the value placeholders, then
 * reads each included file and calls itself on that file's inner markup with the same variables.
 * Expand and ExpandText both enter it at depth 0. Colour filters go through Darken and Lighten,
 * which parse the #rrggbb value, mix it and print it back.
 */
#include "SvgTemplate.h"

#include "Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace assetgen {

namespace {

// The top text is depth 0, so eight nested includes pass and the ninth throws. A drawing that
// includes itself ends here.
constexpr int kMaxIncludeDepth = 8;

struct Rgb {
  double r, g, b;
};

Rgb ParseHex(const std::string& colour, const std::string& origin) {
  bool ok = colour.size() == 7 && colour[0] == '#';
  // `ok` is already false for a wrong length, so the loop can't read past the string. Each digit
  // is checked because stoul would stop quietly at the first bad one.
  for (size_t i = 1; ok && i < 7; ++i) ok = std::isxdigit(static_cast<unsigned char>(colour[i])) != 0;
  if (!ok) { throw Error(fmt::format("{}: colour filter needs a #rrggbb value, got \"{}\"", origin, colour)); }
  unsigned v = static_cast<unsigned>(std::stoul(colour.substr(1), nullptr, 16));
  return {double((v >> 16) & 0xff), double((v >> 8) & 0xff), double(v & 0xff)};
}

// Blanks are not trimmed, so "{{ ink }}" is refused as malformed.
bool IsName(const std::string& s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

std::string ToHex(Rgb c) {
  auto ch = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
  return fmt::format("#{:02x}{:02x}{:02x}", ch(c.r), ch(c.g), ch(c.b));
}

Rgb Mix(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

}  // namespace

SvgTemplate::SvgTemplate(std::filesystem::path artRoot) : root(std::move(artRoot)) {}

std::string SvgTemplate::Darken(const std::string& colour, double amount, const std::string& origin) {
  return ToHex(Mix(ParseHex(colour, origin), {0, 0, 0}, amount));
}

std::string SvgTemplate::Lighten(const std::string& colour, double amount, const std::string& origin) {
  return ToHex(Mix(ParseHex(colour, origin), {255, 255, 255}, amount));
}

std::string SvgTemplate::ReadFile(const std::string& file) const {
  std::filesystem::path p = root / file;
  std::ifstream in(p, std::ios::binary);
  if (!in) { throw Error(fmt::format("cannot read drawing {}", p.string())); }
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string SvgTemplate::Expand(const std::string& file, const Vars& vars) const {
  return ExpandAt(ReadFile(file), vars, file, 0);
}

std::string SvgTemplate::ExpandText(const std::string& text, const Vars& vars, const std::string& origin) const {
  return ExpandAt(text, vars, origin, 0);
}

// Keeps what lies between the first <svg ...> tag and the last </svg>, so the result can sit
// inside another drawing's root. The included root's own attributes, such as its viewBox, are
// dropped.
std::string SvgTemplate::InnerMarkup(const std::string& svg, const std::string& origin) {
  size_t open = svg.find("<svg");
  size_t openEnd = open == std::string::npos ? open : svg.find('>', open);
  size_t close = svg.rfind("</svg>");
  if (open == std::string::npos || openEnd == std::string::npos || close == std::string::npos || close < openEnd) {
    throw Error(fmt::format("{}: included drawing has no <svg> element", origin));
  }
  return svg.substr(openEnd + 1, close - openEnd - 1);
}

std::string SvgTemplate::ExpandAt(const std::string& text, const Vars& vars, const std::string& origin,
                                  int depth) const {
  if (depth > kMaxIncludeDepth) {
    throw Error(fmt::format("{}: includes nest deeper than {} (a cycle?)", origin, kMaxIncludeDepth));
  }
  // Values first, so an include may name its file through a variable: {{include:{{icon}}}}.
  // A value placeholder holds no braces, so scanning for the innermost {{...}} finds them.
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (true) {
    size_t open = text.find("{{", pos);
    if (open == std::string::npos) break;
    // Skip to the innermost opening: "{{include:{{icon}}}}" has its value at the second "{{".
    size_t close = text.find("}}", open);
    // Searches backwards from the first "}}". For "{{include:{{icon}}}}" that finds 10, so
    // "{{include:" is copied as text, the value follows, and the last "}}" is copied later,
    // leaving a complete include for the second pass.
    size_t inner = text.rfind("{{", close);
    // An unclosed placeholder is copied as it stands and reported by the check at the end.
    if (close == std::string::npos) break;
    out.append(text, pos, inner - pos);
    std::string body = text.substr(inner + 2, close - inner - 2);
    pos = close + 2;
    // Kept unchanged for the second pass; `pos` is already past it, so this loop doesn't meet it
    // again.
    if (body.rfind("include:", 0) == 0) {
      out += "{{" + body + "}}";
      continue;
    }
    std::string name = body, filter;
    double amount = 0;
    size_t bar = body.find('|');
    if (bar != std::string::npos) {
      name = body.substr(0, bar);
      std::string f = body.substr(bar + 1);
      size_t colon = f.find(':');
      filter = f.substr(0, colon);
      char* end = nullptr;
      std::string num = colon == std::string::npos ? "" : f.substr(colon + 1);
      // The number must be used up to its end: "0.3x" leaves `end` on the x and throws, and a
      // filter without a number is caught by num.empty().
      amount = std::strtod(num.c_str(), &end);
      if ((filter != "darken" && filter != "lighten") || num.empty() || *end != '\0') {
        // fmt prints a doubled brace as one, so this format shows the body inside "{{" and "}}".
        throw Error(fmt::format("{}: unknown filter in {{{{{}}}}} (darken:0.3 or lighten:0.3)", origin, body));
      }
    }
    if (!IsName(name)) { throw Error(fmt::format("{}: malformed placeholder {{{{{}}}}}", origin, body)); }
    auto found = vars.find(name);
    if (found == vars.end()) { throw Error(fmt::format("{}: placeholder {{{{{}}}}} has no value", origin, name)); }
    if (filter.empty()) {
      out += found->second;
    } else {
      std::string where = fmt::format("{} ({{{{{}}}}})", origin, name);
      out += filter == "darken" ? Darken(found->second, amount, where) : Lighten(found->second, amount, where);
    }
  }
  out.append(text, pos, std::string::npos);

  std::string result;
  pos = 0;
  const std::string tag = "{{include:";
  while (true) {
    size_t open = out.find(tag, pos);
    if (open == std::string::npos) break;
    size_t close = out.find("}}", open);
    if (close == std::string::npos) break;
    result.append(out, pos, open - pos);
    std::string file = out.substr(open + tag.size(), close - open - tag.size());
    pos = close + 2;
    // Refuses ".." anywhere, even within a name such as "a..b.svg".
    if (file.empty() || file.find("..") != std::string::npos || file.front() == '/') {
      throw Error(fmt::format("{}: include \"{}\" must name a drawing under the art folder", origin, file));
    }
    std::string inner = InnerMarkup(ReadFile(file), file);
    // The included file becomes the origin, so errors inside it name that file. Its expanded text
    // goes to `result`, which this loop doesn't scan again.
    result += ExpandAt(inner, vars, file, depth + 1);
  }
  result.append(out, pos, std::string::npos);

  // Catches an opening that neither pass consumed, such as one without "}}"; the message quotes at
  // most 32 characters from it.
  size_t left = result.find("{{");
  if (left != std::string::npos) {
    throw Error(fmt::format("{}: malformed placeholder {}", origin, result.substr(left, 32)));
  }
  return result;
}

}  // namespace assetgen
