#pragma once

#include "Angles.h"

// Three doubles, read either as a Cartesian point (x, y, z) or as a polar
// triple (radius, longitude, latitude) with both angles in degrees; the owner
// knows which. Longitude runs in the x-y plane from +x toward +y, latitude
// from that plane toward +z. Bodies, catalogue stars and constellations are
// their own positions and derive from this type.
class CVector3
{
public:
    CVector3();
    CVector3(double x, double y, double z);
    explicit CVector3(const double* xyz);
    CVector3(const CVector3&) = default;
    CVector3& operator=(const CVector3&) = default;
    virtual ~CVector3() = default;

    void SetXYZ(double x, double y, double z);
    void SetXYZ(const double* xyz);
    void GetXYZ(double& x, double& y, double& z) const;

    double GetAt(int index) const;
    virtual void SetAt(int index, double value);

    // x first: suits glVertex3dv and glNormal3dv.
    const double* Data() const { return m_xyz; }

    double Length() const;
    double DistanceTo(const CVector3& other) const;
    // Divides by the length and returns that length (needs a non-zero vector).
    double Normalize();
    CVector3& Scale(double factor);
    CVector3& Divide(double divisor);
    CVector3& Add(const CVector3& other);
    CVector3& Subtract(const CVector3& other);

    void ToCartesian();
    // Longitude comes back in -180..180, latitude in -90..90.
    void ToPolar();
    // Positive angles (degrees) turn +y toward +z, and +x toward +y.
    void RotateX(double degrees);
    void RotateZ(double degrees);
    // Longitude and latitude of the Cartesian point; the vector is unchanged.
    void GetLonLat(double& longitude, double& latitude) const;

private:
    double m_xyz[3];
};


// The sky sphere's radius, in scene units: the stars and constellation centres
// lie on it, the bodies' sky points are scaled to it, the ecliptic ring is
// drawn at it.
constexpr double kSkyRadius = 5.0;

// Catalogue angles. The degree value 888 stands for minus zero degrees: the
// degree part of a declination between 0 and -1 degree, which cannot carry
// the sign itself.
double DmsToDegrees(int degrees, int minutes, int seconds);
double HmsToDegrees(int hours, int minutes, double seconds);
