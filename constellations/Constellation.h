#pragma once

#include "CatalogueStar.h"
#include "LinkedList.h"
#include "Vector3.h"

#include <string>

// One zodiac constellation: its stars, their centre and an enclosing ring,
// and a label showing the sign's name that tips with the view. The inherited
// vector is the centre as a polar triple (radius a little under 5, ecliptic
// longitude and latitude in degrees); (5, 0, 0) until ComputeCentre.
class CConstellation : public CVector3
{
public:
    // The picture's width, which sets the label's width, is read from the
    // bitmap without GL; its texture is made by MakeTexture.
    CConstellation(const std::string& name, double labelOffset, int bitmapId);
    ~CConstellation() override;

    // Right ascension and declination in degrees.
    void AddStar(const std::string& name, double rightAscension, double declination);
    // Once, after the last star and before the centre is read or drawn.
    void ComputeCentre();
    // Needs the view's GL context current.
    void MakeTexture();

    // earth: the Earth's Cartesian position; tiltDegrees: how far the view
    // looks down on the ecliptic, degrees (0 edge-on).
    void Draw(const CVector3& earth, double tiltDegrees) const;
    void DrawStars(const CVector3& earth) const;
    void DrawRing(const CVector3& earth) const;
    void DrawLabel(const CVector3& earth, double tiltDegrees) const;

    const std::string& GetName() const { return m_strName; }
    double GetRingRadius() const { return m_dRingRadius; }
    double GetPictureWidth() const { return m_dPictureWidth; }
    double GetLabelOffset() const { return m_dLabelOffset; }
    unsigned int GetTexture() const { return m_nTexture; }
    const CLinkedList<CCatalogueStar>& GetStars() const { return m_stars; }

private:
    std::string m_strName;
    double m_dRingRadius = 0.0; // degrees
    double m_dPictureWidth = 0.0; // pixels
    double m_dLabelOffset; // scene units beyond 1.2 times the centre's radius
    unsigned int m_nTexture = 0;
    CLinkedList<CCatalogueStar> m_stars; // owned, in the order added
    int m_bitmapId;
};
