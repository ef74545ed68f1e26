#include "CFileDialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

#include "FrameworkIds.h"
#include "SafeOwner.h"

namespace {

// Qt's file list writes sizes and dates in the locale of the environment (English under
// LANG=C); this one writes them in the program's own locale.
class LocalisedFileList final : public QIdentityProxyModel {
public:
    enum Column { Size = 1, Modified = 3 };  // QFileSystemModel's columns

    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case Size:
            return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
        case Modified:
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

}  // namespace

QStringList NameFiltersFromFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' ')).trimmed();
        if (description.isEmpty() && patterns.isEmpty())
            break;  // the "||" that ends the list
        // Qt reads the patterns from the parentheses that end the entry.
        const QString shown = QStringLiteral("(%1)").arg(patterns);
        filters << (description.endsWith(shown) ? description : QStringLiteral("%1 %2").arg(description, shown));
    }
    return filters;
}

CFileDialog::CFileDialog(bool openFileDialog, const QString& defaultExt, const QString& fileName,
                         unsigned flags, const QString& filter, QWidget* parent)
    : m_open(openFileDialog),
      m_defaultExt(defaultExt),
      m_fileName(fileName),
      m_flags(flags),
      m_nameFilters(NameFiltersFromFilter(filter)),
      m_parent(parent)
{
}

int CFileDialog::DoModal()
{
    QFileDialog dialog(GetSafeOwner(m_parent));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new LocalisedFileList(&dialog));
    dialog.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode((m_flags & OFN_FILEMUSTEXIST) != 0 ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (m_flags & OFN_OVERWRITEPROMPT) == 0);
    dialog.setDefaultSuffix(m_defaultExt);
    if (!m_nameFilters.isEmpty())
        dialog.setNameFilters(m_nameFilters);
    if (!m_fileName.isEmpty())
        dialog.selectFile(m_fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    m_pathName = dialog.selectedFiles().constFirst();
    return IDOK;
}
