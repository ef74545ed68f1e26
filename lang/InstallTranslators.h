#pragma once

#include <QLocale>
#include <QString>

#include "LanguageChoice.h"

// The folder of the program's translations (quarnel_en.qm): share/quarnel1/translations beside
// the executable's bin/, in the build tree as once installed.
QString ProgramTranslationsFolder();

// Makes the running QCoreApplication speak language: installs its translators and sets the
// default locale, once per process, before any text is shown.
//
// Given: language; folder, where quarnel_en.qm is.
// Returns: true when every translation the language needs was found. Without it the program's
//          texts stay French and Qt's its own English, never empty.
//
// French: the program's texts as written, Qt's own dialogs through qtbase_fr.qm, French
// (France) as the default locale. English: the program's texts through quarnel_en.qm; Qt's
// dialogs are English without a translation; English as the default locale.
bool InstallTranslators(Language language, const QString& folder = ProgramTranslationsFolder());

// The language last given to InstallTranslators; French before any.
Language InstalledLanguage();

// The locale a language writes its numbers, dates and month names in: French (France) or
// English (United States), the default locale InstallTranslators sets.
QLocale LocaleOfLanguage(Language language);
