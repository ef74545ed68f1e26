#include "CommandLineWords.h"

bool WindowOptionTakesValue(QStringView name)
{
    return name == QLatin1String(kLanguageOption) || name == QLatin1String(kParamsOption);
}

CommandLineWords::CommandLineWords(const QStringList& arguments, TakesValue takesValue)
{
    bool options = true;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString& text = arguments[at];
        if (options && text == QLatin1String(kEndOfOptions)) {
            options = false;
            continue;
        }
        CommandLineWord word{text, text, std::nullopt, at, false, !options};
        if (options) {
            if (const qsizetype eq = text.indexOf('='); text.startsWith(QLatin1String("--")) && eq > 0) {
                word.name = text.left(eq);
                word.value = text.mid(eq + 1);
            } else if (takesValue(text) && at + 1 < arguments.size()) {
                word.value = arguments[++at];
                word.valueFollows = true;
            }
        }
        m_words.push_back(std::move(word));
    }
}

std::optional<QString> CommandLineWords::Value(const char* name) const
{
    std::optional<QString> value;
    for (const CommandLineWord& word : m_words)
        if (!word.plain && word.name == QLatin1String(name))
            value = word.value;
    return value;
}

bool CommandLineWords::Given(const char* name) const
{
    for (const CommandLineWord& word : m_words)
        if (!word.plain && word.name == QLatin1String(name))
            return true;
    return false;
}
