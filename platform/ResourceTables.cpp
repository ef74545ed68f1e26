#include "ResourceTables.h"

#include <QResource>
#include <QStringList>

namespace {

ResourceTables s_tables{};

}  // namespace

void AfxSetResourceTables(const ResourceTables& tables)
{
    s_tables = tables;
}

QString LoadResString(unsigned id)
{
    for (const StringEntry& entry : s_tables.strings)
        if (entry.id == id)
            return QString::fromUtf8(entry.text);
    return {};
}

QString ResStringField(unsigned id, int n)
{
    const QStringList fields = LoadResString(id).split(QLatin1Char('\n'));
    return n < fields.size() ? fields[n] : QString();
}

const FrameResources* FindFrameResources(unsigned id)
{
    for (const FrameResources& resources : s_tables.frames)
        if (resources.id == id)
            return &resources;
    return nullptr;
}

const ToolbarTemplate* FindToolbar(unsigned id)
{
    for (const ToolbarTemplate* toolbar : s_tables.toolbars)
        if (toolbar->id == id)
            return toolbar;
    return nullptr;
}

QImage LoadToolbarStrip(const ToolbarTemplate& toolbar)
{
    const int width = toolbar.buttonWidth * StripPictures(toolbar) * kStripScale;
    const int height = toolbar.buttonHeight * kStripScale;
    const QByteArray pixels = QResource(QString::fromUtf8(toolbar.images)).uncompressedData();
    if (width == 0 || pixels.size() != qsizetype(width) * height * 4)
        return {};
    return QImage(reinterpret_cast<const uchar*>(pixels.constData()), width, height, width * 4,
                  QImage::Format_RGBA8888_Premultiplied)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString HelpPageOf(unsigned id)
{
    for (const HelpTopic& topic : s_tables.helpTopics)
        if (id != 0 && topic.id == id)
            return QString::fromLatin1(topic.page);
    return s_tables.helpContents != nullptr ? QString::fromLatin1(s_tables.helpContents) : QString();
}
