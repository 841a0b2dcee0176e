/*
 * Creates the overlay window and runs it modally until it closes.
 */
#include "app/plenwick_app.h"

#include "app/plenwick_dlg.h"

bool CPlenwickApp::InitInstance(const OverlayHosts& hosts) {
    CPlenwickDlg dlg(hosts);
    hosts.window.RunModal(dlg);
    return false;
}
