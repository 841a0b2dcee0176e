#pragma once

#include <cstdint>
#include <string>

// The decimal text of n as "%i" writes it.
std::string NumberText(int32_t n);
