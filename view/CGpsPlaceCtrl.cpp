#include "CGpsPlaceCtrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

CGpsPlaceCtrl::CGpsPlaceCtrl(QWidget* parent) : QWidget(parent)
{
    m_button = new QPushButton(tr("Position du &GPS"));
    m_button->setObjectName(QStringLiteral("gpsButton"));
    m_button->setToolTip(tr("Lit la longitude, la latitude et l'heure du récepteur GPS par gpsd"));
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("gpsStatus"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The wrapped status line would otherwise let the form squeeze the button's row.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    auto* row = new QHBoxLayout;
    row->addWidget(m_button);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addWidget(m_status);
    connect(m_button, &QPushButton::clicked, this, &CGpsPlaceCtrl::ReadFix);
}

// The wait is ended rather than the window kept: the reader looks at the flag every tenth of
// a second.
CGpsPlaceCtrl::~CGpsPlaceCtrl()
{
    m_cancel = true;
    if (m_reader.joinable())
        m_reader.join();
}

void CGpsPlaceCtrl::ReadFix()
{
    if (Reading())
        return;
    if (m_reader.joinable())
        m_reader.join();
    QString problem;
    const std::optional<GpsdAddress> address = GpsdAddressOf(std::nullopt, QProcessEnvironment::systemEnvironment(), &problem);
    if (!address) {
        ShowFailure(problem);
        return;
    }
    m_button->setEnabled(false);
    m_status->setText(tr("Attente d'une position de gpsd (%1), %2\u00a0s au plus…")
                          .arg(GpsdAddressText(*address))
                          .arg(kGpsFixWaitMs / 1000));
    m_done = false;
    m_cancel = false;
    m_reader = std::thread([this, where = *address] {
        QString failure;
        const std::optional<GpsFix> fix = ReadGpsFix(where, kGpsFixWaitMs, &failure, &m_cancel);
        if (m_cancel)
            return;
        // Back on the window's thread, which owns the widgets.
        QMetaObject::invokeMethod(this, [this, fix, failure] {
            Finish();
            if (fix)
                ShowFix(*fix);
            else
                ShowFailure(failure);
        }, Qt::QueuedConnection);
    });
}

void CGpsPlaceCtrl::Finish()
{
    m_done = true;
    m_button->setEnabled(true);
}

void CGpsPlaceCtrl::ShowFix(const GpsFix& fix)
{
    const QLocale locale;
    QStringList parts;
    parts << (fix.mode >= 3 ? tr("Fix 3D") : tr("Fix 2D"));
    if (fix.satellitesUsed)
        parts << (*fix.satellitesUsed == 1 ? tr("1 satellite") : tr("%1 satellites").arg(*fix.satellitesUsed));
    if (fix.errorMeters)
        parts << tr("erreur ± %1\u00a0m").arg(locale.toString(*fix.errorMeters, 'f', 0));
    QString text = parts.join(QStringLiteral(", "));
    if (const std::optional<double> offset = fix.ClockOffsetSeconds()) {
        const QString size = OffsetDurationText(*offset);
        if (std::fabs(*offset) <= kClockToleranceSeconds)
            text += '\n' + tr("Horloge de la machine à l'heure du GPS (écart %1).").arg(size);
        else
            text += '\n' + (*offset > 0 ? tr("Horloge de la machine en retard de %1 sur le GPS.").arg(size)
                                        : tr("Horloge de la machine en avance de %1 sur le GPS.").arg(size));
    }
    m_status->setText(text);
    emit FixRead(fix);
}

void CGpsPlaceCtrl::ShowFailure(const QString& failure)
{
    m_status->setText(tr("Pas de position du GPS\u00a0: %1.").arg(failure));
}
