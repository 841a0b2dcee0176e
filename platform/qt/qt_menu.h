#pragma once

#include <QPoint>
#include <cstdint>

class CMenu;
class QMenu;

// Adds the model's items to a Qt menu; each command's action carries its
// identifier as data.
void FillMenu(QMenu& target, const CMenu& source);

// Builds a Qt menu from the menu model, shows it with its top-left at the
// screen point and returns the chosen command, 0 when none was chosen.
uint32_t ShowMenu(const CMenu& menu, QPoint screen);
