#pragma once
#include <any>
#include <vector>

namespace ambrix {

// What an opener hands a screen: a list of values of any kind.
using FormParams = std::vector<std::any>;

}  // namespace ambrix
