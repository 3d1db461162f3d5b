// The fish bosses: a body that leads five parts (eye, jaw, tail, left and
// right fins), in three colours. The map ids and the editor's keys create the
// body and then each part at its own place on the screen; the parts then
// follow the body.
#pragma once

#include <array>
#include <string_view>

#include "frame/class_names.h"
#include "frame/numeric.h"

struct FishPart {
  Int x, y;  // where the part is created, whatever the body's place
};
inline constexpr std::array<FishPart, 5> kFishPartPlaces{{{25, 62}, {9, 78}, {17, -10}, {1, 22}, {49, 22}}};

// The classes of one colour: the body, then the parts in the order of
// kFishPartPlaces.
struct FishBossClasses {
  std::string_view body;
  std::array<std::string_view, 5> parts;
};
inline constexpr FishBossClasses kFish{
    class_name::TBOSS_Fish,
    {class_name::TBOSS_FishEye, class_name::TBOSS_FishJaw, class_name::TBOSS_FishTail,
     class_name::TBOSS_FishFinsLeft, class_name::TBOSS_FishFinsRight}};
inline constexpr FishBossClasses kRedFish{
    class_name::TBOSS_RedFish,
    {class_name::TBOSS_RedFishEye, class_name::TBOSS_RedFishJaw, class_name::TBOSS_RedFishTail,
     class_name::TBOSS_RedFishFinsLeft, class_name::TBOSS_RedFishFinsRight}};
inline constexpr FishBossClasses kGreenFish{
    class_name::TBOSS_GreenFish,
    {class_name::TBOSS_GreenFishEye, class_name::TBOSS_GreenFishJaw, class_name::TBOSS_GreenFishTail,
     class_name::TBOSS_GreenFishFinsLeft, class_name::TBOSS_GreenFishFinsRight}};
