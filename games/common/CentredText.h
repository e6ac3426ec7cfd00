#pragma once
// The two lines of text shown in the middle of a game screen, the time left to show them and the
// time of the sparkle sweep that goes with them. Drawing is the screen's. Main thread only.

namespace Velmora
{
class CentredText
{
public:
    static const int LINE_BYTES = 64;

    // Copies each line that is not null (at most 63 bytes, never cutting a UTF-8 sequence; a
    // null line keeps the previous text) and restarts the display for durationMs and the sweep.
    void Show(const char* line1, const char* line2, unsigned durationMs);
    // One frame: true when the text is still shown and its transition should advance by dt
    // (the time left shrinks by dt); otherwise the time left becomes 0 and false.
    bool Update(unsigned dt);
    // Adds dt to the sweep time.
    void SparkleAdvance(unsigned dt) { sparkleTime += dt; }
    // The sweep's progress over sweepMs, clamped to 0..1 (1 for a zero sweep).
    float SparkleProgressGet(unsigned sweepMs) const;

    const char* Line1Get() const { return line1; }
    const char* Line2Get() const { return line2; }
    bool ShownCheck() const { return timeRemaining != 0; }

    char line1[LINE_BYTES] = {};
    char line2[LINE_BYTES] = {};
    unsigned timeRemaining = 0;
    unsigned sparkleTime = 0;

private:
    static void Copy(char* destination, const char* source);
};
} // namespace Velmora
