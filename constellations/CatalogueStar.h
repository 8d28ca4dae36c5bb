#pragma once

#include "Vector3.h"

#include <string>

// A named star of the built-in catalogue, placed once on the sky sphere: the
// inherited vector is the polar triple (5, ecliptic longitude -180..180,
// ecliptic latitude), degrees. Drawn as a 3-by-3-degree glow sprite.
class CCatalogueStar : public CVector3
{
public:
    // Right ascension and declination in degrees (equatorial).
    CCatalogueStar(const std::string& name, double rightAscension, double declination);
    ~CCatalogueStar() override;

    // earth: the Earth's Cartesian position, the centre of the sky sphere.
    void Draw(const CVector3& earth) const;

    const std::string& GetName() const { return m_strName; }

private:
    std::string m_strName;
};
