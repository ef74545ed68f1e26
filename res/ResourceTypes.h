#pragma once

#include <cstddef>

// The shapes of the resource tables in this folder: plain data, no Qt. The framework layer
// (platform/) turns them into widgets, actions and shortcuts. Texts are UTF-8.

// One control of a dialog template. Positions and sizes are in dialog units: x / 4 and y / 8
// of the dialog font's average character width and height. An Icon's text is the resource
// path of its picture.
enum class ControlKind { Edit, AutoCheckBox, DefPushButton, PushButton, StaticText, Icon };

enum ControlStyle : unsigned {
    kStyleNone = 0,
    kStyleBorder = 1u << 0,
    kStyleTabStop = 1u << 1,
    kStyleAutoHScroll = 1u << 2,
    kStyleGroup = 1u << 3,
};

struct DialogControl {
    int id;  // -1 for a static text nobody addresses
    ControlKind kind;
    const char* text;
    int x, y, width, height;
    unsigned styles;
};

struct MenuEntry;

struct DialogTemplate {
    unsigned id;
    int x, y, width, height;
    const char* fontFace;
    int fontPoints;
    const char* caption;
    unsigned menuId;  // 0: no menu bar
    const DialogControl* controls;  // in creation order, which is the tab order
    std::size_t controlCount;
    const MenuEntry* menu = nullptr;        // the entries of menu menuId
    std::size_t menuEntryCount = 0;
};

// A menu as a flat list: a Popup opens a sub-menu that the next EndPopup closes; an Item at
// the top level is a command directly on the menu bar.
enum class MenuEntryKind { Popup, EndPopup, Item, Separator };

struct MenuEntry {
    MenuEntryKind kind;
    const char* text;  // with '&' before the mnemonic and "\t" before the shortcut's text
    unsigned id;
};

struct Accelerator {
    const char* keys;  // in QKeySequence's portable form: "Ctrl+N", "Shift+Del", "F6"
    unsigned id;
};

struct ToolbarTemplate {
    unsigned id;
    int buttonWidth, buttonHeight;  // pixels
    const unsigned* buttons;        // command ids in order; 0 is a separator
    std::size_t buttonCount;
    const char* images;             // resource path of the strip of button pictures
};

// A string-table entry; a command's entry is "status-bar prompt\ntooltip".
struct StringEntry {
    unsigned id;
    const char* text;
};
