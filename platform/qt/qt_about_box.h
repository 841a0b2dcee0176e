#pragma once

class QWidget;

// Runs the About box modally over the parent.
void RunAboutBox(QWidget* parent);
