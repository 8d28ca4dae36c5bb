/*
 * Does vector arithmetic on three doubles that hold either x, y, z or distance, longitude,
 * latitude in degrees. Nothing records which form is held, so the caller keeps track: ToCartesian
 * and ToPolar convert in place, while lengths and rotations expect x, y, z. Two free functions
 * turn sexagesimal values into degrees.
 */
#include "Vector3.h"

#include <cmath>

CVector3::CVector3()
    : CVector3(0.0, 0.0, 0.0)
{
}

CVector3::CVector3(double x, double y, double z)
    : m_xyz{x, y, z}
{
}

CVector3::CVector3(const double* xyz)
    : CVector3(xyz[0], xyz[1], xyz[2])
{
}

void CVector3::SetXYZ(double x, double y, double z)
{
    m_xyz[0] = x;
    m_xyz[1] = y;
    m_xyz[2] = z;
}

void CVector3::SetXYZ(const double* xyz)
{
    SetXYZ(xyz[0], xyz[1], xyz[2]);
}

void CVector3::GetXYZ(double& x, double& y, double& z) const
{
    x = m_xyz[0];
    y = m_xyz[1];
    z = m_xyz[2];
}

// The index must be 0, 1 or 2; it is not checked.
double CVector3::GetAt(int index) const
{
    return m_xyz[index];
}

void CVector3::SetAt(int index, double value)
{
    m_xyz[index] = value;
}

double CVector3::Length() const
{
    return std::sqrt(m_xyz[0] * m_xyz[0] + m_xyz[1] * m_xyz[1] + m_xyz[2] * m_xyz[2]);
}

double CVector3::DistanceTo(const CVector3& other) const
{
    const double dx = m_xyz[0] - other.m_xyz[0];
    const double dy = m_xyz[1] - other.m_xyz[1];
    const double dz = m_xyz[2] - other.m_xyz[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Returns the length from before the division. It must not be zero: 0/0 would leave NaN in the
// components.
double CVector3::Normalize()
{
    const double length = Length();
    Divide(length);
    return length;
}

CVector3& CVector3::Scale(double factor)
{
    for (double& c : m_xyz)
        c *= factor;
    return *this;
}

CVector3& CVector3::Divide(double divisor)
{
    for (double& c : m_xyz)
        c /= divisor;
    return *this;
}

CVector3& CVector3::Add(const CVector3& other)
{
    for (int i = 0; i < 3; ++i)
        m_xyz[i] += other.m_xyz[i];
    return *this;
}

CVector3& CVector3::Subtract(const CVector3& other)
{
    for (int i = 0; i < 3; ++i)
        m_xyz[i] -= other.m_xyz[i];
    return *this;
}

void CVector3::ToCartesian()
{
    const double r = m_xyz[0];
    const double lon = m_xyz[1] * kDegToRad;
    const double lat = m_xyz[2] * kDegToRad;
    SetXYZ(r * std::cos(lat) * std::cos(lon), r * std::cos(lat) * std::sin(lon), r * std::sin(lat));
}

// atan2 keeps the quadrant, so longitude runs from -180 to 180 and latitude from -90 to 90; (0,
// -2, 0) becomes (2, -90, 0).
void CVector3::ToPolar()
{
    const double x = m_xyz[0];
    const double y = m_xyz[1];
    const double z = m_xyz[2];
    SetXYZ(std::sqrt(x * x + y * y + z * z), std::atan2(y, x) * kRadToDeg,
           std::atan2(z, std::sqrt(x * x + y * y)) * kRadToDeg);
}

namespace {

// Turns the pair (a, b) by the given angle through its polar angle in the
// plane, so a positive angle turns +a toward +b.
void RotatePair(double& a, double& b, double degrees)
{
    const double rho = std::sqrt(a * a + b * b);
    const double phi = (std::atan2(b, a) * kRadToDeg + degrees) * kDegToRad;
    a = rho * std::cos(phi);
    b = rho * std::sin(phi);
}

} // namespace

void CVector3::RotateX(double degrees)
{
    RotatePair(m_xyz[1], m_xyz[2], degrees);
}

// Seen from +z this turns counterclockwise: (1, 0, 0) by 90 degrees becomes (0, 1, 0), up to
// rounding.
void CVector3::RotateZ(double degrees)
{
    RotatePair(m_xyz[0], m_xyz[1], degrees);
}

void CVector3::GetLonLat(double& longitude, double& latitude) const
{
    // Converted in a copy, so this vector stays Cartesian.
    CVector3 polar(*this);
    polar.ToPolar();
    longitude = polar.m_xyz[1];
    latitude = polar.m_xyz[2];
}

double DmsToDegrees(int degrees, int minutes, int seconds)
{
    // An int has no -0, so 888 stands for it: (888, 30, 0) gives -0.5, and (-5, 30, 0) gives -5.5.
    constexpr int kMinusZero = 888;
    const bool negative = degrees < 0 || degrees == kMinusZero;
    const double d = degrees == kMinusZero ? 0.0 : degrees;
    if (negative)
        return d - minutes / 60.0 - seconds / 3600.0;
    return d + minutes / 60.0 + seconds / 3600.0;
}

double HmsToDegrees(int hours, int minutes, double seconds)
{
    // 24 hours make 360 degrees, 15 to the hour: 6 h 30 min gives 97.5.
    return (hours + minutes / 60.0 + seconds / 3600.0) * 15.0;
}
