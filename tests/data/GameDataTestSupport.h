#pragma once
// What the games' data tests share: a file of the built tree, a number member, the keys a game's
// constants table finds missing or out of range, a level map as the world manager reads it and a
// widget of a layout found by its dotted path.

#include "ConstReader.h"
#include "JSONValue.h"
#include "TestSupport.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <utility>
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
// A level's ".map" file: its cube size, its grid (each cell's template id, 0 for none, and its four
// top corners) and its sprite records (Number and point).
struct LevelMapFile
{
    struct Sprite
    {
        int number;
        float x, y, z;
    };
    int cube = 0;
    int rows = 0;
    int columns = 0;
    std::vector<int> templates;
    std::vector<std::vector<float>> tops;
    std::vector<Sprite> sprites;

    bool Load(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        int32_t header[3];
        if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        {
            return false;
        }
        cube = header[1];
        for (int i = 0; i < header[2]; ++i)
        {
            char record[24];
            if (!in.read(record, sizeof record))
            {
                return false;
            }
            Sprite sprite;
            memcpy(&sprite.number, record, 4);
            memcpy(&sprite.x, record + 4, 4);
            memcpy(&sprite.y, record + 8, 4);
            memcpy(&sprite.z, record + 12, 4);
            sprites.push_back(sprite);
        }
        int32_t size[2];
        if (!in.read(reinterpret_cast<char*>(size), sizeof size))
        {
            return false;
        }
        rows = size[0];
        columns = size[1];
        for (int i = 0; i < rows * columns; ++i)
        {
            int32_t cell[9];
            if (!in.read(reinterpret_cast<char*>(cell), sizeof cell))
            {
                return false;
            }
            templates.push_back(cell[0]);
            tops.push_back({static_cast<float>(cell[1]), static_cast<float>(cell[2]),
                            static_cast<float>(cell[3]), static_cast<float>(cell[4])});
        }
        return true;
    }
    bool Inside(int column, int row) const
    {
        return column >= 0 && row >= 0 && column < columns && row < rows;
    }
    int At(int column, int row) const { return templates[column + row * columns]; }
    // The cell under a point, as (column, row).
    std::pair<int, int> CellOf(float x, float z) const
    {
        return {static_cast<int>(std::floor(x / cube)), static_cast<int>(std::floor(z / cube))};
    }
};

// The widget at a dotted path below a layout's root ("ScorePanel.ScoreText"), or null.
inline JSONValue* WidgetFind(JSONValue* layer, const std::string& path)
{
    JSONValue* widget = layer;
    for (size_t start = 0; widget && start <= path.size();)
    {
        size_t end = path.find('.', start);
        end = end == std::string::npos ? path.size() : end;
        const std::string name = path.substr(start, end - start);
        JSONValue* children = widget->Get("Children");
        widget = nullptr;
        for (int i = 0; i < children->SizeGet(); ++i)
        {
            const char* childName = *children->Get(i)->Get("Name");
            if (childName && name == childName)
            {
                widget = children->Get(i);
            }
        }
        start = end + 1;
    }
    return widget;
}
} // namespace TestSupport
} // namespace Velmora
