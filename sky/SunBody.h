#pragma once

#include "SkyBody.h"

// The Sun: a default body at the origin with no parent, glowing orange and lit
// by the directional light 2 only, since light 1 stands at its centre.
class CSunBody : public CSkyBody
{
public:
    CSunBody();
    ~CSunBody() override;

    void Draw() override;
};
