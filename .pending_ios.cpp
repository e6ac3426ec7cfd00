// Picks the listed resolution that best fits the device, by aspect ratio first and by pixel area
// when two ratios are nearly equal, then reports it with matching graphics folders. Without a
// usable entry it reports fixed defaults. Each output is optional: a null pointer or zero buffer
// size skips it.
void ScreenOpenGL::iOSResolutionSettingsGet(const Point2<int>& deviceSize, JSONValue* settings, Point2<int>* size,
                                            char* path, size_t pathSize, char* commonPath, size_t commonPathSize)
{
    bool found = false;
    Point2<int> candidateSize;
    // A zero device height would divide by zero below, so it takes the defaults too.
    if (settings && settings->ArrayCheck() && settings->SizeGet() >= 1 && deviceSize.y != 0)
    {
        const float aspect = static_cast<float>(deviceSize.x) / static_cast<float>(deviceSize.y);
        const float area = static_cast<float>(deviceSize.x) * static_cast<float>(deviceSize.y);
        float candidateAspectDifference = 0.0f;
        float candidateAreaDifference = 0.0f;
        for (int i = 0; i < settings->SizeGet(); ++i)
        {
            Point2<float> point;
            // The height is tested only once the entry has converted; zero would break the ratio
            // below.
            if (!settings->Point2FGet(&point, i, nullptr, nullptr, nullptr, false) ||
                point.y == 0.0f)
            {
                continue;
            }
            Point2<int> elementSize(static_cast<int>(point.x), static_cast<int>(point.y));
            float areaDifference = std::fabs(static_cast<float>(elementSize.x) * elementSize.y - area);
            float aspectDifference = std::fabs(point.x / point.y - aspect);
            bool better;
            // The first usable entry always wins, so the zero starting differences are never
            // compared.
            if (!found)
            {
                better = true;
            }
            else if (std::fabs(aspectDifference - candidateAspectDifference) < 0.01f)
            {
                better = areaDifference < candidateAreaDifference;
            }
            else
            {
                better = aspectDifference < candidateAspectDifference;
            }
            if (better)
            {
                found = true;
                candidateSize = elementSize;
                candidateAspectDifference = aspectDifference;
                candidateAreaDifference = areaDifference;
            }
        }
    }
    if (found)
    {
        if (size)
        {
            *size = candidateSize;
        }
        if (path && pathSize)
        {
            UTF8Snprintf(path, pathSize, "Graphics/%dx%d", candidateSize.x, candidateSize.y);
        }
        if (commonPath && commonPathSize)
        {
            UTF8Strncpy(commonPath, "Graphics/Common", commonPathSize);
        }
        return;
    }
    if (size)
    {
        *size = Point2<int>(1024, 768);
    }
    if (path && pathSize)
    {
        UTF8Strncpy(path, "Graphics", pathSize);
    }
    if (commonPath && commonPathSize)
    {
        UTF8Strncpy(commonPath, "", commonPathSize);
    }
}
