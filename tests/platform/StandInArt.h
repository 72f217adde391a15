#pragma once
// Plain pictures under the names the stand-ins draw with (in a run the app's art supplies them),
// kept in the world's data folder, which becomes the resources' one root.
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestWorld.h"

inline void UseStandInArt(const engine::TestWorld& world) {
  const std::filesystem::path root = std::filesystem::path(world.DataDir()) / "art";
  for (const char* name : {"UI/Dots/on", "UI/Dots/off", "UI/Stars/full", "UI/Stars/empty", "UI/Windows/panel",
                           "UI/Buttons/close", "UI/Buttons/pill", "UI/Buttons/pill_green"}) {
    const std::filesystem::path file = root / (std::string(name) + ".png");
    std::filesystem::create_directories(file.parent_path());
    engine::Texture picture(4, 4);
    picture.Fill(engine::Color::White());
    picture.SavePNG(file.string());
  }
  engine::Resources::SetRoots({root.string()});
}
