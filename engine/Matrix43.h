#pragma once
// An affine transform: a 3x3 linear part whose columns are the images of the three axes, a
// translation, and flags telling which simplifications hold. A point p becomes
// p.x * xAxis + p.y * yAxis + p.z * zAxis + translation. The flags are trusted and never compared
// with the numbers: whoever writes the numbers keeps the flags true. Plain value; any thread.

#include "Point3.h"

namespace Velmora
{
class Quaternion;

class Matrix43
{
public:
    enum Flags
    {
        FLAG_NO_SCALING = 1,     // the 3x3 part carries no scaling
        FLAG_NO_ROTATION = 2,    // the 3x3 part is diagonal
        FLAG_NO_TRANSLATION = 4, // the translation is zero
        FLAG_IDENTITY = 7,
        FLAG_COUNT = 8
    };

    typedef Matrix43 (Matrix43::*MultiplyMethod)(const Matrix43& b) const;

    // All numbers and the flags zero.
    constexpr Matrix43() : xAxis(), yAxis(), zAxis(), translation(), flags(0) {}
    constexpr Matrix43(const Point3<float>& xAxisValue, const Point3<float>& yAxisValue,
                       const Point3<float>& zAxisValue, const Point3<float>& translationValue, int flagsValue)
        : xAxis(xAxisValue), yAxis(yAxisValue), zAxis(zAxisValue), translation(translationValue),
          flags(flagsValue)
    {
    }

    // The product this * b (b applied first), through the routine that the flags of both pick;
    // its flags are flags & b.flags. Flags outside 0 to 7 stop on an assertion.
    Matrix43 operator*(const Matrix43& b) const;
    // Transforms a point, skipping what the flags say is absent.
    Point3<float> operator*(const Point3<float>& p) const;
    // Transforms a direction: the 3x3 part only.
    Point3<float> VectorTransform(const Point3<float>& v) const;
    // Writes the rotation of a unit quaternion into the 3x3 part and zeroes the translation; the
    // flags are left to the caller.
    void RotationSet(const Quaternion& q);
    // Scales every column, the translation included (applied after this transform); clears
    // FLAG_NO_SCALING.
    void Scale(const Point3<float>& s);
    // Scales the three axes (applied before this transform); clears FLAG_NO_SCALING.
    void PreScale(const Point3<float>& s);
    // Translation applied before this transform: translation += R * t; clears
    // FLAG_NO_TRANSLATION.
    void PreTranslate(const Point3<float>& t);

    // The specialised products; each holds only under the assumption its name stands for.
    Matrix43 MM00(const Matrix43& b) const; // general
    Matrix43 MM2x(const Matrix43& b) const; // this has no rotation
    Matrix43 MM3x(const Matrix43& b) const; // this is a pure translation
    Matrix43 MM4x(const Matrix43& b) const; // this has no translation
    Matrix43 MM6x(const Matrix43& b) const; // this is diagonal without translation
    Matrix43 MM7x(const Matrix43& b) const; // this is the identity
    Matrix43 MMx2(const Matrix43& b) const; // b has no rotation
    Matrix43 MMx3(const Matrix43& b) const; // b is a pure translation
    Matrix43 MMx4(const Matrix43& b) const; // b has no translation
    Matrix43 MMx6(const Matrix43& b) const; // b is diagonal without translation
    Matrix43 MM36(const Matrix43& b) const; // this a pure translation, b diagonal without translation
    Matrix43 MMx7(const Matrix43& b) const; // b is the identity

    // Indexed by a.flags + 8 * b.flags for the product a * b.
    static const MultiplyMethod matrixMultiplyMethods[FLAG_COUNT * FLAG_COUNT];
    // The identity, flags 7.
    static const Matrix43 identity;

    Point3<float> xAxis;
    Point3<float> yAxis;
    Point3<float> zAxis;
    Point3<float> translation;
    int flags;
};

// The determinant of the 3x3 part.
float Det(const Matrix43& m);
// The inverse of a rigid transform: the transposed 3x3 part and the translation carried back;
// m's flags. A determinant outside 0.96 to 1.04 stops on an assertion.
Matrix43 Inverse(const Matrix43& m);
} // namespace Velmora
