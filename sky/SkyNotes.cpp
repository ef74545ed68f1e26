/*
 * Each call looks its French source text up in the "SkyNotes" translation context, so the result
 * follows the translators installed at that moment.
 */
#include "SkyNotes.h"

#include <QCoreApplication>

QString DubiousYearText()
{
    return QCoreApplication::translate("SkyNotes", "Les secondes intercalaires de cette année ne sont pas connues\u00a0: le "
                                                   "temps terrestre est extrapolé.");
}

QString PoleStarBelowHorizonText()
{
    return QCoreApplication::translate("SkyNotes", "L'étoile polaire est sous l'horizon\u00a0: elle ne peut pas être vue.");
}
