#pragma once

#include <optional>
#include <string>

// Numbers for programs rather than people: the shortest decimal that reads back to the very same
// bits, with the point and without an exponent. Empty for NaN or infinity.
namespace terval {

std::string exactNumber(float value);
std::string exactNumber(double value);

// A JSON number: exactNumber, or null for no value, NaN or infinity.
template <typename T>
std::string jsonNumber(const std::optional<T>& value) {
    if (!value) return "null";
    const std::string text = exactNumber(*value);
    return text.empty() ? "null" : text;
}
template <typename T>
std::string jsonNumber(T value) {
    return jsonNumber(std::optional<T>(value));
}

}  // namespace terval
