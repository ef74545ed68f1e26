#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Flags of CFileDialog.
inline constexpr unsigned OFN_OVERWRITEPROMPT = 0x00000002;  // ask before replacing a file
inline constexpr unsigned OFN_FILEMUSTEXIST = 0x00001000;    // open only a file that exists

// An open or save dialog: Qt's own file dialog (so that it speaks the program's language),
// modal over its owner (the parent, else the window in front).
class CFileDialog {
public:
    // defaultExt is added to a name typed without extension; fileName is the initial text of
    // the name box; filter is "description|pattern|description|pattern|...".
    CFileDialog(bool openFileDialog, const QString& defaultExt = {}, const QString& fileName = {},
                unsigned flags = 0, const QString& filter = {}, QWidget* parent = nullptr);

    // IDOK when the user chose a name, else IDCANCEL.
    int DoModal();

    // The chosen file's full path.
    QString GetPathName() const { return m_pathName; }

private:
    bool m_open;
    QString m_defaultExt;
    QString m_fileName;
    unsigned m_flags;
    QStringList m_nameFilters;
    QWidget* m_parent;
    QString m_pathName;
};

// The entries of a "description|pattern|...|" filter as Qt's name filters, "description
// (patterns)"; patterns separated by ";" become blank-separated.
QStringList NameFiltersFromFilter(const QString& filter);
