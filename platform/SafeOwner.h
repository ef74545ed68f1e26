#pragma once

class QWidget;

// The window that a dialog or box without a given parent belongs to: the modal dialog in
// front, else the active window (a splash screen's owner in its stead), else none. A given
// parent is kept.
QWidget* GetSafeOwner(QWidget* parent);
