#pragma once
// A simple player of Selvane for the whole-game test and the benchmark. For each new column it
// picks a board column: the lowest stack, a top colour that one of the column's colours matches
// counting as two rows lower (the column turned so that colour is lowest); every third column
// falls where it enters, unturned. It taps the action key for each turn and the sideways keys
// towards its column (one frame pressed, one released), and holds the down key once there or
// blocked. Header only (the benchmark uses it too); main thread only; it changes nothing in the
// game.

#include "BlockBoard.h"
#include "BotKeys.h"
#include "Block.h"
#include "MainGame.h"
#include "Player.h"

namespace Velmora
{
namespace TestSupport
{
class SelvaneBot
{
public:
    // The keys to hold in the next frame.
    BotKeys Choose()
    {
        BotKeys keys;
        const Player& player = Player::instance;
        const Block* lowest = player.currentBlocks[0];
        if (MainGame::instance.state != MainGame::STATE_FALLING || player.state != Player::PLAYER_ACTIVE ||
            !lowest)
        {
            tapped = false;
            return keys;
        }
        if (lowest != column)
        {
            column = lowest;
            Plan();
        }
        // Every tap is released in the next frame, so each press counts once.
        if (tapped)
        {
            tapped = false;
            return keys;
        }
        const int c = lowest->gridPosition.x;
        if (turns > 0)
        {
            turns--;
            keys.action = tapped = true;
        }
        else if (c < target && player.CanMoveRight())
        {
            keys.right = tapped = true;
        }
        else if (c > target && player.CanMoveLeft())
        {
            keys.left = tapped = true;
        }
        else
        {
            keys.down = true;
        }
        return keys;
    }

    // The first filled row of a board column (12 when empty).
    static int TopGet(const BlockBoard& board, int x)
    {
        int r = 0;
        while (r < BlockBoard::ROWS && board.grid[x][r] == 0)
        {
            r++;
        }
        return r;
    }

private:
    static const int MATCH_WORTH = 2;
    static const int CARELESS_EVERY = 3;

    void Plan()
    {
        const MainGame& game = MainGame::instance;
        const Player& player = Player::instance;
        // The colours after 0, 1 and 2 turns: lowest, then middle, then top.
        int colours[BlockBoard::COLUMN_BLOCKS];
        for (int i = 0; i < BlockBoard::COLUMN_BLOCKS; i++)
        {
            colours[i] = player.currentBlocks[i]->TemplateNumberGet();
        }
        int best = -1, bestTurns = 0, bestValue = -1;
        for (int k = 0; k < BlockBoard::COLUMNS; k++)
        {
            // Ties go round the board from one column further each time.
            const int x = (k + start) % BlockBoard::COLUMNS;
            const int top = TopGet(game, x);
            int turnsHere = -1;
            for (int t = 0; t < BlockBoard::COLUMN_BLOCKS && top < BlockBoard::ROWS && turnsHere < 0; t++)
            {
                turnsHere = colours[t] == game.grid[x][top] ? t : -1;
            }
            // A lower stack is worth more; a colour to match is worth two rows.
            const int value = top + (turnsHere >= 0 ? MATCH_WORTH : 0);
            if (value > bestValue)
            {
                best = x;
                bestValue = value;
                bestTurns = turnsHere >= 0 ? turnsHere : 0;
            }
        }
        start = (start + 1) % BlockBoard::COLUMNS;
        target = best;
        turns = bestTurns;
        // Every third column falls where it enters, unturned, so that every game comes to its end.
        if (++planned % CARELESS_EVERY == 0)
        {
            target = player.currentBlocks[0]->gridPosition.x;
            turns = 0;
        }
    }

    const Block* column = nullptr;
    int target = 3;
    int turns = 0;
    int start = 0;
    int planned = 0;
    bool tapped = false;
};
} // namespace TestSupport
} // namespace Velmora
