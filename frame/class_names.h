// The name of every class that is created by name: from a map id or a wave
// entry through the factory, from an editor key, or by the player's side
// through the registry. Each name is written once, here, as the class's own
// identifier; the factory's table, the editor's keys and the families'
// registrars all use the constants, so a slip in a name does not compile.
#pragma once

#include <string_view>

// The road between corridors, the player's side and the effects: no enemy or
// boss among them.
#define VORKANTH_ROAD_AND_EFFECT_NAMES(NAME)                                                              \
  /* the road between corridors and the player's side */                                                \
  NAME(TFlyEnd) NAME(TBeforeTheBoss) NAME(TPortal) NAME(TSpaceShipExplosion)                              \
  NAME(TWeapon1) NAME(TWeapon2) NAME(TWeapon3) NAME(TWeapon4) NAME(TWeapon5) NAME(TWeapon6)               \
  NAME(TWeapon7) NAME(TWeapon8) NAME(TWeapon9) NAME(TWeapon10) NAME(TWeapon11) NAME(TWeapon12)            \
  NAME(TWeapon13)                                                                                         \
  /* effects */                                                                                           \
  NAME(TBoom_Boss)

// Every enemy and boss, their parts included.
#define VORKANTH_ENEMY_AND_BOSS_NAMES(NAME)                                                               \
  /* enemies */                                                                                           \
  NAME(TMeteorit) NAME(TMeteoritCircle) NAME(TMeteoritCircle2) NAME(TMeteoritCircle3)                     \
  NAME(TMeteoritCircle4)                                                                                  \
  NAME(TAlienShipRed) NAME(TAlienShipBlue) NAME(TStarBlue) NAME(TRombikYellow) NAME(TRombikRed)           \
  NAME(TPushka) NAME(TPushkaBig)                                                                          \
  NAME(TFish_1) NAME(TFish_2) NAME(TFish_3) NAME(TFish_4) NAME(TStarfish_1) NAME(TTheSeaFad)              \
  NAME(TNumbfish) NAME(TNumbfishBlue)                                                                     \
  NAME(TSeaWorm) NAME(TBigFish) NAME(TCockleshell)                                                        \
  NAME(TMushroom) NAME(TMushroomBlue) NAME(TToadstool) NAME(TCancer) NAME(TMycelium)                      \
  NAME(TFlowerTulip) NAME(TFlowerDandelion) NAME(TLacusovagus) NAME(TLacusovagusRed)                      \
  NAME(TFlowerGrenade) NAME(TFlowerGrenadeBlue)                                                           \
  NAME(TSmallCrystal) NAME(TStone) NAME(TVolcano)                                                         \
  NAME(TJumpingTransformerRed) NAME(TJumpingTransformerBlue) NAME(TNewAlienShip) NAME(TTheTurning)        \
  NAME(TTubularEye) NAME(TUndergroundEye) NAME(TUndergroundEye2)                                          \
  NAME(TGreenImmortality) NAME(THole) NAME(TTransparentEye) NAME(TBigEye) NAME(TBOSS_BigEye)              \
  NAME(TSkull_1) NAME(TRockJaw) NAME(TSkullRhinoceros) NAME(TSkullRhinoceros_Red) NAME(TBigSkelet)        \
  /* bosses */                                                                                            \
  NAME(TBOSS_Mollusk) NAME(TBOSS_Mollusk_foots) NAME(TBOSS_Mollusk_HitArea)                               \
  NAME(TBOSS_Pangolin_Head) NAME(TBOSS_Pangolin_body) NAME(TBOSS_Pangolin_HitArea) NAME(TBOSS_Shrimp)     \
  NAME(TBOSS_ButterflyShip) NAME(TBOSS_InvisibleRobotShip) NAME(TBOSS_InvisibleRobotShipRed)              \
  NAME(TBOSS_NecroHead) NAME(TBOSS_RedNecroHead)                                                          \
  NAME(TBOSS_Fish) NAME(TBOSS_FishEye) NAME(TBOSS_FishJaw) NAME(TBOSS_FishTail)                           \
  NAME(TBOSS_FishFinsLeft) NAME(TBOSS_FishFinsRight)                                                      \
  NAME(TBOSS_RedFish) NAME(TBOSS_RedFishEye) NAME(TBOSS_RedFishJaw) NAME(TBOSS_RedFishTail)               \
  NAME(TBOSS_RedFishFinsLeft) NAME(TBOSS_RedFishFinsRight)                                                \
  NAME(TBOSS_GreenFish) NAME(TBOSS_GreenFishEye) NAME(TBOSS_GreenFishJaw) NAME(TBOSS_GreenFishTail)       \
  NAME(TBOSS_GreenFishFinsLeft) NAME(TBOSS_GreenFishFinsRight)                                            \
  NAME(TBOSS_Eye) NAME(TBOSS_EyeBlue) NAME(TBOSS_EyeRed)                                                  \
  NAME(TBOSS_ClawsRobotShip) NAME(TBOSS_ClawsRobotShip_LClaw) NAME(TBOSS_ClawsRobotShip_RClaw)            \
  NAME(TBOSS_ClawsRobotShip_Claws_HitArea)                                                                \
  NAME(TBOSS_ClawsRobotShip_Green) NAME(TBOSS_ClawsRobotShip_LClaw_Green)                                 \
  NAME(TBOSS_ClawsRobotShip_RClaw_Green) NAME(TBOSS_ClawsRobotShip_Claws_HitArea_Green)                   \
  NAME(TBOSS_HellHead_Blue) NAME(TBOSS_HellHead_LeftEye_Blue) NAME(TBOSS_HellHead_RightEye_Blue)          \
  NAME(TBOSS_HellHead_AverageEye_Blue) NAME(TBOSS_HellHead_InferiorEyes_Blue)                             \
  NAME(TBOSS_HellHead_Beard_Blue) NAME(TBOSS_HellHead_HitArea_Blue)                                       \
  NAME(TBOSS_HellHead_Red) NAME(TBOSS_HellHead_LeftEye_Red) NAME(TBOSS_HellHead_RightEye_Red)             \
  NAME(TBOSS_HellHead_AverageEye_Red) NAME(TBOSS_HellHead_InferiorEyes_Red)                               \
  NAME(TBOSS_HellHead_Beard_Red) NAME(TBOSS_HellHead_HitArea_Red)

// Every name, the two groups in this order.
#define VORKANTH_CLASS_NAMES(NAME) VORKANTH_ROAD_AND_EFFECT_NAMES(NAME) VORKANTH_ENEMY_AND_BOSS_NAMES(NAME)

namespace class_name {

#define VORKANTH_NAME_CONSTANT(name) inline constexpr std::string_view name = #name;
VORKANTH_CLASS_NAMES(VORKANTH_NAME_CONSTANT)
#undef VORKANTH_NAME_CONSTANT

// Every name above, in the order written, and the leading group on its own.
#define VORKANTH_NAME_ENTRY(name) name,
inline constexpr std::string_view kAll[] = {VORKANTH_CLASS_NAMES(VORKANTH_NAME_ENTRY)};
inline constexpr std::string_view kRoadAndEffects[] = {VORKANTH_ROAD_AND_EFFECT_NAMES(VORKANTH_NAME_ENTRY)};
#undef VORKANTH_NAME_ENTRY

}  // namespace class_name
