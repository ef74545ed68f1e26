#include "CSkyNightBox.h"

#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "CNightViewCtrl.h"
#include "MessageBox.h"
#include "NightCardPrint.h"
#include "SkyModel.h"

namespace {

const QString kNowMark = QStringLiteral("▶ ");

QString Degrees(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals) + QStringLiteral("°");
}

}  // namespace

CSkyNightBox::CSkyNightBox(const SkyModel& model, QWidget* parent)
    : QGroupBox(tr("La nuit"), parent), m_model(model)
{
    auto* note = new QLabel(tr("De l'instant, toutes les 15 minutes, pendant 12 heures\u00a0: l'étoile "
                               "polaire dans le viseur\u00a0; ▶ marque maintenant."));
    note->setWordWrap(true);
    m_nightView = new CNightViewCtrl;
    m_nightView->setObjectName(QStringLiteral("nightView"));
    m_night = new QTableWidget(0, 4);
    m_night->setObjectName(QStringLiteral("night"));
    m_night->setHorizontalHeaderLabels({tr("Heure"), tr("Horloge"), tr("Angle"), tr("Hauteur")});
    m_night->verticalHeader()->hide();
    m_night->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_night->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_night->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // One Tab stop, the arrows inside, as in every list; none while the table is empty.
    m_night->setTabKeyNavigation(false);
    m_night->setFocusPolicy(Qt::NoFocus);
    auto* print = new QPushButton(tr("&Imprimer la nuit…"));
    print->setObjectName(QStringLiteral("printNight"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(m_nightView, 1);
    layout->addWidget(m_night, 1);
    layout->addWidget(print);
    setMinimumWidth(300);

    connect(print, &QPushButton::clicked, this, &CSkyNightBox::PrintNight);
    connect(&m_model, &SkyModel::NightChanged, this, &CSkyNightBox::FillNight);
    connect(&m_model, &SkyModel::Changed, this, &CSkyNightBox::MarkNow);
}

void CSkyNightBox::FillNight()
{
    const std::vector<SkyNightRow>& rows = m_model.NightRows();
    if (m_model.Card())
        m_nightView->SetCard(*m_model.Card());
    else
        m_nightView->ClearCard();
    m_night->setRowCount(static_cast<int>(rows.size()));
    m_night->setFocusPolicy(rows.empty() ? Qt::NoFocus : Qt::StrongFocus);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const SkyStar& pole = rows[i].sky.stars[0];
        const QDateTime there = m_model.OnZoneClock(rows[i].utc);
        const QString cells[] = {QLocale().toString(there.time(), QLocale::ShortFormat), QLatin1String(pole.clock),
                                 Degrees(pole.scopeAngleDegrees, 1), Degrees(pole.altitudeDegrees, 2)};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_night->setItem(i, column, item);
        }
    }
}

void CSkyNightBox::MarkNow()
{
    const int nearest = m_model.MarkedRow();
    for (int i = 0; i < m_night->rowCount(); ++i) {
        QTableWidgetItem* time = m_night->item(i, 0);
        const bool marked = i == nearest;
        const QString text = time->text().remove(kNowMark);
        if (marked != time->text().startsWith(kNowMark))
            time->setText(marked ? kNowMark + text : text);
        for (int column = 0; column < 4; ++column) {
            QFont font = m_night->item(i, column)->font();
            font.setBold(marked);
            m_night->item(i, column)->setFont(font);
        }
    }
    if (nearest >= 0 && nearest != m_markedRow)
        m_night->scrollToItem(m_night->item(nearest, 0));
    m_markedRow = nearest;
}

void CSkyNightBox::PrintNight()
{
    if (m_model.Card())
        PrintNightCard(window(), *m_model.Card());
    else
        ShowMessageBox(window(), tr("Il n'y a pas encore de nuit à imprimer\u00a0: confirmez les paramètres et indiquez le lieu."),
                       tr("Imprimer la nuit"), MessageIcon::Information);
}
