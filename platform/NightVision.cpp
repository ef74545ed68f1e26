#include "NightVision.h"

#include <QApplication>
#include <QGraphicsEffect>
#include <QIconEngine>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>


#include "ProfileSettings.h"

namespace {

// The settings file's section and entry of the choice.
const char kDisplaySection[] = "Affichage";
const char kNightEntry[] = "VisionNocturne";

// What the palette alone does not make visible on black: the frames of fields, lists, buttons
// and groups, the circles and squares of radio buttons and check boxes, and the focus, drawn
// in a brighter red. No colour here has any green or blue.
const char kNightStyleSheet[] = R"(
QLineEdit, QAbstractSpinBox, QComboBox, QTextEdit, QPlainTextEdit, QAbstractItemView {
    border: 1px solid #900000; background-color: #000000; padding: 1px; }
QLineEdit:focus, QAbstractSpinBox:focus, QComboBox:focus, QTextEdit:focus, QPlainTextEdit:focus,
QAbstractItemView:focus { border: 2px solid #f00000; padding: 0px; }
QLineEdit:disabled, QAbstractSpinBox:disabled, QComboBox:disabled { border-color: #500000; }
QComboBox::drop-down { border-left: 1px solid #900000; width: 16px; }
QComboBox::down-arrow { width: 0px; height: 0px; border-left: 5px solid #000000;
    border-right: 5px solid #000000; border-top: 6px solid #c00000; }
QComboBox QAbstractItemView { selection-background-color: #600000; selection-color: #ff0000; }
QAbstractSpinBox::up-button, QAbstractSpinBox::down-button { border-left: 1px solid #900000; width: 14px; }
QAbstractSpinBox::up-arrow { width: 0px; height: 0px; border-left: 4px solid #000000;
    border-right: 4px solid #000000; border-bottom: 5px solid #c00000; }
QAbstractSpinBox::down-arrow { width: 0px; height: 0px; border-left: 4px solid #000000;
    border-right: 4px solid #000000; border-top: 5px solid #c00000; }
QPushButton { border: 1px solid #900000; background-color: #180000; padding: 4px 12px; min-width: 56px; }
QPushButton:default { border: 2px solid #b00000; }
QPushButton:focus { border: 2px solid #f00000; }
QPushButton:pressed, QPushButton:checked { background-color: #500000; }
QPushButton:disabled { border-color: #400000; color: #500000; }
QToolButton { border: 1px solid transparent; padding: 2px; }
QToolButton:hover, QToolButton:focus { border: 1px solid #f00000; }
QToolButton:pressed, QToolButton:checked { background-color: #400000; }
QRadioButton, QCheckBox { border: 1px solid transparent; padding: 1px; }
QRadioButton:focus, QCheckBox:focus { border: 1px dotted #f00000; }
QRadioButton::indicator { width: 11px; height: 11px; border: 1px solid #c00000; border-radius: 6px;
    background-color: #000000; }
QRadioButton::indicator:checked { background-color: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5,
    fx: 0.5, fy: 0.5, stop: 0 #c00000, stop: 0.5 #c00000, stop: 0.6 #000000, stop: 1 #000000); }
QCheckBox::indicator, QMenu::indicator { width: 11px; height: 11px; border: 1px solid #c00000;
    background-color: #000000; }
QCheckBox::indicator:checked, QMenu::indicator:checked { background-color: #c00000; }
QRadioButton::indicator:disabled, QCheckBox::indicator:disabled { border-color: #500000; }
QGroupBox { border: 1px solid #700000; margin-top: 8px; padding-top: 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0px 3px; }
QTabWidget::pane { border: 1px solid #700000; }
QTabBar::tab { border: 1px solid #700000; padding: 4px 10px; background-color: #000000; }
QTabBar::tab:selected { background-color: #300000; border-bottom-color: #300000; }
QTabBar::tab:focus { border: 1px solid #f00000; }
QHeaderView::section { background-color: #140000; border: 1px solid #500000; padding: 2px 4px; }
QMenuBar { background-color: #000000; }
QMenuBar::item:selected, QMenuBar::item:pressed { background-color: #500000; }
QMenu { border: 1px solid #900000; background-color: #000000; }
QMenu::item { padding: 3px 24px 3px 20px; }
QMenu::item:selected { background-color: #500000; color: #f00000; }
QMenu::item:disabled { color: #500000; }
QMenu::separator { height: 1px; background-color: #600000; margin: 3px 6px; }
QToolBar { border: none; background-color: #000000; }
QToolBar::separator { background-color: #500000; width: 1px; height: 1px; margin: 4px; }
QStatusBar { border-top: 1px solid #500000; }
QStatusBar::item { border: 1px solid #500000; }
QToolTip { border: 1px solid #a00000; background-color: #000000; color: #c00000; }
QScrollBar { background-color: #000000; border: 1px solid #400000; }
QScrollBar:vertical { width: 14px; }
QScrollBar:horizontal { height: 14px; }
QScrollBar::handle { background-color: #500000; border: 1px solid #900000; }
QScrollBar::handle:vertical { min-height: 20px; }
QScrollBar::handle:horizontal { min-width: 20px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; }
QScrollBar::add-page, QScrollBar::sub-page { background-color: #000000; }
QProgressBar { border: 1px solid #900000; background-color: #000000; }
QProgressBar::chunk { background-color: #700000; }
QSplitter::handle { background-color: #300000; }
)";

// The choice, read from the settings file once: the views ask it at every paint.
bool& Choice()
{
    static bool on = GetProfileString(kDisplaySection, kNightEntry) == QLatin1String("1");
    return on;
}

// The palette of the day, as the style gave it before night vision ever changed it.
const QPalette& DayPalette()
{
    static QPalette day = QApplication::palette();
    return day;
}

// An icon that shows its pictures as they are by day and red while night vision is on, asked
// at every paint: icons kept by open windows change with the choice.
class NightIconEngine final : public QIconEngine {
public:
    explicit NightIconEngine(const QIcon& day) : m_day(day) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, ratio));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        const QPixmap day = m_day.pixmap(size, scale, mode, state);
        return NightVisionOn() ? NightPixmap(day) : day;
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_day.actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_day.availableSizes(mode, state);
    }

    bool isNull() override { return m_day.isNull(); }
    QString key() const override { return QStringLiteral("NightIconEngine"); }
    QIconEngine* clone() const override { return new NightIconEngine(m_day); }

private:
    QIcon m_day;
};

// While night vision is on, paints its widget through turn (the widget's picture, device
// pixels): as it is by day otherwise.
class NightEffect final : public QGraphicsEffect {
public:
    NightEffect(QWidget* widget, void (*turn)(QImage&)) : QGraphicsEffect(widget), m_turn(turn) {}

protected:
    void draw(QPainter* painter) override
    {
        if (!NightVisionOn()) {
            drawSource(painter);
            return;
        }
        QPoint offset;
        const QPixmap day = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
        QImage night = day.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        m_turn(night);
        night.setDevicePixelRatio(day.devicePixelRatio());
        painter->save();
        painter->setWorldTransform(QTransform());
        painter->drawImage(offset, night);
        painter->restore();
    }

private:
    void (*m_turn)(QImage&);
};

// Paper, black on white, as the view shows it at night.
void TurnPaper(QImage& image)
{
    QPainter painter(&image);
    PaintNightVision(painter, image.rect());
}

// A grip as a field of small dots.
void DrawGripDots(QPainter* painter, const QRect& area, const QColor& colour)
{
    constexpr int kStep = 3;
    for (int y = area.top() + 1; y < area.bottom(); y += kStep)
        for (int x = area.left() + 1; x < area.right(); x += kStep)
            painter->fillRect(x, y, 1, 1, colour);
}

// The program's style: the usual one, with its own pictures (message boxes' icons, the file
// dialog's buttons and files, arrows) in night vision's colours while it is on.
class NightStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        return NightIcon(QProxyStyle::standardIcon(icon, option, widget));
    }

    QPixmap standardPixmap(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const override
    {
        const QPixmap day = QProxyStyle::standardPixmap(pixmap, option, widget);
        return NightVisionOn() ? NightPixmap(day) : day;
    }

    // A menu item that is unavailable can still be reached with the keyboard, for F1 to say why.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        if (qobject_cast<QLineEdit*>(widget) != nullptr && widget->graphicsEffect() == nullptr)
            widget->setGraphicsEffect(new NightEffect(widget, TurnLightsRed));
    }
    using QProxyStyle::polish;

    // Fusion draws the grips of windows and toolbars in fixed greys: here in the palette's reds.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (element == CE_SizeGrip && NightVisionOn()) {
            DrawGripDots(painter, option->rect, option->palette.color(QPalette::Dark));
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (element == PE_IndicatorToolBarHandle && NightVisionOn()) {
            DrawGripDots(painter, option->rect, option->palette.color(QPalette::Dark));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawItemPixmap(QPainter* painter, const QRect& rect, int alignment, const QPixmap& pixmap) const override
    {
        QProxyStyle::drawItemPixmap(painter, rect, alignment, NightVisionOn() ? NightPixmap(pixmap) : pixmap);
    }
};

void ApplyColours(bool on)
{
    QApplication::setPalette(on ? NightVisionPalette() : DayPalette());
    qApp->setStyleSheet(on ? QString::fromLatin1(kNightStyleSheet) : QString());
}

}  // namespace

void StartNightVision(bool asked)
{
    // A style of the same kind as the usual one, under the program's own proxy.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(new NightStyle(base));
    // Taken once, from the style, before night vision ever sets the program's palette.
    DayPalette();
    if (asked)
        SetNightVision(true);
    else if (NightVisionOn())
        ApplyColours(true);
}

bool NightVisionOn()
{
    return Choice();
}

void SetNightVision(bool on)
{
    if (on != Choice() || GetProfileString(kDisplaySection, kNightEntry).isEmpty())
        WriteProfileString(kDisplaySection, kNightEntry, on ? QStringLiteral("1") : QStringLiteral("0"));
    Choice() = on;
    ApplyColours(on);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The window system took the icon's pictures when it was set: it is given them again.
        if (const QIcon icon = window->windowIcon(); !icon.isNull() && window->testAttribute(Qt::WA_SetWindowIcon)) {
            window->setWindowIcon(QIcon());
            window->setWindowIcon(icon);
        }
        window->update();
        for (QWidget* child : window->findChildren<QWidget*>())
            child->update();
    }
}

QIcon NightIcon(const QIcon& icon)
{
    if (icon.isNull())
        return icon;
    return QIcon(new NightIconEngine(icon));
}

void ShowPaperInNightVision(QWidget* widget)
{
    widget->setGraphicsEffect(new NightEffect(widget, TurnPaper));
}

QPalette NightVisionPalette()
{
    const QColor red = QColor::fromRgb(kNightRed);
    const QColor ground(0, 0, 0);
    const QColor raised(24, 0, 0);
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = group == QPalette::Disabled ? QColor(80, 0, 0) : red;
        palette.setColor(group, QPalette::Window, ground);
        palette.setColor(group, QPalette::Base, ground);
        palette.setColor(group, QPalette::AlternateBase, raised);
        palette.setColor(group, QPalette::Button, raised);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, QColor(240, 0, 0));
        palette.setColor(group, QPalette::PlaceholderText, QColor(90, 0, 0));
        palette.setColor(group, QPalette::Highlight, QColor(80, 0, 0));
        palette.setColor(group, QPalette::HighlightedText, QColor(240, 0, 0));
        palette.setColor(group, QPalette::Light, QColor(90, 0, 0));
        palette.setColor(group, QPalette::Midlight, QColor(60, 0, 0));
        palette.setColor(group, QPalette::Mid, QColor(50, 0, 0));
        palette.setColor(group, QPalette::Dark, QColor(70, 0, 0));
        palette.setColor(group, QPalette::Shadow, ground);
        palette.setColor(group, QPalette::ToolTipBase, ground);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::Link, QColor(220, 0, 0));
        palette.setColor(group, QPalette::LinkVisited, QColor(170, 0, 0));
    }
    return palette;
}
