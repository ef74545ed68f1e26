#pragma once

#include <QGroupBox>

class CNightViewCtrl;
class QTableWidget;
class SkyModel;

// The sky window's "La nuit": the night ahead as the model gives it, the card's picture of the
// polar scope above its table (local time, clock reading, angle and altitude of the pole star,
// every 15 minutes for 12 hours), the row of now marked, and the button that prints the card.
class CSkyNightBox : public QGroupBox {
    Q_OBJECT

public:
    explicit CSkyNightBox(const SkyModel& model, QWidget* parent = nullptr);

private:
    // The picture and the rows again, from the model's night.
    void FillNight();
    // The row nearest to now marked and, when that row changes, scrolled to.
    void MarkNow();
    void PrintNight();

    const SkyModel& m_model;
    CNightViewCtrl* m_nightView;
    QTableWidget* m_night;
    int m_markedRow = -1;
};
