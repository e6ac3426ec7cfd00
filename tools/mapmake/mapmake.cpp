// mapmake: turns a level's map source (text) into the binary ".map" file the world manager
// loads, and prints a ".map" file back as text (--dump). The text format is described in
// tools/mapmake/README.md:
//
//   # comment                          lines starting with '#' and blank lines are skipped
//   columns 60                         world width in cubes (x)
//   rows 40                            world depth in cubes (z)
//   cube 8                             cube size in units
//   legend A 1 top 10 bottom 0         cell character, cube template id, corner altitudes
//   legend R 2 top 10 10 20 20 bottom 0 0 0 0
//   grid                               then `rows` lines of `columns` characters, row 0 first;
//   ....AAAA....                       '.' is an empty cell
//   sprite 20 12.5 0 30 mirror-x       template Number, x, y (altitude), z, optional mirror-x / mirror-y
//
// A map whose text would not build back into the same bytes (no cell, a negative cube template id,
// bytes after the last cell, ...) is refused by --dump, as a damaged one is.
//
// usage: mapmake SOURCE OUTPUT | mapmake --dump MAP
#include "LittleEndian.h"
#include "Vorn/VornMapFile.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
// One kind of grid cell. The default value, template id 0 with zero altitudes, stands for an empty
// cell, and the altitudes hold the four top corners first, then the four bottom ones.
struct Cell
{
    int templateId = 0;
    int altitudes[8] = {};

    // Gives MapText a key order in which equal cells meet. memcmp compares bytes, so the order of
    // altitudes is consistent but not numeric; that is enough for a map key, because an int array
    // has no padding that could differ.
    bool operator<(const Cell& other) const
    {
        if (templateId != other.templateId)
        {
            return templateId < other.templateId;
        }
        return memcmp(altitudes, other.altitudes, sizeof(altitudes)) < 0;
    }
};

struct SpriteEntry
{
    int number = 0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Mirror bits and any "flags=" bits ORed together; MapBytes writes them as two bytes.
    unsigned flags = 0;
};

struct Level
{
    // Optional in the source, so zero serves both as the default and as the value MapText leaves
    // out.
    int header = 0;
    // The -1 here and below means "not given". GridRead refuses columns and rows below 1, and Read
    // refuses such a cube size at the end.
    int columns = -1;
    int rows = -1;
    int cube = -1;
    std::map<char, Cell> legend;
    // The grid's characters, row 0 first; it grows only with the rows read.
    std::string grid;
    // Kept in source order, which is also their order in the map.
    std::vector<SpriteEntry> sprites;
};

// Characters the dump gives to legend entries, in order.
const char LEGEND_CHARACTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                 "*+-=%&@$?!~^<>/\\:;,_()[]{}";
// Neither this character nor '#' is among the legend characters above: one would read as an empty
// cell, the other could turn a grid row into a comment.
const char EMPTY_CHARACTER = '.';

// Separates a word that is no number from a number that is too large, since AltitudesRead puts the
// first back for its caller but reports the second as an error.
enum class Parsed
{
    NUMBER,
    NOT_A_NUMBER,
    OUT_OF_RANGE,
};

// A whole decimal number filling the word, within [lowest, highest].
Parsed WholeNumberParse(const std::string& word, long long lowest, long long highest, long long* value)
{
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would otherwise be
    // taken for this word's.
    errno = 0;
    *value = strtoll(word.c_str(), &end, 10);
    // Parsing has to reach the end of the word: "12x" stops at the x and is refused. An empty word
    // also ends at once, hence its own test.
    if (word.empty() || *end != 0)
    {
        return Parsed::NOT_A_NUMBER;
    }
    return errno == ERANGE || *value < lowest || *value > highest ? Parsed::OUT_OF_RANGE : Parsed::NUMBER;
}

// Parses one source into a Level and stops at the first failure. The line counter and the grid
// state last as long as the object, so each source needs a new Reader.
class Reader
{
public:
    Reader(const std::string& file) : file(file) {}

    bool Read(std::istream& in, Level* level);
    std::string error;

private:
    // Returns false so that a caller can report and leave in one statement. The line named is the
    // last one read, which for a keyword found missing at the end is the last line of the source.
    bool Fail(const std::string& message)
    {
        error = file + ":" + std::to_string(line) + ": " + message;
        return false;
    }
    bool LineRead(std::istream& in, std::string* text);
    bool NumberRead(std::istringstream& words, int* value, const char* what);
    bool LegendRead(std::istringstream& words, Level* level);
    bool AltitudesRead(std::istringstream& words, int* out);
    bool GridRead(std::istream& in, Level* level);
    bool SpriteRead(std::istringstream& words, Level* level);

    std::string file;
    int line = 0;
    // Set once the grid is complete. From then on columns and rows are frozen, because the stored
    // characters were checked against them.
    bool gridDone = false;
};

// Fetches the next line that carries content, counting the skipped ones too so that messages name
// the right line. GridRead uses it as well, so comments and blank lines may stand between grid
// rows.
bool Reader::LineRead(std::istream& in, std::string* text)
{
    while (std::getline(in, *text))
    {
        ++line;
        // A source with CRLF line ends would otherwise make each grid row one character too long.
        if (!text->empty() && text->back() == '\r')
        {
            text->pop_back();
        }
        size_t first = text->find_first_not_of(" \t");
        if (first != std::string::npos && (*text)[first] != '#')
        {
            return true;
        }
    }
    return false;
}

// Treats a missing word like a malformed one, and leaves *value untouched on failure.
bool Reader::NumberRead(std::istringstream& words, int* value, const char* what)
{
    std::string word;
    long long number = 0;
    const Parsed parsed =
        words >> word ? WholeNumberParse(word, INT_MIN, INT_MAX, &number) : Parsed::NOT_A_NUMBER;
    if (parsed == Parsed::NOT_A_NUMBER)
    {
        return Fail(std::string("expected a whole number for ") + what);
    }
    if (parsed == Parsed::OUT_OF_RANGE)
    {
        return Fail(std::string("the number ") + word + " for " + what + " is out of range");
    }
    *value = static_cast<int>(number);
    return true;
}

// Reads one or four altitudes and stops before the next keyword. In "top 10 bottom 0" it takes 10,
// meets "bottom", puts it back and fills all four corners with 10.
bool Reader::AltitudesRead(std::istringstream& words, int* out)
{
    std::vector<int> values;
    std::string word;
    // The count is tested first, so a fifth word stays in the stream. In "top 1 2 3 4 5 bottom 0"
    // the caller then finds 5 where it expects "bottom" and fails.
    while (values.size() < 4 && words >> word)
    {
        long long value = 0;
        const Parsed parsed = WholeNumberParse(word, INT_MIN, INT_MAX, &value);
        if (parsed == Parsed::OUT_OF_RANGE)
        {
            return Fail("the altitude " + word + " is out of range");
        }
        if (parsed == Parsed::NOT_A_NUMBER)
        {
            // After the word is read the stream stands just behind it, so stepping back by its
            // length lets LegendRead read it again as the keyword.
            words.seekg(-static_cast<std::streamoff>(word.size()), std::ios_base::cur);
            break;
        }
        values.push_back(static_cast<int>(value));
    }
    if (values.size() != 1 && values.size() != 4)
    {
        return Fail("an altitude list has one or four whole numbers");
    }
    for (int i = 0; i < 4; ++i)
    {
        out[i] = values.size() == 1 ? values[0] : values[i];
    }
    // Looking for more numbers at the end of the line leaves the stream failed. Clearing it hands
    // the caller a usable stream, whose next read simply finds no word.
    words.clear();
    return true;
}

bool Reader::LegendRead(std::istringstream& words, Level* level)
{
    std::string symbol;
    // '#' is refused because a grid row starting with it would be skipped as a comment.
    if (!(words >> symbol) || symbol.size() != 1 || symbol[0] == '#' || symbol[0] == EMPTY_CHARACTER)
    {
        return Fail("a legend entry starts with one character other than '#' and '.'");
    }
    Cell cell;
    if (!NumberRead(words, &cell.templateId, "the cube template id"))
    {
        return false;
    }
    // Id 0 is what MapBytes writes for an empty cell, so no legend entry may claim it.
    if (cell.templateId <= 0)
    {
        return Fail("cube template ids start at 1");
    }
    std::string word;
    if (!(words >> word) || word != "top" || !AltitudesRead(words, cell.altitudes))
    {
        // A message already set by AltitudesRead is more exact and is kept; the general one is for
        // a missing keyword. This works because error stays empty until the first failure, which
        // ends the reading.
        return error.empty() ? Fail("expected 'top' and the top altitudes") : false;
    }
    if (!(words >> word) || word != "bottom" || !AltitudesRead(words, cell.altitudes + 4))
    {
        return error.empty() ? Fail("expected 'bottom' and the bottom altitudes") : false;
    }
    if (words >> word)
    {
        return Fail("unexpected '" + word + "'");
    }
    // The grid stores characters, not cells, and MapBytes looks them up at the end, so a second
    // definition would also change rows already read.
    if (level->legend.count(symbol[0]))
    {
        return Fail(std::string("legend character '") + symbol + "' defined twice");
    }
    level->legend[symbol[0]] = cell;
    return true;
}

// Takes the rows straight from the input stream, so Read continues after the last one. On success
// the grid holds exactly columns times rows characters.
bool Reader::GridRead(std::istream& in, Level* level)
{
    if (level->columns < 1 || level->rows < 1)
    {
        return Fail("'columns' and 'rows' (at least 1) come before 'grid'");
    }
    if (gridDone)
    {
        return Fail("a second 'grid'");
    }
    // Multiplied as long long because two valid ints can overflow: 65536 x 65536 is 4294967296,
    // too large for a 32-bit int. The check comes before any row is stored.
    if (static_cast<long long>(level->columns) * level->rows > VornMapFile::CELL_COUNT_MAX)
    {
        return Fail(std::to_string(level->columns) + " x " + std::to_string(level->rows) +
                    " cells are more than a level may have (" + std::to_string(VornMapFile::CELL_COUNT_MAX) +
                    ")");
    }
    for (int row = 0; row < level->rows; ++row)
    {
        std::string text;
        if (!LineRead(in, &text))
        {
            return Fail("the grid has " + std::to_string(row) + " of " + std::to_string(level->rows) +
                        " rows");
        }
        // Only a '\r' was removed from the line, so spaces and tabs around a row count as
        // characters and make its width wrong.
        if (static_cast<int>(text.size()) != level->columns)
        {
            return Fail("grid row " + std::to_string(row) + " has " + std::to_string(text.size()) +
                        " characters, not " + std::to_string(level->columns));
        }
        for (char symbol : text)
        {
            // Legend entries must therefore come before the grid. This check also ensures that the
            // lookup in MapBytes finds every character.
            if (symbol != EMPTY_CHARACTER && !level->legend.count(symbol))
            {
                return Fail(std::string("character '") + symbol + "' is not in the legend");
            }
        }
        level->grid += text;
    }
    gridDone = true;
    return true;
}

bool Reader::SpriteRead(std::istringstream& words, Level* level)
{
    SpriteEntry sprite;
    if (!NumberRead(words, &sprite.number, "the sprite template Number"))
    {
        return false;
    }
    float* coordinates[3] = {&sprite.x, &sprite.y, &sprite.z};
    for (float* coordinate : coordinates)
    {
        std::string word;
        char* end = nullptr;
        // The comma expression stores the coordinate first and then tests that the whole word was
        // used. A missing word ends the condition before strtof runs.
        if (!(words >> word) || (*coordinate = strtof(word.c_str(), &end), *end != 0))
        {
            return Fail("a sprite needs x, y and z");
        }
        // strtof accepts "nan" and "inf" and turns an overflow such as 1e39 into infinity, so the
        // full-word test alone would let these through.
        if (!std::isfinite(*coordinate))
        {
            return Fail("the coordinate " + word + " is out of range");
        }
    }
    std::string word;
    while (words >> word)
    {
        if (word == "mirror-x")
        {
            sprite.flags |= VornMapFile::FLAG_MIRROR_X;
        }
        else if (word == "mirror-y")
        {
            sprite.flags |= VornMapFile::FLAG_MIRROR_Y;
        }
        else if (word.compare(0, 6, "flags=") == 0)
        {
            char* end = nullptr;
            errno = 0;
            // Base 0 takes decimal as well as the 0x form that MapText writes.
            const unsigned long flags = strtoul(word.c_str() + 6, &end, 0);
            // strtoul accepts a minus sign and wraps the value around, so the sign is refused by
            // looking at the character after "flags=".
            if (word.size() == 6 || *end != 0 || word[6] == '-' || errno == ERANGE || flags > 0xFFFFu)
            {
                return Fail("'" + word + "' is not a 16-bit number");
            }
            // ORed in, so options combine in any order and a repeated one changes nothing.
            sprite.flags |= static_cast<unsigned>(flags);
        }
        else
        {
            return Fail("unknown sprite option '" + word + "'");
        }
    }
    level->sprites.push_back(sprite);
    return true;
}

// Handles one keyword per line. Apart from columns, rows and legend entries, which the grid
// depends on, keywords may come before or after it.
bool Reader::Read(std::istream& in, Level* level)
{
    std::string text;
    while (LineRead(in, &text))
    {
        std::istringstream words(text);
        std::string keyword;
        words >> keyword;
        bool ok = true;
        if (gridDone && (keyword == "columns" || keyword == "rows"))
        {
            ok = Fail("'" + keyword + "' comes before 'grid'");
        }
        else if (keyword == "columns")
        {
            ok = NumberRead(words, &level->columns, "columns");
        }
        else if (keyword == "rows")
        {
            ok = NumberRead(words, &level->rows, "rows");
        }
        else if (keyword == "cube")
        {
            ok = NumberRead(words, &level->cube, "cube");
        }
        else if (keyword == "header")
        {
            ok = NumberRead(words, &level->header, "header");
        }
        else if (keyword == "legend")
        {
            ok = LegendRead(words, level);
        }
        else if (keyword == "grid")
        {
            ok = GridRead(in, level);
        }
        else if (keyword == "sprite")
        {
            ok = SpriteRead(words, level);
        }
        else
        {
            ok = Fail("unknown keyword '" + keyword + "'");
        }
        if (!ok)
        {
            return false;
        }
    }
    // The cube size may stand anywhere, so its absence shows only at the end. Columns and rows
    // need no such test, as a finished grid proves them.
    if (level->cube < 1)
    {
        return Fail("'cube' (at least 1) is missing");
    }
    if (!gridDone)
    {
        return Fail("'grid' is missing");
    }
    return true;
}

// Lays out a level that Read has accepted: 12 bytes of header, 24 per sprite, 8 for the sizes and
// 36 per cell. A map of 2 columns and 1 row with one sprite takes 12 + 24 + 8 + 72 = 116 bytes.
std::string MapBytes(const Level& level)
{
    std::string out;
    LittleEndian32Append(&out, static_cast<uint32_t>(level.header));
    LittleEndian32Append(&out, static_cast<uint32_t>(level.cube));
    LittleEndian32Append(&out, static_cast<uint32_t>(level.sprites.size()));
    for (const SpriteEntry& sprite : level.sprites)
    {
        LittleEndian32Append(&out, static_cast<uint32_t>(sprite.number));
        LittleEndianFloatAppend(&out, sprite.x);
        LittleEndianFloatAppend(&out, sprite.y);
        LittleEndianFloatAppend(&out, sprite.z);
        // Low byte first, like the other numbers; six zero bytes then fill the record up to 24.
        out.push_back(static_cast<char>(sprite.flags & 0xFF));
        out.push_back(static_cast<char>(sprite.flags >> 8));
        out.append(6, '\0');
    }
    // Rows go before columns, the reverse of the usual order in the text.
    LittleEndian32Append(&out, static_cast<uint32_t>(level.rows));
    LittleEndian32Append(&out, static_cast<uint32_t>(level.columns));
    for (char symbol : level.grid)
    {
        // An empty cell still takes a full record, all zero, so that cells can be found by
        // position.
        const Cell cell = symbol == EMPTY_CHARACTER ? Cell() : level.legend.at(symbol);
        LittleEndian32Append(&out, static_cast<uint32_t>(cell.templateId));
        for (int altitude : cell.altitudes)
        {
            LittleEndian32Append(&out, static_cast<uint32_t>(altitude));
        }
    }
    return out;
}

// The reverse of AltitudesRead: four equal corners shrink to one number, others are written in
// full.
std::string AltitudesText(const int* a)
{
    if (a[0] == a[1] && a[1] == a[2] && a[2] == a[3])
    {
        return std::to_string(a[0]);
    }
    return std::to_string(a[0]) + " " + std::to_string(a[1]) + " " + std::to_string(a[2]) + " " +
           std::to_string(a[3]);
}

std::string FloatText(float value)
{
    char text[32];
    // Nine significant digits are enough for strtof to give back the same float: 12.5 stays
    // "12.5", while 0.1 becomes "0.100000001".
    snprintf(text, sizeof(text), "%.9g", value);
    return text;
}

// The text of a parsed map; false with a message when it needs more legend characters than exist.
bool MapText(const VornMapFile& map, std::string* out, std::string* error)
{
    // Cells with the same id and altitudes share one character. Characters are handed out in the
    // order the cells first appear, row by row.
    std::map<Cell, char> symbols;
    std::string legend;
    std::string grid;
    for (int row = 0; row < map.rows; ++row)
    {
        for (int column = 0; column < map.columns; ++column)
        {
            const VornMapFile::CellRecord& record = map.cells[row * map.columns + column];
            // Any altitudes in such a record are lost in the text; if they are not zero,
            // RebuildCheck notices the difference.
            if (record.templateId == 0)
            {
                grid.push_back(EMPTY_CHARACTER);
                continue;
            }
            Cell cell;
            cell.templateId = record.templateId;
            memcpy(cell.altitudes, record.altitudes, sizeof(cell.altitudes));
            auto found = symbols.find(cell);
            if (found == symbols.end())
            {
                // sizeof counts the terminating zero, hence the minus one: 88 different cells fit,
                // and the 89th is refused.
                if (symbols.size() >= sizeof(LEGEND_CHARACTERS) - 1)
                {
                    *error = "more different cells than legend characters";
                    return false;
                }
                char symbol = LEGEND_CHARACTERS[symbols.size()];
                found = symbols.emplace(cell, symbol).first;
                legend += std::string("legend ") + symbol + " " + std::to_string(cell.templateId) + " top " +
                          AltitudesText(cell.altitudes) + " bottom " + AltitudesText(cell.altitudes + 4) +
                          "\n";
            }
            grid.push_back(found->second);
        }
        grid.push_back('\n');
    }
    std::ostringstream text;
    text << "# Velmora level map\n";
    if (map.unused != 0)
    {
        text << "header " << map.unused << "\n";
    }
    // Sizes and legend go before the grid because the reader needs them to check its rows.
    text << "columns " << map.columns << "\nrows " << map.rows << "\ncube " << map.cubeSize << "\n"
         << legend << "grid\n"
         << grid;
    for (int i = 0; i < map.sprites.SizeGet(); ++i)
    {
        const VornMapFile::SpriteRecord& sprite = map.sprites[i];
        text << "sprite " << sprite.number << " " << FloatText(sprite.x) << " " << FloatText(sprite.y) << " "
             << FloatText(sprite.z);
        if (sprite.flags & VornMapFile::FLAG_MIRROR_X)
        {
            text << " mirror-x";
        }
        if (sprite.flags & VornMapFile::FLAG_MIRROR_Y)
        {
            text << " mirror-y";
        }
        // Bits without a name of their own are kept as a number, so the flags survive the way back
        // through SpriteRead.
        unsigned other = sprite.flags & ~(VornMapFile::FLAG_MIRROR_X | VornMapFile::FLAG_MIRROR_Y);
        if (other)
        {
            char flags[16];
            snprintf(flags, sizeof(flags), " flags=0x%04x", other);
            text << flags;
        }
        text << "\n";
    }
    *out = text.str();
    return true;
}

// Why the map's text would not build back into the same bytes (the source format's limits), or ""
// when it would.
std::string DumpRefusalGet(const VornMapFile& map, size_t size)
{
    const std::string world = std::to_string(map.columns) + " x " + std::to_string(map.rows);
    if (map.rows < 1 || map.columns < 1)
    {
        return "a world of " + world + " cubes has no cell; a map needs at least one column and one row";
    }
    if (static_cast<long long>(map.columns) * map.rows > VornMapFile::CELL_COUNT_MAX)
    {
        return world + " cells are more than a level may have (" +
               std::to_string(VornMapFile::CELL_COUNT_MAX) + ")";
    }
    // The size checks above ensure at least one column, so the division below cannot be by zero.
    // With 60 columns, cell 125 is column 5, row 2.
    for (int i = 0; i < map.cells.SizeGet(); ++i)
    {
        if (map.cells[i].templateId < 0)
        {
            return "the cell at column " + std::to_string(i % map.columns) + ", row " +
                   std::to_string(i / map.columns) + " has the cube template id " +
                   std::to_string(map.cells[i].templateId) + " (ids start at 1)";
        }
    }
    // The size the parsed records account for; bytes beyond it have no place in the text and would
    // be lost.
    const size_t used = VornMapFile::HEADER_SIZE +
                        static_cast<size_t>(map.sprites.SizeGet()) * VornMapFile::SPRITE_RECORD_SIZE +
                        VornMapFile::SIZES_SIZE +
                        static_cast<size_t>(map.cells.SizeGet()) * VornMapFile::CELL_RECORD_SIZE;
    if (size > used)
    {
        return std::to_string(size - used) + " bytes follow the last cell";
    }
    return "";
}

// The text builds back into bytes; the reader's error otherwise.
bool RebuildCheck(const std::string& text, const std::string& bytes, const char* path, std::string* error)
{
    std::istringstream in(text);
    Level level;
    Reader reader(path);
    // The reader is given the map's path, but a line number in its message counts lines of the
    // generated text.
    if (!reader.Read(in, &level))
    {
        *error = "its text does not build again: " + reader.error;
        return false;
    }
    // Comparing all bytes catches whatever the text cannot carry, such as non-zero filler bytes in
    // a sprite record.
    if (MapBytes(level) != bytes)
    {
        *error = "its text builds other bytes";
        return false;
    }
    return true;
}

// Prints nothing to standard output until every check has passed, so a refused map leaves no
// partial text there.
int Dump(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        fprintf(stderr, "mapmake: cannot open %s\n", path);
        return 1;
    }
    // The extra parentheses keep this from being read as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    AllocatorMallocFree allocator;
    VornMapFile map;
    char reason[128] = "";
    if (!map.Parse(bytes.data(), bytes.size(), &allocator, reason, sizeof(reason)))
    {
        fprintf(stderr, "mapmake: %s: %s\n", path, reason);
        return 1;
    }
    std::string text;
    std::string error = DumpRefusalGet(map, bytes.size());
    // The order matters: MapText runs only on sizes already accepted, and RebuildCheck needs its
    // finished text. The first step to fail leaves its message in error.
    bool ok = error.empty() && MapText(map, &text, &error) && RebuildCheck(text, bytes, path, &error);
    map.Deinit();
    if (!ok)
    {
        fprintf(stderr, "mapmake: %s: %s\n", path, error.c_str());
        return 1;
    }
    fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

int Make(const char* source, const char* output)
{
    std::ifstream in(source);
    if (!in)
    {
        fprintf(stderr, "mapmake: cannot open %s\n", source);
        return 1;
    }
    Level level;
    Reader reader(source);
    if (!reader.Read(in, &level))
    {
        fprintf(stderr, "mapmake: %s\n", reader.error.c_str());
        return 1;
    }
    std::string bytes = MapBytes(level);
    // Written beside the target and renamed only when complete, so a failed write leaves an
    // existing output file as it was.
    std::string temporary = std::string(output) + ".tmp";
    FILE* file = fopen(temporary.c_str(), "wb");
    bool written = file && fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands before the earlier result so that the file is closed even after a short write.
    // Its own result counts too, since buffered data may fail to reach the disk only then.
    written = file && fclose(file) == 0 && written;
    if (!written || rename(temporary.c_str(), output) != 0)
    {
        remove(temporary.c_str());
        fprintf(stderr, "mapmake: cannot write %s\n", output);
        return 1;
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && !strcmp(argv[1], "--dump"))
    {
        return Dump(argv[2]);
    }
    // A first argument starting with '-' is never taken as a source, so a mistyped option gets the
    // usage text and status 2, while failed work returns 1.
    if (argc == 3 && argv[1][0] != '-')
    {
        return Make(argv[1], argv[2]);
    }
    fprintf(stderr, "usage: mapmake SOURCE OUTPUT.map\n       mapmake --dump MAP\n");
    return 2;
}
