// Positions written into diagnostic lines ("x=-1000", "Position=640"):
// the shortest text that reads back as the same number.
#pragma once

#include <string>

std::string logNumber(float value);
