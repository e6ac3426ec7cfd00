#pragma once
// The animations of the level's sprite file that Dusmere plays to their end before it goes on: a
// monkey winds up for the length of "monkey_start_attack" and follows through for the length of
// "monkey_continue_attack" (Monkey::Update). The game hands the list over
// (AwaitedAnimation::ListHand) and datacheck checks it (GameModules). Constants only; any thread.

#include "AwaitedAnimation.h"

namespace Velmora
{
struct DusmereAwaited
{
    static constexpr const char* MONKEY_START_ATTACK = "monkey_start_attack";
    static constexpr const char* MONKEY_CONTINUE_ATTACK = "monkey_continue_attack";
    static constexpr AwaitedAnimation LIST[] = {{MONKEY_START_ATTACK, 0}, {MONKEY_CONTINUE_ATTACK, 0}};
    static constexpr int COUNT = sizeof(LIST) / sizeof(LIST[0]);
};
} // namespace Velmora
