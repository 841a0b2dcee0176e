// CPlenwickApp: runs the overlay window modally and ends the program.
#pragma once

#include "host/overlay_hosts.h"

class CPlenwickApp {
  public:
    // Runs the whole program on the host; returns false so that the
    // application ends when it returns.
    bool InitInstance(const OverlayHosts& hosts);
};
