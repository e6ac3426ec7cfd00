#pragma once
// Easing curves: map linear progress in [0, 1] to eased progress. Stateless and shared;
// any thread.

namespace Velmora
{
class Progression
{
public:
    virtual ~Progression() {}
    // The eased value of x, clamped to [0, 1] first.
    virtual float ValueGet(float x) = 0;
};

class ProgressionLinear : public Progression
{
public:
    float ValueGet(float x) override;
    static ProgressionLinear instance;
};

// Eases in and out.
class ProgressionSmooth : public Progression
{
public:
    float ValueGet(float x) override;
    static ProgressionSmooth instance;
};

// Starts slowly and ends fast.
class ProgressionSmoothStart : public Progression
{
public:
    float ValueGet(float x) override;
    static ProgressionSmoothStart instance;
};

// Starts fast and ends slowly.
class ProgressionSmoothStop : public Progression
{
public:
    float ValueGet(float x) override;
    static ProgressionSmoothStop instance;
};
} // namespace Velmora
