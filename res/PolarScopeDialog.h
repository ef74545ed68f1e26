#pragma once

#include <iterator>

#include "ResourceIds.h"
#include "ResourceTypes.h"

// Menu 131, the parameters dialog's menu bar: three commands directly on the bar.
inline constexpr MenuEntry kPolarScopeMenu[] = {
    {MenuEntryKind::Item, "Ouvrir", ID_OPEN_RETICLE},
    {MenuEntryKind::Item, "Enregistrer", ID_SAVE_RETICLE},
    {MenuEntryKind::Item, "Tout effacer", ID_CLEAR_ALL},
};

// Dialog template 130, the parameters dialog. Creation order is the tab order: the four
// fields row by row, the check box, then the buttons; the labels come last.
inline constexpr unsigned kPolarScopeEditStyle = kStyleBorder | kStyleTabStop;

inline constexpr DialogControl kPolarScopeControls[] = {
    {IDC_YEAR, ControlKind::Edit, "", 94, 13, 40, 12, kPolarScopeEditStyle},
    {IDC_INNER_DIAMETER, ControlKind::Edit, "", 220, 13, 40, 12, kPolarScopeEditStyle},
    {IDC_FOCAL_LENGTH, ControlKind::Edit, "", 94, 34, 40, 12, kPolarScopeEditStyle},
    {IDC_OUTER_DIAMETER, ControlKind::Edit, "", 220, 34, 40, 12, kPolarScopeEditStyle},
    {IDC_SOUTHERN, ControlKind::AutoCheckBox, "Hémisphère Sud", 24, 71, 68, 10, kStyleTabStop},
    {IDOK, ControlKind::DefPushButton, "OK", 127, 68, 50, 14, kStyleTabStop},
    {IDCANCEL, ControlKind::PushButton, "Annuler", 203, 68, 50, 14, kStyleTabStop},
    {-1, ControlKind::StaticText, "Année", 69, 16, 22, 8, kStyleNone},
    {-1, ControlKind::StaticText, "Focale viseur polaire (mm)", 9, 36, 82, 8, kStyleNone},
    {-1, ControlKind::StaticText, "Diamètre intérieur (mm)", 144, 16, 72, 8, kStyleNone},
    {-1, ControlKind::StaticText, "Diamètre exterieur (mm)", 143, 37, 74, 8, kStyleNone},
};

inline constexpr DialogTemplate kPolarScopeDialog = {
    IDD_POLARSCOPE, 0, 0, 271, 114, "MS Sans Serif", 8, "  Réticule de viseur polaire",
    IDR_POLARSCOPE_MENU, kPolarScopeControls, std::size(kPolarScopeControls),
    kPolarScopeMenu, std::size(kPolarScopeMenu)};
