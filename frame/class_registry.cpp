/*
 * Declares each family's registrar and defines RegisterGameClasses, which calls them. A single
 * family list is expanded twice, once into declarations and once into calls, so a family added to
 * the list is both declared and called.
 */
#include "frame/class_registry.h"

// Each family's registrar, defined at the end of the family's own file: a
// new family adds one line here.
#define VORKANTH_FAMILIES(FAMILY) \
  FAMILY(RegisterStageEnd)        \
  FAMILY(RegisterBossTrigger)     \
  FAMILY(RegisterWalkMap)         \
  FAMILY(RegisterShipDeath)       \
  FAMILY(RegisterWeapons)         \
  FAMILY(RegisterExplosions)      \
  FAMILY(RegisterMeteors)         \
  FAMILY(RegisterSeaSwimmers)     \
  FAMILY(RegisterAlienShips)      \
  FAMILY(RegisterTransformers)    \
  FAMILY(RegisterSeaShooters)     \
  FAMILY(RegisterCrystalStoneVolcano) \
  FAMILY(RegisterFungi)           \
  FAMILY(RegisterFlowers)         \
  FAMILY(RegisterGroundEyes)      \
  FAMILY(RegisterEyeTurrets)      \
  FAMILY(RegisterBones)           \
  FAMILY(RegisterMollusk)         \
  FAMILY(RegisterHellHeads)       \
  FAMILY(RegisterClawsRobot)      \
  FAMILY(RegisterFish)            \
  FAMILY(RegisterPangolinShrimp)  \
  FAMILY(RegisterNecroHeads)      \
  FAMILY(RegisterEyeBosses)       \
  FAMILY(RegisterButterflyRobots)

#define VORKANTH_DECLARE(registrar) void registrar(ClassRegistry& registry);
VORKANTH_FAMILIES(VORKANTH_DECLARE)
#undef VORKANTH_DECLARE

void RegisterGameClasses(ClassRegistry& registry) {
// The calls run in list order. Add overwrites an existing entry, so a name registered by two
// families ends up with the later family's creator.
#define VORKANTH_CALL(registrar) registrar(registry);
  VORKANTH_FAMILIES(VORKANTH_CALL)
#undef VORKANTH_CALL
}
