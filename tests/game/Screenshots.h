#pragma once
// Saves the frame drawn now as screenshots/<name> beside the test outputs (SALON_TEST_TMP, which
// CTest sets), or in the world's data folder, and checks that something was drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UI.h"

inline std::shared_ptr<engine::Texture> SaveScreenshot(const engine::TestWorld& world, const std::string& name) {
  namespace fs = std::filesystem;
  auto frame = engine::ui::LastFramePixels();
  if (!frame) return nullptr;
  const char* keep = std::getenv("SALON_TEST_TMP");
  fs::path file = fs::path(keep && *keep ? keep : world.DataDir()) / "screenshots" / name;
  fs::create_directories(file.parent_path());
  EXPECT_TRUE(frame->SavePNG(file.string()));
  EXPECT_GT(fs::file_size(file), 10'000u) << "a drawn frame, not an empty one";
  return frame;
}
