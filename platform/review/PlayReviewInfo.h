#pragma once
// What a successful review request hands back, to be passed to the launch. Opaque to the game.
namespace platform::review {

struct PlayReviewInfo {
  int Serial = 0;  // 0: not from a successful request
  bool operator==(const PlayReviewInfo&) const = default;
};

// The result of a step that yields nothing but success.
struct VoidResult {};

}  // namespace platform::review
