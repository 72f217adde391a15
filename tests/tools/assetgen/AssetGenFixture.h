/*
 * Gives the asset generator tests a private folder, helpers to write sources and read outputs, and
 * two ways to build. Run goes through the whole tool with the test's own manifests, while
 * BuildGameArt plans and builds entries directly against the repository's drawings. Both write
 * into `out`, where Read and LoadPng pick up the results.
 */
#pragma once

#include "ArtManifest.h"
#include "AssetGen.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A scratch art folder and generated folder per test, under the test run's temp folder.
class AssetGenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("SALON_TEST_TMP");
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::path(tmp ? tmp : "/tmp") / "assetgen" /
           (std::string(info->test_suite_name()) + "." + info->name());
    // Leftovers of an earlier run would otherwise count as existing output. `out` is just named
    // here, not created.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "art");
    out = root / "generated";
  }

  static std::filesystem::path RepoRoot() { return std::filesystem::path(SALON_SOURCE_DIR); }

  // The game's art manifest with its parts.
  static nlohmann::json GameArt() {
    nlohmann::json art;
    std::vector<std::string> errors;
    // Non-fatal, because GoogleTest's ASSERT macros need a function returning void.
    EXPECT_TRUE(assetgen::AssetGen::ReadManifest(RepoRoot() / "Assets/Art/manifest.json", art, errors));
    EXPECT_TRUE(errors.empty());
    return art;
  }

  // Renders some of the game's entries ({"sprites": [...], "atlases": [...]}) into `out` with the
  // game's palette and drawings; the planning errors, if any.
  std::vector<std::string> BuildGameArt(nlohmann::json entries) {
    entries["palette"] = GameArt()["palette"];
    std::vector<std::string> errors;
    for (auto& job : assetgen::ArtManifest::Plan(entries, RepoRoot() / "Assets/Art", errors)) job.build(out);
    return errors;
  }

  void Write(const std::string& relative, const std::string& text) {
    auto p = root / relative;
    std::filesystem::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // Run reads it.
    std::ofstream(p, std::ios::binary) << text;
  }

  // A file that cannot be opened reads as an empty string.
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  assetgen::AssetGen::Result Run(bool art = true, bool sound = false) {
    assetgen::AssetGen::Options o;
    if (art) o.artManifest = root / "art/manifest.json";
    if (sound) o.soundManifest = root / "sound.json";
    o.outDir = out;
    // The log holds the latest run only, so searches in it cannot match an older message.
    log.str("");
    return assetgen::AssetGen::Run(o, log);
  }

  // Owns its surface and frees it once, so pass it by pointer and do not copy it.
  struct Png {
    int width = 0, height = 0;
    cairo_surface_t* surface = nullptr;
    ~Png() {
      if (surface) cairo_surface_destroy(surface);
    }
    // Unpremultiplied 0xAARRGGBB at a pixel from the top left.
    uint32_t At(int x, int y) const {
      // The stride is in bytes, so it is applied before the cast to 32-bit pixels.
      auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                    y * cairo_image_surface_get_stride(surface));
      return row[x];
    }
  };

  static std::unique_ptr<Png> LoadPng(const std::filesystem::path& p) {
    auto png = std::make_unique<Png>();
    png->surface = cairo_image_surface_create_from_png(p.c_str());
    // If loading fails the size stays 0 x 0, which callers can test before using At.
    if (cairo_surface_status(png->surface) == CAIRO_STATUS_SUCCESS) {
      png->width = cairo_image_surface_get_width(png->surface);
      png->height = cairo_image_surface_get_height(png->surface);
    }
    return png;
  }

  std::filesystem::path root, out;
  std::ostringstream log;
};
