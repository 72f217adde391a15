#pragma once
// Templates of the salon's hair: the strand ("Prefabs/Hair"), copied once per layout record, and
// the soap bubble ("bubble").
namespace HairTemplates {

constexpr const char* kStrandPath = "Prefabs/Hair";
constexpr const char* kBubblePath = "bubble";
// The strand template's height: a layout length of 100 percent.
constexpr float kStrandHeight = 250;

void Register();

}  // namespace HairTemplates
