// texconv tex|img IN.png OUT [--straight]: writes a PNG picture in the pre-processed forms the
// engine reads before the PNG itself: ".tex" (one texture's pixels) or ".img" (the picture cut
// into power-of-two pieces as the image loader cuts it). Colours are premultiplied by alpha as
// the loaders premultiply PNG pictures; --straight keeps them as they are. Exits with 1 (after a
// message) when the picture cannot be read or the output cannot be written, 2 on bad usage.
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "BitmapSplitter.h"
#include "Debug.h"
#include "File.h"
#include "FileManagerStdio.h"
#include "LittleEndian.h"
#include "Memory.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <zlib.h>

using namespace Velmora;

namespace
{
// The image loader's cutting: pieces of 8 to 1024 pixels, padding up to 256.
const int SPLIT_SIZE_MINIMUM = 8;
const int SPLIT_SIZE_MAXIMUM = 1024;
const int SPLIT_PAD_LIMIT = 256;

void PixelsPut(std::string* out, Bitmap* bitmap)
{
    out->append(static_cast<const char*>(bitmap->DataGet()),
                Bitmap::DataSizeGet(bitmap->SizeGet(), bitmap->FormatGet()));
}

// One segment: its texture's size and pixels, where it lies in the picture and the part of the
// texture holding the picture.
void SegmentPut(std::string* payload, Bitmap* texture, const Point2<int>& position, const Box2<int>& region)
{
    while (payload->size() % 4)
    {
        payload->push_back('\0');
    }
    LittleEndian32Append(payload, static_cast<uint32_t>(texture->WidthGet()));
    LittleEndian32Append(payload, static_cast<uint32_t>(texture->HeightGet()));
    LittleEndianFloatAppend(payload, static_cast<float>(position.x));
    LittleEndianFloatAppend(payload, static_cast<float>(position.y));
    LittleEndianFloatAppend(payload, static_cast<float>(region.x));
    LittleEndianFloatAppend(payload, static_cast<float>(region.y));
    LittleEndianFloatAppend(payload, static_cast<float>(region.width));
    LittleEndianFloatAppend(payload, static_cast<float>(region.height));
    LittleEndian32Append(
        payload, static_cast<uint32_t>(Bitmap::DataSizeGet(texture->SizeGet(), texture->FormatGet())));
    PixelsPut(payload, texture);
}

std::string TexturePayloadGet(Bitmap* bitmap)
{
    std::string payload;
    LittleEndian32Append(&payload, static_cast<uint32_t>(bitmap->FormatGet()));
    LittleEndian32Append(&payload, static_cast<uint32_t>(bitmap->WidthGet()));
    LittleEndian32Append(&payload, static_cast<uint32_t>(bitmap->HeightGet()));
    PixelsPut(&payload, bitmap);
    return payload;
}

// False when the splitter fails.
bool ImagePayloadGet(Bitmap* bitmap, std::string* payload)
{
    bool success = false;
    BitmapSplitterSegmentTable* pieces =
        BitmapSplitter::instance.Split(bitmap, &success, SPLIT_SIZE_MINIMUM, SPLIT_SIZE_MAXIMUM,
                                       SPLIT_PAD_LIMIT, theAllocatorBitmapData, HEAP_DEFAULT, HEAP_TEMP);
    if (!success)
    {
        return false;
    }
    LittleEndian32Append(payload, static_cast<uint32_t>(pieces ? pieces->SizeGet() : 1));
    LittleEndian32Append(payload, static_cast<uint32_t>(bitmap->FormatGet()));
    if (!pieces)
    {
        SegmentPut(payload, bitmap, Point2<int>(0, 0),
                   Box2<int>(0, 0, bitmap->WidthGet(), bitmap->HeightGet()));
        return true;
    }
    for (int i = 0; i < pieces->SizeGet(); ++i)
    {
        BitmapSplitterSegment& piece = (*pieces)[i];
        SegmentPut(payload, piece.bitmap, piece.position, piece.region);
        BitmapManagerDefault::instance.Unload(piece.bitmap);
    }
    pieces->Deinit();
    delete pieces;
    return true;
}

// The container: the payload's size, then the payload as a raw deflate stream.
bool ContainerGet(const std::string& payload, std::string* file)
{
    if (payload.size() > UINT32_MAX)
    {
        return false;
    }
    z_stream stream;
    memset(&stream, 0, sizeof(stream));
    if (deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    {
        return false;
    }
    std::vector<unsigned char> compressed(deflateBound(&stream, payload.size()) + 64);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(payload.data()));
    stream.avail_in = static_cast<uInt>(payload.size());
    stream.next_out = compressed.data();
    stream.avail_out = static_cast<uInt>(compressed.size());
    int result = deflate(&stream, Z_FINISH);
    size_t written = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
    {
        return false;
    }
    file->clear();
    LittleEndian32Append(file, static_cast<uint32_t>(payload.size()));
    file->append(reinterpret_cast<const char*>(compressed.data()), written);
    return true;
}

Bitmap* PictureLoad(const char* path)
{
    FileManagerStdio files;
    files.Init(nullptr);
    File* file = files.Open(path, FileManager::OPEN_READ, HEAP_TEMP);
    if (!file)
    {
        return nullptr;
    }
    Bitmap* bitmap = BitmapLoaderPNG::instance.Load(file, theAllocatorBitmapData, HEAP_DEFAULT, HEAP_TEMP);
    files.Close(file);
    return bitmap;
}

bool FileWrite(const char* path, const std::string& contents)
{
    FILE* out = fopen(path, "wb");
    if (!out)
    {
        return false;
    }
    bool written = fwrite(contents.data(), 1, contents.size(), out) == contents.size();
    return fclose(out) == 0 && written;
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<const char*> positional;
    bool straight = false;
    for (int i = 1; i < argc; ++i)
    {
        if (strcmp(argv[i], "--straight") == 0)
        {
            straight = true;
        }
        else
        {
            positional.push_back(argv[i]);
        }
    }
    if (positional.size() != 3 || (strcmp(positional[0], "tex") != 0 && strcmp(positional[0], "img") != 0))
    {
        fprintf(stderr, "usage: texconv tex|img IN.png OUT [--straight]\n");
        return 2;
    }
    const bool image = strcmp(positional[0], "img") == 0;
    const char* input = positional[1];
    const char* output = positional[2];
    QuibMemoryInit();
    Bitmap* bitmap = PictureLoad(input);
    if (!bitmap)
    {
        fprintf(stderr, "texconv -- unable to read picture: \"%s\"\n", input);
        return 1;
    }
    if (!straight)
    {
        bitmap->PreMultiplyAlpha();
    }
    std::string payload;
    bool made = image ? ImagePayloadGet(bitmap, &payload) : (payload = TexturePayloadGet(bitmap), true);
    BitmapManagerDefault::instance.Unload(bitmap);
    std::string file;
    if (!made || !ContainerGet(payload, &file))
    {
        fprintf(stderr, "texconv -- unable to convert picture: \"%s\"\n", input);
        return 1;
    }
    if (!FileWrite(output, file))
    {
        fprintf(stderr, "texconv -- unable to write: \"%s\"\n", output);
        return 1;
    }
    return 0;
}
