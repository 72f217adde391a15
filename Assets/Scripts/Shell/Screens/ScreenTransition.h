/*
 * Chooses how the screen loader changes scenes: a plain swap or a slide.
 */
#pragma once

enum class ScreenTransition { None = 0, Slide = 1 };
