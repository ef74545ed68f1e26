#pragma once

#include <QWidget>

class CSkyReticleCtrl;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

// The window "Position actuelle des étoiles". For a place (longitude and latitude, kept in the
// settings file, section "Lieu") and an instant (now, ticking every second, or a date and time
// the user sets, in local time) it shows the local sidereal time, the pole star's hour angle
// and clock reading in the polar scope, the pole's altitude and refraction, and the reticle of
// the current parameters turned as it appears in the scope. Not modal: it follows the
// parameters as the dialog and the step commands change them.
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
    void SavePlace();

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
