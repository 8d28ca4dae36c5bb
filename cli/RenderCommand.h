#pragma once

#include <QStringList>

// orvessa render FILE.png [--on DATE] [--birth BIRTH] [--size WxH]
//                [--tilt 0..90] [--turn -180..180] [--trail-days N]
// One frame of the sky, drawn off-screen, written as a PNG picture.
int RunRender(const QStringList& arguments);
