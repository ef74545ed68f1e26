#pragma once

#include <QTimeZone>
#include <QWidget>

class CGpsPlaceCtrl;
class CSkyReticleCtrl;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;
class QVBoxLayout;
class SkyModel;
struct GpsFix;
struct SkyPlaceSettings;

// The window "Position actuelle des étoiles". For a place (longitude and latitude, kept in the
// settings file, section "Lieu", once typed; until then the machine's time zone's place) and an
// instant (now, ticking every second, or a date and time the user sets, in the time zone
// chosen) it shows the local sidereal time, the pole star's hour angle and clock reading in the
// polar scope, the pole's altitude and refraction for the air given, where the pole star must
// stand for the axis to point at the true pole, the reticle of the current parameters turned as
// it appears in the scope, and the night ahead. Not modal: it follows the parameters as the
// dialog and the step commands change them. The figures are SkyModel's; the window forwards
// the fields to it and shows what it gives.
class CSkyWnd : public QWidget {
    Q_OBJECT

public:
    explicit CSkyWnd(QWidget* owner);
    ~CSkyWnd() override;

    // Recomputes from the fields, the instant and ScopeSettings, and repaints.
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QGroupBox* MakePlaceBox(const SkyPlaceSettings& kept);
    void TakeMachinePlace();
    QGroupBox* MakeAirBox();
    QGroupBox* MakeInstantBox();
    QGroupBox* MakeResultsBox();
    QVBoxLayout* MakeSide();
    // The fields' values to the model, and each change of them as it comes.
    void ForwardFields();
    void ConnectFields();

    void SavePlace();
    // The GPS's place in the fields, as if typed, and the zone of the nearest place the tz
    // database lists.
    void TakeGpsFix(const GpsFix& fix);
    QTimeZone Zone() const;

    // What the model gives, shown: the instant, the figures and the drawing.
    void ShowSky();
    void ShowInstant();
    void ShowFigures();
    void ShowReticle();

    SkyModel* m_model;
    QLabel* m_placeSource;
    QComboBox* m_zone;
    QLineEdit* m_temperature;
    QLineEdit* m_pressure;
    QLabel* m_observed;
    CGpsPlaceCtrl* m_gps;
    bool m_placeTyped = false;

    QLineEdit* m_longitude;
    QLineEdit* m_latitude;
    QRadioButton* m_now;
    QRadioButton* m_chosen;
    QDateTimeEdit* m_dateTime;
    QLabel* m_utc;
    QLabel* m_siderealTime;
    QLabel* m_starLabel;
    QLabel* m_hourAngle;
    QLabel* m_clock;
    QLabel* m_rotation;
    QLabel* m_poleAltitude;
    QLabel* m_refraction;
    QLabel* m_message;
    CSkyReticleCtrl* m_reticle;
    QTimer* m_ticker;
};
