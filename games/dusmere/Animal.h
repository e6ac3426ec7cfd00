#pragma once
// The base of the birds and rhinos: a world sprite that walks (or flies) along x over the cube
// tops, turning about where the next cube's edge is a step higher or lower than a walkable one,
// or where the grid ends. It keeps its height above the cube surface under it. The sprite is
// the world manager's; an animal only refers to it. Never made itself: Bird and Rhino are.
// Main thread only.
//
// Failures: without a sprite every operation does nothing (PositionGet gives the origin,
// CanMove false). An animal over no cube cannot move (CanMove false): it turns about in every
// update and stays where it is. Deinit forgets the sprite and may be called any number of
// times; the sprite itself is left to the world manager.

#include "Point3.h"

namespace Velmora
{
class VornSprite;

class Animal
{
public:
    Animal(const Animal&) = delete;
    Animal& operator=(const Animal&) = delete;

    // Keeps the sprite, height 0; an animal standing within 2 units of its row's middle moves
    // to 2 units behind it.
    virtual void Init(VornSprite* sprite);
    virtual void Deinit();
    // Moves along x by the speed, or turns about without moving when the move is refused.
    virtual void Update(unsigned ms);
    virtual VornSprite* SpriteGet();
    virtual void PositionSet(const Point3<float>& p);
    virtual Point3<float> PositionGet();
    // The speed along x (units per second); the sprite mirrors exactly when it is negative.
    virtual void VelocitySet(float v);
    // Whether the animal may go to p (which differs from where it stands only in x): inside its
    // cube short of the guard strip, or onto the neighbour on that side over a walkable step.
    virtual bool CanMove(const Point3<float>& p);

    VornSprite* sprite = nullptr;
    float velocity = 0.0f;
    // Height of the sprite above the cube surface.
    float heightOffset = 0.0f;

protected:
    Animal() {}
    // Deleted only as a Bird or a Rhino.
    ~Animal() {}
};
} // namespace Velmora
