/*
 * Computes a printer's correction from two measured rulers, keeps it per queue in the settings
 * text, and turns it into words or a painter transform. CalibrationFromMeasurements accepts or
 * refuses the measurements; the Read, Store and Remove functions work on a ProfileText in memory,
 * and StoredPrinterCalibration and SavePrinterCalibration wrap them around the settings file.
 * WithinRange is the shared gate: factors pass it when measured, when stored and again when read
 * back. Messages use the installed language's number format, while stored factors do not depend on
 * it.
 */
#include "PrinterCalibration.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>

#include "InstallTranslators.h"
#include "ProfileFile.h"

namespace {

bool WithinRange(double factor)
{
    // Both bounds are accepted, which admits rulers measured from about 142.86 mm (150 / 1.05) to
    // 157.89 mm (150 / 0.95). NaN fails both comparisons.
    return factor >= kLeastCalibrationFactor && factor <= kGreatestCalibrationFactor;
}

// A number as the program's language writes it: a decimal comma in French.
QString Decimal(double value, int decimals)
{
    return LocaleOfLanguage(InstalledLanguage()).toString(value, 'f', decimals);
}

QString Text(const char* text)
{
    // Translates at the time of the call, so text must be a literal marked with QT_TRANSLATE_NOOP
    // in this same context, or no translation is found.
    return QCoreApplication::translate("PrinterCalibration", text);
}

// What is said of each ruler, the horizontal one first.
struct RulerTexts {
    const char* notFinite;
    const char* notPositive;
    const char* outOfRange;
};

// The index is the ruler's: 0 goes with the width and factor x, 1 with the height and factor y. In
// outOfRange, %1 is the measurement, %2 its factor, %3 and %4 the bounds; RulerRefusal fills them
// in that order.
constexpr RulerTexts kRulerTexts[] = {
    {QT_TRANSLATE_NOOP("PrinterCalibration", "la longueur de la règle horizontale n'est pas un nombre fini de millimètres"),
     QT_TRANSLATE_NOOP("PrinterCalibration", "la longueur de la règle horizontale doit être un nombre positif de millimètres"),
     QT_TRANSLATE_NOOP("PrinterCalibration",
                       "la règle horizontale mesurée à %1\u00a0mm donnerait une correction de ×%2, hors de %3 à %4\u00a0: "
                       "une mesure aussi loin de 150\u00a0mm vient d'une règle mal lue, mesurez-la de 0 à 150")},
    {QT_TRANSLATE_NOOP("PrinterCalibration", "la longueur de la règle verticale n'est pas un nombre fini de millimètres"),
     QT_TRANSLATE_NOOP("PrinterCalibration", "la longueur de la règle verticale doit être un nombre positif de millimètres"),
     QT_TRANSLATE_NOOP("PrinterCalibration",
                       "la règle verticale mesurée à %1\u00a0mm donnerait une correction de ×%2, hors de %3 à %4\u00a0: "
                       "une mesure aussi loin de 150\u00a0mm vient d'une règle mal lue, mesurez-la de 0 à 150")},
};

const QByteArray kSection = QByteArray(kCalibrationSection);

QByteArray EntryKey(const QString& queue)
{
    return queue.toUtf8().toPercentEncoding();
}

// A factor outside the range, with the decimals it needs to be seen outside it: 150 / 142.857
// is 1.050001, which four decimals would show as the bound itself. Far from the range, as a
// number of significant digits.
QString RefusedFactor(double factor)
{
    const QLocale locale = LocaleOfLanguage(InstalledLanguage());
    // A tiny positive length overflows the division: 150 / 1e-307 exceeds the largest double.
    if (std::isinf(factor))
        return QStringLiteral("∞");
    // Fixed decimals would be useless here: a very small factor would show as 0.0000 and a huge
    // one as a long row of digits.
    if (!(factor > 0.5 && factor < 2.0))
        return locale.toString(factor, 'g', 4);
    constexpr int kLeastDecimals = 4, kMostDecimals = 15;
    int decimals = kLeastDecimals;
    const auto shown = [&] { return locale.toString(factor, 'f', decimals); };
    // Tests the text as the user will read it, parsed back in the same locale. For 1.050001, four
    // and five decimals read back as 1.05, still in range, so it goes on to six and stops. The
    // upper limit ends the loop for a factor too close to a bound to be told apart.
    while (decimals < kMostDecimals && WithinRange(locale.toDouble(shown())))
        ++decimals;
    return shown();
}

// Why one ruler's measurement is refused, or nothing.
QString RulerRefusal(const RulerTexts& ruler, double measured)
{
    // These two checks come before the division, so that a zero, negative or infinite length gets
    // its own message rather than a meaningless factor.
    if (!std::isfinite(measured))
        return Text(ruler.notFinite);
    if (measured <= 0.0)
        return Text(ruler.notPositive);
    // A ruler of 149.4 mm gives about 1.0040 and passes; one of 140 mm gives about 1.0714 and is
    // refused.
    const double factor = kCalibrationRulerMm / measured;
    if (WithinRange(factor))
        return {};
    // The measurement as typed, to its last digit.
    const QString length = LocaleOfLanguage(InstalledLanguage()).toString(measured, 'g', QLocale::FloatingPointShortest);
    return Text(ruler.outOfRange)
        .arg(length, RefusedFactor(factor), Decimal(kLeastCalibrationFactor, 2), Decimal(kGreatestCalibrationFactor, 2));
}

}  // namespace

std::optional<PrinterCalibration> CalibrationFromMeasurements(double measuredWidthMm, double measuredHeightMm,
                                                              QString* reason)
{
    QStringList refusals;
    // Both rulers are judged before returning, so that one message can name both. An empty string
    // means the ruler was accepted.
    for (const QString& refusal : {RulerRefusal(kRulerTexts[0], measuredWidthMm),
                                   RulerRefusal(kRulerTexts[1], measuredHeightMm)})
        if (!refusal.isEmpty())
            refusals << refusal;
    if (!refusals.isEmpty()) {
        *reason = refusals.join(QStringLiteral(" ; "));
        return std::nullopt;
    }
    return PrinterCalibration{kCalibrationRulerMm / measuredWidthMm, kCalibrationRulerMm / measuredHeightMm};
}

StoredCalibration ReadPrinterCalibration(const ProfileText& text, const QString& queue)
{
    const std::optional<QByteArray> stored = queue.isEmpty() ? std::nullopt : text.Value(kSection, EntryKey(queue));
    if (!stored)
        return {};
    // simplified() reduces hand-typed tabs and repeated blanks to single spaces. Splitting gives
    // at least one element even for an empty entry, so factors[0] exists; value(1) gives an empty
    // array when there is no second one, and its conversion fails.
    const QList<QByteArray> factors = stored->simplified().split(' ');
    bool xRead = false, yRead = false;
    const PrinterCalibration calibration{factors[0].toDouble(&xRead), factors.value(1).toDouble(&yRead)};
    // WithinRange refuses what is not a finite number too.
    if (factors.size() != 2 || !xRead || !yRead || !WithinRange(calibration.x) || !WithinRange(calibration.y))
        return {StoredCalibration::State::Unreadable, {}};
    return {StoredCalibration::State::Factors, calibration};
}

bool StorePrinterCalibration(ProfileText& text, const QString& queue, const PrinterCalibration& calibration)
{
    // The range is the one ReadPrinterCalibration demands, so a factor it would reject is not
    // stored.
    if (queue.isEmpty() || !WithinRange(calibration.x) || !WithinRange(calibration.y))
        return false;
    // Twelve significant digits: far finer than a ruler is read, and the same factor back.
    return text.SetValue(kSection, EntryKey(queue),
                         QByteArray::number(calibration.x, 'g', 12) + ' ' + QByteArray::number(calibration.y, 'g', 12));
}

bool RemovePrinterCalibration(ProfileText& text, const QString& queue)
{
    return !queue.isEmpty() && text.Remove(kSection, EntryKey(queue));
}

StoredCalibration StoredPrinterCalibration(const QString& queue)
{
    // Asked first, so that having no settings path counts as nothing stored and not as an
    // unreadable file.
    if (ProfilePath().isEmpty())
        return {};
    const std::optional<ProfileText> text = ReadProfileText();
    return text ? ReadPrinterCalibration(*text, queue) : StoredCalibration{StoredCalibration::State::Unreadable, {}};
}

bool SavePrinterCalibration(const QString& queue, const std::optional<PrinterCalibration>& calibration, QString* reason)
{
    return UpdateProfileText(
        [&](ProfileText& text) {
            // No calibration means erasing the queue's entry.
            return calibration ? StorePrinterCalibration(text, queue, *calibration) : RemovePrinterCalibration(text, queue);
        },
        reason);
}

QString DescribePrinterCalibration(const PrinterCalibration& calibration)
{
    // Four decimals are for display only; the stored factors keep twelve significant digits.
    return Text(QT_TRANSLATE_NOOP("PrinterCalibration", "correction ×%1 en largeur, ×%2 en hauteur"))
        .arg(Decimal(calibration.x, 4), Decimal(calibration.y, 4));
}

QString DescribeUnreadableCalibration()
{
    return Text(QT_TRANSLATE_NOOP("PrinterCalibration", "la correction enregistrée est illisible et n'est pas appliquée\u00a0: "
                                                        "étalonnez de nouveau l'imprimante (--calibrate) ou effacez sa "
                                                        "correction (--calibrate --reset)"));
}

QTransform PrinterCalibrationTransform(const PrinterCalibration& calibration, QPointF printableCorner)
{
    // Scaling about a corner c sends x to c + f(x - c), that is f·x + c(1 - f), hence the
    // translation terms. With c = 5, f = 1.004 and x = 35, this gives 35.14 - 0.02 = 35.12, which
    // is 30 × 1.004 from the corner; the corner itself stays at 5.
    return QTransform(calibration.x, 0.0, 0.0, calibration.y, printableCorner.x() * (1.0 - calibration.x),
                      printableCorner.y() * (1.0 - calibration.y));
}
