#include <cstdio>

#include "host/file_open.h"

std::FILE* OpenFileForReading(const std::string& utf8Path) {
    return std::fopen(utf8Path.c_str(), "rb");
}
