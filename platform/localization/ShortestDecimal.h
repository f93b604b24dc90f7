#pragma once
#include <string>

// The shortest decimal text that reads back as the same value, as std::to_chars writes it without
// a format: fixed ("480", "0.25") or scientific ("1e+20", "1.5e-07"), whichever is shorter, fixed
// on a tie; "inf", "-inf", "nan" for the others.
std::string ShortestDecimal(double value);
std::string ShortestDecimal(float value);

// The same texts, found through printf and strtod: for a standard library without a
// floating-point std::to_chars (the browser build's), and to check against it.
std::string ShortestDecimalByPrintf(double value);
std::string ShortestDecimalByPrintf(float value);
