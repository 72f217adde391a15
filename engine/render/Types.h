#pragma once
// The small value types shared by every engine layer: vectors (from the core's Math.h, which
// also fixes glm's configuration), colours, rectangles.
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Color32.h"
#include "engine/render/Rect.h"
