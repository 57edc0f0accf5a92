#include "menus/LogNumber.h"

#include <charconv>

std::string logNumber(float value) {
    char text[32];
    // Adding 0 turns a negative zero into 0, so a strip at rest reads "0".
    auto end = std::to_chars(text, text + sizeof text, value + 0.0f).ptr;
    return std::string(text, end);
}
