// Whether the X display in $DISPLAY answers, asked before Qt starts (Qt
// aborts with advice to reinstall when it cannot connect).
#pragma once

bool DisplayAnswers();
