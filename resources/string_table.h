#pragma once

#include <cstdint>
#include <string>

// The text of a string resource, empty when there is none.
std::string LoadResourceString(uint32_t id);
