#pragma once
// Tavelin's five bug kinds, one row each: the sprite templates a bug of the kind is drawn from,
// how many the playing screen pools, the points it scores and the sound that announces one
// spawned during a stage. The bugs, the playing screen and the tests all read these rows.
// Constant data; any thread.

namespace Velmora
{
struct BugKind
{
    enum Id
    {
        ANT,
        SPIDER,
        ROACH,
        SIDE_ROACH,
        WASP,
        COUNT
    };

    // A template of the kind: the only one without a draw, else one drawn from the generator.
    int TemplateDraw() const;

    const char* name;
    const int* templates;
    int templateCount;
    int pooled;
    int points;
    // The sound number (TavelinIds::SoundId) of a spawn; -1: none (the bonus wave's wasps).
    int appearSound;

    static const BugKind KINDS[COUNT];
};
} // namespace Velmora
