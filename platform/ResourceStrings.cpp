#include "ResourceStrings.h"

#include <QStringList>

#include "StringTable.h"

QString LoadResString(unsigned id)
{
    for (const StringEntry& entry : kStringTable)
        if (entry.id == id)
            return QString::fromUtf8(entry.text);
    return {};
}

QString ResStringField(unsigned id, int n)
{
    const QStringList fields = LoadResString(id).split(QLatin1Char('\n'));
    return n < fields.size() ? fields[n] : QString();
}

QString DocTemplateString(unsigned templateId, DocStringField field)
{
    return ResStringField(templateId, static_cast<int>(field));
}
