#include "app/plenwick_app.h"

#include "app/plenwick_dlg.h"

bool CPlenwickApp::InitInstance(WindowHost& host) {
    CPlenwickDlg dlg(host);
    host.RunModal(dlg);
    return false;
}
