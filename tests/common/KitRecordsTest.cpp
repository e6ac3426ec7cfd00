// The kit's plain records: a velocity braked, thrust and capped as the players fly; the camera
// keys most games' constants share; and the paths and checks of the levels of "LevelData".
#include "CameraConstants.h"
#include "ConstReader.h"
#include "Debug.h"
#include "Inertia2D.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "LevelDataPaths.h"
#include "TestSupport.h"
#include "WholeNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// A parsed JSON text, freed with the object; null when it does not parse.
class Document
{
public:
    // The file manager and the parser live only for this constructor, while the value is kept
    // until the destructor. The text is stored as "Constants.json" but loaded as "Constants". A
    // text that does not parse fails the test here without stopping it, so value may still be null
    // afterwards.
    explicit Document(const std::string& text)
    {
        MemoryFileManager files;
        files.files["Constants.json"] = text;
        JSONParser parser;
        value = parser.Load("Constants", &files, HEAP_DEFAULT, HEAP_TEMP);
        EXPECT_NE(value, nullptr) << text;
    }
    // Deinit comes before the delete, as it needs the object alive. A document that did not parse
    // has nothing to free.
    ~Document()
    {
        if (value)
        {
            value->Deinit();
            delete value;
        }
    }
    // The object owns its value, so a copy would free the same value a second time.
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    JSONValue* value = nullptr;
};

// An amount larger than the speed gives 0, not the overshoot: 2 braked by 3 is 0, not -1, and -2
// is 0, not 1. An amount of 0 changes nothing.
TEST(Inertia2DTest, BrakingStopsAtZeroFromEitherSideAndNeverCrossesIt)
{
    struct Case
    {
        float v, amount, after;
    } cases[] = {
        {10, 3, 7}, {-10, 3, -7}, {2, 3, 0}, {-2, 3, 0}, {3, 3, 0}, {-3, 3, 0}, {0, 3, 0}, {5, 0, 5},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Inertia2D::TowardZero(c.v, c.amount), c.after) << c.v << " by " << c.amount;
    }
    // Each component on its own: a stops, b keeps what is left.
    Inertia2D v;
    v.a = 1;
    v.b = -40;
    // The brake is the rate times the time, 100 * 0.25 = 25, taken off each component: 1 is used
    // up and stops at 0, while -40 becomes -15.
    v.Brake(100, 0.25f);
    EXPECT_EQ(v.a, 0.0f);
    EXPECT_EQ(v.b, -15.0f);
}

TEST(Inertia2DTest, ThrustGoesAlongTheAngleWithAAcrossAndBUp)
{
    // a gains cos(angle), b sin(angle), from the table sine: within its step.
    const float TABLE_STEP = 0.002f;
    const float angles[] = {0, 90, 180, 270, 45, 135, -90, 405};
    for (float angle : angles)
    {
        Inertia2D v;
        v.a = 3;
        v.b = -1;
        v.Thrust(angle, 200, 0.5f);
        const float radians = angle * 3.14159265f / 180.0f;
        EXPECT_NEAR(v.a, 3 + 100 * std::cos(radians), 100 * TABLE_STEP) << angle;
        EXPECT_NEAR(v.b, -1 + 100 * std::sin(radians), 100 * TABLE_STEP) << angle;
    }
}

// Both components are multiplied by maximum / length when the length is above the maximum. (30,
// 40) is 50 long, so a cap of 25 halves it to (15, 20), and a cap of 10 turns (-30, 40) into (-6,
// 8). A cap of 0 stops the movement, and a velocity of no length stays 0 instead of becoming 0 /
// 0.
TEST(Inertia2DTest, TheCapScalesTheLengthDownKeepingTheDirection)
{
    struct Case
    {
        float a, b, maximum;
        float aAfter, bAfter;
    } cases[] = {
        {30, 40, 25, 15, 20},  {-30, 40, 10, -6, 8}, {30, 40, 50, 30, 40}, // at the cap: unchanged
        {30, 40, 60, 30, 40},  {3, 4, 0, 0, 0},      {0, 0, 0, 0, 0},      // no length: no division
        {0, -200, 50, 0, -50},
    };
    for (const Case& c : cases)
    {
        Inertia2D v;
        v.a = c.a;
        v.b = c.b;
        v.SpeedCap(c.maximum);
        EXPECT_FLOAT_EQ(v.a, c.aAfter) << c.a << ", " << c.b << " capped at " << c.maximum;
        EXPECT_FLOAT_EQ(v.b, c.bAfter) << c.a << ", " << c.b << " capped at " << c.maximum;
    }
}

// A game's constants record over the camera keys alone.
struct CameraRecord : ConstRecord<CameraRecord>, CameraConstants
{
    // The record adds no keys of its own, so the faults ReadAll counts below are those of the
    // camera keys alone.
    std::vector<ConstKey> KeysGet() { return CameraKeysGet(); }
};

// Every key is present with a usable value, and no number occurs twice, so a value read into the
// wrong field shows up. The next test but one spoils one key at a time in a copy of this text.
const char* const CAMERA_KEYS = R"({"CameraFlyinDuration": 1500, "CameraFlyoutDuration": 10000,
  "CameraLookAtOffset": "1|2|3", "CameraOffset": "4|5|6", "CameraFlyinStartOffset": "7|8|9",
  "CameraFlyinMiddleOffset": "10|11|12", "CameraFlyoutMiddleOffset": "13|14|15",
  "CameraFlyoutEndOffset": "-16|-17|-18"})";

TEST(CameraConstantsTest, EachKeyReadsIntoItsOwnField)
{
    Document document(CAMERA_KEYS);
    LogRecorder log;
    log.Start();
    CameraRecord record;
    EXPECT_EQ(record.ReadAll(document.value), 0);
    EXPECT_EQ(log.Take(), "");
    log.Stop();
    EXPECT_EQ(record.CAMERA_FLYIN_DURATION, 1500u);
    EXPECT_EQ(record.CAMERA_FLYOUT_DURATION, 10000u) << "the longest flight";
    EXPECT_EQ(record.CAMERA_LOOK_AT_OFFSET, Point3<float>(1, 2, 3));
    EXPECT_EQ(record.CAMERA_OFFSET, Point3<float>(4, 5, 6));
    EXPECT_EQ(record.CAMERA_FLYIN_START_OFFSET, Point3<float>(7, 8, 9));
    EXPECT_EQ(record.CAMERA_FLYIN_MIDDLE_OFFSET, Point3<float>(10, 11, 12));
    EXPECT_EQ(record.CAMERA_FLYOUT_MIDDLE_OFFSET, Point3<float>(13, 14, 15));
    EXPECT_EQ(record.CAMERA_FLYOUT_END_OFFSET, Point3<float>(-16, -17, -18));
    // The entries point into the record they were made for, not into another.
    CameraRecord other;
    // A set keeps equal addresses once, so two keys sharing a field would leave fewer than 8
    // entries: two durations and six offsets. The bounds around the other record catch an entry
    // that still points into the first one.
    std::set<const void*> fields;
    for (const ConstKey& key : other.CameraKeysGet())
    {
        fields.insert(key.destination.pointer);
        EXPECT_GE(key.destination.pointer, static_cast<const void*>(&other)) << key.key;
        EXPECT_LT(key.destination.pointer, static_cast<const void*>(&other + 1)) << key.key;
    }
    EXPECT_EQ(fields.size(), 8u);
}

// Each row spoils one key and leaves the seven others good, so ReadAll must count one fault and
// the log must hold one line. A duration is usable from 1 to 10000, and an offset needs three
// finite numbers of bounded size. Missing and malformed are different cases for an offset:
// CameraFlyoutEndOffset reads as 0|0|0 when absent but as 0|500|300 when it is "x|y|z". A missing
// duration cannot become 0, so it gets its default.
TEST(CameraConstantsTest, AFlightThatCannotEndOrAnOffsetThatIsNoPointReadsAsItsSafeValueWarnedOnce)
{
    struct Case
    {
        const char* key;
        const char* value; // JSON; null for a missing key
        const char* warning;
        // The field's value after the read, as the point or milliseconds read.
        const char* stored;
    } cases[] = {
        {"CameraFlyinDuration", "0", "\"CameraFlyinDuration\" is 0; it must be above 0: it reads as 2400.",
         "2400"},
        {"CameraFlyinDuration", "10001", "it must be at most 10000: it reads as 2400.", "2400"},
        {"CameraFlyinDuration", "-5", "it reads as 2400.", "2400"},
        {"CameraFlyoutDuration", nullptr, "\"CameraFlyoutDuration\" is missing; it reads as 2000.", "2000"},
        {"CameraFlyoutDuration", "\"long\"", "is not a number; it reads as 2000.", "2000"},
        {"CameraLookAtOffset", "\"1|2\"",
         "\"CameraLookAtOffset\" is not a point \"x|y|z\"; it reads as 0|10|-60.", "0|10|-60"},
        {"CameraOffset", "\"0|nan|0\"", "it reads as 0|200|250.", "0|200|250"},
        {"CameraFlyinStartOffset", "\"0|2e6|0\"", "it reads as 0|600|-400.", "0|600|-400"},
        {"CameraFlyinMiddleOffset", "7", "it reads as -300|300|60.", "-300|300|60"},
        {"CameraFlyoutMiddleOffset", "\"\"", "it reads as 150|250|200.", "150|250|200"},
        {"CameraFlyoutEndOffset", "\"x|y|z\"", "it reads as 0|500|300.", "0|500|300"},
        // A missing offset may be 0: the camera at the player.
        {"CameraFlyoutEndOffset", nullptr, "\"CameraFlyoutEndOffset\" is missing; it reads as 0|0|0.",
         "0|0|0"},
    };
    LogRecorder log;
    log.Start();
    for (const Case& c : cases)
    {
        const std::string trace = std::string(c.key) + " " + (c.value ? c.value : "missing");
        SCOPED_TRACE(trace);
        // The other keys as they stand.
        std::string text = CAMERA_KEYS;
        // The search includes the quotes, so only the whole key name matches.
        const size_t at = text.find(std::string("\"") + c.key + "\"");
        ASSERT_NE(at, std::string::npos);
        // The entry ends at the first comma or brace after its colon. This works because the
        // points are written with bars and hold no commas.
        const size_t end = text.find_first_of(",}", text.find(':', at));
        // Key and value are replaced together, so "CameraFlyinDuration": 1500 becomes
        // "CameraFlyinDuration": 0. For a missing key an unrelated entry takes the place, which
        // keeps the commas around it valid JSON.
        text.replace(at, end - at, c.value ? std::string("\"") + c.key + "\": " + c.value : "\"Unused\": 0");
        Document document(text);
        CameraRecord record;
        EXPECT_EQ(record.ReadAll(document.value), 1);
        const std::string warnings = log.Take();
        EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
        // The first line break must be the last character, which means a single line. An empty log
        // would pass this too, as both sides are then npos, but the search above has already ruled
        // that out.
        EXPECT_EQ(warnings.find('\n'), warnings.size() - 1) << "one warning: " << warnings;
        for (const ConstKey& key : record.CameraKeysGet())
        {
            if (std::string(key.key) != c.key)
            {
                continue;
            }
            // The replacement value must itself pass the check for usable values, or the fallback
            // would be as unfit as what it replaced.
            EXPECT_TRUE(ConstReader::StoredUsableCheck(key));
            // The destination pointer has no type, so the kind decides how it may be read. Camera
            // keys that are not milliseconds are points.
            if (key.kind == ConstKind::MILLISECONDS)
            {
                EXPECT_EQ(std::to_string(*static_cast<unsigned*>(key.destination.pointer)), c.stored);
            }
            else
            {
                const Point3<float> p = *static_cast<Point3<float>*>(key.destination.pointer);
                char shown[64];
                snprintf(shown, sizeof(shown), "%g|%g|%g", p.x, p.y, p.z);
                EXPECT_STREQ(shown, c.stored);
            }
        }
    }
    log.Stop();
    DebugWarningEncounteredReset();
}

// A level as LevelDataPaths::CheckAll makes one per element: its read and layout check are
// recorded, with the faults each element's "Read" and "Layout" give.
struct LevelStandIn
{
    // CheckAll makes its level objects itself and the test never holds them, so they record into
    // one shared list. It must be cleared before each run.
    static std::vector<std::string> calls;

    int Read(JSONValue* document, int i)
    {
        // The index is still -1 only in an object that has not read yet. If one object served two
        // levels, the second would record "read again", which no row expects.
        calls.push_back((index < 0 ? "read " : "read again ") + std::to_string(i));
        // The index must be set before FaultsGet, which uses it to pick the level.
        index = i;
        return FaultsGet(document, "Read");
    }
    int LayoutCheck()
    {
        calls.push_back("layout " + std::to_string(index));
        return layoutFaults;
    }
    // The layout's faults are fetched here along with the asked key, because LayoutCheck gets no
    // document. A layout check made before the read would therefore record "layout -1" and report
    // 0 faults.
    int FaultsGet(JSONValue* document, const char* key)
    {
        JSONValue* level = document->ElementGet("LevelData")->ElementGet(index);
        layoutFaults = WholeNumber::IntRead(level->Get("Layout"), nullptr);
        return WholeNumber::IntRead(level->Get(key), nullptr);
    }

    int index = -1;
    int layoutFaults = 0;
};
std::vector<std::string> LevelStandIn::calls;

// LastGet gives the last path of the latest Make, or the name passed in when there is none. After
// the shorter Make for level 12 it must not return the leftover "LevelData/2/Layout", and a Make
// of 0 keys brings the passed name back.
TEST(LevelDataPathsTest, PathsNameOneLevelsKeysAndEachMakeReplacesTheLast)
{
    LevelDataPaths paths;
    EXPECT_STREQ(paths.LastGet("Layout"), "Layout") << "before the first Make";
    const char* const keys[] = {"LevelWidth", "BallSpeed", "Layout"};
    paths.Make(2, keys, 3);
    EXPECT_STREQ(paths[0], "LevelData/2/LevelWidth");
    EXPECT_STREQ(paths[1], "LevelData/2/BallSpeed");
    EXPECT_STREQ(paths.LastGet("x"), "LevelData/2/Layout");
    const char* const more[] = {"Frequency"};
    paths.Make(12, more, 1);
    EXPECT_STREQ(paths[0], "LevelData/12/Frequency");
    EXPECT_STREQ(paths.LastGet("x"), "LevelData/12/Frequency");
    paths.Make(0, keys, 0);
    EXPECT_STREQ(paths.LastGet("x"), "x");
}

// Only a list longer than the data is a fault; 3 levels for a list of 2 pass in silence. However
// many levels are short, the result is one fault, as with 1 level against 1000000000. Data that is
// no array, or an empty one, is reported even when the list's length is not known.
TEST(LevelDataPathsTest, ALevelListLongerThanTheLevelDataEndsTheGameAndIsWarnedOnce)
{
    struct Case
    {
        const char* consts;
        int listed;          // 0: not known
        const char* warning; // "" for none
    } const cases[] = {
        {R"({"LevelData": [{}, {}]})", 0, ""},
        {R"({"LevelData": [{}, {}]})", 2, ""},
        {R"({"LevelData": [{}, {}, {}]})", 2, ""},
        {R"({"LevelData": [{}, {}]})", 3,
         "Constant \"LevelData\" holds 2 levels, fewer than the 3 of the level list; the game ends after "
         "level 2, as after the last.\n"},
        {R"({"LevelData": [{}]})", 1000000000,
         "Constant \"LevelData\" holds 1 level, fewer than the 1000000000 of the level list; the game ends "
         "after level 1, as after the last.\n"},
        {R"({"LevelData": {}})", 3,
         "Constant \"LevelData\" is not an array of levels; no level can be played.\n"},
        {R"({"LevelData": []})", 0,
         "Constant \"LevelData\" is not an array of levels; no level can be played.\n"},
        {R"({})", 0, "Constant \"LevelData\" is not an array of levels; no level can be played.\n"},
    };
    LogRecorder log;
    log.Start();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.consts) + " " + std::to_string(c.listed));
        Document document(c.consts);
        ASSERT_NE(document.value, nullptr);
        EXPECT_EQ(LevelDataPaths::CountCheck(document.value, c.listed), *c.warning ? 1 : 0);
        EXPECT_EQ(log.Take(), c.warning);
    }
    log.Stop();
    DebugWarningEncounteredReset();
}

// The result is the sum over both checks of every level: 2 from reading level 1 and 1 from the
// layout of level 2 make 3. Faults in one level do not stop the later ones, and each level's
// layout is checked before the next level is read.
TEST(LevelDataPathsTest, EveryLevelIsReadThenCheckedByItsOwnRecordAndNoArrayIsOneFault)
{
    struct Case
    {
        const char* text;
        int count;
        int faults;
        std::vector<std::string> calls;
    } cases[] = {
        {R"({"LevelData": [{"Read": 0, "Layout": 0}, {"Read": 2, "Layout": 0}, {"Read": 0, "Layout": 1}]})",
         3,
         3,
         {"read 0", "layout 0", "read 1", "layout 1", "read 2", "layout 2"}},
        {R"({"LevelData": [{"Read": 0, "Layout": 0}]})", 1, 0, {"read 0", "layout 0"}},
        // Nothing to play: one warning, one fault, no level made.
        {R"({"LevelData": []})", 0, 1, {}},
        {R"({"LevelData": {"Read": 0}})", 0, 1, {}},
        {R"({"LevelData": "none"})", 0, 1, {}},
        {R"({"Levels": [{"Read": 0, "Layout": 0}]})", 0, 1, {}},
    };
    LogRecorder log;
    log.Start();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        Document document(c.text);
        EXPECT_EQ(LevelDataPaths::CountGet(document.value), c.count);
        LevelStandIn::calls.clear();
        EXPECT_EQ(LevelDataPaths::CheckAll<LevelStandIn>(document.value), c.faults);
        EXPECT_EQ(LevelStandIn::calls, c.calls);
        // The log covers CountGet as well as CheckAll, so the one line expected for a bad array
        // also shows that the two calls do not both warn.
        const std::string warnings = log.Take();
        if (c.count == 0)
        {
            EXPECT_EQ(warnings,
                      "Constant \"LevelData\" is not an array of levels; no level can be played.\n");
        }
        else
        {
            EXPECT_EQ(warnings, "");
        }
    }
    // No document at all is treated like one without levels: a count of 0, one fault with its
    // warning, and no level object asked to read.
    EXPECT_EQ(LevelDataPaths::CountGet(nullptr), 0);
    LevelStandIn::calls.clear();
    EXPECT_EQ(LevelDataPaths::CheckAll<LevelStandIn>(nullptr), 1);
    EXPECT_TRUE(LevelStandIn::calls.empty());
    EXPECT_NE(log.Take().find("is not an array of levels"), std::string::npos);
    log.Stop();
    DebugWarningEncounteredReset();
}
} // namespace
