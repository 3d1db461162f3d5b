/*
 * Runs the wave script through an invisible timer. It loads the file on its first update, then
 * releases one id per delay and removes itself once the pairs run out.
 */
#include "frame/wave_script.h"

#include "frame/factory.h"
#include "frame/game.h"
#include "frame/text_numbers.h"

void TTimer::Create(Game& game, Int, Int) {
  TTimer* timer = Spawn<TTimer>(game);
  timer->Image = 1;
  timer->Time = -2;
}

void LoadMonsterArray(Game& game) {
  std::vector<Int> values;
  ReadIntegerFile(game, game.MapDirectory + "_monster.txt", values);
  game.GameObjectList.ForEachOf<TTimer>([&](TTimer& timer) { timer.CallingArray = values; });
}

void TTimer::UpdateState(Game& game) {
  Time += 1;
  // Create sets Time to -2 and time2 starts at -1, so the first update loads the file and at once
  // creates id 0 before reading the first pair.
  if (Time == -1) LoadMonsterArray(game);
  if (Time >= time2) Time = 0;
  if (Time != 0) return;
  game.CreateObject = monster;
  CreateGameObject(game, 1);
  const Int length = static_cast<Int>(CallingArray.size());
  if (monster_loaded >= length) game.GameObjectList.Remove(this);
  if (monster_loaded <= length - 1) {
    // An odd-length file ends with an entry whose id reads as 0.
    time2 = ValueAt(CallingArray, monster_loaded);
    monster = ValueAt(CallingArray, monster_loaded + 1);
  }
  monster_loaded += 2;
}
