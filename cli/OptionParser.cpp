#include "OptionParser.h"

#include <QCoreApplication>

#include <cmath>
#include <cstring>
#include <type_traits>
#include <variant>

#include "ArgumentText.h"
#include "CommandLineUsage.h"
#include "FieldNumber.h"
#include "LanguageChoice.h"
#include "ReticleExport.h"

namespace {

// The option of the table called name, the window's own included.
const UsageOption* FindRow(QStringView name)
{
    for (const UsageOption& option : UsageOptions())
        if (name == QLatin1String(option.name))
            return &option;
    return nullptr;
}

// The option of the table that the command line without a window takes under name.
const UsageOption* FindOption(QStringView name)
{
    const UsageOption* option = FindRow(name);
    return option != nullptr && option->target.takes != OptionTakes::Window ? option : nullptr;
}

// An option of the table that only the window takes (-Embedding, --night).
bool IsWindowOption(QStringView name)
{
    const UsageOption* option = FindRow(name);
    return option != nullptr && option->target.takes == OptionTakes::Window;
}

// Whether the option called name takes a value, which may then be the next argument.
bool TakesValue(QStringView name)
{
    const UsageOption* option = FindOption(name);
    return option != nullptr && option->target.takes != OptionTakes::Nothing;
}

QString Missing(const QString& name)
{
    return QCoreApplication::translate("OptionParser", "quarnel1: l'option %1 attend une valeur").arg(name);
}

QString NotANumber(const QString& name, const QString& text)
{
    return QCoreApplication::translate("OptionParser", "quarnel1: %1\u00a0: «\u00a0%2\u00a0» n'est pas un nombre").arg(name, text);
}

// A number, read as the dialog's fields read it.
std::optional<QString> ReadNumber(const QString& name, const QString& text, std::optional<double>* field)
{
    const std::optional<double> value = ParseFieldNumber(text.toStdString());
    if (!value)
        return NotANumber(name, text);
    *field = value;
    return std::nullopt;
}

// A measured number: a decimal comma or point. Too large for a double, it is no measure.
std::optional<QString> ReadMeasure(const QString& name, const QString& text, std::optional<double>* field)
{
    const std::optional<double> value = ParseMeasureNumber(text.toStdString());
    if (!value)
        return NotANumber(name, text);
    if (!std::isfinite(*value))
        return QCoreApplication::translate("OptionParser", "quarnel1: %1\u00a0: «\u00a0%2\u00a0» n'est pas un nombre fini").arg(name, text);
    *field = value;
    return std::nullopt;
}

// The PNG's resolution: digits only, 1 to kMaxPngDpi.
std::optional<QString> ReadDpi(const QString& text, std::optional<int>* field)
{
    bool ok = false;
    const int dpi = text.toInt(&ok);
    if (ok && dpi > kMaxPngDpi && text.at(0).isDigit())
        return QCoreApplication::translate("OptionParser", "quarnel1: --dpi\u00a0: «\u00a0%1\u00a0» dépasse la limite de %2 points par pouce "
                              "(%3 × %3\u00a0pixels\u00a0; une image plus grande ne s'ouvrirait pas dans "
                              "bien des logiciels)")
            .arg(text)
            .arg(kMaxPngDpi)
            .arg(PngSide(kMaxPngDpi));
    if (!ok || dpi < 1 || dpi > kMaxPngDpi || !text.at(0).isDigit())
        return QCoreApplication::translate("OptionParser", "quarnel1: --dpi\u00a0: «\u00a0%1\u00a0» n'est pas un entier entre 1 et %2").arg(text).arg(kMaxPngDpi);
    *field = dpi;
    return std::nullopt;
}

// A text, which names what the program opens, writes or sends: Qt would act under another name
// than one that is not UTF-8.
std::optional<QString> ReadText(const QString& name, const QString& text)
{
    if (text.isEmpty())
        return Missing(name);
    if (HoldsUndecodedBytes(text))
        return QCoreApplication::translate("OptionParser", "quarnel1: %1\u00a0: «\u00a0%2\u00a0» n'est pas écrit en UTF-8\u00a0: le programme ne le prend pas, "
                              "plutôt que d'agir sous un autre nom")
            .arg(name, text);
    return std::nullopt;
}

// Whether the single value that target takes has been given already. A list takes any number.
bool ValueGiven(const HeadlessOptions& options, const OptionTarget& target)
{
    return std::visit(
        [&](auto field) {
            using Field = decltype(field);
            if constexpr (std::is_same_v<Field, std::optional<double> HeadlessOptions::*>
                          || std::is_same_v<Field, std::optional<int> HeadlessOptions::*>
                          || std::is_same_v<Field, std::optional<QString> HeadlessOptions::*>)
                return (options.*field).has_value();
            return false;
        },
        target.field);
}

// value, read as target takes it, into its field of options.
std::optional<QString> ReadValue(const OptionTarget& target, const QString& name, const QString& value, HeadlessOptions* options)
{
    using NumberField = std::optional<double> HeadlessOptions::*;
    switch (target.takes) {
    case OptionTakes::Number:
        return ReadNumber(name, value, &(options->*std::get<NumberField>(target.field)));
    case OptionTakes::Measure:
        return ReadMeasure(name, value, &(options->*std::get<NumberField>(target.field)));
    case OptionTakes::Resolution:
        return ReadDpi(value, &(options->*std::get<std::optional<int> HeadlessOptions::*>(target.field)));
    case OptionTakes::Text:
    case OptionTakes::Texts:
        if (std::optional<QString> refusal = ReadText(name, value))
            return refusal;
        if (target.takes == OptionTakes::Texts)
            (options->*std::get<std::vector<QString> HeadlessOptions::*>(target.field)).push_back(value);
        else
            options->*std::get<std::optional<QString> HeadlessOptions::*>(target.field) = value;
        return std::nullopt;
    case OptionTakes::Nothing:
    case OptionTakes::Window:
        break;
    }
    return std::nullopt;
}

// One option, word, into options by its row of the table.
std::optional<QString> ReadOption(const CommandLineWord& word, HeadlessOptions* options)
{
    const QString& name = word.name;
    const UsageOption* option = FindRow(name);
    if (option == nullptr)
        return QCoreApplication::translate("OptionParser", "quarnel1: option inconnue\u00a0: %1 (voir --help)").arg(word.text);
    const OptionTarget& target = option->target;
    if (target.takes == OptionTakes::Window) {
        options->windowOption = name;
        return std::nullopt;
    }
    if (target.takes == OptionTakes::Nothing) {
        if (word.value)
            return QCoreApplication::translate("OptionParser", "quarnel1: l'option %1 ne prend pas de valeur").arg(name);
        options->*std::get<bool HeadlessOptions::*>(target.field) = true;
        return std::nullopt;
    }
    if (!word.value)
        return Missing(name);
    // Of two values, neither is taken: which one was meant is not for the program to guess.
    if (ValueGiven(*options, target))
        return QCoreApplication::translate("OptionParser", "quarnel1: l'option %1 est donnée deux fois").arg(name);
    return ReadValue(target, name, *word.value, options);
}

QString Refusal(const char* text)
{
    return QStringLiteral("quarnel1: ") + QCoreApplication::translate("CalibrationRequest", text);
}

// An option of the reticle's given beside request (--calibrate, --calibration-page), which
// draws no reticle: the first of them, refused, rather than ignored in silence.
std::optional<QString> ReticleOptionBeside(const HeadlessOptions& options, const char* request)
{
    const std::pair<bool, const char*> reticleOptions[] = {
        {options.year.has_value(), "--year"},          {options.focalLength.has_value(), "--focal"},
        {options.innerDiameter.has_value(), "--inner"}, {options.outerDiameter.has_value(), "--outer"},
        {options.southern, "--south"},                 {!options.paramsPaths.empty(), "--params"},
        {options.years.has_value(), "--years"},         {options.mirror, "--mirror"},
        {options.calibrationPage, "--calibration-page"},
    };
    for (const auto& [given, name] : reticleOptions)
        if (given && std::strcmp(name, request) != 0)
            return QCoreApplication::translate("CalibrationRequest", "quarnel1: %1 ne sert pas avec %2")
                .arg(QLatin1String(name), QLatin1String(request));
    return std::nullopt;
}

// Whether --calibrate and its options, the calibration page, the mirror and the sheet's
// options go with the rest of the request.
std::optional<QString> CheckCalibrationAndSheet(const HeadlessOptions& options)
{
    const bool measured = options.measuredX || options.measuredY;
    if (options.calibrate) {
        if (options.stars || options.sky || options.exportPath || options.print)
            return Refusal(QT_TRANSLATE_NOOP("CalibrationRequest",
                                             "--calibrate ne se donne pas avec --stars, --sky, --export ni --print"));
        if (!options.printerName)
            return Refusal(QT_TRANSLATE_NOOP("CalibrationRequest", "--calibrate attend --printer NOM"));
        if (options.reset == measured)
            return Refusal(QT_TRANSLATE_NOOP("CalibrationRequest",
                                             "--calibrate attend soit --measured-x et --measured-y, soit --reset"));
        if (measured && (!options.measuredX || !options.measuredY))
            return Refusal(QT_TRANSLATE_NOOP("CalibrationRequest",
                                             "--calibrate attend les deux longueurs, --measured-x et --measured-y"));
        if (const std::optional<QString> refusal = ReticleOptionBeside(options, "--calibrate"))
            return refusal;
    } else if (measured || options.reset) {
        return Refusal(QT_TRANSLATE_NOOP("CalibrationRequest",
                                         "--measured-x, --measured-y et --reset ne servent qu'avec --calibrate"));
    }
    const bool sheet = AsksForSheet(options);
    if (options.calibrationPage) {
        if (options.stars || options.sky || (!options.exportPath && !options.print))
            return Refusal(QT_TRANSLATE_NOOP("CalibrationRequest",
                                             "--calibration-page ne sert qu'avec --print ou --export FICHIER.pdf"));
        if (options.years || options.mirror || !options.paramsPaths.empty())
            return Refusal(QT_TRANSLATE_NOOP("CalibrationRequest",
                                             "la page d'étalonnage ne prend ni --params, ni --years, ni --mirror"));
        if (const std::optional<QString> refusal = ReticleOptionBeside(options, "--calibration-page"))
            return refusal;
    }
    if (options.mirror && !options.exportPath && !options.print)
        return Refusal(QT_TRANSLATE_NOOP("CalibrationRequest", "--mirror ne sert qu'avec --export ou --print"));
    if (sheet && (options.stars || options.sky || (!options.exportPath && !options.print)))
        return Refusal(QT_TRANSLATE_NOOP("CalibrationRequest",
                                         "plusieurs --params et --years ne servent qu'avec --export FICHIER.pdf ou --print"));
    if (options.years && options.year)
        return Refusal(QT_TRANSLATE_NOOP("CalibrationRequest", "--year et --years ne se donnent pas ensemble"));
    return std::nullopt;
}

// Whether the GPS's options and the night's card go with the rest of the request.
std::optional<QString> CheckGpsAndCard(const HeadlessOptions& options)
{
    if (options.gps && !options.sky)
        return QCoreApplication::translate("OptionParser", "quarnel1: --gps ne sert qu'avec --sky");
    if ((options.gpsd || options.gpsTime) && !options.gps)
        return QCoreApplication::translate("OptionParser", "quarnel1: %1 ne sert qu'avec --gps")
            .arg(QLatin1String(options.gpsd ? "--gpsd" : "--gps-time"));
    if (options.gpsTime && options.at)
        return QCoreApplication::translate("OptionParser", "quarnel1: --gps-time et --at ne se donnent pas ensemble");
    if (options.sky && (options.exportPath || options.print)) {
        if (!options.until)
            return QCoreApplication::translate("OptionParser",
                                               "quarnel1: la carte de la nuit (--sky avec --export ou --print) attend --until");
        if (options.mono || options.mirror)
            return QCoreApplication::translate("OptionParser",
                                               "quarnel1: la carte de la nuit ne prend ni --mono ni --mirror");
    }
    return std::nullopt;
}

// Whether the options together make one request.
std::optional<QString> CheckRequest(const HeadlessOptions& options)
{
    if (options.language && !LanguageOfCode(*options.language))
        return QCoreApplication::translate("OptionParser", "quarnel1: --lang\u00a0: «\u00a0%1\u00a0» n'est ni fr ni en").arg(*options.language);
    // The exported calibration page names the printer it is meant for.
    if (options.printerName && !options.print && !options.calibrate && !(options.exportPath && options.calibrationPage))
        return QCoreApplication::translate("OptionParser",
                                           "quarnel1: --printer ne sert qu'avec --print, --calibrate ou --calibration-page");
    // --help and --version answer whatever else is asked.
    if (options.help || options.version)
        return std::nullopt;
    if (options.windowOption)
        return QCoreApplication::translate("OptionParser",
                                           "quarnel1: %1 ne sert qu'à la fenêtre, sans --stars, --sky, --export ni --print")
            .arg(*options.windowOption);
    if (const std::optional<QString> refusal = CheckCalibrationAndSheet(options))
        return refusal;
    if (!options.calibrate && !options.stars && !options.sky && !options.exportPath && !options.print)
        return QCoreApplication::translate("OptionParser", "quarnel1: --stars, --sky, --export ou --print est nécessaire (voir --help)");
    if (options.sky && !options.gps && (!options.longitude || !options.latitude))
        return QCoreApplication::translate("OptionParser", "quarnel1: --sky attend --longitude et --latitude (ou --gps)");
    if (const std::optional<QString> refusal = CheckGpsAndCard(options))
        return refusal;
    if (!options.sky && (options.longitude || options.latitude || options.at))
        return QCoreApplication::translate("OptionParser", "quarnel1: --longitude, --latitude et --at ne servent qu'avec --sky");
    const std::pair<bool, const char*> skyOnly[] = {
        {options.timeZone.has_value(), "--tz"},       {options.until.has_value(), "--until"},
        {options.everyMinutes.has_value(), "--every"}, {options.format.has_value(), "--format"},
        {options.temperature.has_value(), "--temperature"}, {options.pressure.has_value(), "--pressure"},
    };
    for (const auto& [given, name] : skyOnly)
        if (given && !options.sky)
            return QCoreApplication::translate("OptionParser", "quarnel1: %1 ne sert qu'avec --sky").arg(QLatin1String(name));
    if (options.everyMinutes && !options.until)
        return QCoreApplication::translate("OptionParser", "quarnel1: --every ne sert qu'avec --until");
    if (options.timeZone && !options.at && !options.until)
        return QCoreApplication::translate("OptionParser", "quarnel1: --tz ne sert qu'avec --at ou --until");
    return std::nullopt;
}

}  // namespace

bool IsHeadlessOption(const QString& argument)
{
    return (argument.startsWith(QLatin1String("--")) && !IsWindowOption(argument)) || FindOption(argument) != nullptr;
}

CommandLineWords OptionWords(const QStringList& args)
{
    return CommandLineWords(args, TakesValue);
}

std::optional<QString> ParseOptions(const QStringList& args, HeadlessOptions* options)
{
    for (const CommandLineWord& word : OptionWords(args)) {
        // After "--" come the arguments that are not options: the command line takes none.
        if (word.plain)
            return QCoreApplication::translate("OptionParser", "quarnel1: argument de trop\u00a0: %1 (voir --help)").arg(word.text);
        if (std::optional<QString> error = ReadOption(word, options))
            return error;
    }
    return CheckRequest(*options);
}

std::optional<QString> ReadYearRun(const HeadlessOptions& options, std::optional<YearRange>* years)
{
    if (!options.years)
        return std::nullopt;
    YearRangeRefusal refusal;
    *years = ParseYearRange(options.years->toStdString(), &refusal);
    if (*years)
        return std::nullopt;
    // Each sentence takes the years it names, and no more: Qt warns of a value with no place.
    QString sentence = QCoreApplication::translate(kYearRangeContext, refusal.text);
    sentence = sentence.contains(QLatin1String("%2"))
                   ? sentence.arg(*options.years, QString::number(refusal.second), QString::number(refusal.third))
                   : sentence.arg(*options.years);
    return QCoreApplication::translate("YearRange", "quarnel1: --years\u00a0: %1").arg(sentence);
}
