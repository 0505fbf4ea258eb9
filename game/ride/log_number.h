#pragma once
// Numbers in log lines, written the shortest way that reads back exactly ("1", "0.75").
#include <string>

namespace hp {

std::string logNumber(float value);

}  // namespace hp
