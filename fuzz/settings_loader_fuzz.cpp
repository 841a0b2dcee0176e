// The settings file loader on any file contents.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_folder.h"
#include "settings/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Every input reuses this one path, since the folder is made once per process.
    static const std::string path = FuzzFolder() + "/gridData.pwk";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return 0;
    }
    // Opening with "wb" has emptied the file, so no bytes of an earlier input remain behind a
    // shorter one.
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    GridSettings settings;
    GuideKindList kinds;
    LoadSettings(path, settings, kinds);
    std::remove(path.c_str());
    return 0;
}
