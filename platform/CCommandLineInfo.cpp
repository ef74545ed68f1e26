#include "CCommandLineInfo.h"

#include "CommandLineWords.h"

namespace {

// Whether text, after its leading "-" or "/", is one of the switches that turn the splash off.
bool IsSplashSwitch(const QString& text)
{
    const QStringView name = QStringView(text).mid(1);
    return name.compare(QLatin1String("Embedding"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("Automation"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void CCommandLineInfo::ParseCommandLine(const QStringList& arguments)
{
    // An option's value (the code after "--lang") is the application's, never the file's name.
    for (const CommandLineWord& word : CommandLineWords(arguments)) {
        const bool dash = !word.plain && word.text.startsWith(QLatin1Char('-'));
        const bool slashSwitch = !word.plain && word.text.startsWith(QLatin1Char('/')) && IsSplashSwitch(word.text);
        if (dash || slashSwitch) {
            if (IsSplashSwitch(word.text))
                m_bShowSplash = false;
        } else if (m_strFileName.isEmpty()) {
            m_strFileName = word.text;
            m_nShellCommand = FileOpen;
        }
    }
}
