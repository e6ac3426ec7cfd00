// A constants document through every game's constants records and level data checks, as datacheck
// runs them on a game's set: every check ends, and every value a record stores is one its rules can
// use (a record that stores another aborts the target).
#include "CorvathConstants.h"
#include "DusmereConstants.h"
#include "FileRAM.h"
#include "FuzzSupport.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "PellivarConstants.h"
#include "QuenlowConstants.h"
#include "QuenlowLevelData.h"
#include "RastivaConstants.h"
#include "RastivaLevelData.h"
#include "SelvaneConstants.h"
#include "TavelinConstants.h"
#include "UmbrithConstants.h"
#include "UmbrithLevelData.h"

#include <cstdlib>
#include <vector>

using namespace Velmora;

namespace
{
// The levels of a level record checked for usable values (the records' Check reads every one).
const int LEVELS_CHECKED = 2;

void UsableRequire(const std::vector<ConstKey>& table)
{
    for (const ConstKey& entry : table)
    {
        if (!ConstReader::StoredUsableCheck(entry))
        {
            abort();
        }
    }
}

template <class Record>
void RecordRun(JSONValue* document)
{
    Record::Check(document);
    Record record;
    record.ReadAll(document);
    UsableRequire(record.KeysGet());
}

template <class Level>
void LevelRun(JSONValue* document)
{
    for (int i = 0; i < LEVELS_CHECKED; i++)
    {
        Level level;
        level.Read(document, i);
        UsableRequire(level.KeysGet(i));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    FileRAM file;
    file.Init(data, size);
    JSONParser parser;
    JSONValue* document = parser.Load(&file, HEAP_DEFAULT, HEAP_TEMP, "Scripts/Consts");
    if (!document)
    {
        return 0;
    }
    RecordRun<TavelinConstants>(document);
    RecordRun<CorvathConstants>(document);
    RecordRun<DusmereConstants>(document);
    RecordRun<PellivarConstants>(document);
    RecordRun<QuenlowConstants>(document);
    RecordRun<RastivaConstants>(document);
    RecordRun<SelvaneConstants>(document);
    RecordRun<UmbrithConstants>(document);
    LevelRun<QuenlowLevelData>(document);
    LevelRun<RastivaLevelData>(document);
    LevelRun<UmbrithLevelData>(document);
    document->Deinit();
    delete document;
    return 0;
}
