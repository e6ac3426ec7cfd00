/*
 * Turns one element of "LevelData" into the fields of a level record and checks that the level can
 * be built and won. Read builds a key table with KeysGet, stores the values through ConstReader,
 * then fits the paddle's offset and the cube templates to the Room, so these steps see values
 * already read. LayoutCheck works on the fields Read left behind, so it has to run after it.
 * Layout characters pass through LayoutTemplateGet to a template number and through CubeKindGet to
 * a kind, and both the row checks and the search for walled-in blocks rest on that chain. Problems
 * are printed as warnings and returned as fault counts.
 */
#include "QuenlowLevelData.h"

#include "Debug.h"
#include "FileManager.h"
#include "JSONValue.h"
#include "QuenlowIds.h"
#include "Vorn/VornLevelCheck.h"
#include "Vorn/VornManagerCommon.h"
#include "Vorn/VornSprite.h"
#include "WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace Velmora
{
namespace
{
// The order matters: KeysGet picks its paths by position, so paths[2] has to stay "BallSpeed" and
// paths[11] "Layout". A key added here needs its entry there at the same position.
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
// An enemy spawns on rows 1 to LevelHeight - 3.
const float LEVEL_HEIGHT_MIN = 4.0f;
// Beside the board stand its two side borders; in front of it the paddle has a row of its own.
const int SIDE_BORDERS = 2;
const int PADDLE_ROWS = 1;
const int FLOOR_TYPE_MIN = 1;
// Type 4 gives floor template 4 * 10 + 90 = 130. A type 5 would give 140, which is the template of
// border type 1 and which CubeKindGet takes for a border.
const int FLOOR_TYPE_MAX = 4;
// Ball speeds stored when the document's value cannot be used. With a known room KeysGet first
// clamps them to that room's speed range.
const float BALL_SPEED_SAFE = 170.0f;
const float MAX_BALL_SPEED_SAFE = 270.0f;
// The sprite template the paddle is made from.
const char* const PADDLE_TEMPLATE = "Paddle";

// Expects low <= high. A value already in range comes back unchanged, which OffsetFit relies on
// for its exact comparison.
float Clamped(float value, float low, float high)
{
    return value < low ? low : value > high ? high : value;
}
} // namespace

// The entries point into this record: at its fields, at paths and at speedBoundsFrom. They hold
// only while the record stays in place, and another call rewrites the texts that an earlier table
// points to.
std::vector<ConstKey> QuenlowLevelData::KeysGet(int index, const Room& room)
{
    paths.Make(index, LEVEL_KEYS, LEVEL_KEY_COUNT);
    using namespace ConstTableNames;
    // A default Room fails this test, so a level can be read without a world. The bounds are then
    // the fixed ones, and the ball speeds only have to be positive.
    const bool known = room.definition && room.columns > 0 && room.rows > 0;
    // A board fits its world: two borders beside it, the paddle's row in front of it.
    const float widthMax =
        known ? std::max(1.0f, static_cast<float>(room.columns - SIDE_BORDERS)) : BOARD_SIDE_MAX - 2.0f;
    // The floor of LEVEL_HEIGHT_MIN keeps the range from turning inside out in a tiny world. A
    // world of 20 columns and 24 rows allows a board of 18 by 23; one with 3 rows would give 2,
    // which is raised to 4.
    const float heightMax =
        known ? std::max(LEVEL_HEIGHT_MIN, static_cast<float>(room.rows - PADDLE_ROWS)) : BOARD_SIDE_MAX;
    // The fallback sizes are cut to the world too, as a fallback outside its own range would be no
    // use: a world 10 columns wide has widthMax 8, so a missing "LevelWidth" reads as 8 and not
    // 12.
    std::vector<ConstKey> keys = {
        {paths[0], INTEGER, RANGE, &levelWidth, std::min(12.0f, widthMax), 1, widthMax},
        {paths[1], INTEGER, RANGE, &levelHeight, std::min(16.0f, heightMax), LEVEL_HEIGHT_MIN, heightMax},
        {paths[2], NUMBER, POSITIVE, &ballSpeed, BALL_SPEED_SAFE},
        {paths[3], NUMBER, POSITIVE, &maxBallSpeed, MAX_BALL_SPEED_SAFE},
        // Floor templates 100 to 130: FloorType 0 would give a full-height template 90.
        {paths[4], INTEGER, RANGE, &floorType, 1, FLOOR_TYPE_MIN, FLOOR_TYPE_MAX},
        // Border templates from 140.
        {paths[5], INTEGER, RANGE, &borderType, 1, 1, COUNT_MAX},
        {paths[6], INTEGER, RANGE, &bonusPercentage, 25, 0, 100},
        {paths[7], INTEGER, NONE, &enemiesType},
        {paths[8], INTEGER, RANGE, &enemyFrequency, 1300, 0, COUNT_MAX},
        {paths[9], INTEGER, RANGE, &enemySpeed, 300, 0, COUNT_MAX},
        {paths[10], INTEGER, RANGE, &maxEnemies, 0, 0, ENEMIES_MAX},
        {paths[11], ConstKind::MEMBER, NONE, &layout},
    };
    if (known)
    {
        // A ball that neither skips a cube or the paddle in one step nor crawls; the warnings name
        // the keys the top comes from. One faster than the paddle can follow is only hard to play.
        const float high = BallSpeedMaxGet(room);
        // With a long step the top speed can fall below a cube a second. Cubes of 10 units and a
        // step of 2000 ms give a top of 5, so the low bound drops from 10 to 5 and the range stays
        // valid.
        const float low = std::min(BallSpeedMinGet(room), high);
        char from[160];
        if (room.speedFactor > 1.0f)
        {
            snprintf(from, sizeof(from), "\"ThrottledUpdateInterval\" %u and \"BonusSpeedFactor\" %.10g",
                     room.interval, static_cast<double>(room.speedFactor));
        }
        else
        {
            snprintf(from, sizeof(from), "\"ThrottledUpdateInterval\" %u", room.interval);
        }
        // The text is copied into the member because from ends with this block, while boundsFrom
        // is still read after the table is returned.
        speedBoundsFrom = from;
        // Positions 2 and 3 are the two ball speeds in the table above; moving entries there means
        // changing these indices.
        for (ConstKey* speed : {&keys[2], &keys[3]})
        {
            speed->check = RANGE;
            speed->low = low;
            speed->high = high;
            // With a range of 10 to 200, the fallback 170 stays as it is and 270 becomes 200.
            speed->safe =
                ConstSafe(static_cast<double>(Clamped(static_cast<float>(speed->safe.number), low, high)));
            speed->boundsFrom = speedBoundsFrom.c_str();
        }
    }
    return keys;
}

int QuenlowLevelData::Read(JSONValue* document, int index, const Room& room)
{
    // Kept for the warnings given after the keys are read, which show the level number as index +
    // 1.
    this->index = index;
    bottomOffset = 0.0f;
    ConstReader reader(document);
    int faults = 0;
    // The ball speeds' bounds follow from the board: every other entry first, then the speeds
    // from a table made over the board read.
    for (const bool speeds : {false, true})
    {
        // The table is made anew for each of the two passes. An entry is read in just one of them,
        // so its fault is counted once.
        for (const ConstKey& entry : KeysGet(index, room))
        {
            // The speeds are recognised by the field they store into, not by key name or position.
            const bool speed =
                entry.destination.pointer == &ballSpeed || entry.destination.pointer == &maxBallSpeed;
            if (speed == speeds)
            {
                faults += reader.Read(entry) ? 0 : 1;
            }
        }
    }
    // Has to come after both passes: OffsetFit uses levelHeight, and TemplatesFit uses the floor
    // type, the border type, the board's size and the layout. The condition is the same one
    // KeysGet uses for a known room.
    if (room.definition && room.columns > 0 && room.rows > 0)
    {
        faults += OffsetFit(room);
        faults += TemplatesFit(room);
    }
    return faults;
}

// Solves speed * stepMs / 1000 <= thinnest for the speed. Cubes of 10 by 8 units, a paddle 5 deep
// and a step of 20 ms give 5 * 1000 / 20 = 250 units a second. A paddle depth of 0 means none was
// found and is ignored, and a step of 0 leaves the speed without a practical limit.
float QuenlowLevelData::BallSpeedMaxGet(const Room& room)
{
    // The thinnest thing a ball must not pass in one step: a cube across or along, or the paddle.
    float thinnest = std::min(room.cubeWidth, room.cubeDepth);
    const float paddle = PaddleDepthGet(room);
    if (paddle > 0.0f)
    {
        thinnest = std::min(thinnest, paddle);
    }
    return room.stepMs > 0.0f ? thinnest * 1000.0f / room.stepMs : ConstReader::VALUE_MAX;
}

float QuenlowLevelData::BallSpeedMinGet(const Room& room)
{
    // At least a cube a second.
    return std::min(room.cubeWidth, room.cubeDepth);
}

// Goes through the sprite templates by Number, taking the paddle's and those in the enemy range,
// and keeps the smallest positive side.
float QuenlowLevelData::ReflectorHalfSideGet(const Room& room)
{
    JSONValue* templates = room.definition ? room.definition->Get("VornSpriteTemplates") : nullptr;
    float narrowest = 0.0f;
    for (int i = 0; templates && templates->ArrayCheck() && i < templates->SizeGet(); i++)
    {
        JSONValue* element = templates->Get(i);
        const int number = element->Get("Number")->_valueType == JSONValue::TYPE_NUMBER
                               ? WholeNumber::IntRead(element->Get("Number"), "Number")
                               : -1;
        if (number != QuenlowIds::NUMBER_PADDLE &&
            !(number >= QuenlowIds::NUMBER_MAP_ENEMY && number <= QuenlowIds::NUMBER_ENEMY_LAST))
        {
            continue;
        }
        const Box3<float> box = CollisionBoxGet(room, element);
        const float side = std::min(box.width, box.depth);
        // Here 0 means nothing found yet, so a box with a side of 0 must not count as the
        // narrowest. Sides of 6, 0 and 4 leave 6, 6 and then 4, and the result is 2.
        narrowest = side > 0.0f && (narrowest == 0.0f || side < narrowest) ? side : narrowest;
    }
    return narrowest / 2.0f;
}

int QuenlowLevelData::OffsetFit(const Room& room)
{
    // The paddle's zone runs from the near share of the board to the offset before its near edge.
    const float share = room.depthShare * static_cast<float>(levelHeight) * room.cubeDepth;
    // The share is used as a fraction: 0.25 on a board 16 rows deep with cubes of 10 units gives
    // 40. An offset of 50 then becomes 40 and counts as a fault, while 30 is kept.
    bottomOffset = Clamped(room.bottomOffset, 0.0f, share);
    if (bottomOffset == room.bottomOffset)
    {
        return 0;
    }
    WarningPrintf("Constant \"PlayerBottomOffset\" is %.10g; on level %i the paddle must keep to its share "
                  "of the board, from 0 to %.10g units before its near edge: it reads as %.10g there.\n",
                  room.bottomOffset, index + 1, share, bottomOffset);
    return 1;
}

// Order matters here: the floor type is settled first, because the template of a blank in the
// layout depends on it.
int QuenlowLevelData::TemplatesFit(const Room& room)
{
    int faults = 0;
    JSONValue* definition = room.definition;
    if (!CubeTemplateFind(definition, FloorTemplateGet(floorType)))
    {
        int used = floorType;
        // Stops at the first type whose template exists. With type 3 chosen and templates 100 and
        // 120 missing, type 1 is passed over and type 2 (110) is taken. If none exists, used still
        // equals floorType, which the warning below reads as no floor at all.
        for (int type = FLOOR_TYPE_MIN; type <= FLOOR_TYPE_MAX && used == floorType; type++)
        {
            used = CubeTemplateFind(definition, FloorTemplateGet(type)) ? type : used;
        }
        WarningPrintf("Constant \"%s\" is %i, whose cube template %i level %i's definition does not have: "
                      "%s.\n",
                      paths[4], floorType, FloorTemplateGet(floorType), index + 1,
                      used == floorType ? "the floor is left out"
                                        : ("it reads as " + std::to_string(used)).c_str());
        floorType = used;
        faults++;
    }
    // Unlike the floor, a missing border gets no replacement and borderType keeps its value.
    if (!CubeTemplateFind(definition, BorderTemplateGet(borderType)))
    {
        WarningPrintf("Constant \"%s\" is %i, whose cube template %i level %i's definition does not have: "
                      "the border is left out.\n",
                      paths[5], borderType, BorderTemplateGet(borderType), index + 1);
        faults++;
    }
    // Each missing block template once, with the first row that uses it.
    std::vector<int> missing;
    // Rows count from 1 here, and row 1 is element 0 of the layout, hence the row - 1 in the
    // warning. A missing or non-string row comes back as "" and ends the inner loop at once.
    for (int row = 1; row < levelHeight; row++)
    {
        const char* text = RowTextGet(row);
        for (int column = 0; column < levelWidth && text[column]; column++)
        {
            // Going through unsigned char keeps bytes above 127 from turning negative where char
            // is signed.
            const int character = static_cast<unsigned char>(text[column]);
            const int number = LayoutTemplateGet(character, floorType);
            // Characters outside the layout table are passed over, since LayoutCheck reports
            // those.
            if (!LayoutCharacterCheck(character) || CubeTemplateFind(definition, number) ||
                std::find(missing.begin(), missing.end(), number) != missing.end())
            {
                continue;
            }
            missing.push_back(number);
            WarningPrintf("Constant \"%s/%i\" holds '%c', whose cube template %i level %i's definition does "
                          "not have: it is built as floor.\n",
                          paths.LastGet("Layout"), row - 1, character, number, index + 1);
            faults++;
        }
    }
    return faults;
}

// Takes the board's row number, from 1. The text belongs to the document, so it must not be kept
// longer than that.
const char* QuenlowLevelData::RowTextGet(int row) const
{
    if (!layout || !layout->ArrayCheck() || row < 1 || row - 1 >= layout->SizeGet())
    {
        return "";
    }
    JSONValue* element = layout->ElementGet(row - 1);
    return element->_valueType == JSONValue::TYPE_STRING ? static_cast<const char*>(*element) : "";
}

// Returns the first match. An element whose "Number" is not a number is skipped before IntRead
// gets to see it.
JSONValue* QuenlowLevelData::CubeTemplateFind(JSONValue* definition, int number)
{
    JSONValue* templates = definition ? definition->Get("VornCubeTemplates") : nullptr;
    for (int i = 0; templates && templates->ArrayCheck() && i < templates->SizeGet(); i++)
    {
        JSONValue* element = templates->Get(i);
        if (element->Get("Number")->_valueType == JSONValue::TYPE_NUMBER &&
            WholeNumber::IntRead(element->Get("Number"), "Number") == number)
        {
            return element;
        }
    }
    return nullptr;
}

// Finds the paddle by its "Name", where ReflectorHalfSideGet goes by "Number"; the first template
// of that name decides.
float QuenlowLevelData::PaddleDepthGet(const Room& room)
{
    JSONValue* templates = room.definition ? room.definition->Get("VornSpriteTemplates") : nullptr;
    for (int i = 0; templates && templates->ArrayCheck() && i < templates->SizeGet(); i++)
    {
        JSONValue* element = templates->Get(i);
        const char* name = *element->Get("Name");
        if (name && strcmp(name, PADDLE_TEMPLATE) == 0)
        {
            return CollisionBoxGet(room, element).depth;
        }
    }
    return 0.0f;
}

Box3<float> QuenlowLevelData::CollisionBoxGet(const Room& room, JSONValue* spriteTemplate)
{
    // A width the animation sets is not known here: 0.
    return VornSprite::TemplateBoxRead(spriteTemplate, room.defaultCollisionDepth);
}

// Counts the faults of the layout as a whole, then row by row, then of the blocks' placing. A
// layout with fewer rows than the board is no fault, as the rest is floor.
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
    // A "LevelHeight" of 16 builds 15 layout rows, so a layout of 18 rows loses its last 3 and
    // counts as one fault.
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
    // Without a block there is nothing to wall in, so the search is skipped.
    return faults + (blocks ? WalledBlocksCheck() : 0);
}

// Floods the board from its near row through each cell a ball can get into, then looks for blocks
// the flood never touched.
int QuenlowLevelData::WalledBlocksCheck() const
{
    // The board's cells by row (1 to LevelHeight - 1) and column (1 to LevelWidth) as the board
    // set-up builds them. A ball comes from the open near side and goes through floor and through
    // blocks once broken, across or corner to corner; indestructible blocks and borders stop it.
    const int width = levelWidth;
    const int rows = levelHeight - 1;
    if (width < 1 || rows < 1)
    {
        return 0;
    }
    // Starting as floor covers rows that are missing or shorter than the board.
    std::vector<CubeKind> kinds(static_cast<size_t>(width * rows), KIND_FLOOR);
    for (int row = 0; row < rows; row++)
    {
        const char* text = RowTextGet(row + 1);
        const int length = static_cast<int>(strlen(text));
        for (int column = 0; column < width && column < length; column++)
        {
            kinds[static_cast<size_t>(row * width + column)] =
                CubeKindGet(LayoutTemplateGet(static_cast<unsigned char>(text[column]), floorType));
        }
    }
    // Breakable and two-hit blocks count as open, because a ball can pass once they are gone.
    const auto open = [&](int cell)
    {
        return kinds[static_cast<size_t>(cell)] != KIND_INDESTRUCTIBLE &&
               kinds[static_cast<size_t>(cell)] != KIND_BORDER;
    };
    std::vector<bool> reached(kinds.size(), false);
    std::vector<int> queue;
    for (int column = 0; column < width; column++)
    {
        // The last row is the one nearest the paddle. On a board 12 wide with 15 rows the flood
        // starts from cells 168 to 179.
        const int cell = (rows - 1) * width + column;
        if (open(cell))
        {
            reached[static_cast<size_t>(cell)] = true;
            queue.push_back(cell);
        }
    }
    // The queue grows while it is walked, so it goes by index: push_back may move the elements and
    // would invalidate an iterator.
    for (size_t next = 0; next < queue.size(); next++)
    {
        const int row = queue[next] / width;
        const int column = queue[next] % width;
        for (int dr = -1; dr <= 1; dr++)
        {
            for (int dc = -1; dc <= 1; dc++)
            {
                const int r = row + dr;
                const int c = column + dc;
                const int cell = r * width + c;
                // The bounds are tested before cell is used as an index, since it can be negative
                // or belong to a neighbouring row at the board's edge.
                if (r >= 0 && r < rows && c >= 0 && c < width && !reached[static_cast<size_t>(cell)] &&
                    open(cell))
                {
                    // Marked when queued, not when visited, so a cell enters the queue once and
                    // the loop ends.
                    reached[static_cast<size_t>(cell)] = true;
                    queue.push_back(cell);
                }
            }
        }
    }
    int walled = 0;
    int first = -1;
    for (size_t cell = 0; cell < kinds.size(); cell++)
    {
        if ((kinds[cell] == KIND_BREAKABLE || kinds[cell] == KIND_TWO_HIT) && !reached[cell])
        {
            // Only the first such cell is remembered; the others just raise the count.
            first = walled++ == 0 ? static_cast<int>(cell) : first;
        }
    }
    if (walled == 0)
    {
        return 0;
    }
    // Row and column are both counted from 0, as the layout's elements are. Cell 29 on a board 12
    // wide is shown as row 2, column 5.
    WarningPrintf("Constant \"%s/%i\" holds a block at column %i that no ball can reach, walled in by "
                  "indestructible blocks%s: the level cannot be won.\n",
                  paths.LastGet("Layout"), first / width, first % width,
                  walled > 1 ? (" (with " + std::to_string(walled - 1) + " more)").c_str() : "");
    return 1;
}

// Here row counts from 0 and must lie within the layout array. *blocks is only ever set to true,
// so the caller can gather it over the rows after starting it at false.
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
    // The characters outside the layout table: one warning for the row.
    std::string odd;
    int oddCount = 0;
    for (int column = 0; column < length && column < levelWidth; column++)
    {
        const int character = static_cast<unsigned char>(text[column]);
        if (!LayoutCharacterCheck(character))
        {
            oddCount++;
            if (odd.find(static_cast<char>(character)) == std::string::npos)
            {
                odd += static_cast<char>(character);
            }
            // Such a character is built as floor, so it can never count as a block to break.
            continue;
        }
        const CubeKind kind = CubeKindGet(LayoutTemplateGet(character, floorType));
        *blocks = *blocks || kind == KIND_BREAKABLE || kind == KIND_TWO_HIT;
    }
    if (oddCount > 0)
    {
        OddCharactersWarn(row, odd, oddCount);
        faults++;
    }
    return faults;
}

void QuenlowLevelData::OddCharactersWarn(int row, const std::string& odd, int count) const
{
    std::string list;
    for (char c : odd)
    {
        char shown[8];
        const unsigned char u = static_cast<unsigned char>(c);
        // Printable ASCII is shown as it is and other bytes in hex, so a control character cannot
        // garble the warning.
        snprintf(shown, sizeof(shown), u >= 32 && u < 127 ? "'%c'" : "'\\x%02X'", u);
        list += (list.empty() ? "" : ", ") + std::string(shown);
    }
    // The row "##?" gives "'#', '?' (3 characters)", and "##" gives "'#' (2 times)".
    if (count > 1)
    {
        list += " (" + std::to_string(count) + (odd.size() > 1 ? " characters)" : " times)");
    }
    WarningPrintf("Constant \"%s/%i\" holds %s, which %s not in the layout table; %s built as floor.\n",
                  paths.LastGet("Layout"), row, list.c_str(), odd.size() > 1 ? "are" : "is",
                  count > 1 ? "they are" : "it is");
}

// Gathers the world's measures and the paddle and update constants into one record. The y of
// cubeSize is the cube's depth along the board. The definition is kept as a pointer and has to
// outlive the Room.
QuenlowLevelData::Room QuenlowLevelData::RoomGet(JSONValue* definition, int columns, int rows,
                                                 Point2<float> cubeSize, const QuenlowConstants& constants)
{
    Room room;
    room.definition = definition;
    room.columns = columns;
    room.rows = rows;
    room.cubeWidth = cubeSize.x;
    room.cubeDepth = cubeSize.y;
    // Sprites without a depth of their own take the definition's cube depth.
    room.defaultCollisionDepth = VornManagerCommon::CollisionDepthDefaultGet(definition);
    room.stepMs = constants.BallStepMsGet();
    room.interval = constants.THROTTLED_UPDATE_INTERVAL;
    room.speedFactor = constants.BONUS_SPEED_FACTOR;
    room.depthShare = constants.PLAYER_BOUNDS_DEPTH_PERCENT;
    room.bottomOffset = constants.PLAYER_BOTTOM_OFFSET;
    return room;
}

int QuenlowLevelData::CountGet(JSONValue* document)
{
    return LevelDataPaths::CountGet(document);
}

// The offsets work on ASCII codes: 'A' to 'N' (65 to 78) give templates 20 to 33, and 'a' to 'h'
// (97 to 104) give 50 to 57. The digits '1' to '9' stand for their own codes, 49 to 57, so 'a' and
// '2' both give template 50.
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

// The tests run in this order because each relies on the ones before it: 1 is indestructible, 140
// and up border, 58 to 139 floor, 34 to 57 two-hit and what remains breakable. So 'A' to 'N' are
// broken by one hit, while 'a' to 'h' and '1' to '9' take two.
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

// Has to agree with LayoutTemplateGet, which asks here first: a character given a template there
// but not listed here would still be built as floor.
bool QuenlowLevelData::LayoutCharacterCheck(int character)
{
    return character == '0' || character == ' ' || (character >= 'A' && character <= 'N') ||
           (character >= 'a' && character <= 'h') || (character >= '1' && character <= '9');
}
} // namespace Velmora
