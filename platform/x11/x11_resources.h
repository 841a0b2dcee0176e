// The X resources as the desktop has them now (the root window's
// RESOURCE_MANAGER text, where Xft.dpi lives); empty when there are none.
#pragma once

#include <string>

std::string ResourceManagerText(void* display);
