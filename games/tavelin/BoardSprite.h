#pragma once
// The world sprite of a board object: made once, parked and owned by the world manager's sprite
// table, then re-initialised from a sprite template each time the object takes a new look.
// Main thread only.

namespace Velmora
{
class VornSprite;

class BoardSprite
{
public:
    // A sprite without animation, hidden and parked at MainGame::OUT_OF_PLAY_POSITION, appended
    // to the world manager's sprites (which must be initialised).
    static VornSprite* Make();
    // The sprite re-initialised from sprite template number with the level's sprite resource
    // file, at the position it had: visible at the template's scale, nothing of the previous
    // look kept (animation, shadow, mirroring). A missing template gives a sprite with no
    // animation (the world layer warns). The sprite's templateNumber is number afterwards.
    // Nothing for a null sprite.
    static void TemplateSet(VornSprite* sprite, int number);
};
} // namespace Velmora
