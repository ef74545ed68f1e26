#include "LanguageChoice.h"

#include <QList>

#include "CommandLineWords.h"

namespace {

// What one locale name says: nothing (empty), French (fr..., C, POSIX), English (en...) or
// another language.
enum class NameSays { Nothing, French, English, Other };

NameSays WhatNameSays(const QByteArray& name)
{
    if (name.trimmed().isEmpty())
        return NameSays::Nothing;
    // A locale name is language[_territory][.codeset][@modifier]: the language is what comes
    // before the first of "_", "." and "@".
    qsizetype end = 0;
    while (end < name.size() && name[end] != '_' && name[end] != '.' && name[end] != '@')
        ++end;
    const QByteArray language = name.left(end);
    if (language == "fr" || language == "C" || language == "POSIX")
        return NameSays::French;
    if (language == "en")
        return NameSays::English;
    return NameSays::Other;
}

// The language a variable's value gives, or none when it names nothing.
std::optional<Language> LanguageOfValue(const QByteArray& value)
{
    bool namesOther = false;
    for (const QByteArray& name : value.split(':')) {
        switch (WhatNameSays(name)) {
        case NameSays::French:
            return Language::French;
        case NameSays::English:
            return Language::English;
        case NameSays::Other:
            namesOther = true;
            break;
        case NameSays::Nothing:
            break;
        }
    }
    if (namesOther)
        return Language::English;
    return std::nullopt;
}

}  // namespace

LocaleVariables ProcessLocaleVariables()
{
    return {qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
}

Language ChooseLanguage(std::optional<Language> chosen, const LocaleVariables& variables)
{
    if (chosen)
        return *chosen;
    for (const QByteArray* value : {&variables.language, &variables.lcAll, &variables.lcMessages, &variables.lang})
        if (const std::optional<Language> language = LanguageOfValue(*value))
            return *language;
    return Language::French;
}

std::optional<Language> LanguageOfCode(QStringView code)
{
    if (code == u"fr")
        return Language::French;
    if (code == u"en")
        return Language::English;
    return std::nullopt;
}

std::optional<QString> LanguageArgument(const QStringList& arguments)
{
    return CommandLineWords(arguments).Value(kLanguageOption);
}
