#pragma once
// How insistently a channel's notifications are shown (Android's levels).
namespace platform::notifications {

enum class Importance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

}  // namespace platform::notifications
