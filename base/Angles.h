#pragma once

// Degrees to radians and back: the program's one home for the factor, for
// the sky's geometry and for the pictures drawn with QPainter alike. (Not
// std::numbers::pi: Qt's moc reads this header through the view's and cannot
// parse <numbers>.)
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;
