#pragma once

#include <QByteArray>
#include <QStringList>
#include <QStringView>

#include <optional>

// The program's two languages. French is the language its texts are written in; English, the
// one translation, serves every user whose desktop is in another language.
enum class Language { French, English };

// The locale variables that name the user's language, as the process found them.
struct LocaleVariables {
    QByteArray language;    // LANGUAGE: a list of languages separated by colons, "de:fr"
    QByteArray lcAll;       // LC_ALL
    QByteArray lcMessages;  // LC_MESSAGES
    QByteArray lang;        // LANG
};

// The variables of the running process.
LocaleVariables ProcessLocaleVariables();

// The language the program speaks.
//
// Given: chosen, the user's explicit choice (--lang, or the window's remembered menu choice),
//        which wins when there is one; variables, the locale variables.
// Returns: French or English.
//
// 1. The first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that names anything decides; an empty
//    one is skipped as if unset.
// 2. In it, the first name whose language is French, C or POSIX gives French and the first
//    English one gives English ("de:fr" is French: the user reads French before any language
//    the program lacks). A list of other languages only ("de", "es_ES.UTF-8") gives English.
// 3. Nothing set: French.
//
// LANGUAGE counts even under the C locale, where GNU gettext would ignore it: the user who sets
// it has said which language to read, and the program's untranslated texts are French, which
// C gives anyway.
Language ChooseLanguage(std::optional<Language> chosen, const LocaleVariables& variables);

// The explicit choice a code gives, as --lang and the settings file write it: "fr" or "en";
// none for anything else.
std::optional<Language> LanguageOfCode(QStringView code);

// The value of the option that chooses the language, "--lang CODE" or "--lang=CODE", among
// arguments (the program's name left out) as the window reads them (CommandLineWords): none
// when it is not given, or is given without a value. The last one given counts, as with every
// option.
std::optional<QString> LanguageArgument(const QStringList& arguments);
