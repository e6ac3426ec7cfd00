// The PNG reader and writer against libpng: pictures libpng writes must read back as the
// pixels it was given, and files the engine writes must read back through libpng unchanged.
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "Debug.h"
#include "Memory.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
// Checks the engine's PNG reader and writer against libpng, which serves as the independent other
// side in both directions. Seeded pixels are encoded by LibpngEncode and read by the engine, or
// saved by the engine and read by LibpngDecode, and must come back byte for byte. A second group
// of helpers builds files chunk by chunk with zlib, for the CgBI form and for damaged files. The
// fixture keeps files in memory and records warnings; Decode clears the record first, so it speaks
// for the latest reading alone.
typedef std::vector<unsigned char> Bytes;

// Pixels with smooth runs, edges and noise, so that every filter meets varied neighbours.
Bytes PixelsMake(int width, int height, int channels, unsigned seed)
{
    // A xorshift state of zero stays zero for ever; the added 1 keeps seed 0 usable.
    uint32_t state = seed * 2654435761u + 1;
    // The cast comes first so that the whole product is computed as size_t and not as int.
    Bytes pixels(static_cast<size_t>(width) * height * channels);
    unsigned char* pixel = pixels.data();
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            for (int c = 0; c < channels; ++c)
            {
                // One xorshift step is taken for every sample, used or not, so the same seed and
                // sizes give the same picture.
                state ^= state << 13;
                state ^= state >> 17;
                state ^= state << 5;
                // A slope that differs by channel, plus a jump of 0, 60 or 120 between blocks 7
                // wide and 5 high. For x 7, y 0, channel 0 it gives 21 + 60 = 81. About one sample
                // in four is then replaced by noise.
                unsigned value = (x * (3 + c) + y * (5 - c) + ((x / 7 + y / 5) % 3) * 60) & 255;
                *pixel++ = static_cast<unsigned char>((state & 3) == 0 ? state >> 24 : value);
            }
        }
    }
    return pixels;
}

// The defaults give a plain 8-bit RGB file. The palette and transparency flags add their chunks
// whatever the colour type is, so the caller has to choose combinations libpng accepts.
struct EncodeOptions
{
    int colourType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    bool interlace = false;
    int filters = PNG_ALL_FILTERS;
    // The size of libpng's compression buffer, and with it the most data one IDAT chunk holds.
    size_t idatSize = 8192;
    bool palette = false;
    bool transparency = false;
};

// libpng calls this many times for one file, each time with the next piece, so the bytes are
// appended. The string is the pointer handed to png_set_write_fn.
void PNGWriteData(png_structp png, png_bytep data, png_size_t length)
{
    std::string* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// There is nothing to flush in a string, but a function must be given: with a null pointer libpng
// falls back to its own flush, which treats the output as a stdio file.
void PNGFlush(png_structp) {}

// Encodes samples (bit depth 8 or 16, big-endian) with libpng.
std::string LibpngEncode(const Bytes& samples, int width, int height, const EncodeOptions& options)
{
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // This vector and the output string are built before setjmp, so the jump libpng makes on an
    // error can't skip their construction or destruction.
    std::vector<png_bytep> rows(height);
    // A palette picture takes the last branch, with one index for each pixel.
    int sampleCount = options.colourType == PNG_COLOR_TYPE_RGB          ? 3
                      : options.colourType == PNG_COLOR_TYPE_RGBA       ? 4
                      : options.colourType == PNG_COLOR_TYPE_GRAY       ? 1
                      : options.colourType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                        : 1;
    // Depth 16 doubles the row. A depth below 8 would give 0 here, so only 8 and 16 may be passed.
    size_t rowBytes = static_cast<size_t>(width) * sampleCount * (options.bitDepth / 8);
    for (int y = 0; y < height; ++y)
    {
        rows[y] = const_cast<png_bytep>(samples.data() + y * rowBytes);
    }
    // libpng reports an error by jumping back here, so this has to stand before the first call
    // that may fail. The structures are released on this path as well as at the end.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng could not encode";
        return std::string();
    }
    png_set_write_fn(png, &out, PNGWriteData, PNGFlush);
    png_set_IHDR(png, info, width, height, options.bitDepth, options.colourType,
                 options.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Four entries, so the samples of a palette picture must lie between 0 and 3.
    png_color palette[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    if (options.palette)
    {
        png_set_PLTE(png, info, palette, 4);
    }
    // The fields are index, red, green, blue and grey, so RGB 1, 2, 3 is marked transparent.
    png_color_16 transparent = {0, 1, 2, 3, 0};
    if (options.transparency)
    {
        png_set_tRNS(png, info, nullptr, 0, &transparent);
    }
    png_set_filter(png, 0, options.filters);
    png_set_compression_buffer_size(png, options.idatSize);
    png_write_info(png, info);
    // Takes full rows for interlaced files too; libpng picks out the pixels of each pass itself.
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Borrows the file, which must outlive the decoding; position is the next unread byte.
struct ReadSource
{
    const std::string* data;
    size_t position;
};

// libpng expects exactly the length it asked for. A short file must end in png_error, which jumps
// back to setjmp and does not return, so the copy below never passes the end.
void PNGReadData(png_structp png, png_bytep data, png_size_t length)
{
    ReadSource* source = static_cast<ReadSource*>(png_get_io_ptr(png));
    if (source->position + length > source->data->size())
    {
        png_error(png, "read past the end");
    }
    memcpy(data, source->data->data() + source->position, length);
    source->position += length;
}

// Decodes an 8-bit RGB or RGBA file with libpng; false when libpng refuses it.
bool LibpngDecode(const std::string& file, Bytes* pixels, int* width, int* height, int* colourType)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    ReadSource source = {&file, 0};
    std::vector<png_bytep> rows;
    // A refusal at any later point lands here. The size, colour type and pixels may have been
    // written by then, so they mean nothing when the result is false.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, PNGReadData);
    png_read_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    *colourType = png_get_color_type(png, info);
    png_set_interlace_handling(png);
    // Settles the row layout that png_get_rowbytes reports next. No conversion is asked for, so
    // the rows keep the file's own channels and depth.
    png_read_update_info(png, info);
    size_t rowBytes = png_get_rowbytes(png, info);
    pixels->assign(rowBytes * *height, 0);
    rows.resize(*height);
    for (int y = 0; y < *height; ++y)
    {
        rows[y] = pixels->data() + y * rowBytes;
    }
    png_read_image(png, rows.data());
    // Reads on to IEND, so faults in the chunks after the pixels are found as well.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// ---- Hand-made files ----

void BigEndianAppend(std::string* out, uint32_t value)
{
    // The highest byte goes first, as PNG stores its numbers. The shift must be signed, since the
    // loop ends when it reaches -8.
    for (int shift = 24; shift >= 0; shift -= 8)
    {
        out->push_back(static_cast<char>((value >> shift) & 255));
    }
}

// Adds length, type and CRC around the data, 12 bytes in all. The length counts the data alone,
// while the CRC covers type and data, so it is run on in two calls. A bad CRC is the right one
// with its lowest bit turned, which is wrong for certain.
std::string ChunkMake(const char* type, const std::string& data, bool goodCrc = true)
{
    std::string chunk;
    BigEndianAppend(&chunk, static_cast<uint32_t>(data.size()));
    chunk.append(type, 4);
    chunk += data;
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
    BigEndianAppend(&chunk, static_cast<uint32_t>(goodCrc ? crc : crc ^ 1));
    return chunk;
}

// Makes the 13 data bytes of IHDR. Nothing is checked, so the tests can ask for a width of zero or
// an unknown interlace method.
std::string HeaderData(uint32_t width, uint32_t height, int bitDepth, int colourType, int interlace = 0)
{
    std::string data;
    BigEndianAppend(&data, width);
    BigEndianAppend(&data, height);
    data.push_back(static_cast<char>(bitDepth));
    data.push_back(static_cast<char>(colourType));
    // Compression method and filter method; 0 is the only value PNG defines for either.
    data.push_back(0);
    data.push_back(0);
    data.push_back(static_cast<char>(interlace));
    return data;
}

// Compresses with zlib framing (windowBits 15) or as raw deflate (-15).
std::string Compress(const std::string& data, int windowBits)
{
    z_stream stream;
    memset(&stream, 0, sizeof stream);
    deflateInit2(&stream, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives room for the whole result, so the single call with Z_FINISH below can
    // complete. The string is cut to the bytes really written afterwards.
    std::string out(deflateBound(&stream, data.size()) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Rows behind filter byte 0.
std::string UnfilteredRows(const Bytes& pixels, int width, int height, int channels)
{
    // Each row becomes 1 + width * channels bytes: a picture of 4 by 3 in RGB gives rows of 13
    // bytes and 39 in all. The tests below cut and damage data at these offsets.
    std::string data;
    for (int y = 0; y < height; ++y)
    {
        data.push_back(0);
        data.append(reinterpret_cast<const char*>(pixels.data()) + static_cast<size_t>(y) * width * channels,
                    static_cast<size_t>(width) * channels);
    }
    return data;
}

const std::string SIGNATURE("\x89PNG\r\n\x1a\n", 8);
// The length is given because the data contain a zero byte, at which a plain string literal would
// end.
const std::string CGBI_CHUNK = ChunkMake("CgBI", std::string("\x50\x00\x20\x06", 4));

// The CgBI chunk stands before IHDR, directly behind the signature.
std::string FileMake(const std::string& header, const std::string& imageData, bool cgbi = false)
{
    return SIGNATURE + (cgbi ? CGBI_CHUNK : std::string()) + ChunkMake("IHDR", header) +
           ChunkMake("IDAT", imageData) + ChunkMake("IEND", "");
}

class BitmapLoaderPNGTest : public ::testing::Test
{
protected:
    void SetUp() override { QuibMemoryInit(); }

    // Reads bytes through the engine; the bitmap belongs to the caller. The recorder then
    // holds the first warning of this reading.
    Bitmap* Decode(const std::string& bytes)
    {
        // Both resets are needed: the list still holds the alerts of the last reading, and the
        // warning state must be open again for this one to be recorded.
        recorder.alerts.clear();
        DebugWarningEncounteredReset();
        files.files["picture.png"] = bytes;
        File* file = files.Open("picture.png", FileManager::OPEN_READ, HEAP_TEMP);
        Bitmap* bitmap =
            BitmapLoaderPNG::instance.Load(file, theAllocatorBitmapData, HEAP_DEFAULT, HEAP_TEMP);
        // Closed here whether the picture was read or refused.
        files.Close(file);
        return bitmap;
    }

    // True when the engine reads bytes as exactly these pixels in format.
    ::testing::AssertionResult DecodesTo(const std::string& bytes, const Bytes& pixels, int width, int height,
                                         Bitmap::Format format)
    {
        Bitmap* bitmap = Decode(bytes);
        if (!bitmap)
        {
            return ::testing::AssertionFailure() << "refused";
        }
        // Format and size are compared first, so memcmp is reached only when the bitmap has as
        // many bytes as expected.
        bool same = bitmap->FormatGet() == format && bitmap->WidthGet() == width &&
                    bitmap->HeightGet() == height &&
                    memcmp(bitmap->DataGet(), pixels.data(), pixels.size()) == 0;
        // Released before the result is judged, so a failed comparison leaks nothing.
        BitmapManagerDefault::instance.Unload(bitmap);
        if (!same)
        {
            return ::testing::AssertionFailure() << "different pixels";
        }
        return ::testing::AssertionSuccess();
    }

    std::string Encode(Bitmap* bitmap)
    {
        File* file = files.Open("out.png", FileManager::OPEN_WRITE, HEAP_TEMP);
        bool saved = BitmapLoaderPNG::instance.Save(bitmap, file, HEAP_TEMP);
        files.Close(file);
        // A failed save is noted but does not stop the test; the caller gets whatever was written.
        EXPECT_TRUE(saved);
        return files.files["out.png"];
    }

    TestSupport::MemoryFileManager files;
    TestSupport::AlertRecorder recorder;
};

// 10 sizes, 2 channel counts, interlace on and off and 6 filter choices make 240 files. The
// smallest sizes leave some Adam7 passes empty: a picture of 1 by 1 has only the first.
TEST_F(BitmapLoaderPNGTest, ReadsWhatLibpngWritesForEveryFilterSizeAndInterlace)
{
    struct Size
    {
        int width;
        int height;
    };
    const Size sizes[] = {{1, 1}, {2, 1}, {1, 9},   {3, 5},   {7, 7},
                          {8, 8}, {9, 3}, {13, 17}, {33, 10}, {1025, 3}};
    const int filters[] = {PNG_FILTER_NONE, PNG_FILTER_SUB,   PNG_FILTER_UP,
                           PNG_FILTER_AVG,  PNG_FILTER_PAETH, PNG_ALL_FILTERS};
    unsigned seed = 1;
    for (const Size& size : sizes)
    {
        for (int channels : {3, 4})
        {
            for (bool interlace : {false, true})
            {
                for (int filter : filters)
                {
                    // The seed moves on with each file, so no two share their noise.
                    Bytes pixels = PixelsMake(size.width, size.height, channels, seed++);
                    EncodeOptions options;
                    options.colourType = channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
                    options.interlace = interlace;
                    options.filters = filter;
                    // Small IDAT chunks put chunk boundaries inside rows.
                    options.idatSize = 37 + seed % 200;
                    std::string file = LibpngEncode(pixels, size.width, size.height, options);
                    EXPECT_TRUE(DecodesTo(file, pixels, size.width, size.height,
                                          channels == 4 ? Bitmap::RGBA8 : Bitmap::RGB8))
                        << size.width << "x" << size.height << " channels " << channels << " interlace "
                        << interlace << " filter " << filter;
                }
            }
        }
    }
    EXPECT_TRUE(recorder.alerts.empty());
}

// Adds pictures of several megabytes, in larger IDAT chunks. The interlaced widths and heights are
// not all multiples of 8, so the last Adam7 block is partly outside the picture: 517 is 64 blocks
// and 5 columns.
TEST_F(BitmapLoaderPNGTest, ReadsLargePictures)
{
    struct Case
    {
        int width;
        int height;
        int channels;
        bool interlace;
    };
    const Case cases[] = {
        {1024, 1024, 4, false}, {2048, 300, 3, false}, {517, 1030, 4, true}, {1000, 999, 3, true}};
    for (const Case& c : cases)
    {
        Bytes pixels = PixelsMake(c.width, c.height, c.channels, c.width);
        EncodeOptions options;
        options.colourType = c.channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
        options.interlace = c.interlace;
        options.idatSize = 65536;
        std::string file = LibpngEncode(pixels, c.width, c.height, options);
        EXPECT_TRUE(
            DecodesTo(file, pixels, c.width, c.height, c.channels == 4 ? Bitmap::RGBA8 : Bitmap::RGB8))
            << c.width << "x" << c.height;
    }
}

TEST_F(BitmapLoaderPNGTest, ReverseFilterMatchesTheDefinitionsForAllPixelSizes)
{
    // Every filter against a plain reading of the PNG definitions, in place and for the first
    // row, with row lengths around the vector widths.
    std::mt19937 random(7);
    for (int bpp = 1; bpp <= 8; ++bpp)
    {
        for (int pixelsPerRow : {1, 2, 3, 4, 5, 6, 7, 8, 11, 16, 17, 33})
        {
            int rowBytes = pixelsPerRow * bpp;
            // Type 5 is not defined by PNG. Its prediction here is 0, so ReverseFilter must leave
            // such a row as it is; refusing the type is the loader's part.
            for (int filter = 0; filter <= 5; ++filter)
            {
                for (bool first : {false, true})
                {
                    Bytes previous(rowBytes), row(rowBytes), expected(rowBytes);
                    for (int i = 0; i < rowBytes; ++i)
                    {
                        previous[i] = static_cast<unsigned char>(random());
                        row[i] = static_cast<unsigned char>(random());
                    }
                    for (int i = 0; i < rowBytes; ++i)
                    {
                        // The left neighbour comes from the restored bytes in expected, not from
                        // the filtered row, since each prediction builds on finished pixels.
                        // Neighbours outside the picture count as 0.
                        int a = i >= bpp ? expected[i - bpp] : 0;
                        int b = first ? 0 : previous[i];
                        int c = (!first && i >= bpp) ? previous[i - bpp] : 0;
                        int p = a + b - c;
                        int pa = abs(p - a), pb = abs(p - b), pc = abs(p - c);
                        // The order settles ties: left before above, above before upper left.
                        int paeth = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
                        // Indexed by filter type. The sum for the average is taken in int, where
                        // 255 + 255 does not wrap.
                        int predictions[6] = {0, a, b, (a + b) / 2, paeth, 0};
                        // The cast wraps the sum modulo 256, as PNG filters are defined: 200 + 100
                        // gives 44.
                        expected[i] = static_cast<unsigned char>(row[i] + predictions[filter]);
                    }
                    // A null previous row stands for the first row of the picture, where the row
                    // above counts as zeros.
                    ReverseFilter(filter, row.data(), first ? nullptr : previous.data(), rowBytes, bpp);
                    EXPECT_TRUE(row == expected) << "bpp " << bpp << " pixels " << pixelsPerRow << " filter "
                                                 << filter << " first " << first;
                }
            }
        }
    }
    EXPECT_EQ(PaethPredictor(10, 10, 10), 10);
    // Left 1, above 9 and upper left 1 give the estimate 9, which is above itself. In the next
    // line the estimate is 1 + 9 - 5 = 5, which is the upper left one. In the last it is 2, and
    // above, 3, is nearest.
    EXPECT_EQ(PaethPredictor(1, 9, 1), 9);
    EXPECT_EQ(PaethPredictor(1, 9, 5), 5);
    EXPECT_EQ(PaethPredictor(7, 3, 8), 3);
}

TEST_F(BitmapLoaderPNGTest, TransferToDestinationScattersByColumnMask)
{
    // Pass 3 of Adam7 (mask 17: columns 0 and 4 of every 8) on an 11-pixel row, and an
    // irregular mask.
    unsigned char pass[3] = {1, 2, 3};
    unsigned char row[11];
    // The fill shows any byte written outside the chosen columns.
    memset(row, 0xEE, sizeof row);
    // Bits 0 and 4 are set in 17, so the three pixels land in columns 0, 4 and 8.
    TransferToDestination(row, pass, 8, 11, 17);
    const unsigned char expected[11] = {1, 0xEE, 0xEE, 0xEE, 2, 0xEE, 0xEE, 0xEE, 3, 0xEE, 0xEE};
    EXPECT_EQ(memcmp(row, expected, sizeof row), 0);

    unsigned char pairs[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    unsigned char wide[20];
    memset(wide, 0, sizeof wide);
    // At 16 bits a pixel, four pairs go to columns 0, 1, 3 and 8. Column 9 is also in the mask but
    // lies past the width of 9, so its two bytes must stay zero.
    TransferToDestination(wide, pairs, 16, 9, 0x0B); // columns 0, 1, 3 of each 8
    const unsigned char expectedWide[20] = {1, 2, 3, 4, 0, 0, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 7, 8, 0, 0};
    EXPECT_EQ(memcmp(wide, expectedWide, sizeof wide), 0);
}

TEST_F(BitmapLoaderPNGTest, ReadsTheCgBIFormWithRawDeflateAndBlueRedExchanged)
{
    for (int channels : {3, 4})
    {
        for (int interlace : {0, 1})
        {
            // Stored pixels are blue, green, red (alpha); the bitmap gets red, green, blue.
            const int width = 5;
            const int height = 3;
            Bytes stored = PixelsMake(width, height, channels, 40 + channels);
            // Known, different values, so the exchange must show in the first pixel: 10, 20, 30 is
            // stored and 30, 20, 10 is expected.
            stored[0] = 10;
            stored[1] = 20;
            stored[2] = 30;
            if (channels == 4)
            {
                stored[3] = 40;
            }
            Bytes expected = stored;
            for (size_t i = 0; i < expected.size(); i += channels)
            {
                std::swap(expected[i], expected[i + 2]);
            }
            std::string rows;
            if (interlace)
            {
                // Filtered rows of each Adam7 pass, filter type 0.
                const int firstRow[7] = {0, 0, 4, 0, 2, 0, 1}, rowStep[7] = {8, 8, 8, 4, 4, 2, 2};
                const int firstColumn[7] = {0, 4, 0, 2, 0, 1, 0}, columnStep[7] = {8, 8, 4, 4, 2, 2, 1};
                for (int p = 0; p < 7; ++p)
                {
                    // A pass without columns has no rows in the stream, not even their filter
                    // bytes. At a width of 5 each pass has at least one column.
                    if (firstColumn[p] >= width)
                    {
                        continue;
                    }
                    for (int y = firstRow[p]; y < height; y += rowStep[p])
                    {
                        rows.push_back(0);
                        for (int x = firstColumn[p]; x < width; x += columnStep[p])
                        {
                            rows.append(reinterpret_cast<const char*>(&stored[(y * width + x) * channels]),
                                        channels);
                        }
                    }
                }
            }
            else
            {
                rows = UnfilteredRows(stored, width, height, channels);
            }
            int colourType = channels == 4 ? 6 : 2;
            std::string header = HeaderData(width, height, 8, colourType, interlace);
            Bitmap::Format format = channels == 4 ? Bitmap::RGBA8 : Bitmap::RGB8;
            EXPECT_TRUE(
                DecodesTo(FileMake(header, Compress(rows, -15), true), expected, width, height, format))
                << channels << " " << interlace;
            // Looks at the pixel itself, apart from the exchange the test made above. The file is
            // decoded again because DecodesTo has already released its bitmap.
            if (channels == 4 && !interlace)
            {
                Bitmap* bitmap = Decode(FileMake(header, Compress(rows, -15), true));
                ASSERT_NE(bitmap, nullptr);
                const unsigned char* first = static_cast<const unsigned char*>(bitmap->DataGet());
                EXPECT_EQ(first[0], 30);
                EXPECT_EQ(first[1], 20);
                EXPECT_EQ(first[2], 10);
                EXPECT_EQ(first[3], 40);
                BitmapManagerDefault::instance.Unload(bitmap);
            }
            // Each form takes only its own kind of stream.
            EXPECT_EQ(Decode(FileMake(header, Compress(rows, 15), true)), nullptr);
            EXPECT_EQ(recorder.alerts.size(), 1u);
            EXPECT_EQ(Decode(FileMake(header, Compress(rows, -15), false)), nullptr);
            EXPECT_EQ(recorder.alerts.size(), 1u);
        }
    }
}

// libpng writes these files correctly, so a refusal is due to the kind of picture and not to
// damage. The warning is compared in full, so each case must be stopped by the intended check.
TEST_F(BitmapLoaderPNGTest, RefusesUnsupportedPicturesWithTheirWarning)
{
    // Eight bytes a pixel is what 16-bit RGBA needs; the other layouts use the front part.
    Bytes samples = PixelsMake(6, 4, 8, 3); // enough bytes for every layout below
    struct Case
    {
        const char* name;
        int colourType;
        int bitDepth;
        bool palette;
        bool transparency;
        const char* warning;
    };
    const Case cases[] = {
        {"palette", PNG_COLOR_TYPE_PALETTE, 8, true, false,
         "BitmapLoaderPNG::Load -- Paletes not currently supported.\n"},
        {"transparency", PNG_COLOR_TYPE_RGB, 8, false, true,
         "BitmapLoaderPNG::Load -- Paletes not currently supported.\n"},
        {"grey", PNG_COLOR_TYPE_GRAY, 8, false, false,
         "BitmapLoaderPNG::Load -- Unsupported color type: 0\n"},
        {"grey alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false,
         "BitmapLoaderPNG::Load -- Unsupported color type: 4\n"},
        {"16-bit RGB", PNG_COLOR_TYPE_RGB, 16, false, false,
         "BitmapLoaderPNG::Load -- Unsupported bit depth: 16\n"},
        {"16-bit RGBA", PNG_COLOR_TYPE_RGBA, 16, false, false,
         "BitmapLoaderPNG::Load -- Unsupported bit depth: 16\n"},
    };
    for (const Case& c : cases)
    {
        for (int i = 0; i < 6 * 4; ++i)
        {
            samples[i] &= 3; // palette indices stay inside the palette
        }
        EncodeOptions options;
        options.colourType = c.colourType;
        options.bitDepth = c.bitDepth;
        options.palette = c.palette;
        options.transparency = c.transparency;
        std::string file = LibpngEncode(samples, 6, 4, options);
        EXPECT_EQ(Decode(file), nullptr) << c.name;
        // Stops the test here if there is no alert, since the next line reads the first one.
        ASSERT_EQ(recorder.alerts.size(), 1u) << c.name;
        EXPECT_EQ(recorder.alerts[0], std::string("Warning -- ") + c.warning) << c.name;
    }
}

TEST_F(BitmapLoaderPNGTest, RefusesDamagedFiles)
{
    Bytes pixels = PixelsMake(4, 3, 3, 9);
    std::string rows = UnfilteredRows(pixels, 4, 3, 3);
    std::string header = HeaderData(4, 3, 8, 2);
    std::string good = FileMake(header, Compress(rows, 15));
    // The undamaged file has to be readable, or the refusals below would prove nothing about the
    // damage.
    ASSERT_TRUE(DecodesTo(good, pixels, 4, 3, Bitmap::RGB8));
    std::string badFilter = rows;
    // Rows are 13 bytes, so byte 13 is the filter type of the second row.
    badFilter[13] = 5;
    struct Case
    {
        const char* name;
        std::string file;
        // Some refusals are silent, such as a wrong signature or absent image data; the flag is
        // checked both ways.
        bool warns;
    };
    // Most cases change one thing in the good file. The first 26 bytes of the rows are two rows of
    // three, and a header of 12 bytes is one short. The last 12 bytes of the file are IEND; the
    // tEXt chunk put in their place is cut to 10 of its 14 bytes and so ends before its CRC. The
    // last picture claims 240,000,000 bytes but brings 39.
    const Case cases[] = {
        {"no signature", "GIF89a" + good.substr(6), false},
        {"empty", "", false},
        {"no header", SIGNATURE + ChunkMake("IDAT", Compress(rows, 15)) + ChunkMake("IEND", ""), true},
        {"no image data", SIGNATURE + ChunkMake("IHDR", header) + ChunkMake("IEND", ""), false},
        {"short header",
         SIGNATURE + ChunkMake("IHDR", header.substr(0, 12)) + ChunkMake("IDAT", Compress(rows, 15)), true},
        {"two headers",
         SIGNATURE + ChunkMake("IHDR", header) + ChunkMake("IHDR", header) +
             ChunkMake("IDAT", Compress(rows, 15)),
         true},
        {"zero width", FileMake(HeaderData(0, 3, 8, 2), Compress(rows, 15)), true},
        {"interlace method 2", FileMake(HeaderData(4, 3, 8, 2, 2), Compress(rows, 15)), false},
        {"too few rows", FileMake(header, Compress(rows.substr(0, 26), 15)), true},
        {"one byte short", FileMake(header, Compress(rows.substr(0, rows.size() - 1), 15)), true},
        {"one byte too many", FileMake(header, Compress(rows + "x", 15)), true},
        {"filter type 5", FileMake(header, Compress(badFilter, 15)), true},
        {"stream cut", FileMake(header, Compress(rows, 15).substr(0, 20)), true},
        {"not deflate", FileMake(header, rows), true},
        {"IDAT CRC wrong",
         SIGNATURE + ChunkMake("IHDR", header) + ChunkMake("IDAT", Compress(rows, 15), false) +
             ChunkMake("IEND", ""),
         true},
        {"IHDR CRC wrong",
         SIGNATURE + ChunkMake("IHDR", header, false) + ChunkMake("IDAT", Compress(rows, 15)) +
             ChunkMake("IEND", ""),
         true},
        {"chunk longer than the file",
         good.substr(0, good.size() - 12) + ChunkMake("tEXt", "ab").substr(0, 10), true},
        {"huge picture", FileMake(HeaderData(0x7FFFFFFF, 0x7FFFFFFF, 8, 6), Compress(rows, 15)), true},
        {"picture larger than its data", FileMake(HeaderData(20000, 3000, 8, 6), Compress(rows, 15)), true},
    };
    // Counted before the loop and compared after it, so a block kept by any refusal shows as a
    // difference.
    uint64_t blocks = theMemory->AllocationCountGet(HEAP_DEFAULT);
    for (const Case& c : cases)
    {
        EXPECT_EQ(Decode(c.file), nullptr) << c.name;
        EXPECT_EQ(!recorder.alerts.empty(), c.warns) << c.name;
    }
    EXPECT_EQ(theMemory->AllocationCountGet(HEAP_DEFAULT), blocks);
}

TEST_F(BitmapLoaderPNGTest, SkipsAncillaryChunksAndEmptyImageDataChunks)
{
    Bytes pixels = PixelsMake(4, 3, 4, 11);
    std::string rows = UnfilteredRows(pixels, 4, 3, 4);
    std::string stream = Compress(rows, 15);
    // The wrong CRCs of gAMA and tEXt must not matter, as these chunks are skipped. The stream is
    // split after 5 bytes with a foreign chunk between the parts, and empty IDAT chunks stand
    // before and after it.
    std::string file = SIGNATURE + ChunkMake("IHDR", HeaderData(4, 3, 8, 6)) +
                       ChunkMake("gAMA", "abcd", false) + ChunkMake("IDAT", "") +
                       ChunkMake("IDAT", stream.substr(0, 5)) + ChunkMake("tEXt", "Comment\0x", false) +
                       ChunkMake("IDAT", stream.substr(5)) + ChunkMake("IDAT", "") + ChunkMake("IEND", "");
    EXPECT_TRUE(DecodesTo(file, pixels, 4, 3, Bitmap::RGBA8));
    // A file that ends without IEND is complete once its image data are.
    EXPECT_TRUE(DecodesTo(file.substr(0, file.size() - 12), pixels, 4, 3, Bitmap::RGBA8));
    EXPECT_TRUE(recorder.alerts.empty());
}

TEST_F(BitmapLoaderPNGTest, DamagedFilesAreRefusedOrReadUnchanged)
{
    // Every cut of a few small files, and random bit flips: the reader either refuses the file
    // or gives exactly the original pixels, and always releases its memory.
    struct Source
    {
        std::string file;
        Bytes pixels;
        int width;
        int height;
        Bitmap::Format format;
    };
    // Three kinds of file: filtered RGBA in small IDAT chunks, interlaced RGB, and the CgBI form,
    // whose expected pixels have red and blue exchanged.
    std::vector<Source> sources;
    {
        Bytes pixels = PixelsMake(9, 7, 4, 21);
        EncodeOptions options;
        options.colourType = PNG_COLOR_TYPE_RGBA;
        options.idatSize = 60;
        sources.push_back({LibpngEncode(pixels, 9, 7, options), pixels, 9, 7, Bitmap::RGBA8});
        options.colourType = PNG_COLOR_TYPE_RGB;
        options.interlace = true;
        Bytes rgb = PixelsMake(9, 7, 3, 22);
        sources.push_back({LibpngEncode(rgb, 9, 7, options), rgb, 9, 7, Bitmap::RGB8});
        Bytes stored = PixelsMake(6, 5, 4, 23);
        Bytes expected = stored;
        for (size_t i = 0; i < expected.size(); i += 4)
        {
            std::swap(expected[i], expected[i + 2]);
        }
        sources.push_back(
            {FileMake(HeaderData(6, 5, 8, 6), Compress(UnfilteredRows(stored, 6, 5, 4), -15), true), expected,
             6, 5, Bitmap::RGBA8});
    }
    uint64_t blocks = theMemory->AllocationCountGet(HEAP_DEFAULT);
    std::mt19937 random(5);
    int refused = 0;
    int cases = 0;
    for (const Source& source : sources)
    {
        std::vector<std::string> damaged;
        // The step grows with the length: each length up to 40 is tried, then every second one,
        // and so on. The start with its signature and header is covered most densely, and the full
        // length is left out.
        for (size_t length = 0; length < source.file.size(); length += 1 + length / 40)
        {
            damaged.push_back(source.file.substr(0, length));
        }
        for (int flip = 0; flip < 90; ++flip)
        {
            std::string file = source.file;
            // One, two or three flips in turn. A flip may hit the same bit twice and restore it,
            // which is harmless because the original pixels are then the right answer.
            for (int bits = 1 + flip % 3; bits > 0; --bits)
            {
                // The generator has a fixed seed, so a failing file comes back in every run.
                file[random() % file.size()] ^= static_cast<char>(1 << (random() % 8));
            }
            damaged.push_back(file);
        }
        for (const std::string& file : damaged)
        {
            ++cases;
            Bitmap* bitmap = Decode(file);
            if (!bitmap)
            {
                ++refused;
                continue;
            }
            // Damage can fall where it does not touch the picture, as when only the closing chunk
            // is cut off. A file that is accepted must then match in everything.
            EXPECT_EQ(bitmap->FormatGet(), source.format);
            EXPECT_EQ(bitmap->WidthGet(), source.width);
            EXPECT_EQ(bitmap->HeightGet(), source.height);
            EXPECT_EQ(memcmp(bitmap->DataGet(), source.pixels.data(), source.pixels.size()), 0);
            BitmapManagerDefault::instance.Unload(bitmap);
        }
    }
    // Makes sure the damage really bites; if most files were accepted, the comparisons above would
    // say little about refusing.
    EXPECT_GT(refused, cases / 2);
    EXPECT_EQ(theMemory->AllocationCountGet(HEAP_DEFAULT), blocks);
}

TEST_F(BitmapLoaderPNGTest, SavedFilesReadBackThroughLibpngAndTheEngine)
{
    struct Case
    {
        int width;
        int height;
        Bitmap::Format format;
        int colourType;
    };
    // The sizes run from a single pixel to rows of 1025 and a column of 20000 rows. The colour
    // type is 2 for three channels and 6 for four, in the BGR formats too.
    const Case cases[] = {{1, 1, Bitmap::RGBA8, 6},    {1, 1, Bitmap::RGB8, 2},     {7, 3, Bitmap::RGB8, 2},
                          {1025, 3, Bitmap::RGBA8, 6}, {640, 480, Bitmap::RGB8, 2}, {5, 9, Bitmap::BGR8, 2},
                          {4, 4, Bitmap::BGRA8, 6},    {3, 20000, Bitmap::RGB8, 2}};
    for (const Case& c : cases)
    {
        int channels = Bitmap::BytesPerPixelGet(c.format);
        Bytes pixels = PixelsMake(c.width, c.height, channels, c.width + c.height);
        Bitmap bitmap;
        bitmap.DataSet(pixels.data(), Point2<int>(c.width, c.height), c.format);
        std::string file = Encode(&bitmap);
        Bytes decoded;
        int width = 0, height = 0, colourType = -1;
        ASSERT_TRUE(LibpngDecode(file, &decoded, &width, &height, &colourType)) << c.width << "x" << c.height;
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(colourType, c.colourType);
        // The bytes are expected in the order they were given, for the BGR formats as well, so no
        // exchange takes place on the way.
        EXPECT_TRUE(decoded == pixels) << c.width << "x" << c.height;
        EXPECT_TRUE(DecodesTo(file, pixels, c.width, c.height, channels == 4 ? Bitmap::RGBA8 : Bitmap::RGB8));
        bitmap.Deinit();
    }
    EXPECT_TRUE(recorder.alerts.empty());
}

TEST_F(BitmapLoaderPNGTest, SavedFileHasOneImageDataChunkWithItsLengthAndCrc)
{
    unsigned char pixel[4] = {1, 2, 3, 4};
    Bitmap bitmap;
    bitmap.DataSet(pixel, Point2<int>(1, 1), Bitmap::RGBA8);
    std::string file = Encode(&bitmap);
    // Signature 8, IHDR 12 + 13, then the 12 framing bytes each of IDAT and IEND. The file must be
    // longer, as even one pixel needs some compressed data, and the offsets below rely on it.
    ASSERT_GT(file.size(), 8u + 25 + 12 + 12);
    EXPECT_EQ(file.substr(0, 8), SIGNATURE);
    EXPECT_EQ(file.substr(8, 25), ChunkMake("IHDR", HeaderData(1, 1, 8, 6)));
    // From byte 33, behind signature and IHDR, up to the 12 bytes of IEND.
    std::string idat = file.substr(33, file.size() - 33 - 12);
    // Without the casts a byte of 128 or more would be negative where char is signed, and would
    // spoil the higher bits.
    uint32_t length = (static_cast<unsigned char>(idat[0]) << 24) |
                      (static_cast<unsigned char>(idat[1]) << 16) |
                      (static_cast<unsigned char>(idat[2]) << 8) | static_cast<unsigned char>(idat[3]);
    // The length field and its 12 framing bytes fill the whole stretch, so there is no second
    // chunk in it.
    ASSERT_EQ(length + 12, idat.size());
    // The chunk is built again from its own data; equality shows that type and CRC are right.
    EXPECT_EQ(idat, ChunkMake("IDAT", idat.substr(8, length)));
    EXPECT_EQ(file.substr(file.size() - 12), ChunkMake("IEND", ""));
}

TEST_F(BitmapLoaderPNGTest, SaveRefusesOtherFormatsAndReportsWriteFailure)
{
    unsigned char pixels[8] = {};
    Bitmap bitmap;
    bitmap.DataSet(pixels, Point2<int>(2, 2), Bitmap::LA8);
    File* file = files.Open("out.png", FileManager::OPEN_WRITE, HEAP_TEMP);
    EXPECT_FALSE(BitmapLoaderPNG::instance.Save(&bitmap, file, HEAP_TEMP));
    files.Close(file);
    // The format is refused with a warning, while the return value alone tells the caller that
    // nothing was saved.
    ASSERT_EQ(recorder.alerts.size(), 1u);
    EXPECT_EQ(recorder.alerts[0], "Warning -- BimapLoaderPNG::Save -- Format not supported: 4\n");

    // A file opened only for reading takes no bytes.
    bitmap.DataSet(pixels, Point2<int>(2, 2), Bitmap::RGB8);
    // The entry is made first so that there is a file to open for reading.
    files.files["read-only.png"] = "";
    file = files.Open("read-only.png", FileManager::OPEN_READ, HEAP_TEMP);
    EXPECT_FALSE(BitmapLoaderPNG::instance.Save(&bitmap, file, HEAP_TEMP));
    files.Close(file);
}
} // namespace
