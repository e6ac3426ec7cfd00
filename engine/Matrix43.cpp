/*
 * Computes affine transforms, using flags to skip arithmetic that is known to be needless. A
 * product turns the flags of both operands into an index into a table of member functions, and the
 * chosen routine leaves out the zero or unit parts. The result keeps the bits both operands share,
 * so a property survives only where both had it. Scale, PreScale and PreTranslate change the
 * numbers in place and clear the bit that may no longer hold. A flag that does not match the
 * numbers selects a routine that ignores real data.
 */
#include "Matrix43.h"

#include "Debug.h"
#include "Quaternion.h"

namespace Velmora
{
namespace
{
// R * v for the 3x3 part of m.
Point3<float> LinearApply(const Matrix43& m, const Point3<float>& v)
{
    return Point3<float>(v.x * m.xAxis.x + v.y * m.yAxis.x + v.z * m.zAxis.x,
                         v.x * m.xAxis.y + v.y * m.yAxis.y + v.z * m.zAxis.y,
                         v.x * m.xAxis.z + v.y * m.yAxis.z + v.z * m.zAxis.z);
}

// The diagonal of the 3x3 part.
Point3<float> DiagonalGet(const Matrix43& m)
{
    // These three numbers stand for the whole 3x3 part only when FLAG_NO_ROTATION holds; otherwise
    // the off-diagonal terms are lost.
    return Point3<float>(m.xAxis.x, m.yAxis.y, m.zAxis.z);
}

Point3<float> ComponentProduct(const Point3<float>& a, const Point3<float>& b)
{
    return Point3<float>(a.x * b.x, a.y * b.y, a.z * b.z);
}
} // namespace

const Matrix43 Matrix43::identity(Point3<float>(1.0f, 0.0f, 0.0f), Point3<float>(0.0f, 1.0f, 0.0f),
                                  Point3<float>(0.0f, 0.0f, 1.0f), Point3<float>(0.0f, 0.0f, 0.0f),
                                  Matrix43::FLAG_IDENTITY);

// Rows by b.flags, columns by a.flags.
const Matrix43::MultiplyMethod Matrix43::matrixMultiplyMethods[FLAG_COUNT * FLAG_COUNT] = {
    // b.flags 0
    &Matrix43::MM00,
    &Matrix43::MM00,
    &Matrix43::MM2x,
    &Matrix43::MM3x,
    &Matrix43::MM4x,
    &Matrix43::MM4x,
    &Matrix43::MM6x,
    &Matrix43::MM7x,
    // b.flags 1
    &Matrix43::MM00,
    &Matrix43::MM00,
    &Matrix43::MM2x,
    &Matrix43::MM3x,
    &Matrix43::MM4x,
    &Matrix43::MM4x,
    &Matrix43::MM6x,
    &Matrix43::MM7x,
    // b.flags 2
    &Matrix43::MMx2,
    &Matrix43::MMx2,
    &Matrix43::MMx2,
    &Matrix43::MM3x,
    &Matrix43::MMx2,
    &Matrix43::MMx2,
    &Matrix43::MM6x,
    &Matrix43::MM7x,
    // b.flags 3
    &Matrix43::MMx3,
    &Matrix43::MMx3,
    &Matrix43::MMx3,
    &Matrix43::MMx3,
    &Matrix43::MMx3,
    &Matrix43::MMx3,
    &Matrix43::MMx3,
    &Matrix43::MM7x,
    // b.flags 4
    &Matrix43::MMx4,
    &Matrix43::MMx4,
    &Matrix43::MMx4,
    &Matrix43::MM3x,
    &Matrix43::MM4x,
    &Matrix43::MM4x,
    &Matrix43::MM6x,
    &Matrix43::MM7x,
    // b.flags 5
    &Matrix43::MMx4,
    &Matrix43::MMx4,
    &Matrix43::MMx4,
    &Matrix43::MM3x,
    &Matrix43::MM4x,
    &Matrix43::MM4x,
    &Matrix43::MM6x,
    &Matrix43::MM7x,
    // b.flags 6
    &Matrix43::MMx6,
    &Matrix43::MMx6,
    &Matrix43::MMx6,
    &Matrix43::MM36,
    &Matrix43::MMx6,
    &Matrix43::MMx6,
    &Matrix43::MM6x,
    &Matrix43::MM7x,
    // b.flags 7
    &Matrix43::MMx7,
    &Matrix43::MMx7,
    &Matrix43::MMx7,
    &Matrix43::MMx7,
    &Matrix43::MMx7,
    &Matrix43::MMx7,
    &Matrix43::MMx7,
    &Matrix43::MMx7,
};

// The index is flags + 8 * b.flags: a pure translation (3) times a diagonal without translation
// (6) gives 3 + 48 = 51, the entry MM36, whose result has flags 3 & 6 = 2.
Matrix43 Matrix43::operator*(const Matrix43& b) const
{
    QUIB_ASSERT(flags < 8 && b.flags < 8);
    QUIB_ASSERT(flags >= 0 && b.flags >= 0);
    return (this->*matrixMultiplyMethods[flags + FLAG_COUNT * b.flags])(b);
}

Point3<float> Matrix43::operator*(const Point3<float>& p) const
{
    switch (flags)
    {
        case 2:
            return Point3<float>(p.x * xAxis.x + translation.x, p.y * yAxis.y + translation.y,
                                 p.z * zAxis.z + translation.z);
        case 3:
            return p + translation;
        case 4:
        case 5:
            return LinearApply(*this, p);
        case 7:
            return p;
        default:
            // Flags 0, 1 and 6 land here. For 6 the full sum gives the same point, since the
            // off-diagonal terms and the translation are zero.
            return LinearApply(*this, p) + translation;
    }
}

Point3<float> Matrix43::VectorTransform(const Point3<float>& v) const
{
    // The translation bit does not matter for a direction, so 2 and 6 share a case, as do 3 and 7.
    switch (flags)
    {
        case 2:
        case 6:
            return ComponentProduct(DiagonalGet(*this), v);
        case 3:
        case 7:
            return v;
        default:
            return LinearApply(*this, v);
    }
}

// With w = z = 0.7071 and x = y = 0, a quarter turn about z, xAxis becomes (0, 1, 0) and yAxis
// (-1, 0, 0). The formula needs unit length; a quaternion of another length does not give a
// rotation. Flags 5 describe the result.
void Matrix43::RotationSet(const Quaternion& q)
{
    float w = q.w;
    float x = q.x;
    float y = q.y;
    float z = q.z;
    xAxis = Point3<float>(1.0f - 2.0f * (y * y + z * z), 2.0f * (x * y + w * z), 2.0f * (x * z - w * y));
    yAxis = Point3<float>(2.0f * (x * y - w * z), 1.0f - 2.0f * (x * x + z * z), 2.0f * (y * z + w * x));
    zAxis = Point3<float>(2.0f * (x * z + w * y), 2.0f * (y * z - w * x), 1.0f - 2.0f * (x * x + y * y));
    translation = Point3<float>();
}

// Multiplying each column by component is the product of the diagonal matrix s with this one. A
// diagonal part stays diagonal and a zero translation stays zero, so only the scaling bit is
// cleared.
void Matrix43::Scale(const Point3<float>& s)
{
    xAxis = ComponentProduct(xAxis, s);
    yAxis = ComponentProduct(yAxis, s);
    zAxis = ComponentProduct(zAxis, s);
    translation = ComponentProduct(translation, s);
    flags &= ~FLAG_NO_SCALING;
}

// Multiplies whole columns, which is the product of this matrix with the diagonal matrix s, so the
// translation is untouched. For xAxis (0, 1, 0), s = (2, 1, 1) gives (0, 2, 0) here, whereas Scale
// leaves that axis as it is.
void Matrix43::PreScale(const Point3<float>& s)
{
    xAxis = xAxis * s.x;
    yAxis = yAxis * s.y;
    zAxis = zAxis * s.z;
    flags &= ~FLAG_NO_SCALING;
}

void Matrix43::PreTranslate(const Point3<float>& t)
{
    translation = LinearApply(*this, t) + translation;
    flags &= ~FLAG_NO_TRANSLATION;
}

// The columns of the product are this matrix applied to the columns of b. The translation of b is
// moved like a point, so it also receives this translation.
Matrix43 Matrix43::MM00(const Matrix43& b) const
{
    return Matrix43(LinearApply(*this, b.xAxis), LinearApply(*this, b.yAxis), LinearApply(*this, b.zAxis),
                    LinearApply(*this, b.translation) + translation, flags & b.flags);
}

Matrix43 Matrix43::MM2x(const Matrix43& b) const
{
    Point3<float> d = DiagonalGet(*this);
    return Matrix43(ComponentProduct(d, b.xAxis), ComponentProduct(d, b.yAxis), ComponentProduct(d, b.zAxis),
                    ComponentProduct(d, b.translation) + translation, flags & b.flags);
}

Matrix43 Matrix43::MM3x(const Matrix43& b) const
{
    return Matrix43(b.xAxis, b.yAxis, b.zAxis, b.translation + translation, flags & b.flags);
}

Matrix43 Matrix43::MM4x(const Matrix43& b) const
{
    return Matrix43(LinearApply(*this, b.xAxis), LinearApply(*this, b.yAxis), LinearApply(*this, b.zAxis),
                    LinearApply(*this, b.translation), flags & b.flags);
}

Matrix43 Matrix43::MM6x(const Matrix43& b) const
{
    Point3<float> d = DiagonalGet(*this);
    return Matrix43(ComponentProduct(d, b.xAxis), ComponentProduct(d, b.yAxis), ComponentProduct(d, b.zAxis),
                    ComponentProduct(d, b.translation), flags & b.flags);
}

Matrix43 Matrix43::MM7x(const Matrix43& b) const
{
    // 7 & b.flags equals b.flags, so returning b keeps the flag rule of the other routines.
    return b;
}

Matrix43 Matrix43::MMx2(const Matrix43& b) const
{
    Point3<float> d = DiagonalGet(b);
    return Matrix43(xAxis * d.x, yAxis * d.y, zAxis * d.z, LinearApply(*this, b.translation) + translation,
                    flags & b.flags);
}

Matrix43 Matrix43::MMx3(const Matrix43& b) const
{
    return Matrix43(xAxis, yAxis, zAxis, LinearApply(*this, b.translation) + translation, flags & b.flags);
}

Matrix43 Matrix43::MMx4(const Matrix43& b) const
{
    return Matrix43(LinearApply(*this, b.xAxis), LinearApply(*this, b.yAxis), LinearApply(*this, b.zAxis),
                    translation, flags & b.flags);
}

Matrix43 Matrix43::MMx6(const Matrix43& b) const
{
    Point3<float> d = DiagonalGet(b);
    return Matrix43(xAxis * d.x, yAxis * d.y, zAxis * d.z, translation, flags & b.flags);
}

Matrix43 Matrix43::MM36(const Matrix43& b) const
{
    return Matrix43(Point3<float>(b.xAxis.x, 0.0f, 0.0f), Point3<float>(0.0f, b.yAxis.y, 0.0f),
                    Point3<float>(0.0f, 0.0f, b.zAxis.z), translation, flags & b.flags);
}

Matrix43 Matrix43::MMx7(const Matrix43&) const
{
    return *this;
}

float Det(const Matrix43& m)
{
    const Point3<float>& a = m.xAxis;
    const Point3<float>& b = m.yAxis;
    const Point3<float>& c = m.zAxis;
    // The triple product a . (b x c) of the three columns.
    return a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
}

// Transposing inverts only a 3x3 part whose columns have unit length and stand at right angles.
// The flags can be kept because the inverse of a diagonal part is diagonal and a zero translation
// stays zero.
Matrix43 Inverse(const Matrix43& m)
{
    QUIB_ASSERT(Det(m) >= 0.96f && Det(m) <= 1.04f);
    Matrix43 result(Point3<float>(m.xAxis.x, m.yAxis.x, m.zAxis.x),
                    Point3<float>(m.xAxis.y, m.yAxis.y, m.zAxis.y),
                    Point3<float>(m.xAxis.z, m.yAxis.z, m.zAxis.z), Point3<float>(), m.flags);
    const Point3<float>& t = m.translation;
    // Each component is minus the dot product of one axis with t. For the quarter turn about z and
    // t = (1, 2, 3) this gives (-2, 1, -3), which m maps back to the origin.
    result.translation = Point3<float>(-(m.xAxis.x * t.x + m.xAxis.y * t.y + m.xAxis.z * t.z),
                                       -(m.yAxis.x * t.x + m.yAxis.y * t.y + m.yAxis.z * t.z),
                                       -(m.zAxis.x * t.x + m.zAxis.y * t.y + m.zAxis.z * t.z));
    return result;
}
} // namespace Velmora
