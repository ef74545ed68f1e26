#pragma once

#include <QTranslator>

// French for the few texts of Qt's own dialogs that Qt's French translation leaves in
// English (the print dialog's options and printer properties, the file list's "Folder").
// Installed beside qtbase_fr; it answers only for the texts of its table.
class FrenchSupplement : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;
};
