#pragma once

// The path of a flight.
enum class TypeBezier : int {
    n1 = 0, // straight line
    n2 = 1, // quadratic curve through a control point beside the line
};
