#pragma once

#include <QString>
#include <QStringList>

// The command line as the framework reads it. "-Embedding", "/Embedding", "-Automation" and
// "/Automation" (any case) turn the splash screen off; other switches starting with "-" are
// ignored; the first plain argument names a file opened as the document. An argument that
// starts with "/" and is not one of those switches is a path, as it is on Linux. The options'
// values and the "--" that ends them are read as CommandLineWords reads them: after it every
// argument is plain.
class CCommandLineInfo {
public:
    enum Shell { FileNew, FileOpen };

    void ParseCommandLine(const QStringList& arguments);  // without the program's name

    bool m_bShowSplash = true;
    Shell m_nShellCommand = FileNew;
    QString m_strFileName;
};
