#pragma once
// A sprite placed in the world: it stands on its bottom centre at (x, altitude y, depth z), is
// sized in world units or in percent of its animation, can be mirrored, carries a collision box,
// eight numbers for the game ("Skills") and optionally a shadow. Owned by the world manager once
// in its table; games flag removeRequested instead of deleting. Main thread only.
//
// Init never fails: a null template gives the defaults, no animation and a zero collision box
// (with a warning once a run for the level definition's file that lacks the template); a sprite
// without animation is neither scaled nor drawn. More than eight "Skills" keep the first eight
// with a warning, once a run for the template's file. Deinit may be called any number of times.

#include "Box3.h"
#include "Point2.h"
#include "Sprite.h"
#include "Vorn/VornDrawable.h"

namespace Velmora
{
class JSONValue;
class SpriteAnimation;
class VornCubeOpenGL;
class VornShadowOpenGL;

class VornSprite : public Sprite, public VornDrawable
{
public:
    static const int SKILL_COUNT = 8;
    static const int SKILLS_TEXT_SIZE = 256;
    // Sprites whose depths differ by more than this never collide.
    static constexpr float COLLISION_DEPTH_TOLERANCE = 20.0f;

    VornSprite() {}

    // Deletes the shadow, then the sprite's own Deinit.
    void Deinit() override;
    // Both forms apply the bottom-centre anchor to the new animation.
    void AnimationSet(const char* spriteResourceFile, const char* animationName) override;
    void AnimationSet(const char* animationName) override;
    // Nothing while removeRequested; re-anchors after an animation change, updates the shadow,
    // then the animation.
    void Update(unsigned dt) override;
    // The current frame standing on (x, y, depth), scaled and mirrored.
    void Draw() override;
    float DepthGet() override { return depth; }

    // A sprite set up before keeps nothing of its previous look (animation, shadow, mirroring,
    // template name, Number and skills).
    virtual void Init(const char* spriteFile, JSONValue* spriteTemplate);
    // Scale and draw offset that make the animation stand on its bottom centre with world y up;
    // nothing without animation or for an animation of zero size.
    virtual void AnimationOffsetSet();
    virtual bool CanCollideCheck() { return canCollide; }

    // The same anchor moved by p; the animation is not remembered.
    void AnimationOffsetSet(const Point2<float>& p);
    Point2<float> AnimationOffsetGet();
    // Width and height in world units (percentages of the animation's full bounds when set).
    Point2<float> SizeInUnitsGet() const;
    // The collision box a sprite made from spriteTemplate takes, about its place: the template's
    // "CollisionBox" as a box; as an extent "x|y|z", centred across and along; else as a width and
    // height "x|y" (without one, size) centred across and defaultDepth deep.
    static Box3<float> TemplateCollisionBoxGet(JSONValue* spriteTemplate, Point2<float> size,
                                               float defaultDepth);
    // The collision box Init gives a sprite made from spriteTemplate, about its place, in a world
    // whose boxes without a depth of their own are defaultDepth deep, its animation's full bounds
    // animationBounds: its size in world units ("Width", "Height"), or a share of the bounds
    // ("WidthPercent", "HeightPercent") for each it does not give. Without a running world or an
    // animation (a level's check), the bounds are empty and widthAnimated (may be null) says
    // whether the width follows the animation all the same (a share and no width of the box's own).
    // No template: an empty box at the place.
    static Box3<float> TemplateBoxRead(JSONValue* spriteTemplate, float defaultDepth,
                                       bool* widthAnimated = nullptr,
                                       const Box2<float>& animationBounds = Box2<float>());
    // The skills of a "Skills" text into skills, as a sprite reads them (values past the eighth
    // left out; the skills it does not give keep their values).
    static void SkillsParse(const char* text, int skills[SKILL_COUNT]);
    // Whether other can collide, is visible, lies within the depth tolerance and its box overlaps
    // this sprite's strictly on every axis.
    bool CollisionCheck(VornSprite* other);
    // Whether the sprite's box overlaps the cube's bounds strictly and its depth lies within one
    // cube depth of the cube's middle.
    bool CollisionCheck(VornCubeOpenGL* cube);
    // The collision box in world coordinates.
    Box3<float> CollisionBoxWorldGet() const;
    // Strict overlap of two boxes on x, y and z; pure.
    static bool BoxesOverlapCheck(const Box3<float>& a, const Box3<float>& b);

    bool updateEnabled = true;
    bool canCollide = true;
    bool removeRequested = false;
    const char* templateName = nullptr;
    int templateNumber = 0;
    int skills[SKILL_COUNT] = {};
    Point2<float> size;
    Point2<float> sizePercent;
    float opacity = 1.0f;
    int unused = 0;
    bool flipX = false;
    bool flipY = false;
    Box3<float> collisionBox;
    VornShadowOpenGL* shadow = nullptr;
    SpriteAnimation* anchoredAnimation = nullptr;

private:
    void LookForget();
    // The warning of a null template, naming the file of the loaded level's templates.
    static void NoTemplateWarn();
    void SizeRead(JSONValue* spriteTemplate);
    void ShadowCreate(JSONValue* spriteTemplate);
    void CollisionBoxRead(JSONValue* spriteTemplate);
    // file: the template's, named by the warning.
    void SkillsRead(const char* text, const char* file);
};
} // namespace Velmora
