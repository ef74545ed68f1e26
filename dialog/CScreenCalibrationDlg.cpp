#include "CScreenCalibrationDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "CHelpWindow.h"
#include "FieldNumber.h"
#include "MessageBox.h"
#include "ResourceIds.h"
#include "ScreenViewport.h"

namespace {

// The bar: kBarMm long at the screen's current scale, a tick every 10 mm, on white, as the
// reticle's view draws (night vision shows it red on black like the view).
class CalibrationBar final : public QWidget {
public:
    explicit CalibrationBar(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("bar"));
        setMinimumHeight(48);
    }

    // The bar's length in this widget's pixels.
    double LengthPixels() const
    {
        return DevicePixelsPerMmUnder(*this) * CScreenCalibrationDlg::kBarMm / devicePixelRatioF();
    }

    QSize sizeHint() const override { return {static_cast<int>(LengthPixels()) + 24, 48}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
        QPen pen(palette().color(QPalette::Text));
        pen.setWidth(0);
        painter.setPen(pen);
        const double length = LengthPixels();
        const double left = 12, middle = height() / 2.0;
        painter.fillRect(QRectF(left, middle - 3, length, 6), palette().color(QPalette::Text));
        for (int mm = 0; mm <= CScreenCalibrationDlg::kBarMm; mm += 10) {
            const double x = left + length * mm / CScreenCalibrationDlg::kBarMm;
            const double reach = mm % 50 == 0 ? 18 : 10;
            painter.drawLine(QPointF(x, middle - reach), QPointF(x, middle + reach));
        }
    }
};

}  // namespace

CScreenCalibrationDlg::CScreenCalibrationDlg(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(tr("Étalonnage de l'écran"));
    SetHelpId(this, ID_SCREEN_CALIBRATION);
    auto* intro = new QLabel(tr("Posez une règle sur l'écran, le long de la barre\u00a0: elle devrait mesurer %1\u00a0mm. "
                                "Tapez la longueur que vous lisez, puis «\u00a0" "Enregistrer\u00a0». La vue agrandie "
                                "prend alors la vraie taille sur cet écran.")
                                 .arg(kBarMm));
    intro->setWordWrap(true);
    m_source = new QLabel;
    m_source->setObjectName(QStringLiteral("source"));
    m_source->setWordWrap(true);
    m_bar = new CalibrationBar(this);
    m_measured = new QLineEdit;
    m_measured->setObjectName(QStringLiteral("measured"));
    m_measured->setPlaceholderText(tr("par exemple 98,5"));
    auto* form = new QFormLayout;
    form->addRow(tr("Longueur &mesurée (mm)\u00a0:"), m_measured);

    auto* buttons = new QDialogButtonBox;
    QPushButton* store = buttons->addButton(tr("&Enregistrer"), QDialogButtonBox::ApplyRole);
    store->setObjectName(QStringLiteral("store"));
    store->setDefault(true);
    QPushButton* reset = buttons->addButton(tr("&Revenir à la taille annoncée"), QDialogButtonBox::ResetRole);
    reset->setObjectName(QStringLiteral("reset"));
    buttons->addButton(QDialogButtonBox::Close);
    connect(store, &QPushButton::clicked, this, &CScreenCalibrationDlg::OnStore);
    connect(reset, &QPushButton::clicked, this, &CScreenCalibrationDlg::OnReset);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_source);
    layout->addWidget(m_bar);
    layout->addLayout(form);
    layout->addWidget(buttons);
    ShowScale();
}

QScreen* CScreenCalibrationDlg::Screen() const
{
    return screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
}

void CScreenCalibrationDlg::ShowScale()
{
    const QScreen& shown = *Screen();
    const ScreenScale scale = ScreenScaleOf(shown);
    const QString dpi = QLocale().toString(scale.devicePixelsPerMm * 25.4, 'f', 1);
    QString source;
    switch (scale.source) {
    case ScreenSizeSource::Calibrated:
        source = tr("L'écran «\u00a0%1\u00a0» est étalonné\u00a0: %2 pixels par pouce.");
        break;
    case ScreenSizeSource::Reported:
        source = tr("L'écran «\u00a0%1\u00a0» a la taille qu'il annonce\u00a0: %2 pixels par pouce.");
        break;
    case ScreenSizeSource::Guessed:
        source = tr("L'écran «\u00a0%1\u00a0» n'annonce pas de taille vraisemblable\u00a0: elle est estimée à %2 pixels par pouce.");
        break;
    }
    m_source->setText(source.arg(ScreenCalibrationKey(shown), dpi));
    m_bar->updateGeometry();
    m_bar->update();
    // The view and every window that draws at true size take the new scale.
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QWidget* child : window->findChildren<QWidget*>())
            child->update();
}

void CScreenCalibrationDlg::OnStore()
{
    const QScreen& shown = *Screen();
    const std::optional<double> measured = ParseMeasureNumber(m_measured->text().toStdString());
    if (!measured || !(*measured > 0)) {
        ShowMessageBox(this, tr("Tapez la longueur de la barre lue sur la règle, en millimètres (par exemple 98,5)."),
                       windowTitle(), MessageIcon::Warning);
        m_measured->setFocus();
        m_measured->selectAll();
        return;
    }
    // The bar has the current scale's pixels for kBarMm; measured mm is what they span.
    const double pixelsPerMm = ScreenScaleOf(shown).devicePixelsPerMm * kBarMm / *measured;
    if (!PlausibleScreenScale(pixelsPerMm)) {
        ShowMessageBox(this, tr("Une barre de %1\u00a0mm sur cet écran ne peut en mesurer %2\u00a0: mesurez-la à nouveau.")
                                 .arg(kBarMm)
                                 .arg(QLocale().toString(*measured)),
                       windowTitle(), MessageIcon::Warning);
        m_measured->setFocus();
        m_measured->selectAll();
        return;
    }
    QString reason;
    if (!StoreScreenCalibration(ScreenCalibrationKey(shown), pixelsPerMm, &reason)) {
        ShowMessageBox(this, tr("L'étalonnage n'a pas été enregistré\u00a0: %1.").arg(reason), windowTitle(),
                       MessageIcon::Warning);
        return;
    }
    m_measured->clear();
    ShowScale();
}

void CScreenCalibrationDlg::OnReset()
{
    QString reason;
    if (!StoreScreenCalibration(ScreenCalibrationKey(*Screen()), std::nullopt, &reason)) {
        ShowMessageBox(this, tr("L'étalonnage n'a pas été supprimé\u00a0: %1.").arg(reason), windowTitle(),
                       MessageIcon::Warning);
        return;
    }
    ShowScale();
}
