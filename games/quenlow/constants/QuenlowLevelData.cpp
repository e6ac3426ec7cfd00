#include "QuenlowLevelData.h"

#include "Debug.h"
#include "JSONValue.h"

#include <cstring>

namespace Velmora
{
namespace
{
const char* const LEVEL_KEYS[] = {"LevelWidth",     "LevelHeight", "BallSpeed",       "MaxBallSpeed",
                                  "FloorType",      "BorderType",  "BonusPercentage", "EnemiesType",
                                  "EnemyFrequency", "EnemySpeed",  "MaxEnemies",      "Layout"};
const int LEVEL_KEY_COUNT = sizeof(LEVEL_KEYS) / sizeof(LEVEL_KEYS[0]);
// The longest side of a board, in cubes: every cell of it is a cube of its own.
const float BOARD_SIDE_MAX = 256.0f;
// Generous bounds of counts and times that only need to be non-negative.
const float COUNT_MAX = ConstReader::VALUE_MAX;
// Enemies in play at once.
const float ENEMIES_MAX = 100.0f;
} // namespace

std::vector<ConstKey> QuenlowLevelData::KeysGet(int index)
{
    paths.Make(index, LEVEL_KEYS, LEVEL_KEY_COUNT);
    using namespace ConstTableNames;
    return {
        {paths[0], INTEGER, RANGE, &levelWidth, 12, 1, BOARD_SIDE_MAX - 2.0f},
        // An enemy spawns on rows 1 to LevelHeight - 3.
        {paths[1], INTEGER, RANGE, &levelHeight, 16, 4, BOARD_SIDE_MAX},
        {paths[2], NUMBER, POSITIVE, &ballSpeed, 170},
        {paths[3], NUMBER, POSITIVE, &maxBallSpeed, 270},
        // Floor templates 100 to 130: FloorType 0 would give a full-height template 90.
        {paths[4], INTEGER, RANGE, &floorType, 1, 1, 4},
        // Border templates from 140.
        {paths[5], INTEGER, RANGE, &borderType, 1, 1, COUNT_MAX},
        {paths[6], INTEGER, RANGE, &bonusPercentage, 25, 0, 100},
        {paths[7], INTEGER, NONE, &enemiesType},
        {paths[8], INTEGER, RANGE, &enemyFrequency, 1300, 0, COUNT_MAX},
        {paths[9], INTEGER, RANGE, &enemySpeed, 300, 0, COUNT_MAX},
        {paths[10], INTEGER, RANGE, &maxEnemies, 0, 0, ENEMIES_MAX},
        {paths[11], ConstKind::MEMBER, NONE, &layout},
    };
}

int QuenlowLevelData::Read(JSONValue* document, int index)
{
    return ConstReader(document).ReadAll(KeysGet(index));
}

int QuenlowLevelData::LayoutCheck() const
{
    if (!layout)
    {
        return 0; // warned by Read
    }
    const char* key = paths.LastGet("Layout");
    if (!layout->ArrayCheck())
    {
        WarningPrintf("Constant \"%s\" is not an array of rows; the board is all floor.\n", key);
        return 1;
    }
    int faults = 0;
    const int rows = layout->SizeGet();
    if (rows > levelHeight - 1)
    {
        WarningPrintf("Constant \"%s\" has %i rows; only the first %i (LevelHeight - 1) are built.\n", key,
                      rows, levelHeight > 1 ? levelHeight - 1 : 0);
        faults++;
    }
    bool blocks = false;
    for (int row = 0; row < rows && row < levelHeight - 1; row++)
    {
        faults += RowCheck(row, &blocks);
    }
    if (!blocks)
    {
        WarningPrintf("Constant \"%s\" has no block to break; the level is won at once.\n", key);
        faults++;
    }
    return faults;
}

int QuenlowLevelData::RowCheck(int row, bool* blocks) const
{
    const char* key = paths.LastGet("Layout");
    JSONValue* element = layout->ElementGet(row);
    if (element->_valueType != JSONValue::TYPE_STRING)
    {
        WarningPrintf("Constant \"%s/%i\" is not a string; the row is floor.\n", key, row);
        return 1;
    }
    int faults = 0;
    const char* text = *element;
    const int length = static_cast<int>(strlen(text));
    if (length > levelWidth)
    {
        WarningPrintf("Constant \"%s/%i\" is %i characters long; only the first %i (LevelWidth) are built.\n",
                      key, row, length, levelWidth);
        faults++;
    }
    for (int column = 0; column < length && column < levelWidth; column++)
    {
        const int character = static_cast<unsigned char>(text[column]);
        if (!LayoutCharacterCheck(character))
        {
            WarningPrintf("Constant \"%s/%i\" holds '%c', which is not a layout character; it is built as "
                          "floor.\n",
                          key, row, character);
            faults++;
            continue;
        }
        const CubeKind kind = CubeKindGet(LayoutTemplateGet(character, floorType));
        *blocks = *blocks || kind == KIND_BREAKABLE || kind == KIND_TWO_HIT;
    }
    return faults;
}

int QuenlowLevelData::CheckAll(JSONValue* document)
{
    return LevelDataPaths::CheckAll<QuenlowLevelData>(document);
}

int QuenlowLevelData::CountGet(JSONValue* document)
{
    return LevelDataPaths::CountGet(document);
}

int QuenlowLevelData::LayoutTemplateGet(int character, int floorType)
{
    if (!LayoutCharacterCheck(character))
    {
        // No cube template: nothing could hit it, and the level could not be won.
        return FloorTemplateGet(floorType);
    }
    if (character == '0')
    {
        return 1;
    }
    if (character == ' ')
    {
        return FloorTemplateGet(floorType);
    }
    if (character >= 'A' && character <= 'N')
    {
        return character - 45;
    }
    if (character >= 'a' && character <= 'h')
    {
        return character - 47;
    }
    return character;
}

QuenlowLevelData::CubeKind QuenlowLevelData::CubeKindGet(int number)
{
    if (number == 1)
    {
        return KIND_INDESTRUCTIBLE;
    }
    if (number >= 140)
    {
        return KIND_BORDER;
    }
    if (number >= 58)
    {
        return KIND_FLOOR;
    }
    return number >= 34 ? KIND_TWO_HIT : KIND_BREAKABLE;
}

bool QuenlowLevelData::LayoutCharacterCheck(int character)
{
    return character == '0' || character == ' ' || (character >= 'A' && character <= 'N') ||
           (character >= 'a' && character <= 'h') || (character >= '1' && character <= '9');
}
} // namespace Velmora
