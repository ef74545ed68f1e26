#include "SkyModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "FieldNumber.h"
#include "ReticleYear.h"
#include "ShowReticleMessages.h"
#include "SkyInstant.h"
#include "SkyNotes.h"

namespace {

// The night: this many hours from the instant, a row every so many minutes.
constexpr int kNightHours = 12;
constexpr int kNightStepMinutes = 15;

QString Exact(double value)
{
    return QString::number(value, 'g', 17);
}

// What of the record the sky, the night and its card are made from.
QStringList RecordKey(const ScopeSettingsRecord& s)
{
    QStringList key;
    for (const std::int32_t value : {s.year, s.focalLength, s.innerDiameter, s.outerDiameter, s.southern,
                                     s.magnification, s.reticleReady})
        key << QString::number(value);
    key << Exact(s.penScale);
    for (const StarOffset& star : s.stars)
        key << Exact(star.x) << Exact(star.y);
    return key;
}

// The command line's texts follow "quarnel1: option :" in lower case; alone in the window, each
// note is a sentence, ended by its own "!" or a full stop.
QString Sentence(QString note)
{
    note[0] = note[0].toUpper();
    if (!note.endsWith(QLatin1Char('.')) && !note.endsWith(QLatin1Char('!')))
        note += QLatin1Char('.');
    return note;
}

std::optional<double> MeasureNumber(const QString& text)
{
    return ParseMeasureNumber(text.toStdString());
}

}  // namespace

SkyModel::SkyModel(const ScopeSettingsRecord& record, Clock clock, QObject* parent)
    : QObject(parent), m_record(record), m_clock(std::move(clock))
{
}

void SkyModel::SetLongitude(const QString& text)
{
    m_longitudeText = text;
    Update();
}

void SkyModel::SetLatitude(const QString& text)
{
    m_latitudeText = text;
    Update();
}

void SkyModel::SetTemperature(const QString& text)
{
    m_temperatureText = text;
    Update();
}

void SkyModel::SetPressure(const QString& text)
{
    m_pressureText = text;
    Update();
}

void SkyModel::SetZone(const QTimeZone& zone)
{
    m_zone = zone;
    Update();
}

void SkyModel::SetNow()
{
    m_now = true;
    Update();
}

void SkyModel::SetChosenInstant(const QDateTime& local)
{
    m_now = false;
    m_chosen = local;
    Update();
}

void SkyModel::Update()
{
    const QDateTime now = m_clock();
    const QStringList key = InputsKey(now);
    const bool changed = key != m_inputsKey;
    bool nightChanged = false;
    if (changed) {
        m_inputsKey = key;
        ReadInstant(now);
        ReadInputs();
        ComputeSky();
        nightChanged = ComputeNight();
    }
    const bool marked = MarkNow(now);
    if (nightChanged)
        emit NightChanged();
    if (changed || marked)
        emit Changed();
}

QDateTime SkyModel::UtcDateTime(const UtcInstant& utc)
{
    const int ms = static_cast<int>(std::lround(std::min(utc.second, 59.999) * 1000));
    return QDateTime(QDate(utc.year, utc.month, utc.day), QTime(utc.hour, utc.minute).addMSecs(ms), QTimeZone::utc());
}

QDateTime SkyModel::OnZoneClock(const UtcInstant& utc) const
{
    const QDateTime at = UtcDateTime(utc);
    return m_zone.isValid() ? at.toTimeZone(m_zone) : at.toLocalTime();
}

double SkyModel::TargetRadiusMm() const
{
    return m_focal * std::tan(m_sky.observedDistanceArcmin / 60 * std::numbers::pi / 180);
}

QStringList SkyModel::InputsKey(const QDateTime& now) const
{
    QStringList key{QString::number(m_now), m_now ? FormatUtcInstant(UtcInstantOf(now)) : ChosenText(),
                    QString::fromLatin1(m_zone.id()), m_longitudeText, m_latitudeText, m_temperatureText,
                    m_pressureText};
    return key + RecordKey(m_record);
}

// The date and time chosen as the command line's --at takes a local time.
QString SkyModel::ChosenText() const
{
    return m_chosen.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

void SkyModel::ReadInstant(const QDateTime& now)
{
    QString problem;
    if (m_now)
        m_instant = UtcInstantOf(now);
    else
        m_instant = ParseIsoInstant(ChosenText(), m_zone, &problem);
    m_problem = m_instant ? QString() : tr("L'instant choisi ne se lit pas\u00a0: %1.").arg(problem);
}

// The place and the air, checked in the order of the fields, then against the sky's limits.
void SkyModel::ReadInputs()
{
    const std::optional<double> longitude = MeasureNumber(m_longitudeText);
    const std::optional<double> latitude = MeasureNumber(m_latitudeText);
    const std::optional<double> temperature = MeasureNumber(m_temperatureText);
    const std::optional<double> pressure = MeasureNumber(m_pressureText);
    m_ready = m_record.reticleReady == 1;
    // Without a reticle yet, the hemisphere is the latitude's, for the sidereal time alone.
    m_southern = m_ready ? m_record.southern : (latitude && *latitude < 0 ? 1 : 0);
    if (m_problem.isEmpty())
        m_problem = NumberProblem(longitude, latitude, temperature, pressure);
    m_longitude = longitude.value_or(0);
    m_latitude = latitude.value_or(0);
    m_air = {pressure.value_or(0), temperature.value_or(0)};
    m_status = kSkyOk;
    if (m_problem.isEmpty()) {
        m_status = CheckSkyInputs(*m_instant, m_longitude, m_latitude, m_southern, m_air);
        if (const char* refused = SkyStatusMessage(m_status, m_southern))
            m_problem = ReticleMessageText(refused);
    }
}

// The first field that holds no number, said with what it takes.
QString SkyModel::NumberProblem(const std::optional<double>& longitude, const std::optional<double>& latitude,
                                const std::optional<double>& temperature, const std::optional<double>& pressure) const
{
    if (m_longitudeText.trimmed().isEmpty() && m_latitudeText.trimmed().isEmpty())
        return tr("Indiquez la longitude et la latitude du lieu.");
    if (!longitude)
        return tr("La longitude n'est pas un nombre\u00a0: des degrés, positifs à l'est (2,35 ou 2.35).");
    if (!latitude)
        return tr("La latitude n'est pas un nombre\u00a0: des degrés, positifs au nord (48,85 ou 48.85).");
    if (!temperature)
        return tr("La température n'est pas un nombre\u00a0: des degrés Celsius, de -60 à 50 (-5,5 ou -5.5).");
    if (!pressure)
        return tr("La pression n'est pas un nombre\u00a0: des hectopascals, de 300 à 1100 (1013,25 ou 1013.25).");
    return {};
}

void SkyModel::ComputeSky()
{
    m_focal = static_cast<double>(m_record.focalLength) * m_record.magnification;
    m_sky = SkyPosition{};
    if (Placed())
        ComputeSkyPosition(*m_instant, m_longitude, m_latitude, m_southern, m_record.stars, m_focal, m_air, &m_sky);
    // What is wrong with the place stands in the drawing's stead once there is a reticle.
    QStringList notes;
    if (Placed() && m_status == kSkyDubiousYear)
        notes << DubiousYearText();
    if (Placed() && m_sky.poleStarBelowHorizon)
        notes << PoleStarBelowHorizonText();
    if (Drawn() && ReticleYearIsFar(m_record.year, *m_instant))
        notes << FarReticleText(m_record.year, m_sky.stars[0].residualArcmin);
    if (!m_ready && !Placed())
        notes << m_problem;
    m_notes.clear();
    for (const QString& note : notes)
        m_notes << Sentence(note);
}

// The night starts on the minute, so that the ticking clock does not make it again every
// second. Gives whether its rows changed.
bool SkyModel::ComputeNight()
{
    if (!Drawn()) {
        if (m_nightKey.isEmpty())
            return false;
        m_nightKey.clear();
        m_rows.clear();
        m_card.reset();
        return true;
    }
    UtcInstant first = *m_instant;
    first.second = 0;
    const QStringList key = QStringList{FormatUtcInstant(first), QString::fromLatin1(m_zone.id()), Exact(m_longitude),
                                        Exact(m_latitude), Exact(m_air.pressureHpa), Exact(m_air.temperatureC)}
                            + RecordKey(m_record);
    if (key == m_nightKey)
        return false;
    m_nightKey = key;
    const UtcInstant last = UtcInstantOf(UtcDateTime(first).addSecs(kNightHours * 3600));
    ComputeSkyNight(first, last, kNightStepMinutes, m_longitude, m_latitude, m_southern, m_record.stars, m_focal, m_air,
                    &m_rows);
    m_card = MakeNightCard(m_record, m_rows, m_zone, m_longitude, m_latitude, m_air);
    return true;
}

// The row nearest to now, when now lies within half a step of it. Gives whether it changed.
bool SkyModel::MarkNow(const QDateTime& now)
{
    const qint64 nowMs = now.toMSecsSinceEpoch();
    const qint64 halfStep = kNightStepMinutes * 30 * 1000;
    int nearest = -1;
    qint64 nearestApart = 0;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const qint64 apart = std::llabs(UtcDateTime(m_rows[i].utc).toMSecsSinceEpoch() - nowMs);
        if (apart <= halfStep && (nearest < 0 || apart < nearestApart)) {
            nearest = i;
            nearestApart = apart;
        }
    }
    const bool changed = nearest != m_markedRow;
    m_markedRow = nearest;
    return changed;
}
