// MainGame's bonus tally of the escape platform and the fireworks of a won level.
#include "MainGame.h"

#include "Fireworks.h"
#include "GUI/ContainerWidget.h"
#include "GUI/GUIManager.h"
#include "GUI/LabelWidget.h"
#include "GUI/SpriteWidget.h"
#include "GameAccess.h"
#include "JSONValue.h"
#include "Platform/Screen.h"
#include "Player.h"
#include "RastivaFiles.h"

#include <cstdio>

namespace Velmora
{
// The rows below take their icon by the BonusClass value as index, so BONUS_ICONS must also follow
// the enum's order; this check covers only the length.
static_assert(sizeof(RastivaFiles::BONUS_ICONS) / sizeof(RastivaFiles::BONUS_ICONS[0]) ==
                  MainGame::BONUS_CLASS_COUNT,
              "one icon per bonus class");

namespace
{
const char* const DISPLAY_PATH = "MainGame.DisplayContainer";
const char* const BONUS_CONTAINER = "BonusContainerWidget";

ContainerWidget* DisplayGet()
{
    // The cast gives null for a widget of another type as well, so callers need to test only the
    // one pointer.
    return dynamic_cast<ContainerWidget*>(GUIManager::instance.WidgetGetByPath(DISPLAY_PATH));
}

// A new container under parent, laid out by a widget layout when there is one.
ContainerWidget* ContainerAdd(ContainerWidget* parent, const char* name, JSONValue* layout)
{
    ContainerWidget* box = new ContainerWidget;
    if (layout)
    {
        box->Init(name, parent, layout);
    }
    else
    {
        box->Init(name, parent);
    }
    parent->ChildAdd(box);
    return box;
}

void ChildTextSet(ContainerWidget* box, const char* child, const char* text)
{
    // A child that is absent or is no label is passed over, so a row built without a layout simply
    // has no texts.
    if (LabelWidget* label = dynamic_cast<LabelWidget*>(box->ChildGet(child)))
    {
        label->TextSet(text);
    }
}

void NumberTextSet(ContainerWidget* box, const char* child, const char* format, int n)
{
    char text[32];
    // The longest text the formats used here can give, "x -2147483648", takes 14 bytes with its
    // end mark.
    snprintf(text, sizeof(text), format, n);
    ChildTextSet(box, child, text);
}
} // namespace

void MainGame::DisplayBonus()
{
    int counts[BONUS_CLASS_COUNT];
    // Counting also releases the creatures and empties their table, so counts is the only record
    // of them from here on and must be taken before the display is built.
    NPCsTally(counts);
    Player::instance.rolling.score += DisplayBonusShow(counts);
}

int MainGame::DisplayBonusShow(const int counts[BONUS_CLASS_COUNT])
{
    int total = 0;
    int lines = 0;
    for (int c = 0; c < BONUS_CLASS_COUNT; c++)
    {
        // Summed before the display is looked up, so the score gets its bonus even when there is
        // no widget to show it. Three creatures of a class worth 100 each add 300 but only one
        // line.
        total += counts[c] * BonusAmountGet(static_cast<BonusClass>(c));
        lines += counts[c] > 0 ? 1 : 0;
    }
    ContainerWidget* display = DisplayGet();
    if (!display)
    {
        return total;
    }
    ContainerWidget* bonus = ContainerAdd(display, BONUS_CONTAINER, nullptr);
    const float height = static_cast<float>(Screen::instance.gameSize.y);
    // The box moves up by one line height for each line. The total row sits BONUS_LINE_HEIGHT *
    // lines below the box's position, which puts it exactly BONUS_BOTTOM_MARGIN above the bottom
    // however many lines there are.
    bonus->PositionAbsoluteSet(
        Point2<float>(0.0f, height - static_cast<float>(BONUS_BOTTOM_MARGIN + BONUS_LINE_HEIGHT * lines)));
    ConstReader reader(theConsts);
    int m = 0;
    for (int c = 0; c < BONUS_CLASS_COUNT; c++)
    {
        if (counts[c] < 1)
        {
            continue;
        }
        char name[32];
        // m numbers the rows shown while c numbers the classes, so an absent class leaves no gap:
        // counts of 2, 0, 1, 0, 0 give BonusLine0 for class 0 and BonusLine1 for class 2.
        snprintf(name, sizeof(name), "BonusLine%i", m);
        ContainerWidget* line = ContainerAdd(bonus, name, reader.MemberGet("BonusLine"));
        if (SpriteWidget* icon = dynamic_cast<SpriteWidget*>(line->ChildGet("Icon")))
        {
            icon->AnimationSet(World().levelSpriteFile, RastivaFiles::BONUS_ICONS[c]);
        }
        if (counts[c] > 1)
        {
            NumberTextSet(line, "ModifierText", "x %i", counts[c]);
        }
        NumberTextSet(line, "AmountText", "%i", counts[c] * BonusAmountGet(static_cast<BonusClass>(c)));
        line->PositionRelativeSet(Point2<float>(0.0f, static_cast<float>(BONUS_LINE_HEIGHT * m)));
        m++;
    }
    if (lines > 0)
    {
        ContainerWidget* totalLine = ContainerAdd(bonus, "TotalLine", reader.MemberGet("TotalLine"));
        totalLine->PositionRelativeSet(Point2<float>(0.0f, static_cast<float>(BONUS_LINE_HEIGHT * lines)));
        NumberTextSet(totalLine, "TotalText", "%i", total);
    }
    return total;
}

void MainGame::DisplayBonusClear()
{
    if (ContainerWidget* display = DisplayGet())
    {
        // The rows and the total are children of this one container, so they leave the display
        // with it.
        display->ChildRemove(BONUS_CONTAINER);
    }
}

void MainGame::FireworksInit()
{
    Fireworks::Start(fireworkEffect, Player::instance.position, FIREWORKS_BOX, FIREWORKS_COUNT,
                     FIREWORKS_DELAY_RANGE);
}

void MainGame::EffectAt(JSONValue* effect, const Point3<float>& p, int delay)
{
    // A null effect shows nothing, so callers pass theirs on untested.
    if (effect)
    {
        World().ParticleAdd(effect, p, delay);
    }
}
} // namespace Velmora
