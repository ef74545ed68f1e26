#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <functional>
#include <optional>
#include <vector>

#include "ComputeSkyPosition.h"
#include "NightCard.h"
#include "ScopeSettings.h"

// What the window "Position actuelle des étoiles" shows, without its widgets: for a place, a
// time zone, the air and an instant (now, or a date and time on the zone's clock), the sky of
// the reticle record it follows, the notes that go with it, or the sentence that says why there
// is none; and the night ahead, 12 hours every 15 minutes from the instant, as rows and as the
// night's card. The place and the air are given as typed, and read with the rules of the
// measured values (a decimal comma or point).
//
// Each setter computes again, and so does Update, the clock's tick: Changed() is emitted when
// what the window shows has changed (while the instant is now, every second), NightChanged()
// before it when the night's rows have.
class SkyModel : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    // record is read at each computation (the window gives ScopeSettings, which the dialog and
    // the step commands change); clock gives now, UTC.
    explicit SkyModel(const ScopeSettingsRecord& record, Clock clock = &QDateTime::currentDateTimeUtc,
                      QObject* parent = nullptr);

    void SetLongitude(const QString& text);
    void SetLatitude(const QString& text);
    void SetTemperature(const QString& text);
    void SetPressure(const QString& text);
    // QTimeZone(): the machine's zone.
    void SetZone(const QTimeZone& zone);
    // The instant: now, or a date and time chosen, read on the zone's clock with the command
    // line's rules for the hour that the change of time skips or repeats (local's own zone is
    // not looked at).
    void SetNow();
    void SetChosenInstant(const QDateTime& local);
    // Computes again, for the record as it stands and, while the instant is now, the clock's now.
    void Update();

    bool Now() const { return m_now; }
    // The instant; none when the chosen date and time does not read.
    const std::optional<UtcInstant>& Instant() const { return m_instant; }
    // An instant as a QDateTime, UTC, to the millisecond; a leap second is its minute's last
    // millisecond.
    static QDateTime UtcDateTime(const UtcInstant& utc);
    // The same instant on the zone's clock (the machine's when no zone is chosen).
    QDateTime OnZoneClock(const UtcInstant& utc) const;

    // Why there is no sky (the instant, the place or the air refused), in the program's
    // language; empty when the sky is computed.
    const QString& Problem() const { return m_problem; }
    // The notes under the figures, each a sentence; without a reticle the problem is one of them.
    const QStringList& Notes() const { return m_notes; }
    // The record holds a reticle (its parameters confirmed).
    bool Ready() const { return m_ready; }
    // The hemisphere computed: the reticle's, or without one the latitude's.
    bool Southern() const { return m_southern != 0; }
    bool Placed() const { return m_problem.isEmpty(); }
    // Placed, and with a reticle: the pole star's figures and the night mean something.
    bool Drawn() const { return Placed() && m_ready; }
    const SkyPosition& Sky() const { return m_sky; }
    // How far from the reticle's centre the pole star must stand for the axis to point at the
    // true pole, mm on the reticle (at Sky().observedScopeAngleDegrees).
    double TargetRadiusMm() const;

    // The night's rows (none unless Drawn()), its card, and the row nearest to now when now
    // lies within half a step of one (-1 otherwise).
    const std::vector<SkyNightRow>& NightRows() const { return m_rows; }
    const std::optional<NightCard>& Card() const { return m_card; }
    int MarkedRow() const { return m_markedRow; }

signals:
    void Changed();
    void NightChanged();

private:
    // What the figures are computed from, as one text: unchanged, nothing is computed again.
    QStringList InputsKey(const QDateTime& now) const;
    QString ChosenText() const;
    void ReadInstant(const QDateTime& now);
    void ReadInputs();
    QString NumberProblem(const std::optional<double>& longitude, const std::optional<double>& latitude,
                          const std::optional<double>& temperature, const std::optional<double>& pressure) const;
    void ComputeSky();
    bool ComputeNight();
    bool MarkNow(const QDateTime& now);

    const ScopeSettingsRecord& m_record;
    Clock m_clock;

    // The inputs.
    QString m_longitudeText;
    QString m_latitudeText;
    QString m_temperatureText = QStringLiteral("15");
    QString m_pressureText = QStringLiteral("1013.25");
    QTimeZone m_zone;
    bool m_now = true;
    QDateTime m_chosen;

    // What they give.
    QStringList m_inputsKey;
    std::optional<UtcInstant> m_instant;
    double m_longitude = 0;
    double m_latitude = 0;
    SkyAir m_air = kStandardAir;
    double m_focal = 0;  // mm: the focal length times the magnification
    int m_status = kSkyOk;
    QString m_problem;
    QStringList m_notes;
    bool m_ready = false;
    std::int32_t m_southern = 0;
    SkyPosition m_sky{};
    QStringList m_nightKey;
    std::vector<SkyNightRow> m_rows;
    std::optional<NightCard> m_card;
    int m_markedRow = -1;
};
