#include "InstallTranslators.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

Language s_installed = Language::French;

// Installs the translation file prefix_<locale's language>.qm of folder; false when there is none.
bool InstallTranslation(const QLocale& locale, const QString& prefix, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, prefix, QStringLiteral("_"), folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}  // namespace

QString ProgramTranslationsFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" QUARNEL_TRANSLATIONS_FROM_BIN));
}

bool InstallTranslators(Language language, const QString& folder)
{
    s_installed = language;
    const QLocale locale = LocaleOfLanguage(language);
    QLocale::setDefault(locale);
    if (language == Language::French)
        return InstallTranslation(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return InstallTranslation(locale, QStringLiteral("quarnel"), folder);
}

Language InstalledLanguage()
{
    return s_installed;
}

QLocale LocaleOfLanguage(Language language)
{
    return language == Language::French ? QLocale(QLocale::French, QLocale::France)
                                        : QLocale(QLocale::English, QLocale::UnitedStates);
}
