#pragma once

// What a test changes of its process for a while, and puts back when it is done, however it
// ends: an environment variable, the time zone, the current folder, Qt's limit on the images
// it reads, the program's language.

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <ctime>
#include <optional>

// While it lives, the variable name has value (is unset when value is none); then, or at
// Restore, it is back as it was.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<QByteArray>& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        Set(value);
    }
    ~ScopedVariable() { Restore(); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

    void Restore()
    {
        if (m_restored)
            return;
        m_restored = true;
        Set(m_had ? std::optional<QByteArray>(m_old) : std::nullopt);
    }

private:
    void Set(const std::optional<QByteArray>& value) const
    {
        if (value)
            qputenv(m_name.constData(), *value);
        else
            qunsetenv(m_name.constData());
    }

    QByteArray m_name;
    bool m_had;
    QByteArray m_old;
    bool m_restored = false;
};

// While it lives, the C library's local time is that of the zone TZ names; then it is back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) : m_zone("TZ", QByteArray(zone)) { tzset(); }
    ~ScopedTimeZone()
    {
        m_zone.Restore();
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    ScopedVariable m_zone;
};

// While it lives, the process works in folder; then in the one it worked in before.
class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const QString& folder) : m_old(QDir::currentPath()), m_entered(QDir::setCurrent(folder)) {}
    ~ScopedCurrentFolder() { QDir::setCurrent(m_old); }
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

    bool Entered() const { return m_entered; }

private:
    QString m_old;
    bool m_entered;
};

// While it lives, Qt reads images of up to megabytes (a page at the resolution of a print is
// past its default limit); then the limit is back.
class ImageAllocationLimit {
public:
    explicit ImageAllocationLimit(int megabytes) : m_old(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~ImageAllocationLimit() { QImageReader::setAllocationLimit(m_old); }
    ImageAllocationLimit(const ImageAllocationLimit&) = delete;
    ImageAllocationLimit& operator=(const ImageAllocationLimit&) = delete;

private:
    int m_old;
};

// While it lives, the application may be given another language; then the translators
// installed meanwhile are removed and the default locale is back.
class ScopedLanguage {
public:
    ScopedLanguage() : m_before(Translators()) {}
    ~ScopedLanguage()
    {
        for (QTranslator* translator : Translators()) {
            if (!m_before.contains(translator)) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
        }
        QLocale::setDefault(m_locale);
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    // The program's translators belong to the application object.
    static QList<QTranslator*> Translators()
    {
        QCoreApplication* application = QCoreApplication::instance();
        return application != nullptr ? application->findChildren<QTranslator*>() : QList<QTranslator*>();
    }

    QLocale m_locale;
    QList<QTranslator*> m_before;
};
