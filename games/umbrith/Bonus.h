#pragma once
// A bonus of the level: a world sprite numbered 80 to 87 that waits hidden until the playing
// screen drops it, then falls under gravity (100 units/s²), bounces back at bouncesLeft /
// "BonusBounceCount" of its impact speed until its last ground contact, lands with its idle glow
// and fades out over "BonusLiveTime" before it is used up. Collecting it uses it up at any stage
// after the drop; the playing screen deletes a used-up bonus in its next update. Owned by the
// playing screen's table bonuses; the sprite and the glow by the world manager. Reads its
// constants from MainGame::instance. Main thread only.
//
// Failures: a bonus over no cube falls without end. "BonusLiveTime" 0 (warned when the constants
// are read) uses a bonus up as it lands. A missing glow effect document gives no glow; the glow
// is held (the world manager does not delete it) until the bonus is used up, so a glow with no
// emitters or with emitters that stop early stays valid. Calls on a bonus without sprite do
// nothing but set its flags. Deinit may be called any number of times; a glow it forgets goes
// with the level's effects.

namespace Velmora
{
class VornParticleEffect;
class VornSprite;

class Bonus
{
public:
    // Gravity on a falling bonus, units per second squared.
    static constexpr float GRAVITY = 100.0f;

    // Waiting: not dropped, not used up, not landed, at rest, with the full bounces and life.
    void Init(VornSprite* bonusSprite);
    // Dropped: the sprite shows.
    void ActivatedSet();
    // Falling, bouncing and landing, or fading once landed; only while dropped and not used up.
    void Update(unsigned dt);
    // Used up: the sprite released, the glow left to die out, both forgotten.
    void MarkedForDeleteSet();
    // Forgets the sprite and the glow.
    void Deinit();

    bool activated = false;
    bool markedForDelete = false;
    // Units per second, up.
    float velocityY = 0.0f;
    // Ground contacts left before it lands.
    int bouncesLeft = 0;
    // Milliseconds left once landed.
    int lifeRemaining = 0;
    bool landed = false;
    VornSprite* sprite = nullptr;
    // The glow of a landed bonus.
    VornParticleEffect* effect = nullptr;

private:
    void Fall(unsigned dt);
    void Land(float y);
    void Fade(unsigned dt);
};
} // namespace Velmora
