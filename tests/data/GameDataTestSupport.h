#pragma once
// What the games' data tests share: a file of the built tree, a number member, and the keys a
// game's constants table finds missing or out of range.

#include "ConstReader.h"
#include "JSONValue.h"
#include "TestSupport.h"

#include <string>
#include <sys/stat.h>
#include <vector>

namespace Velmora
{
namespace TestSupport
{
// Whether the file name exists below the tree.
inline bool TreeFileCheck(const std::string& tree, const std::string& name)
{
    struct stat info;
    return stat((tree + "/" + name).c_str(), &info) == 0;
}

inline bool NumberCheck(JSONValue* value)
{
    return value->_valueType == JSONValue::TYPE_NUMBER;
}

// The keys of the game's constants table (Constants::KeysGet) that consts lacks or whose check
// it breaks, in the table's order; the table's warnings are read.
template <class Constants>
std::vector<std::string> ConstTableFaultsGet(JSONValue* consts)
{
    AlertRecorder quiet;
    Constants record;
    ConstReader reader(consts);
    std::vector<std::string> faults;
    for (const ConstKey& entry : record.KeysGet())
    {
        if (!reader.Read(entry))
        {
            faults.push_back(entry.key);
        }
    }
    return faults;
}
} // namespace TestSupport
} // namespace Velmora
