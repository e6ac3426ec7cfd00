#pragma once
// A bomb on the board. Init places it in the far half of the game area away from flowers and
// rocks; when no free place turns up in FreePlace::ATTEMPTS tries it is skipped: left parked and
// flagged exploded, so the screen's update returns it to the pool (a developer message says
// so). Shot, the screen flags it exploded and makes a large explosion. The sprite is made with
// the bomb and released by its destructor. Main thread only, with the world manager initialised.

namespace Velmora
{
class VornSprite;

class Explosive
{
public:
    // Makes the sprite: parked, hidden, in the world manager's table.
    Explosive();
    Explosive(const Explosive&) = delete;
    Explosive& operator=(const Explosive&) = delete;
    // Releases the sprite to the world manager.
    ~Explosive();

    void Init();
    // The sprite's animation by dt.
    void Update(unsigned dt);
    // The sprite parked.
    void Deinit();

    VornSprite* sprite = nullptr;
    bool exploded = false;
};
} // namespace Velmora
