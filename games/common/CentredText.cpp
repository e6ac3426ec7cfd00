/*
 * Keeps two bounded lines of text with a countdown and a sweep clock; Show restarts both clocks,
 * and each then runs on its own.
 */
#include "CentredText.h"

namespace Velmora
{
void CentredText::Copy(char* destination, const char* source)
{
    int length = 0;
    while (source[length] && length < LINE_BYTES - 1)
    {
        length++;
    }
    // Step back over a sequence that the limit cut.
    if (source[length])
    {
        // A continuation byte at the cut means a split character: a two-byte one starting at index
        // 62 moves length from 63 back to 62, which drops it whole.
        while (length > 0 && (static_cast<unsigned char>(source[length]) & 0xC0) == 0x80)
        {
            length--;
        }
    }
    for (int i = 0; i < length; i++)
    {
        destination[i] = source[i];
    }
    destination[length] = '\0';
}

void CentredText::Show(const char* first, const char* second, unsigned durationMs)
{
    if (first)
    {
        Copy(line1, first);
    }
    if (second)
    {
        Copy(line2, second);
    }
    timeRemaining = durationMs;
    sparkleTime = 0;
}

bool CentredText::Update(unsigned dt)
{
    // Comparing before subtracting keeps the unsigned time from wrapping; a dt equal to the time
    // left ends the display.
    if (timeRemaining > dt)
    {
        timeRemaining -= dt;
        return true;
    }
    timeRemaining = 0;
    return false;
}

float CentredText::SparkleProgressGet(unsigned sweepMs) const
{
    if (sweepMs == 0)
    {
        return 1.0f;
    }
    float t = static_cast<float>(sparkleTime) / static_cast<float>(sweepMs);
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}
} // namespace Velmora
