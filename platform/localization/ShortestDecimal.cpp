#include "platform/localization/ShortestDecimal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace {

template <class T>
T ReadBack(const char* text) {
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text, nullptr);
    else
        return std::strtod(text, nullptr);
}

template <class T>
std::string ByPrintf(T value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // The fewest significant digits that read back; printf rounds correctly, so the first
    // precision that reads back gives the digits nearest the value.
    constexpr int maxDigits = std::is_same_v<T, float> ? 9 : 17;
    char scientific[40];
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
        if (ReadBack<T>(scientific) == value) break;
    }
    // "-d.ddde±xx": the sign, the digits and the exponent.
    const std::string sci = scientific;
    const bool negative = sci[0] == '-';
    const std::size_t e = sci.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (sci[i] != '.') digits += sci[i];
    const int exponent = std::atoi(sci.c_str() + e + 1);
    std::string fixed = negative ? "-" : "";
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) {
        fixed += "0.";
        fixed.append(static_cast<std::size_t>(-exponent - 1), '0');
        fixed += digits;
    } else if (exponent + 1 >= count) {
        // A whole number: of the texts of this length, the one nearest the value is its exact
        // digits (2^64 reads 18446744073709551616, not ...552000).
        char whole[320];
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(value));
        fixed = whole;
    } else {
        fixed += digits.substr(0, static_cast<std::size_t>(exponent + 1));
        fixed += '.';
        fixed += digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return fixed.size() <= sci.size() ? fixed : sci;
}

template <class T>
std::string Shortest(T value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
#else
    return ByPrintf(value);
#endif
}

} // namespace

std::string ShortestDecimal(double value) { return Shortest(value); }
std::string ShortestDecimal(float value) { return Shortest(value); }
std::string ShortestDecimalByPrintf(double value) { return ByPrintf(value); }
std::string ShortestDecimalByPrintf(float value) { return ByPrintf(value); }
