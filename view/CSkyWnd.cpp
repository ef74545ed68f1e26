#include "CSkyWnd.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

#include "CDateTimeCtrl.h"
#include "CGpsPlaceCtrl.h"
#include "CHelpWindow.h"
#include "CSkyNightBox.h"
#include "CSkyReticleCtrl.h"
#include "ProfileSettings.h"
#include "ResourceIds.h"
#include "ScopeSettings.h"
#include "SkyModel.h"
#include "ZoneLocation.h"

namespace {

constexpr int kTickMs = 1000;
constexpr QSize kWindowSize(1180, 640);

const char kDash[] = "—";

QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// "2 h 45 min 02 s": hours of time, cut (not rounded) to the second.
QString HoursText(double hours)
{
    const long seconds = static_cast<long>(std::floor(hours * 3600));
    return CSkyWnd::tr("%1\u00a0h %2\u00a0min %3\u00a0s")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// A date and time as the language's locale writes them, the year in full and the seconds
// shown, without the zone (the window names it): 01/04/2027 21:30:00 in French,
// 4/1/2027 9:30:00 PM in English. Never one fixed order: 04/01/2027 is April 1st in English.
QString DateTimeFormat()
{
    const QLocale locale;
    QString date = locale.dateFormat(QLocale::ShortFormat);
    if (!date.contains(QLatin1String("yyyy")))
        date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    QString time = locale.timeFormat(QLocale::LongFormat);
    time.remove(QLatin1Char('t'));
    return date + QLatin1Char(' ') + time.simplified();
}

QString Decimal(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

QLabel* ValueLabel(const char* name)
{
    auto* label = new QLabel(Text(kDash));
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLineEdit* Field(const QString& text, const char* name)
{
    auto* field = new QLineEdit(text);
    field->setObjectName(QLatin1String(name));
    return field;
}

}  // namespace


// A window of the dialog kind, though not modal, so that the window manager keeps it in front
// of its owner, the maximised main window, instead of letting a click there cover it.
CSkyWnd::CSkyWnd(QWidget* owner) : QWidget(owner, Qt::Dialog), m_model(new SkyModel(ScopeSettings, &QDateTime::currentDateTimeUtc, this))
{
    setWindowTitle(tr("Position actuelle des étoiles"));
    SetHelpId(this, ID_SKY_POSITION);
    QVBoxLayout* side = MakeSide();
    m_reticle = new CSkyReticleCtrl;
    m_reticle->setObjectName(QStringLiteral("reticle"));
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side, 0);
    layout->addWidget(m_reticle, 1);
    layout->addWidget(new CSkyNightBox(*m_model), 0);
    resize(kWindowSize);

    m_ticker = new QTimer(this);
    m_ticker->setTimerType(Qt::PreciseTimer);
    m_ticker->setInterval(kTickMs);
    connect(m_ticker, &QTimer::timeout, this, &CSkyWnd::Refresh);
    connect(m_model, &SkyModel::Changed, this, &CSkyWnd::ShowSky);
    ForwardFields();
    ConnectFields();
}

QVBoxLayout* CSkyWnd::MakeSide()
{
    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: #a00000"));
    auto* note = new QLabel(tr("Temps sidéral apparent IAU 2006/2000A (ERFA), UT1 pris égal à UTC "
                               "(écart inférieur à 0,9\u00a0s). Le dessin montre le réticule tel qu'il "
                               "apparaît dans le viseur, qui renverse l'image."));
    note->setWordWrap(true);

    auto* side = new QVBoxLayout;
    side->addWidget(MakePlaceBox(LoadSkyPlace()));
    side->addWidget(MakeAirBox());
    side->addWidget(MakeInstantBox());
    side->addWidget(MakeResultsBox());
    side->addWidget(m_message);
    side->addStretch(1);
    side->addWidget(note);
    return side;
}

QGroupBox* CSkyWnd::MakePlaceBox(const SkyPlaceSettings& kept)
{
    m_longitude = Field(kept.longitude, "longitude");
    m_longitude->setPlaceholderText(tr("par exemple 2,35"));
    m_latitude = Field(kept.latitude, "latitude");
    m_latitude->setPlaceholderText(tr("par exemple 48,85"));
    m_zone = new QComboBox;
    m_zone->setObjectName(QStringLiteral("zone"));
    // The first choice is the machine's own zone, whatever it is named (or not, as a rule of TZ).
    m_zone->addItem(tr("celui de la machine (%1)").arg(QString::fromLatin1(QTimeZone::systemTimeZoneId())), QString());
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
        m_zone->addItem(QString::fromLatin1(id), QString::fromLatin1(id));
    m_zone->setCurrentIndex(std::max(0, m_zone->findData(kept.zone)));
    m_placeSource = new QLabel;
    m_placeSource->setObjectName(QStringLiteral("placeSource"));
    m_placeSource->setWordWrap(true);
    m_placeTyped = !m_longitude->text().isEmpty() || !m_latitude->text().isEmpty();
    if (!m_placeTyped)
        TakeMachinePlace();
    m_gps = new CGpsPlaceCtrl;
    m_gps->setObjectName(QStringLiteral("gps"));

    auto* place = new QGroupBox(tr("Lieu"));
    auto* form = new QFormLayout(place);
    form->addRow(tr("Longitude (degrés, positive vers l'est)\u00a0:"), m_longitude);
    form->addRow(tr("Latitude (degrés, positive vers le nord)\u00a0:"), m_latitude);
    form->addRow(m_placeSource);
    form->addRow(m_gps);
    form->addRow(tr("&Fuseau horaire\u00a0:"), m_zone);
    return place;
}

// Never typed: the place of the machine's time zone, as the tz database gives it.
void CSkyWnd::TakeMachinePlace()
{
    const QString machineZone = QString::fromLatin1(QTimeZone::systemTimeZoneId());
    if (const std::optional<ZoneLocation> home = ZoneLocationOf(machineZone)) {
        // The table gives minutes of arc: two decimals of a degree say as much.
        m_longitude->setText(QString::number(home->longitude, 'f', 2));
        m_latitude->setText(QString::number(home->latitude, 'f', 2));
        m_placeSource->setText(tr("Lieu tiré du fuseau horaire de la machine (%1)\u00a0: tapez le vôtre.").arg(machineZone));
    }
}

QGroupBox* CSkyWnd::MakeAirBox()
{
    m_temperature = Field(QStringLiteral("15"), "temperature");
    m_pressure = Field(QStringLiteral("1013.25"), "pressure");
    auto* air = new QGroupBox(tr("Air, pour la réfraction"));
    auto* form = new QFormLayout(air);
    form->addRow(tr("&Température (°C, de -60 à 50)\u00a0:"), m_temperature);
    form->addRow(tr("&Pression (hPa, de 300 à 1100)\u00a0:"), m_pressure);
    return air;
}

QGroupBox* CSkyWnd::MakeInstantBox()
{
    m_now = new QRadioButton(tr("Maintenant"));
    m_now->setObjectName(QStringLiteral("now"));
    m_now->setChecked(true);
    m_chosen = new QRadioButton(tr("Date et heure du fuseau\u00a0:"));
    m_chosen->setObjectName(QStringLiteral("chosen"));
    m_dateTime = new CDateTimeCtrl(QDateTime::currentDateTime());
    m_dateTime->setObjectName(QStringLiteral("dateTime"));
    m_dateTime->setDisplayFormat(DateTimeFormat());
    m_dateTime->setDateTimeRange(QDateTime(QDate(1900, 1, 1), QTime(0, 0)), QDateTime(QDate(2100, 12, 31), QTime(23, 59, 59)));
    m_dateTime->setCalendarPopup(true);
    m_dateTime->setEnabled(false);
    m_utc = ValueLabel("utc");
    auto* instant = new QGroupBox(tr("Instant"));
    auto* form = new QFormLayout(instant);
    form->addRow(m_now);
    form->addRow(m_chosen, m_dateTime);
    form->addRow(tr("Temps universel\u00a0:"), m_utc);
    return instant;
}

QGroupBox* CSkyWnd::MakeResultsBox()
{
    m_siderealTime = ValueLabel("siderealTime");
    m_starLabel = new QLabel;
    m_hourAngle = ValueLabel("hourAngle");
    m_clock = ValueLabel("clock");
    m_rotation = ValueLabel("rotation");
    m_poleAltitude = ValueLabel("poleAltitude");
    m_refraction = ValueLabel("refraction");
    m_observed = ValueLabel("observed");
    auto* results = new QGroupBox(tr("Dans le viseur polaire"));
    auto* form = new QFormLayout(results);
    form->addRow(tr("Temps sidéral local\u00a0:"), m_siderealTime);
    form->addRow(m_starLabel, m_hourAngle);
    form->addRow(tr("Position (heure d'horloge)\u00a0:"), m_clock);
    form->addRow(tr("Rotation du réticule\u00a0:"), m_rotation);
    form->addRow(tr("Hauteur du pôle\u00a0:"), m_poleAltitude);
    form->addRow(tr("Réfraction au pôle\u00a0:"), m_refraction);
    form->addRow(tr("Étoile vue, autour du pôle vrai\u00a0:"), m_observed);
    return results;
}

// The air and the zone first: the place last, so that the sky is computed once it is whole.
void CSkyWnd::ForwardFields()
{
    m_model->SetTemperature(m_temperature->text());
    m_model->SetPressure(m_pressure->text());
    m_model->SetZone(Zone());
    m_model->SetLatitude(m_latitude->text());
    m_model->SetLongitude(m_longitude->text());
}

void CSkyWnd::ConnectFields()
{
    connect(m_longitude, &QLineEdit::textChanged, m_model, &SkyModel::SetLongitude);
    connect(m_latitude, &QLineEdit::textChanged, m_model, &SkyModel::SetLatitude);
    for (QLineEdit* edit : {m_longitude, m_latitude}) {
        connect(edit, &QLineEdit::textEdited, this, [this] {
            m_placeTyped = true;
            m_placeSource->clear();
        });
        connect(edit, &QLineEdit::editingFinished, this, &CSkyWnd::SavePlace);
    }
    connect(m_temperature, &QLineEdit::textChanged, m_model, &SkyModel::SetTemperature);
    connect(m_pressure, &QLineEdit::textChanged, m_model, &SkyModel::SetPressure);
    connect(m_zone, &QComboBox::currentIndexChanged, this, [this] {
        SaveSkyZone(m_zone->currentData().toString());
        m_model->SetZone(Zone());
    });
    connect(m_chosen, &QRadioButton::toggled, m_dateTime, &QWidget::setEnabled);
    connect(m_chosen, &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen)
            m_model->SetChosenInstant(m_dateTime->dateTime());
        else
            m_model->SetNow();
    });
    connect(m_dateTime, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& local) {
        if (m_chosen->isChecked())
            m_model->SetChosenInstant(local);
    });
    connect(m_gps, &CGpsPlaceCtrl::FixRead, this, &CSkyWnd::TakeGpsFix);
}

void CSkyWnd::TakeGpsFix(const GpsFix& fix)
{
    // Six decimals of a degree: a tenth of a metre, finer than any fix.
    m_longitude->setText(QString::number(fix.longitude, 'f', 6));
    m_latitude->setText(QString::number(fix.latitude, 'f', 6));
    m_placeTyped = true;
    m_placeSource->setText(tr("Lieu donné par le GPS."));
    SavePlace();
    if (const std::optional<QString> zone = NearestZone(fix.latitude, fix.longitude))
        if (const int index = m_zone->findData(*zone); index >= 0)
            m_zone->setCurrentIndex(index);
}

// The program may end with the window open and a field just typed.
CSkyWnd::~CSkyWnd()
{
    SavePlace();
    // The fields outlive this part of the window: destroyed later, a field that loses the
    // focus would still call SavePlace, or the model show its figures, on an object that is
    // no longer a CSkyWnd.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void CSkyWnd::showEvent(QShowEvent* event)
{
    Refresh();
    m_ticker->start();
    QWidget::showEvent(event);
}

// Closing only hides the window: the place is saved, the clock stops, and the instant chosen
// is still there when it opens again.
void CSkyWnd::hideEvent(QHideEvent* event)
{
    m_ticker->stop();
    SavePlace();
    QWidget::hideEvent(event);
}

void CSkyWnd::SavePlace()
{
    if (m_placeTyped)
        SaveSkyPlace(m_longitude->text(), m_latitude->text());
}

// The zone chosen; the machine's is QTimeZone(), as the instant's reading takes it.
QTimeZone CSkyWnd::Zone() const
{
    const QString id = m_zone->currentData().toString();
    return id.isEmpty() ? QTimeZone() : QTimeZone(id.toLatin1());
}

void CSkyWnd::Refresh()
{
    m_model->Update();
}

void CSkyWnd::ShowSky()
{
    ShowInstant();
    ShowFigures();
    ShowReticle();
}

void CSkyWnd::ShowInstant()
{
    const std::optional<UtcInstant>& utc = m_model->Instant();
    m_utc->setText(utc ? QLocale().toString(SkyModel::UtcDateTime(*utc), DateTimeFormat()) + tr(" TU") : Text(kDash));
    // While the instant is now, the date field shows it too, on the zone's clock, so that a
    // chosen date starts from the present instead of the moment the window opened.
    if (m_model->Now() && utc) {
        const QSignalBlocker quiet(m_dateTime);
        const QDateTime there = m_model->OnZoneClock(*utc);
        m_dateTime->setDateTime(QDateTime(there.date(), there.time()));
    }
    m_starLabel->setText(m_model->Ready() && m_model->Southern() ? tr("Angle horaire de σ Octantis\u00a0:")
                                                                 : tr("Angle horaire de la Polaire\u00a0:"));
}

void CSkyWnd::ShowFigures()
{
    const SkyPosition& sky = m_model->Sky();
    const SkyStar& pole = sky.stars[0];
    const bool placed = m_model->Placed();
    const bool drawn = m_model->Drawn();
    m_message->setText(m_model->Notes().join(QLatin1Char('\n')));
    m_siderealTime->setText(placed ? HoursText(sky.localSiderealTimeHours) : Text(kDash));
    m_poleAltitude->setText(placed ? Decimal(sky.poleAltitudeDegrees, 2) + Text("°") : Text(kDash));
    m_refraction->setText(placed ? Decimal(sky.refractionArcmin, 2) + Text("′") : Text(kDash));

    m_hourAngle->setText(drawn ? HoursText(pole.hourAngleHours) : Text(kDash));
    m_clock->setText(drawn ? QStringLiteral("%1 (%2°)").arg(QLatin1String(pole.clock), Decimal(pole.scopeAngleDegrees, 1))
                           : Text(kDash));
    m_rotation->setText(drawn ? tr("%1° dans le sens horaire").arg(Decimal(sky.patternRotationDegrees, 1)) : Text(kDash));
    char observedClock[8] = {};
    ClockReading(sky.observedScopeAngleDegrees, observedClock);
    m_observed->setText(drawn ? tr("%1 (%2°), à %3′").arg(QLatin1String(observedClock),
                                                        Decimal(sky.observedScopeAngleDegrees, 1),
                                                        Decimal(sky.observedDistanceArcmin, 2))
                              : Text(kDash));
}

void CSkyWnd::ShowReticle()
{
    if (!m_model->Ready())
        m_reticle->SetMessage(tr("Aucun réticule n'est encore calculé\u00a0: choisissez «\u00a0Quarnel\u00a0» et confirmez "
                                 "les paramètres par OK."));
    else if (!m_model->Placed())
        m_reticle->SetMessage(m_model->Problem());
    else {
        m_reticle->SetRotation(m_model->Sky().patternRotationDegrees);
        m_reticle->SetTarget(m_model->Sky().observedScopeAngleDegrees, m_model->TargetRadiusMm());
    }
    m_reticle->update();
}
