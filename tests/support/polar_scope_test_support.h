#pragma once

// The parameters dialog's controls as the tests reach them.

#include <QCheckBox>
#include <QLineEdit>
#include <QStringList>

#include "CPolarScopeDlg.h"
#include "ResourceIds.h"
#include "dialog_test_support.h"

inline QLineEdit* Field(const CPolarScopeDlg& dlg, int id)
{
    return qobject_cast<QLineEdit*>(dlg.GetDlgItem(id));
}

inline QCheckBox* SouthBox(const CPolarScopeDlg& dlg)
{
    return qobject_cast<QCheckBox*>(dlg.GetDlgItem(IDC_SOUTHERN));
}

// The four numeric fields in the file's order: year, focal length, inner, outer diameter.
inline constexpr int kNumericFields[] = {IDC_YEAR, IDC_FOCAL_LENGTH, IDC_INNER_DIAMETER, IDC_OUTER_DIAMETER};

inline QStringList FieldTexts(const CPolarScopeDlg& dlg)
{
    QStringList texts;
    for (int id : kNumericFields)
        texts << Field(dlg, id)->text();
    return texts;
}

inline void TypeFields(const CPolarScopeDlg& dlg, const QStringList& yearFocalInnerOuter)
{
    for (int i = 0; i < 4; ++i)
        TypeInto(Field(dlg, kNumericFields[i]), yearFocalInnerOuter[i]);
}
