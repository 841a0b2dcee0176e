// The guide renderer's entry point: one guide kind per call.
#include "app/plenwick_dlg.h"

void CPlenwickDlg::PaintGuide(DrawSurface& /*dc*/, int32_t /*kind*/, int32_t /*cx*/,
                              int32_t /*cy*/) {}
