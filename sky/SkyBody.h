#pragma once

#include "LinkedList.h"
#include "Vector3.h"

#include <string>

// One mean orbital element: its value at day number 0, its change per day,
// and its value at the last update (degrees and degrees per day for angles).
struct COrbitalElement
{
    double current = 0.0;
    double base = 0.0;
    double rate = 0.0;
};

// The element set of a body, linear in the day number (epoch 2000 January
// 0.0 UT): node N, inclination i, argument of perihelion w, semi-major axis a
// (AU, constant), eccentricity e, mean anomaly M.
struct COrbitalElements
{
    COrbitalElement N;
    COrbitalElement i;
    COrbitalElement w;
    double a = 0.0;
    COrbitalElement e;
    COrbitalElement M;
};

// A body of the solar system placed by its mean orbital elements. The
// inherited vector is its heliocentric ecliptic position in AU (x toward
// longitude 0, z toward the north ecliptic pole). A body with a parent also
// keeps its sky point, the direction from the parent scaled to the sky
// sphere's radius 5, and the last kMaxTrail of them that were recorded as its
// trail.
class CSkyBody : public CVector3
{
public:
    static constexpr int kMaxTrail = 200;

    CSkyBody();
    // bitmapId 0: no surface picture. The texture itself is made later, while
    // a GL context is current (MakeTexture), so the model needs no context.
    CSkyBody(CSkyBody* parent, const std::string& name, int bitmapId);
    ~CSkyBody() override;

    // Moves the body to the day; the trail stays as it is.
    void UpdatePosition(double dayNumber);
    // The sky point where it stands now becomes the trail's newest point (a
    // body without a parent has none).
    void RecordTrailPoint();
    virtual void Draw();
    void DrawSphere();
    void DrawMarker();
    void DrawTrail();
    void ClearTrail();
    void MakeTexture();

    void SetColor(float red, float green, float blue);
    void SetRadius(double radius);
    void SetElements(const COrbitalElements& elements);

    const std::string& GetName() const { return m_name; }
    const CSkyBody* GetParent() const { return m_parent; }
    const CVector3& GetSkyPoint() const { return m_skyPoint; }
    const CLinkedList<CVector3>& GetTrail() const { return m_trail; }
    const COrbitalElements& GetElements() const { return m_elements; }
    unsigned int GetTexture() const { return m_texture; }

private:
    unsigned int m_texture = 0;
    CVector3 m_skyPoint;
    std::string m_name;
    CSkyBody* m_parent = nullptr;
    float m_color[3] = {0.0f, 0.0f, 0.0f};
    double m_radius = 0.0;
    COrbitalElements m_elements;
    CLinkedList<CVector3> m_trail; // newest first, owned
    int m_bitmapId = 0;
};
