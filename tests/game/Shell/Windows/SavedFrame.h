#pragma once
// Saves the last drawn frame as a PNG in the world's data folder, and keeps a copy beside the
// other test outputs (SALON_TEST_TMP/screenshots) so it can be looked at after the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UI.h"

inline std::shared_ptr<engine::Texture> SaveFrame(engine::TestWorld& world, const std::string& fileName) {
  namespace fs = std::filesystem;
  auto frame = engine::ui::LastFramePixels();
  EXPECT_TRUE(frame);
  if (!frame) return nullptr;
  fs::path file = fs::path(world.DataDir()) / "screenshots" / fileName;
  fs::create_directories(file.parent_path());
  EXPECT_TRUE(frame->SavePNG(file.string()));
  EXPECT_GT(fs::file_size(file), 10'000u) << "a drawn frame, not an empty one";
  if (const char* keep = std::getenv("SALON_TEST_TMP")) {
    fs::path kept = fs::path(keep) / "screenshots" / fileName;
    fs::create_directories(kept.parent_path());
    fs::copy_file(file, kept, fs::copy_options::overwrite_existing);
  }
  return frame;
}
