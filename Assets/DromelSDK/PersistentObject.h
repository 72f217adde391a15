#pragma once
// Service objects made by code live in the persistent scene from the start, so they wake at once
// even when a scene is being built around the call.
#include <string>

#include "engine/core/GameObject.h"

engine::GameObject* CreatePersistentObject(const std::string& name);
