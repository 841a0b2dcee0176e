// A scripted window host for tests and tools: a virtual screen and a chosen
// application-data folder.
#pragma once

#include "platform/host.h"

class HeadlessHost : public WindowHost {
  public:
    HeadlessHost() = default;

    void SetDesktopRect(Rect desktop) { desktop_ = desktop; }
    void SetAppDataFolder(std::optional<std::string> folder) { appData_ = std::move(folder); }

    Rect DesktopRect() override { return desktop_; }
    std::optional<std::string> AppDataFolder() override { return appData_; }

  private:
    Rect desktop_{0, 0, 1920, 1080};
    std::optional<std::string> appData_;
};
