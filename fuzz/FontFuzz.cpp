// Bitmap font documents through the font manager (glyphs cut from the project's font picture),
// then a text measured.
#include "Font.h"
#include "FontManager.h"
#include "FuzzSupport.h"

using namespace Velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::MemoryFiles& files = Fuzz::Start();
    files.Set("Graphics/Fonts/Fuzz.json", data, size);
    files.Set("Graphics/Fonts/Fuzz.png", Fuzz::DataRead("Graphics/Fonts/Demo.png"));
    Font* font = FontManager::instance.Load("Fuzz", theFiles);
    if (font)
    {
        font->OpaqueBoundsGet("Velmora 1234 \xc3\xa9\xe2\x82\xac!", true);
        FontManager::instance.Unload(font);
    }
    return 0;
}
