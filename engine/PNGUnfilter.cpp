// The kernels that undo PNG's row filters and place interlaced pixels: plain loops for every
// pixel size, and vector forms (SSE2) of the 3- and 4-byte pixels that the engine's pictures use.

#include "BitmapLoaderPNG.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Velmora
{
namespace
{
// Picks whichever of left (a), above (b) and upper left (c) lies nearest to a + b - c. The
// distances simplify to |b - c|, |a - c| and |a + b - 2c|, hence pc as the sum of the signed pa
// and pb. For a = 10, b = 20, c = 12 they are 8, 2 and 6, so b is taken.
inline unsigned char PaethPredictorInline(int a, int b, int c)
{
    int pa = b - c;
    int pb = a - c;
    int pc = pa + pb;
    pa = pa < 0 ? -pa : pa;
    pb = pb < 0 ? -pb : pb;
    pc = pc < 0 ? -pc : pc;
    // The order of the tests settles ties as PNG requires: left first, then above, then upper
    // left. Another order would decode some pixels wrongly.
    if (pa <= pb && pa <= pc)
    {
        return static_cast<unsigned char>(a);
    }
    return static_cast<unsigned char>(pb <= pc ? b : c);
}

// Handles any pixel size and a missing row above, whose bytes count as 0, as do those left of the
// first pixel. Source and destination may be the same row: each source byte is read before its
// place is written, and the left neighbour is taken from the finished output. Sums wrap at 256, as
// the filters require.
void ReverseFilterGeneric(int filterType, unsigned char* destination, const unsigned char* source,
                          const unsigned char* previous, int rowBytes, int bpp)
{
    switch (filterType)
    {
        case 1:
            for (int i = 0; i < rowBytes; ++i)
            {
                destination[i] =
                    static_cast<unsigned char>(source[i] + (i >= bpp ? destination[i - bpp] : 0));
            }
            return;
        case 2:
            for (int i = 0; i < rowBytes; ++i)
            {
                destination[i] = static_cast<unsigned char>(source[i] + (previous ? previous[i] : 0));
            }
            return;
        case 3:
            for (int i = 0; i < rowBytes; ++i)
            {
                int a = i >= bpp ? destination[i - bpp] : 0;
                int b = previous ? previous[i] : 0;
                // The sum is made in int, so it keeps its ninth bit: 200 and 100 average to 150.
                // Only the final addition wraps.
                destination[i] = static_cast<unsigned char>(source[i] + ((a + b) >> 1));
            }
            return;
        case 4:
            for (int i = 0; i < rowBytes; ++i)
            {
                int a = i >= bpp ? destination[i - bpp] : 0;
                int b = previous ? previous[i] : 0;
                int c = (previous && i >= bpp) ? previous[i - bpp] : 0;
                destination[i] = static_cast<unsigned char>(source[i] + PaethPredictorInline(a, b, c));
            }
            return;
        default:
            // Filter 0 stores the bytes unchanged, so a row processed in place needs no work.
            if (destination != source)
            {
                memmove(destination, source, rowBytes);
            }
            return;
    }
}

#if defined(__SSE2__)
// Pixels of 3 or 4 bytes move through the low lanes of a vector; bytes beyond the pixel are
// neither read nor written.
template <int BPP>
inline __m128i PixelLoad(const unsigned char* pointer)
{
    // Starts at zero so that with 3-byte pixels the fourth byte of the lane is 0 and not leftover
    // data.
    int value = 0;
    memcpy(&value, pointer, BPP);
    return _mm_cvtsi32_si128(value);
}

template <int BPP>
inline void PixelStore(unsigned char* pointer, __m128i pixel)
{
    int value = _mm_cvtsi128_si32(pixel);
    memcpy(pointer, &value, BPP);
}

// Needs a row above; ReverseFilterFast checks for it. Bytes in this filter do not depend on their
// left neighbours, so 16 are done at once whatever the pixel size.
void UnfilterUp(unsigned char* destination, const unsigned char* source, const unsigned char* previous,
                int rowBytes)
{
    int i = 0;
    for (; i + 16 <= rowBytes; i += 16)
    {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(previous + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + i), _mm_add_epi8(x, b));
    }
    for (; i < rowBytes; ++i)
    {
        destination[i] = static_cast<unsigned char>(source[i] + previous[i]);
    }
}

// Sub adds the pixel to its left: a running sum, four pixels at a time.
void UnfilterSub4(unsigned char* destination, const unsigned char* source, int rowBytes)
{
    // The last finished pixel, repeated in all four lanes by the vector loop. Zero stands for the
    // missing pixel left of the row.
    __m128i carry = _mm_setzero_si128();
    int i = 0;
    for (; i + 16 <= rowBytes; i += 16)
    {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        // Pixels p0, p1, p2, p3 become p0, p0+p1, p1+p2, p2+p3. The shift by 8 bytes then adds the
        // pair two places back, which completes the four running sums; the carry adds all that
        // came before.
        x = _mm_add_epi8(x, _mm_slli_si128(x, 4));
        x = _mm_add_epi8(x, _mm_slli_si128(x, 8));
        x = _mm_add_epi8(x, carry);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + i), x);
        carry = _mm_shuffle_epi32(x, 0xFF);
    }
    // At most three pixels remain. The step of 4 relies on a row of whole pixels, which
    // ReverseFilterTo checks.
    for (; i < rowBytes; i += 4)
    {
        carry = _mm_add_epi8(carry, PixelLoad<4>(source + i));
        PixelStore<4>(destination + i, carry);
    }
}

void UnfilterSub3(unsigned char* destination, const unsigned char* source, int rowBytes)
{
    // Cuts the carry to a single pixel; other bytes left in it would be spread over the next
    // step's pixels.
    const __m128i low3 = _mm_cvtsi32_si128(0xFFFFFF);
    __m128i carry = _mm_setzero_si128();
    int i = 0;
    // Four pixels (12 bytes) a step; the 16-byte load stays inside the row.
    for (; i + 16 <= rowBytes; i += 12)
    {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        // The same doubling as in UnfilterSub4 with 3-byte pixels: shifts by 3 and then 6 bytes
        // give the sums of four pixels. The top 4 bytes of the vector belong to later pixels and
        // are not stored.
        x = _mm_add_epi8(x, _mm_slli_si128(x, 3));
        x = _mm_add_epi8(x, _mm_slli_si128(x, 6));
        // Copies the carried pixel from bytes 0 to 2 to offsets 3, 6 and 9, so that it is added to
        // all four pixels.
        __m128i spread = _mm_or_si128(carry, _mm_slli_si128(carry, 3));
        spread = _mm_or_si128(spread, _mm_slli_si128(spread, 6));
        x = _mm_add_epi8(x, spread);
        // Writes exactly 12 bytes, 8 and then 4. A 16-byte store would spoil the source of the
        // next step when the row is unfiltered in place.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(destination + i), x);
        int upper = _mm_cvtsi128_si32(_mm_srli_si128(x, 8));
        memcpy(destination + i + 8, &upper, 4);
        // The fourth pixel, at bytes 9 to 11, is the left neighbour of the next step's first
        // pixel.
        carry = _mm_and_si128(_mm_srli_si128(x, 9), low3);
    }
    for (; i < rowBytes; i += 3)
    {
        carry = _mm_add_epi8(carry, PixelLoad<3>(source + i));
        PixelStore<3>(destination + i, carry);
    }
}

// Goes one pixel at a time, because each average needs the finished pixel to its left. For left 3
// and above 6, the rounding average gives 5; the lowest bits differ, so 1 is taken off, leaving 4,
// the floor of 4.5.
template <int BPP>
void UnfilterAverage(unsigned char* destination, const unsigned char* source, const unsigned char* previous,
                     int rowBytes)
{
    const __m128i ones = _mm_set1_epi8(1);
    __m128i a = _mm_setzero_si128();
    for (int i = 0; i < rowBytes; i += BPP)
    {
        __m128i b = PixelLoad<BPP>(previous + i);
        // The rounded-up average less the lost low bit gives the floor.
        __m128i average = _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), ones));
        a = _mm_add_epi8(PixelLoad<BPP>(source + i), average);
        PixelStore<BPP>(destination + i, a);
    }
}

// SSE2 has no absolute value for 16-bit lanes, so the larger of x and -x is taken. The Paeth
// differences stay within -510 to 510, so the negation cannot overflow.
inline __m128i AbsoluteValue16(__m128i x)
{
    return _mm_max_epi16(x, _mm_sub_epi16(_mm_setzero_si128(), x));
}

// A bitwise choice: each mask lane must be all ones or all zeros, as the comparisons produce, or
// the two inputs would mix.
inline __m128i Select(__m128i mask, __m128i yes, __m128i no)
{
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// The vector form of PaethPredictorInline, working on all channels of one pixel together. Bytes
// are widened to 16 bits because the differences are signed and can reach 510. Needs a row above.
template <int BPP>
void UnfilterPaeth(unsigned char* destination, const unsigned char* source, const unsigned char* previous,
                   int rowBytes)
{
    const __m128i zero = _mm_setzero_si128();
    // The left and upper left pixels of the first column count as 0.
    __m128i a = zero;
    __m128i c = zero;
    for (int i = 0; i < rowBytes; i += BPP)
    {
        __m128i b = _mm_unpacklo_epi8(PixelLoad<BPP>(previous + i), zero);
        __m128i pa = _mm_sub_epi16(b, c);
        __m128i pb = _mm_sub_epi16(a, c);
        __m128i pc = AbsoluteValue16(_mm_add_epi16(pa, pb));
        pa = AbsoluteValue16(pa);
        pb = AbsoluteValue16(pb);
        // Comparing pa with the smallest distance first and pb second keeps the tie order of left,
        // above, upper left.
        __m128i smallest = _mm_min_epi16(pa, _mm_min_epi16(pb, pc));
        __m128i predictor =
            Select(_mm_cmpeq_epi16(pa, smallest), a, Select(_mm_cmpeq_epi16(pb, smallest), b, c));
        // The predictor lanes hold values from 0 to 255, so the saturating pack narrows them
        // without change; the addition then wraps in bytes.
        __m128i result = _mm_add_epi8(PixelLoad<BPP>(source + i), _mm_packus_epi16(predictor, predictor));
        PixelStore<BPP>(destination + i, result);
        // Moves one pixel right: the finished pixel becomes the left one, and the pixel above
        // becomes the upper left one.
        a = _mm_unpacklo_epi8(result, zero);
        c = b;
    }
}

// Returns false without touching the destination for what it does not handle: filter 0, unknown
// types, and Up or Average without a row above. ReverseFilterTo then uses the plain loops.
template <int BPP>
bool ReverseFilterFast(int filterType, unsigned char* destination, const unsigned char* source,
                       const unsigned char* previous, int rowBytes)
{
    switch (filterType)
    {
        case 1:
            if (BPP == 4)
            {
                UnfilterSub4(destination, source, rowBytes);
            }
            else
            {
                UnfilterSub3(destination, source, rowBytes);
            }
            return true;
        case 2:
            if (!previous)
            {
                return false;
            }
            UnfilterUp(destination, source, previous, rowBytes);
            return true;
        case 3:
            if (!previous)
            {
                return false;
            }
            UnfilterAverage<BPP>(destination, source, previous, rowBytes);
            return true;
        case 4:
            if (!previous)
            {
                // Without a row above, Paeth always predicts the left pixel.
                ReverseFilterFast<BPP>(1, destination, source, previous, rowBytes);
                return true;
            }
            UnfilterPaeth<BPP>(destination, source, previous, rowBytes);
            return true;
        default:
            return false;
    }
}
#endif

// Whether the mask takes every step-th column from start on, within each group of 8.
bool ColumnProgressionGet(int columnMask, int* start, int* step)
{
    // Builds the mask of every start and step and compares. For 170 (bits 1, 3, 5 and 7) it finds
    // start 1 and step 2; for 16, start 4 and step 8. All seven Adam7 masks have such a form. On
    // false, start and step stay unset.
    for (int s = 1; s <= 8; s <<= 1)
    {
        for (int first = 0; first < s; ++first)
        {
            int mask = 0;
            for (int x = first; x < 8; x += s)
            {
                mask |= 1 << x;
            }
            if (mask == columnMask)
            {
                *start = first;
                *step = s;
                return true;
            }
        }
    }
    return false;
}

// Spreads the tightly packed pixels of a pass over their columns in the picture. The width is the
// picture's, not the pass's: with width 5, start 0 and step 4, columns 0 and 4 take the two
// pixels. The size as a template argument gives memcpy a constant length.
template <int BYTES>
void TransferProgression(unsigned char* destination, const unsigned char* passRow, int width, int start,
                         int step)
{
    for (int x = start; x < width; x += step)
    {
        memcpy(destination + static_cast<size_t>(x) * BYTES, passRow, BYTES);
        passRow += BYTES;
    }
}
} // namespace

unsigned char PaethPredictor(unsigned char a, unsigned char b, unsigned char c)
{
    return PaethPredictorInline(a, b, c);
}

// Tries the vector forms and falls back to the plain loops, with the same result. The previous row
// must already be unfiltered, or null for the first row of a picture or pass. bytesPerPixel must
// not be 0.
void ReverseFilterTo(int filterType, unsigned char* destination, const unsigned char* source,
                     const unsigned char* previousRow, int rowBytes, int bytesPerPixel)
{
#if defined(__SSE2__)
    // The vector loops finish a row in whole pixels; a partial pixel at the end would make them
    // run past it.
    if (rowBytes % bytesPerPixel == 0)
    {
        if (bytesPerPixel == 4 &&
            ReverseFilterFast<4>(filterType, destination, source, previousRow, rowBytes))
        {
            return;
        }
        if (bytesPerPixel == 3 &&
            ReverseFilterFast<3>(filterType, destination, source, previousRow, rowBytes))
        {
            return;
        }
    }
#endif
    ReverseFilterGeneric(filterType, destination, source, previousRow, rowBytes, bytesPerPixel);
}

// Works in place, which the kernels allow because none writes source bytes that it has yet to
// read.
void ReverseFilter(int filterType, unsigned char* row, unsigned char* previousRow, int rowBytes,
                   int bytesPerPixel)
{
    ReverseFilterTo(filterType, row, row, previousRow, rowBytes, bytesPerPixel);
}

// Writes only the columns that the mask selects, leaving the rest of the row to other passes.
void TransferToDestination(unsigned char* destinationRow, unsigned char* passRow, int bitsPerPixel, int width,
                           int columnMask)
{
    int bytes = bitsPerPixel >> 3;
    int start;
    int step;
    if (ColumnProgressionGet(columnMask & 255, &start, &step))
    {
        if (bytes == 4)
        {
            TransferProgression<4>(destinationRow, passRow, width, start, step);
            return;
        }
        if (bytes == 3)
        {
            TransferProgression<3>(destinationRow, passRow, width, start, step);
            return;
        }
    }
    // Covers other pixel sizes and masks without a regular step by testing each column's bit.
    for (int x = 0; x < width; ++x)
    {
        // The mask repeats every 8 columns: with 68, column 10 tests bit 2, which is set, so it
        // takes the next pixel.
        if ((columnMask >> (x & 7)) & 1)
        {
            memcpy(destinationRow + static_cast<size_t>(x) * bytes, passRow, bytes);
            passRow += bytes;
        }
    }
}
} // namespace Velmora
