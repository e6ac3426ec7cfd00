#pragma once
// Tavelin's constants from "Scripts/Consts": every key the playing screen reads, with its kind,
// its check and the field it is stored in, listed once in KeysGet. The playing screen reads
// through that table; the data tests and datacheck's Tavelin module check a data set with it.
// A plain record (no engine state); main thread only.
//
// Failures: ReadAll warns once, naming the key and the value, for each key missing or holding a
// value the game cannot use, and stores a value it can (ConstReader); then the rules between keys
// (RulesApply) warn once each and mend what they find: a "GameArea" off the ground the board builds
// or too small for the hero to move in, a start outside the hero's half of it, an acceleration the
// friction eats, a jump that does not come down; a "LevelData" that does not hold two or three
// worlds is warned (a world the game plays and the data lack stays empty, worlds past three are
// not read), and so is each world's "Floor" that does not give every cell the board reads (those
// cells stay empty). It returns the number of faults and changes no document. BoardCheck warns of the
// floor letters and the world the board is built in.

#include "Box2.h"
#include "CameraConstants.h"
#include "ConstReader.h"
#include "Point2.h"
#include "Point3.h"

#include <vector>

namespace Velmora
{
class FloorPlans;
class JSONValue;

struct TavelinConstants : ConstRecord<TavelinConstants>, CameraConstants
{
    // Where objects that are not in play wait.
    static const Point3<float> OUT_OF_PLAY_POSITION;
    // The worlds the game plays, drawn at random: 1 and 2.
    static constexpr int WORLDS_USED = 2;

    // The table over this record's fields (the camera's first).
    std::vector<ConstKey> KeysGet();
    // ReadAll into a record of its own, then BoardCheck of its floor plans against Vorn level 1
    // of the game data and SpriteTemplatesCheck (datacheck's module); the number of faults.
    static int Check(JSONValue* document);
    // Each world sprite the game makes in play (TavelinIds) that a level's definition lacks, one
    // warning each (VornLevelCheck::SpriteTemplatesMadeCheck); the number of faults.
    static int SpriteTemplatesCheck();
    // The board of the floor plans (boardSize rows) against the Vorn level it is built in: its
    // definition's cube templates and its world of worldSize columns and rows. One warning per
    // world and letter without a cube template (no cube is placed there) and one when the world
    // holds fewer columns or rows than the board's grid uses (the cells outside are not placed);
    // the number of faults. Without a definition (no level) nothing is checked.
    static int BoardCheck(const FloorPlans& plans, int boardSize, JSONValue* definition,
                          const Point2<float>& worldSize);

    // x, y = z, width, height = depth on the ground plane.
    Box2<float> GAME_AREA;
    float GROUND_POSITION = 0.0f;
    unsigned LEVEL_UP_WAIT_DURATION = 0;
    unsigned WAIT_TO_RESET_DURATION = 0;
    int BOARD_SIZE = 0;
    unsigned BONUS_APPEAR_WAIT_DURATION = 0;
    float PLAYER_ACCELERATION = 0.0f;
    float PLAYER_DECELERATION = 0.0f;
    float PLAYER_MAX_VELOCITY = 0.0f;
    float PLAYER_JUMP_VELOCITY = 0.0f;
    float PLAYER_ANIMATION_MAGIC = 0.0f;
    Point3<float> PLAYER_STARTING_POSITION;
    unsigned PLAYER_SHOOT_WAIT_DURATION_MAX = 0;
    int PLAYER_JUMPS_PER_LEVEL = 0;
    float PLAYER_SCORE_SCROLL = 0.0f;
    float PLAYER_SCORE_SCALE_RATE = 0.0f;
    float PLAYER_SCORE_MAXIMUM_SCALE_OFFSET = 0.0f;
    // Owned by the constants document.
    const char* GAME_FONT = "";
    JSONValue* TEXT_TRANSITION = nullptr;
    JSONValue* LEVEL_DATA = nullptr;

private:
    friend struct ConstRecord<TavelinConstants>;
    // ReadAll's last step: the rules between keys; the number of faults.
    int RulesApply(JSONValue* document);
    int GameAreaApply();
    int StartApply();
    int MovementApply();
    int LevelDataApply();
    int WorldCountApply();
    // Each world's "Floor" that does not give every cell the board reads (FloorPlans::FloorFaultGet).
    int FloorsApply();
};
} // namespace Velmora
