/*
 * Sets up a sprite from its level template, keeps it standing on its bottom centre, draws it and
 * tests its collision box. Init clears the previous look, then reads the size before the anchor
 * and the shadow, which are both worked out from it. Update restores the anchor when the animation
 * has changed, rebuilds the shadow and advances the animation; Draw uses the scale and offset that
 * the anchor left. TemplateBoxRead and the functions it uses need no sprite, so a template's box
 * can be worked out without making one.
 */
#include "Vorn/VornSprite.h"

#include "Debug.h"
#include "JSONValue.h"
#include "Platform/Screen.h"
#include "SpriteAnimation.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornShadowOpenGL.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Velmora
{
// Init runs this before reading anything, so a template without Number or Skills leaves zeros, not
// the previous template's values.
void VornSprite::LookForget()
{
    if (shadow)
    {
        shadow->Deinit();
        delete shadow;
        shadow = nullptr;
    }
    anchoredAnimation = nullptr;
    AnimationClear();
    AnimationQueueClear();
    flipX = false;
    flipY = false;
    templateName = nullptr;
    templateNumber = 0;
    for (int& skill : skills)
    {
        skill = 0;
    }
}

void VornSprite::Init(const char* spriteFile, JSONValue* spriteTemplate)
{
    LookForget();
    const char* animationName =
        spriteTemplate ? static_cast<const char*>(*spriteTemplate->Get("Sprite")) : nullptr;
    if (spriteFile && animationName)
    {
        Sprite::Init(spriteFile, animationName);
    }
    else
    {
        Sprite::Init();
    }
    size = Point2<float>();
    sizePercent = Point2<float>();
    if (!spriteTemplate)
    {
        NoTemplateWarn();
        collisionBox = Box3<float>();
        return;
    }
    templateName = *spriteTemplate->Get("Name");
    SizeRead(spriteTemplate);
    if (spriteTemplate->Get("Number")->_valueType == JSONValue::TYPE_NUMBER)
    {
        templateNumber = VornManagerCommon::TemplateNumberRead(spriteTemplate);
    }
    // Needs the size read above. ShadowCreate in turn needs the size and templateName, which the
    // shadow's warning prints.
    AnimationOffsetSet();
    ShadowCreate(spriteTemplate);
    CollisionBoxRead(spriteTemplate);
    // The value is a percentage of opacity: 75 gives 0.75 and alpha 191. Only alpha is clamped;
    // opacity keeps the number as read.
    opacity = static_cast<float>(*spriteTemplate->Get("Transparency")) / 100.0f;
    const float alpha = opacity < 0.0f ? 0.0f : (opacity > 1.0f ? 1.0f : opacity);
    color.alpha = static_cast<unsigned char>(alpha * 255.0f);
    if (const char* skillsText = *spriteTemplate->Get("Skills"))
    {
        SkillsRead(skillsText, spriteTemplate->FileNameGet());
    }
}

void VornSprite::NoTemplateWarn()
{
    // Once a run for the level's templates, whichever the game asked for and however often.
    JSONValue* definition = VornManagerOpenGL::instance.levelDefinition;
    const JSONValue* templates = definition ? definition->ElementGet("VornSpriteTemplates") : nullptr;
    if (templates)
    {
        WarningOncePrintf("VornSprite::Init -- no sprite template in the VornSpriteTemplates of %s\n",
                          templates->FileNameGet());
    }
    else
    {
        WarningOncePrintf("VornSprite::Init -- no sprite template (no level is loaded)\n");
    }
}

namespace
{
// A template's size in world units and, for each side it does not give, its share of the
// animation's full bounds (0: none).
void TemplateSizeRead(JSONValue* spriteTemplate, Point2<float>* size, Point2<float>* share)
{
    *size = Point2<float>();
    *share = Point2<float>();
    // Each side is decided alone: a numeric Width wins and leaves the share 0, otherwise
    // WidthPercent counts, 50 becoming 0.5 after the division below.
    if (spriteTemplate->Get("Width")->_valueType == JSONValue::TYPE_NUMBER)
    {
        size->x = *spriteTemplate->Get("Width");
    }
    else
    {
        share->x = *spriteTemplate->Get("WidthPercent");
    }
    if (spriteTemplate->Get("Height")->_valueType == JSONValue::TYPE_NUMBER)
    {
        size->y = *spriteTemplate->Get("Height");
    }
    else
    {
        share->y = *spriteTemplate->Get("HeightPercent");
    }
    *share = Point2<float>(share->x / 100.0f, share->y / 100.0f);
}

// The size in world units of a sprite of the size and share whose animation's full bounds are
// bounds.
Point2<float> UnitsSizeGet(const Point2<float>& size, const Point2<float>& share, const Box2<float>& bounds)
{
    // A share above 0 takes precedence: 0.5 of bounds 80 wide gives 40.
    return Point2<float>(share.x > 0.0f ? share.x * bounds.width : size.x,
                         share.y > 0.0f ? share.y * bounds.height : size.y);
}
} // namespace

void VornSprite::SizeRead(JSONValue* spriteTemplate)
{
    TemplateSizeRead(spriteTemplate, &size, &sizePercent);
}

void VornSprite::ShadowCreate(JSONValue* spriteTemplate)
{
    JSONValue* flag = spriteTemplate->Get("Shadow");
    if (!(flag->_valueType == JSONValue::TYPE_BOOLEAN && flag->booleanValue))
    {
        return;
    }
    shadow = new VornShadowOpenGL;
    // Init reads the sprite's size once, so the shadow keeps its width and depth when the
    // animation changes later. On false, Deinit releases a picture that may already be loaded.
    if (!shadow->Init(this))
    {
        shadow->Deinit();
        delete shadow;
        shadow = nullptr;
        return;
    }
    if (spriteTemplate->Point3FCheck("ShadowOffset"))
    {
        Point3<float> offset = *spriteTemplate->Get("ShadowOffset");
        // Added to the centring offset from Init; PiecesBuild scales the sum with height.
        shadow->offset = shadow->offset + offset;
    }
}

void VornSprite::CollisionBoxRead(JSONValue* spriteTemplate)
{
    collisionBox = TemplateBoxRead(spriteTemplate, VornManagerOpenGL::instance.defaultCollisionDepth, nullptr,
                                   FullBoundsGet());
}

Box3<float> VornSprite::TemplateBoxRead(JSONValue* spriteTemplate, float defaultDepth, bool* widthAnimated,
                                        const Box2<float>& animationBounds)
{
    if (widthAnimated)
    {
        *widthAnimated = false;
    }
    if (!spriteTemplate)
    {
        return Box3<float>();
    }
    Point2<float> size;
    Point2<float> share;
    TemplateSizeRead(spriteTemplate, &size, &share);
    if (widthAnimated)
    {
        // A CollisionBox in one of the three forms brings its own width, so the animation's counts
        // only without one.
        JSONValue* given = spriteTemplate->Get("CollisionBox");
        *widthAnimated =
            share.x > 0.0f && !given->Box3FCheck() && !given->Point3FCheck() && !given->Point2FCheck();
    }
    return TemplateCollisionBoxGet(spriteTemplate, UnitsSizeGet(size, share, animationBounds), defaultDepth);
}

Box3<float> VornSprite::TemplateCollisionBoxGet(JSONValue* spriteTemplate, Point2<float> size,
                                                float defaultDepth)
{
    // Forms are tried from the most numbers to the fewest, the template's size last. Without a
    // full box, y starts at 0, the sprite's feet: 40|60 with defaultDepth 20 gives a box at (-20,
    // 0, -10) measuring 40 by 60 by 20.
    JSONValue* box = spriteTemplate->Get("CollisionBox");
    if (box->Box3FCheck())
    {
        return *box;
    }
    if (box->Point3FCheck())
    {
        Point3<float> extent = *box;
        return Box3<float>(-extent.x / 2, 0.0f, -extent.z / 2, extent.x, extent.y, extent.z);
    }
    Point2<float> extent = box->Point2FCheck() ? static_cast<Point2<float>>(*box) : size;
    return Box3<float>(-extent.x / 2, 0.0f, -defaultDepth / 2, extent.x, extent.y, defaultDepth);
}

void VornSprite::SkillsRead(const char* text, const char* file)
{
    int count = 1;
    // Separators plus one: 1|2|3 counts 3. The count serves the warning alone; SkillsParse stops
    // at its own limits.
    for (const char* c = text; *c; ++c)
    {
        count += *c == '|';
    }
    if (count > SKILL_COUNT)
    {
        // Once a run for the template's file, whatever the number of sprites made of it.
        WarningOncePrintf("%s: Sprite template \"%s\": %d Skills, the first %d are kept\n", file,
                          templateName ? templateName : "", count, SKILL_COUNT);
    }
    SkillsParse(text, skills);
}

void VornSprite::SkillsParse(const char* text, int out[SKILL_COUNT])
{
    const char* next = text;
    // Stops after eight values, after the last separator, or when a value would begin 255 or more
    // characters in. atoi ends at a bar, so 5||7 gives 5, 0, 7.
    for (int i = 0; i < SKILL_COUNT && next && static_cast<size_t>(next - text) < SKILLS_TEXT_SIZE - 1; ++i)
    {
        out[i] = atoi(next);
        next = strchr(next, '|');
        next = next ? next + 1 : nullptr;
    }
}

Point2<float> VornSprite::SizeInUnitsGet() const
{
    return UnitsSizeGet(size, sizePercent, FullBoundsGet());
}

void VornSprite::AnimationOffsetSet()
{
    AnimationOffsetSet(Point2<float>());
    anchoredAnimation = animation;
}

void VornSprite::AnimationOffsetSet(const Point2<float>& p)
{
    const Box2<float> bounds = FullBoundsGet();
    // Empty bounds would divide by zero below; scale and offset stay as they were.
    if (!animation || bounds.width == 0.0f || bounds.height == 0.0f)
    {
        return;
    }
    const Point2<float> units = SizeInUnitsGet();
    // The offset is in the animation's units, before scaling. Bounds of 80 by 100 shown as 40 by
    // 50 give scale (0.5, -0.5) and offset (-40, -100): the top edge lands at 50, the bottom at 0,
    // and x runs from -20 to 20.
    scale = Point2<float>(units.x / bounds.width, -units.y / bounds.height);
    animation->offset = Point2<float>(-bounds.width / 2 - p.x, -bounds.height - p.y);
}

Point2<float> VornSprite::AnimationOffsetGet()
{
    return animation ? animation->offset : Point2<float>();
}

void VornSprite::AnimationSet(const char* spriteResourceFile, const char* animationName)
{
    Sprite::AnimationSet(spriteResourceFile, animationName);
    AnimationOffsetSet();
}

void VornSprite::AnimationSet(const char* animationName)
{
    Sprite::AnimationSet(animationName);
    AnimationOffsetSet();
}

void VornSprite::Deinit()
{
    // The shadow points back to this sprite, so it goes first.
    if (shadow)
    {
        shadow->Deinit();
        delete shadow;
        shadow = nullptr;
    }
    anchoredAnimation = nullptr;
    Sprite::Deinit();
}

void VornSprite::Update(unsigned dt)
{
    if (removeRequested)
    {
        return;
    }
    // Catches an animation switched without AnimationSet, which would otherwise be drawn with the
    // scale of the old bounds.
    if (animation != anchoredAnimation)
    {
        AnimationOffsetSet();
    }
    if (shadow)
    {
        shadow->Update(dt);
    }
    Sprite::Update(dt);
}

void VornSprite::Draw()
{
    Point2<float> drawScale = scale;
    Point2<float> offset;
    if (flipX)
    {
        drawScale.x = -drawScale.x;
    }
    // Mirroring in x turns about the centre line and needs no shift. In y a sprite 50 high would
    // hang from -50 to 0, so it moves by its full height, in animation units, back to 0 to 50.
    if (flipY)
    {
        drawScale.y = -drawScale.y;
        offset = Point2<float>(0.0f, FullBoundsGet().height);
    }
    // Returning before MatrixPush keeps push and pop paired.
    if (!VisibleCheck() || !animation)
    {
        return;
    }
    Screen& screen = Screen::instance;
    screen.MatrixPush();
    screen.MatrixPreTranslate(Point3<float>(position.x, position.y, depth));
    if (rotation != 0.0f)
    {
        screen.MatrixPreRotate(rotation);
    }
    if (drawScale.x != 1.0f || drawScale.y != 1.0f)
    {
        screen.MatrixPreScale(Point3<float>(drawScale.x, drawScale.y, 1.0f));
    }
    animation->Draw(offset, time, nullptr, color, 0.0f);
    screen.MatrixPop();
}

Box3<float> VornSprite::CollisionBoxWorldGet() const
{
    // The box is relative to the sprite's feet; scale, rotation and mirroring do not change it.
    return Box3<float>(position.x + collisionBox.x, position.y + collisionBox.y, depth + collisionBox.z,
                       collisionBox.width, collisionBox.height, collisionBox.depth);
}

bool VornSprite::BoxesOverlapCheck(const Box3<float>& a, const Box3<float>& b)
{
    // Boxes that merely touch do not overlap: if a ends at x 10 and b starts there, 10 > 10 fails.
    return b.x + b.width > a.x && a.x + a.width > b.x && b.y + b.height > a.y && a.y + a.height > b.y &&
           b.z + b.depth > a.z && a.z + a.depth > b.z;
}

bool VornSprite::CollisionCheck(VornSprite* other)
{
    // Only the other sprite's canCollide and visibility are asked, so swapping the two can change
    // the answer.
    if (!other->CanCollideCheck() || !other->VisibleCheck() ||
        std::fabs(depth - other->depth) > COLLISION_DEPTH_TOLERANCE)
    {
        return false;
    }
    return BoxesOverlapCheck(CollisionBoxWorldGet(), other->CollisionBoxWorldGet());
}

bool VornSprite::CollisionCheck(VornCubeOpenGL* cube)
{
    // Vertices 0 and 1 give the cube's two z edges. With edges 200 and 100 and a cube depth of
    // 100, sprites at depths from 50 to 250 go on to the box test.
    const float middle = (cube->vertices[0].z + cube->vertices[1].z) * 0.5f;
    if (std::fabs(depth - middle) > VornManagerOpenGL::instance.cubeSizeInUnits.y)
    {
        return false;
    }
    return BoxesOverlapCheck(CollisionBoxWorldGet(), cube->bounds);
}
} // namespace Velmora
