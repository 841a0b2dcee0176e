#pragma once

#include <functional>

class QWidget;

// Runs the About box modally; `prepare` sets its window up before it shows
// (where it belongs).
void RunAboutBox(const std::function<void(QWidget&)>& prepare);
