#pragma once

#include <cstddef>
#include <functional>

#include "ResourceTypes.h"

class QAction;
class QMenuBar;

// Fills a menu bar from a menu table: pop-up menus with their items and separators, and
// items placed directly on the bar. actionFor gives the action of each command item, so the
// caller decides how a command is sent; the item's text is then set on it. The pop-ups' titles
// and the items' texts are translated under context.
void FillMenuBar(QMenuBar* bar, const MenuEntry* entries, std::size_t count, const char* context,
                 const std::function<QAction*(const MenuEntry&)>& actionFor);
