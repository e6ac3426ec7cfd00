/*
 * Builds an emitter from one JSON object and gives a particle its random starting state when it is
 * emitted. Init reads the pool size, shape, emission, motion, life, appearance and pre-simulation,
 * then fills the pool and reads the modifiers; it stops early when the pool size is refused or the
 * emission data is incomplete. The readers store most settings as a minimum and a maximum, and
 * Emit draws its values between them. Modifiers get their turn on each emitted particle and after
 * each emitter update.
 */
#include "ParticleEffectEmitter2D.h"

#include "Allocator.h"
#include "Debug.h"
#include "JSONValue.h"
#include "NumberSaturation.h"
#include "ParticleEffect2D.h"
#include "ParticleEffectParticle2D.h"
#include "ParticleEmitterModifier2D.h"
#include "ParticleManager2D.h"
#include "QuibMath.h"
#include "WholeNumber.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace Velmora
{
namespace
{
const char* const EMITTER_CALLER = "ParticleEffectEmitter2D";
} // namespace

// Reads the emitter object's members with their defaults, naming the file in the getters'
// warnings.
class ParticleEffectEmitter2D::Reader
{
public:
    Reader(JSONValue* object, const char* file) : object(object), file(file), subject(file ? file : "") {}

    // The result of Get is used at once without a null test, here and below, so the code relies on
    // getting a value object even for a missing key.
    bool NumberCheck(const char* key) { return object->Get(key)->_valueType == JSONValue::TYPE_NUMBER; }
    float Number(const char* key, float defaultValue)
    {
        float value;
        object->NumberGet(&value, key, defaultValue, EMITTER_CALLER, subject, false);
        return value;
    }
    // "<key>Min" and "<key>Max" when both are numbers.
    bool PairGet(const char* key, float* minimum, float* maximum)
    {
        std::string base(key);
        if (!NumberCheck((base + "Min").c_str()) || !NumberCheck((base + "Max").c_str()))
        {
            // Nothing has been written to the outputs at this point, which lets callers try
            // another form next.
            return false;
        }
        *minimum = Number((base + "Min").c_str(), 0.0f);
        *maximum = Number((base + "Max").c_str(), 0.0f);
        return true;
    }
    // "<key>" and "<key>Deviation" as value - deviation to value + deviation.
    bool DeviationGet(const char* key, float* minimum, float* maximum)
    {
        if (!NumberCheck(key))
        {
            return false;
        }
        // 10 with a deviation of 3 gives 7 to 13. A missing deviation reads as 0, so both ends are
        // equal.
        const float value = Number(key, 0.0f);
        const float deviation = Number((std::string(key) + "Deviation").c_str(), 0.0f);
        *minimum = value - deviation;
        *maximum = value + deviation;
        return true;
    }
    // The pair, else the value with its deviation, else 0 to 0.
    void RangeGet(const char* key, float* minimum, float* maximum)
    {
        // The pair is tried first and wins when a file gives both forms. MotionRead asks in the
        // opposite order for speed and acceleration magnitude.
        if (!PairGet(key, minimum, maximum) && !DeviationGet(key, minimum, maximum))
        {
            *minimum = 0.0f;
            *maximum = 0.0f;
        }
    }
    // A number truncated toward zero and held to the int range; one that reads as another is
    // named.
    int Integer(const char* key, float defaultValue)
    {
        return WholeNumber::IntSaturatedRead(object->Get(key), key, Number(key, defaultValue));
    }
    // The same number taken as unsigned, as the emitter keeps it (-1 is 4294967295); one that
    // reads as another is named so.
    unsigned Unsigned(const char* key, float defaultValue)
    {
        // The number is held to the int range before the cast, so 3000000000 becomes 2147483647
        // and only negative numbers reach the upper half of the unsigned range.
        const unsigned read = static_cast<unsigned>(IntegerSaturate(Number(key, defaultValue)));
        WholeNumber::ExactCheck(object->Get(key), key, 0.0, UINT_MAX, read);
        return read;
    }
    // Whether the key's value is warned of after its reading for the first time (once a value).
    bool FollowingFirstCheck(const char* key)
    {
        return WholeNumber::FirstNoteCheck(object->Get(key), WholeNumber::NOTE_FOLLOWING);
    }
    // The number as the file writes it, for a check that follows the reading.
    void WrittenGet(const char* key, char (&written)[JSONValue::NUMBER_TEXT_SIZE])
    {
        object->Get(key)->NumberTextGet(written);
    }
    // The text forms: a text that does not parse reads as the default, with the getter's
    // warning, which names the file, once a run (an emitter is read again for each effect made).
    Point2<float> Point(const char* key, const Point2<float>& defaultValue)
    {
        // The scope object has to stand before the getter call and last until it returns, as in
        // Box and Colour below.
        WarningOnceScope once(subject);
        Point2<float> value;
        object->Point2FGet(&value, key, &defaultValue, EMITTER_CALLER, subject, false);
        return value;
    }
    // Passes on the getter's answer, which LifeRead uses to decide whether the particles have
    // bounds.
    bool Box(const char* key, Box2<float>* value, const Box2<float>* defaultValue)
    {
        WarningOnceScope once(subject);
        return object->Box2FGet(value, key, defaultValue, EMITTER_CALLER, subject, false);
    }
    ColorRGBA8 Colour(const char* key, const ColorRGBA8& defaultValue)
    {
        WarningOnceScope once(subject);
        ColorRGBA8 value;
        object->ColorRGBA8Get(&value, key, &defaultValue, EMITTER_CALLER, subject, false);
        return value;
    }

    JSONValue* object;
    // The file the messages name (null when unknown); subject: the same for the getters, "" when
    // unknown.
    const char* file;
    // Never null, because the messages print it through "%s".
    const char* subject;
};

namespace
{
float Clamped01(float value)
{
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

// A fraction from the generator, clamped to 0..1.
float FractionGet()
{
    return Clamped01(QuibMath::RandomF());
}

// Linear blend: 2 to 6 at 0.25 gives 1.5 + 1.5 = 3. Ends in reverse order work too, so the readers
// need not sort a minimum above its maximum.
float RangeAt(float minimum, float maximum, float f)
{
    return minimum * (1.0f - f) + maximum * f;
}
} // namespace

// The order must match the EMITTER_TYPE_ values, since EmitterTypeFind returns the index of the
// matching name as the type.
const char* const ParticleEffectEmitter2D::EMISSION_SHAPE_NAMES[EMITTER_TYPE_COUNT] = {"Point", "Line",
                                                                                       "BoxFilled"};

// ---- Building from the emitter object -------------------------------------------------------

void ParticleEffectEmitter2D::Init(JSONValue* definition, ParticleEffect2D* owningEffect, HeapID objectHeap,
                                   HeapID, const char* fileName)
{
    effect = owningEffect;
    // Set before ModifiersRead, so that modifiers entered in the table use the object heap.
    modifiers.allocator = theAllocatorHeaps[objectHeap];
    // With a stand-by object for a null definition, the readers below need no null test of their
    // own.
    JSONValue* object = definition ? definition : &JSONValue::dummyValue;
    Reader read(object, ParticleEffect2D::FileNameGet(definition, fileName));

    const int poolSize = PoolSizeRead(read);
    // The base is initialised on every path, with an empty pool when the size was refused, so the
    // emitter is in a usable base state even after an early return.
    ParticleEmitter2D::Init(poolSize < 0 ? 0 : poolSize);
    if (poolSize < 0)
    {
        return;
    }
    EmissionShapeRead(read);
    const char* resourceFile = nullptr;
    const char* animation = nullptr;
    // The two texts point into the document and are used up by PoolFill before Init returns. On
    // failure no particle is made, and motion, life, appearance and modifiers are not read.
    if (!EmissionRead(read, &resourceFile, &animation))
    {
        return;
    }
    MotionRead(read);
    LifeRead(read);
    AppearanceRead(read);
    PreSimulationRead(read);
    // Comes after LifeRead because the particles copy the life bounds, and before the modifiers so
    // that their initialisers meet a filled pool.
    PoolFill(poolSize, resourceFile, animation, objectHeap);
    ModifiersRead(object->Get("Modifiers"), objectHeap, read.file);
}

// Gives the number of particles to allocate, or -1 to make Init stop. A missing number reads as 0
// and gives an empty pool without a message; only a negative one is refused, and one above
// PARTICLE_COUNT_MAX is cut to it.
int ParticleEffectEmitter2D::PoolSizeRead(Reader& read)
{
    const int count = read.Integer("ParticleCountMax", 0.0f);
    if (count < 0)
    {
        ParticleEffect2D::FileWarn(
            "ParticleEffectEmitter2D::Init -- Invalid or missing ParticleCountMax in %s.\n",
            "ParticleEffectEmitter2D::Init -- Invalid or missing ParticleCountMax.\n", read.file);
        return -1;
    }
    if (count > PARTICLE_COUNT_MAX)
    {
        // Of the number written (the reader named one it reads as another).
        if (read.FollowingFirstCheck("ParticleCountMax"))
        {
            char written[JSONValue::NUMBER_TEXT_SIZE];
            read.WrittenGet("ParticleCountMax", written);
            WarningOncePrintf("ParticleEffectEmitter2D::Init -- ParticleCountMax %s is more than %d in %s; "
                              "using %d.\n",
                              written, PARTICLE_COUNT_MAX, read.subject, PARTICLE_COUNT_MAX);
        }
        return PARTICLE_COUNT_MAX;
    }
    return count;
}

void ParticleEffectEmitter2D::EmissionShapeRead(Reader& read)
{
    JSONValue* type = read.object->Get("EmitterType");
    // Without a type text the emitter keeps the type it had.
    if (type->_valueType == JSONValue::TYPE_STRING && type->stringValue)
    {
        emitterType = EmitterTypeFind(type->stringValue, read.file);
    }
    const Box2<float> noBox;
    read.Box("EmissionBox", &emissionBox, &noBox);
    const Point2<float> origin(0.0f, 0.0f);
    emissionLinePointA = read.Point("EmissionLinePointA", origin);
    emissionLinePointB = read.Point("EmissionLinePointB", origin);
    emissionPoint = read.Point("EmissionPoint", origin);
}

// The match is exact and case-sensitive, so "line" is not "Line". An unknown name warns and falls
// back to the point type, which keeps Emit on a known case.
int ParticleEffectEmitter2D::EmitterTypeFind(const char* typeName, const char* file)
{
    for (int i = 0; i < EMITTER_TYPE_COUNT; ++i)
    {
        if (strcmp(EMISSION_SHAPE_NAMES[i], typeName) == 0)
        {
            return i;
        }
    }
    if (file)
    {
        WarningOncePrintf("ParticleEffectEmitter2D::Init -- Unrecognized %s: %s.  filename: %s\n",
                          "EmitterType", typeName, file);
    }
    else
    {
        WarningOncePrintf("ParticleEffectEmitter2D::Init -- Unrecognized %s: %s.\n", "EmitterType", typeName);
    }
    return EMITTER_TYPE_POINT;
}

// Reads how often to emit and what to show. Both outputs are written only when everything required
// is present, so they stay null in Init after a false.
bool ParticleEffectEmitter2D::EmissionRead(Reader& read, const char** resourceFile, const char** animation)
{
    if (!read.NumberCheck("EmissionFrequency"))
    {
        // A missing or non-numeric frequency ends the reading without a message, unlike the two
        // missing texts below.
        return false;
    }
    emissionFrequency = read.Number("EmissionFrequency", 0.0f);
    emissionChance = read.Number("EmissionChance", 1.0f);
    EmissionActiveDurationSet(read.Integer("EmissionActiveDuration", -1.0f));

    JSONValue* resourceFileValue = read.object->Get("SpriteResourceFilename");
    if (resourceFileValue->_valueType != JSONValue::TYPE_STRING || !resourceFileValue->stringValue)
    {
        ParticleEffect2D::FileWarn("ParticleEffectEmitter2D::Init -- Missing SpriteResourceFilename in %s.\n",
                                   "ParticleEffectEmitter2D::Init -- Missing SpriteResourceFilename.\n",
                                   read.file);
        return false;
    }
    JSONValue* animationValue = read.object->Get("Animation");
    if (animationValue->_valueType != JSONValue::TYPE_STRING || !animationValue->stringValue)
    {
        ParticleEffect2D::FileWarn("ParticleEffectEmitter2D::Init -- Missing Animation in %s.\n",
                                   "ParticleEffectEmitter2D::Init -- Missing Animation.\n", read.file);
        return false;
    }
    *resourceFile = resourceFileValue->stringValue;
    *animation = animationValue->stringValue;
    return true;
}

void ParticleEffectEmitter2D::MotionRead(Reader& read)
{
    const Point2<float> origin(0.0f, 0.0f);
    // The order matters: the value with its deviation is tried first, then the pair, and the
    // vector is used only when both fail. With LinearSpeed 10 and also LinearSpeedMin 1 and
    // LinearSpeedMax 5 in the file, the speed is 10.
    velocityAsVector = !read.DeviationGet("LinearSpeed", &speedMin, &speedMax) &&
                       !read.PairGet("LinearSpeed", &speedMin, &speedMax);
    if (velocityAsVector)
    {
        linearVelocity = read.Point("LinearVelocity", origin);
    }
    // Read in either case, but Emit uses the angle only together with a speed, not with a vector.
    read.RangeGet("LinearVelocityAngle", &velocityAngleMin, &velocityAngleMax);

    accelerationAsVector =
        !read.DeviationGet("LinearAccelerationMagnitude", &accelerationMagnitudeMin,
                           &accelerationMagnitudeMax) &&
        !read.PairGet("LinearAccelerationMagnitude", &accelerationMagnitudeMin, &accelerationMagnitudeMax);
    if (accelerationAsVector)
    {
        linearAcceleration = read.Point("LinearAcceleration", origin);
    }
    read.RangeGet("LinearAccelerationAngle", &accelerationAngleMin, &accelerationAngleMax);

    read.RangeGet("LinearDamping", &linearDampingMin, &linearDampingMax);
    // A deviation can push an end past a valid fraction: 0.9 with 0.2 gives 0.7 to 1.1, held to
    // 0.7 to 1. With both ends inside 0 to 1, what Emit draws between them stays inside too.
    linearDampingMin = Clamped01(linearDampingMin);
    linearDampingMax = Clamped01(linearDampingMax);
    read.RangeGet("Rotation", &rotationMin, &rotationMax);
    read.RangeGet("AngularVelocity", &angularVelocityMin, &angularVelocityMax);
    read.RangeGet("AngularAcceleration", &angularAccelerationMin, &angularAccelerationMax);
    read.RangeGet("AngularDamping", &angularDampingMin, &angularDampingMax);
    angularDampingMin = Clamped01(angularDampingMin);
    angularDampingMax = Clamped01(angularDampingMax);
}

// Sets the life range and the bounds, either of which can end a particle. LifeDuration comes
// before the pair LifeDurationMin and LifeDurationMax, and with neither form the minimum of -1
// marks an unlimited life.
void ParticleEffectEmitter2D::LifeRead(Reader& read)
{
    lifeBoundsUsed = read.Box("LifeBounds", &lifeBounds, nullptr);
    if (read.NumberCheck("LifeDuration"))
    {
        LifeDurationRead(read);
    }
    else if (read.NumberCheck("LifeDurationMin") && read.NumberCheck("LifeDurationMax"))
    {
        // Negative ends are raised to 0 so that a written -1 cannot be taken for the unlimited
        // mark. A lifetime of 0 expires at the first update.
        lifeDurationMin = std::max(read.Integer("LifeDurationMin", 0.0f), 0);
        lifeDurationMax = std::max(read.Integer("LifeDurationMax", 0.0f), 0);
    }
    else
    {
        lifeDurationMin = -1;
        lifeDurationMax = -1;
    }
    // Only the minimum is tested, as in Emit. A plain LifeDuration of -1 also lands here and warns
    // when there are no bounds.
    const bool lifeUnlimited = lifeDurationMin == -1 && !lifeBoundsUsed;
    if (lifeUnlimited)
    {
        ParticleEffect2D::FileWarn(
            "ParticleEffectEmitter2D::Init -- No parameters specified to limit the life of the particles.  "
            "filename: %s\n",
            "ParticleEffectEmitter2D::Init -- No parameters specified to limit the life of the particles.\n",
            read.file);
    }
}

void ParticleEffectEmitter2D::LifeDurationRead(Reader& read)
{
    const int life = read.Integer("LifeDuration", 0.0f);
    if (!read.NumberCheck("LifeDurationDeviation"))
    {
        // Without a deviation the number is kept as read, so -1 means unlimited. With a deviation,
        // even 0, the ends are held to 0 and up, and -1 becomes 0.
        lifeDurationMin = life;
        lifeDurationMax = life;
        return;
    }
    // The range of the numbers read, each end held to 0 and up.
    const int deviation = read.Integer("LifeDurationDeviation", 0.0f);
    // Computed in 64 bits because the int sum can overflow: 2000000000 with 500000000 gives
    // 1500000000 and 2500000000, and the upper end is held to 2147483647. In the other direction,
    // 100 with 150 gives 0 to 250.
    const long long low = static_cast<long long>(life) - deviation;
    const long long high = static_cast<long long>(life) + deviation;
    lifeDurationMin = low > 0 ? static_cast<int>(std::min<long long>(low, INT_MAX)) : 0;
    lifeDurationMax = high > 0 ? static_cast<int>(std::min<long long>(high, INT_MAX)) : 0;
    // An end past the int range is held to it: of the numbers written, once a value.
    if ((low > INT_MAX || high > INT_MAX) && read.FollowingFirstCheck("LifeDurationDeviation"))
    {
        char lifeWritten[JSONValue::NUMBER_TEXT_SIZE];
        char deviationWritten[JSONValue::NUMBER_TEXT_SIZE];
        read.WrittenGet("LifeDuration", lifeWritten);
        read.WrittenGet("LifeDurationDeviation", deviationWritten);
        // The word shows which end passed the limit. The lower end can do so alone only with a
        // negative deviation, as in 2000000000 minus -500000000.
        WarningOncePrintf(
            "ParticleEffectEmitter2D::Init -- LifeDuration %s %s LifeDurationDeviation %s is more "
            "than %d in %s; using %d.\n",
            lifeWritten, high > INT_MAX ? "plus" : "minus", deviationWritten, INT_MAX, read.subject, INT_MAX);
    }
}

void ParticleEffectEmitter2D::AppearanceRead(Reader& read)
{
    const Point2<float> unit(1.0f, 1.0f);
    // Both ends must be present; a lone ScaleMin is ignored and Scale is read instead. Only
    // presence is tested here, because Point replaces a text that does not parse by 1, 1.
    if (read.object->Get("ScaleMin")->_valueType != JSONValue::TYPE_NULL &&
        read.object->Get("ScaleMax")->_valueType != JSONValue::TYPE_NULL)
    {
        scaleMin = read.Point("ScaleMin", unit);
        scaleMax = read.Point("ScaleMax", unit);
    }
    else
    {
        scaleMin = read.Point("Scale", unit);
        // Equal ends give the particles one common scale.
        scaleMax = scaleMin;
    }
    color = read.Colour("Color", COLOR_RGBA8_WHITE);
}

void ParticleEffectEmitter2D::PreSimulationRead(Reader& read)
{
    preSimulationDuration = read.Integer("PreSimulateDuration", 0.0f);
    preSimulationStep = read.Unsigned("PreSimulateStepSize", 33.0f);
    read.object->BooleanGet(&preSimulateOnInit, "PreSimulateOnInit", true, EMITTER_CALLER, read.subject,
                            false);
    // Each step is a whole emitter update: more than a bounded number would stall the load.
    const bool tooManySteps = preSimulationDuration > 0 && preSimulationStep != 0 &&
                              static_cast<unsigned>(preSimulationDuration) / preSimulationStep >
                                  static_cast<unsigned>(PRE_SIMULATION_STEP_COUNT_MAX);
    if (tooManySteps)
    {
        // The product fits an int: the quotient exceeded the maximum, so the step times the
        // maximum is below the duration, which is an int itself.
        const int bounded = static_cast<int>(preSimulationStep * PRE_SIMULATION_STEP_COUNT_MAX);
        // Of the number written (the reader named one it reads as another).
        if (read.FollowingFirstCheck("PreSimulateDuration"))
        {
            char written[JSONValue::NUMBER_TEXT_SIZE];
            read.WrittenGet("PreSimulateDuration", written);
            WarningOncePrintf(
                "ParticleEffectEmitter2D::Init -- PreSimulateDuration %s is more than %d steps of "
                "%u in %s; using %d.\n",
                written, PRE_SIMULATION_STEP_COUNT_MAX, preSimulationStep, read.subject, bounded);
        }
        preSimulationDuration = bounded;
    }
}

// Makes the whole pool during loading, so Emit does not allocate particles itself but takes them
// from EmitHelper.
void ParticleEffectEmitter2D::PoolFill(int poolSize, const char* resourceFile, const char* animation,
                                       HeapID objectHeap)
{
    for (int i = 0; i < poolSize; ++i)
    {
        ParticleEffectParticle2D* particle = new ParticleEffectParticle2D;
        particle->Init(resourceFile, animation, objectHeap);
        // Set after Init, because the defaults in Particle2D::InitHelper switch the bounds off.
        // Each particle has its own copy, so a later change to the emitter's bounds does not reach
        // the pool. The bounds are compared with the particle's position as they stand, without
        // adding the effect's position.
        if (lifeBoundsUsed)
        {
            particle->lifeBounds = lifeBounds;
            particle->lifeBoundsUsed = true;
        }
        Add(particle);
    }
}

// Hands each entry to the initialiser registered for its type name. A list that is missing or not
// an array means no modifiers; an entry without a type name or an initialiser is passed over and
// the next one is still read.
void ParticleEffectEmitter2D::ModifiersRead(JSONValue* modifierList, HeapID objectHeap, const char* file)
{
    if (!modifierList->ArrayCheck())
    {
        return;
    }
    for (int i = 0; i < modifierList->SizeGet(); ++i)
    {
        JSONValue* entry = modifierList->Get(i);
        JSONValue* typeName = entry->Get("Type");
        const bool typeNamed = typeName->_valueType == JSONValue::TYPE_STRING && typeName->stringValue;
        if (!typeNamed && file)
        {
            WarningOncePrintf("ParticleEffectEmitter2D::Init -- Modifier missing %s in %s.\n", "Type", file);
        }
        else if (!typeNamed)
        {
            WarningOncePrintf("ParticleEffectEmitter2D::Init -- Modifier missing %s.\n", "Type");
        }
        ParticleManager2D::ModifierInitializer initializer =
            typeNamed ? ParticleManager2D::instance.ModifierInitializerGet(typeName->stringValue, file)
                      : nullptr;
        if (initializer)
        {
            // Nothing comes back from the call to be stored here, so an initialiser that makes a
            // modifier has to enter it in this emitter itself.
            initializer(typeName->stringValue, this, entry, objectHeap,
                        ParticleManager2D::instance.temporaryHeap, file);
        }
    }
}

// ---- Running --------------------------------------------------------------------------------

void ParticleEffectEmitter2D::Deinit()
{
    for (int i = 0; i < modifiers.SizeGet(); ++i)
    {
        modifiers[i]->Deinit();
        delete modifiers[i];
    }
    modifiers.Deinit();
    ParticleEmitter2D::Deinit();
}

void ParticleEffectEmitter2D::Update(unsigned int milliseconds)
{
    // The base runs first, so the modifiers work on the state this step has produced rather than
    // on the last one.
    ParticleEmitter2D::Update(milliseconds);
    for (int i = 0; i < modifiers.SizeGet(); ++i)
    {
        modifiers[i]->Update(milliseconds);
    }
}

// Takes a particle from EmitHelper, sets its starting state from the ranges, lets the modifiers
// change it and activates it. Null means that no particle was available, and nothing else happens
// then. The fields are set anew because Activate does not reset the motion left from an earlier
// life.
Particle2D* ParticleEffectEmitter2D::Emit()
{
    Particle2D* emitted = EmitHelper();
    if (!emitted)
    {
        return nullptr;
    }
    // The pool may hold only ParticleEffectParticle2D, the type PoolFill adds; a particle of
    // another type added by hand trips the assert.
    ParticleEffectParticle2D* particle = dynamic_cast<ParticleEffectParticle2D*>(emitted);
    QUIB_ASSERT(particle);

    // The effect's position is added once, at birth. Particle2D::Update does not look at it again,
    // so moving the effect shifts new particles and not the live ones.
    Point2<float> where = effect ? effect->position : Point2<float>(0.0f, 0.0f);
    switch (emitterType)
    {
        case EMITTER_TYPE_POINT:
            where = where + emissionPoint;
            break;
        case EMITTER_TYPE_LINE:
        {
            // One fraction serves both axes, which keeps the point on the line: from 0, 0 to 10,
            // 20 at 0.5 gives 5, 10.
            const float f = FractionGet();
            where = where + Point2<float>(RangeAt(emissionLinePointA.x, emissionLinePointB.x, f),
                                          RangeAt(emissionLinePointA.y, emissionLinePointB.y, f));
            break;
        }
        case EMITTER_TYPE_BOX_FILLED:
        {
            // Each axis has its own draw, so the points fill the box; a shared one would put them
            // on its diagonal.
            const float r1 = QuibMath::RandomF();
            const float r2 = QuibMath::RandomF();
            where = where + Point2<float>(emissionBox.x + r1 * emissionBox.width,
                                          emissionBox.y + r2 * emissionBox.height);
            break;
        }
        default:
            QUIB_ASSERT(!"unknown emitter type");
    }
    particle->position = where;

    if (velocityAsVector)
    {
        particle->velocity = linearVelocity;
    }
    else
    {
        const float speed = RangeAt(speedMin, speedMax, FractionGet());
        const float angle = RangeAt(velocityAngleMin, velocityAngleMax, FractionGet());
        // Angles are in degrees. The sine of angle + 90 is the cosine, and the sine of -angle
        // turns positive angles toward negative y: speed 100 gives 100, 0 at angle 0 and 0, -100
        // at angle 90.
        particle->velocity =
            Point2<float>(speed * QuibMath::Sin(angle + 90.0f), speed * QuibMath::Sin(-angle));
    }
    if (accelerationAsVector)
    {
        particle->acceleration = linearAcceleration;
    }
    else
    {
        // Magnitude and angle have draws of their own, so the acceleration need not point along
        // the velocity.
        const float magnitude = RangeAt(accelerationMagnitudeMin, accelerationMagnitudeMax, FractionGet());
        const float angle = RangeAt(accelerationAngleMin, accelerationAngleMax, FractionGet());
        particle->acceleration =
            Point2<float>(magnitude * QuibMath::Sin(angle + 90.0f), magnitude * QuibMath::Sin(-angle));
    }
    particle->linearDamping = RangeAt(linearDampingMin, linearDampingMax, FractionGet());
    particle->rotation = RangeAt(rotationMin, rotationMax, FractionGet());
    particle->angularVelocity = RangeAt(angularVelocityMin, angularVelocityMax, FractionGet());
    particle->angularAcceleration = RangeAt(angularAccelerationMin, angularAccelerationMax, FractionGet());
    particle->angularDamping = RangeAt(angularDampingMin, angularDampingMax, FractionGet());
    // Shared by both axes so that the proportions hold: between 1, 1 and 2, 2 a particle stays
    // evenly scaled.
    const float f = FractionGet();
    particle->scale = Point2<float>(RangeAt(scaleMin.x, scaleMax.x, f), RangeAt(scaleMin.y, scaleMax.y, f));
    particle->color = color;
    // With -1 the lifetime is left as it is, which is unlimited by the particle defaults.
    if (lifeDurationMin != -1)
    {
        // The span in single precision may round up past the int range: both steps saturate.
        const float span =
            (static_cast<float>(lifeDurationMax) - static_cast<float>(lifeDurationMin)) * QuibMath::RandomF();
        // For 500 to 1500 and a draw of 0.25 the span is 250 and the lifetime 750. The sum is
        // taken in double, which holds both ints exactly and cannot overflow.
        particle->lifetime = IntegerSaturate(static_cast<double>(lifeDurationMin) +
                                             static_cast<double>(IntegerSaturate(span)));
    }
    // Modifiers run after all the starting values are set, so they can replace them, and before
    // Activate, which sets age and animation time to 0 whatever a modifier wrote there.
    for (int i = 0; i < modifiers.SizeGet(); ++i)
    {
        modifiers[i]->OnEmit(particle);
    }
    particle->Activate();
    return particle;
}
} // namespace Velmora
