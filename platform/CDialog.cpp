#include "CDialog.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "CDataExchange.h"
#include "CHelpWindow.h"
#include "ResourceTables.h"
#include "MenuBar.h"
#include "FrameworkIds.h"
#include "SafeOwner.h"

namespace {

constexpr int kIconPixels = 32;  // an icon control shows its picture at this size, whatever its rectangle
constexpr int kNarrowestStretch = 80;  // how far a label's face may be condensed to fit its rectangle

// round(a * b / c) for the non-negative values of dialog geometry.
int MulDiv(int a, int b, int c)
{
    return (a * b + c / 2) / c;
}

// The dialog font's base units: the average width of the 52 Latin letters and the line height.
struct BaseUnits {
    int x;
    int y;
};

BaseUnits DialogBaseUnits(const QFontMetrics& metrics)
{
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect MapDialogRect(const BaseUnits& units, int x, int y, int width, int height)
{
    return QRect(MulDiv(x, units.x, 4), MulDiv(y, units.y, 8), MulDiv(width, units.x, 4),
                 MulDiv(height, units.y, 8));
}

// The template's face, else the system's sans-serif face (there is no "MS Sans Serif" here).
QFont DialogFont(const DialogTemplate& t)
{
    QFont font;
    font.setFamilies({QString::fromUtf8(t.fontFace), QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(t.fontPoints);
    return font;
}

// Puts window's frame in the middle of owner's (of the screen without an owner), inside the
// screen. Before the window is shown its frame is not known; the owner's frame is the best
// guess of it.
void CentreOver(QWidget& window, const QWidget* owner)
{
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QRect over = owner != nullptr ? owner->frameGeometry() : area;
    const QSize frame = window.size() + (owner != nullptr ? owner->frameGeometry().size() - owner->size() : QSize());
    const int x = over.x() + (over.width() - frame.width()) / 2;
    const int y = over.y() + (over.height() - frame.height()) / 2;
    window.move(std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
                std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
}

// The stand-in face is wider than "MS Sans Serif" for the same average letter: a one-line
// label that would not fit its rectangle is drawn just condensed enough to fit, rather than
// losing its end.
void FitOneLineLabel(QLabel* label)
{
    if (label->height() >= 2 * label->fontMetrics().lineSpacing())
        return;  // room to wrap
    QFont font = label->font();
    for (int stretch = 98; stretch >= kNarrowestStretch
                           && QFontMetrics(font).horizontalAdvance(label->text()) > label->width();
         stretch -= 2)
        font.setStretch(stretch);
    label->setFont(font);
}

// The widget of control c on client, showing text; a button is also given in button.
QWidget* MakeControl(const DialogControl& c, const QString& text, QWidget* client, QAbstractButton** button)
{
    QWidget* widget = nullptr;
    switch (c.kind) {
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(text, client);
        edit->setFrame((c.styles & kStyleBorder) != 0);
        widget = edit;
        break;
    }
    case ControlKind::AutoCheckBox:
        widget = *button = new QCheckBox(text, client);
        break;
    case ControlKind::DefPushButton:
    case ControlKind::PushButton: {
        auto* push = new QPushButton(text, client);
        push->setAutoDefault(true);
        push->setDefault(c.kind == ControlKind::DefPushButton);
        widget = *button = push;
        break;
    }
    case ControlKind::StaticText: {
        auto* label = new QLabel(text, client);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        widget = label;
        break;
    }
    case ControlKind::DropDownList:
        widget = new QComboBox(client);
        break;
    case ControlKind::Icon: {
        auto* label = new QLabel(client);
        label->setPixmap(QIcon(text).pixmap(kIconPixels, kIconPixels));
        widget = label;
        break;
    }
    }
    return widget;
}

}  // namespace

// The dialog's window. Escape and the close box come here as reject(); they send IDCANCEL
// through the message map, so that OnCancel decides whether the window closes.
class CDialog::Window final : public QDialog {
public:
    Window(CDialog& dialog, QWidget* owner) : QDialog(owner), m_dialog(dialog) {}

    void reject() override { m_dialog.OnCmdMsg(static_cast<unsigned>(IDCANCEL)); }

private:
    CDialog& m_dialog;
};

CDialog::CDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : m_template(dialogTemplate), m_parent(parent)
{
}

CDialog::~CDialog() = default;

const CCmdTarget::MessageMap* CDialog::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        {static_cast<unsigned>(IDOK), Member(&CDialog::OnOK)},
        {static_cast<unsigned>(IDCANCEL), Member(&CDialog::OnCancel)},
    };
    static const MessageMap map = MakeMap(CCmdTarget::GetMessageMap(), entries);
    return &map;
}

int CDialog::DoModal()
{
    if (m_window != nullptr)
        return -1;
    QWidget* owner = GetSafeOwner(m_parent);
    Window window(*this, owner);
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(TableText(m_template.context, m_template.caption));
    // F1 in the dialog, or in a box over it, opens the page of its template.
    SetHelpId(&window, m_template.id);

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (m_template.menu != nullptr) {
        auto* bar = new QMenuBar(&window);
        FillMenuBar(bar, m_template.menu, m_template.menuEntryCount, m_template.context, [this, bar](const MenuEntry& entry) {
            auto* action = new QAction(bar);
            QObject::connect(action, &QAction::triggered, bar, [this, id = entry.id] { OnCmdMsg(id); });
            return action;
        });
        layout->setMenuBar(bar);
    }
    auto* client = new QWidget(&window);
    client->setFont(DialogFont(m_template));
    layout->addWidget(client);

    m_window = &window;
    m_ended = false;
    CreateControls(client);
    window.adjustSize();
    CentreOver(window, owner != nullptr ? owner->window() : nullptr);
    if (OnInitDialog())
        FocusFirstTabStop();
    const int result = m_ended ? m_result : window.exec();
    m_window = nullptr;
    m_controls.clear();
    return result;
}

void CDialog::CreateControls(QWidget* client)
{
    const BaseUnits units = DialogBaseUnits(client->fontMetrics());
    client->setFixedSize(MapDialogRect(units, 0, 0, m_template.width, m_template.height).size());

    QWidget* previousTabStop = nullptr;
    for (std::size_t i = 0; i < m_template.controlCount; ++i) {
        const DialogControl& c = m_template.controls[i];
        const QString text = c.kind == ControlKind::Icon || c.kind == ControlKind::Edit ? QString::fromUtf8(c.text)
                                                                                : TableText(m_template.context, c.text);
        QAbstractButton* button = nullptr;
        QWidget* widget = MakeControl(c, text, client, &button);
        widget->setGeometry(MapDialogRect(units, c.x, c.y, c.width, c.height));
        if (c.kind == ControlKind::Icon)
            widget->resize(kIconPixels, kIconPixels);
        if (c.kind == ControlKind::StaticText)
            FitOneLineLabel(static_cast<QLabel*>(widget));

        const bool takesFocus = c.kind != ControlKind::StaticText && c.kind != ControlKind::Icon;
        if (takesFocus && (c.styles & kStyleTabStop) != 0) {
            widget->setFocusPolicy(Qt::StrongFocus);
            if (previousTabStop != nullptr)
                QWidget::setTabOrder(previousTabStop, widget);
            previousTabStop = widget;
        } else {
            widget->setFocusPolicy(takesFocus ? Qt::ClickFocus : Qt::NoFocus);
        }
        if (button != nullptr && c.id >= 0)
            QObject::connect(button, &QAbstractButton::clicked, client,
                             [this, id = c.id] { OnCmdMsg(static_cast<unsigned>(id)); });
        if (c.id >= 0)
            m_controls[c.id] = widget;
    }
}

void CDialog::FocusFirstTabStop() const
{
    for (std::size_t i = 0; i < m_template.controlCount; ++i) {
        const DialogControl& c = m_template.controls[i];
        QWidget* widget = GetDlgItem(c.id);
        if (widget == nullptr || (c.styles & kStyleTabStop) == 0 || !widget->isEnabled())
            continue;
        widget->setFocus(Qt::TabFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->selectAll();
        return;
    }
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    if (m_window == nullptr)
        return false;
    CDataExchange exchange([this](int id) { return GetDlgItem(id); }, saveAndValidate);
    DoDataExchange(&exchange);
    return !exchange.Failed();
}

void CDialog::EndDialog(int result)
{
    if (m_window == nullptr)
        return;
    m_result = result;
    m_ended = true;
    m_window->done(result);
}

void CDialog::SetWindowText(const QString& text)
{
    if (m_window != nullptr)
        m_window->setWindowTitle(text);
}

QString CDialog::GetWindowText() const
{
    return m_window != nullptr ? m_window->windowTitle() : QString();
}

QWidget* CDialog::GetDlgItem(int id) const
{
    const auto found = m_controls.find(id);
    return found != m_controls.end() ? found->second : nullptr;
}

QDialog* CDialog::GetSafeHwnd() const
{
    return m_window;
}

void CDialog::MessageBox(const QString& text, const QString& caption, MessageIcon icon) const
{
    ShowMessageBox(m_window, text, caption, icon);
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}
