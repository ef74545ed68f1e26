#include "CQuarnel1App.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>

#include <optional>

#include "AfxMessageBox.h"
#include "ApplyReticleOutcome.h"
#include "CAboutDlg.h"
#include "CCommandLineInfo.h"
#include "CMainFrame.h"
#include "CQuarnel1Doc.h"
#include "CQuarnel1View.h"
#include "CSingleDocTemplate.h"
#include "CSplashWnd.h"
#include "ApplicationTables.h"
#include "CommandLineWords.h"
#include "ComputeReticle.h"
#include "InstallTranslators.h"
#include "LocalTime.h"
#include "NightVision.h"
#include "ParameterFile.h"
#include "ProfileFile.h"
#include "ResourceIds.h"
#include "ResourceTables.h"
#include "ScopeSettings.h"
#include "WindowEntry.h"

namespace {

const CRuntimeClass kViewClass = MakeRuntimeClass<CQuarnel1View>("CQuarnel1View");

// The recent-file list keeps this many files.
constexpr int kRecentFiles = 4;

// The parameter file that the command line asks to apply at start-up, if any: it comes first.
std::optional<QString> StartupParameterFile(const QStringList& arguments)
{
    const QString first = arguments.value(0);
    if (!first.startsWith(QLatin1String(kWindowParameterFileSwitch)))
        return std::nullopt;
    return first.mid(int(sizeof kWindowParameterFileSwitch) - 1);
}

}  // namespace

CQuarnel1App theApp;

CQuarnel1App::CQuarnel1App() : CWinApp(kApplicationTables)
{
}

const CCmdTarget::MessageMap* CQuarnel1App::GetMessageMap() const
{
    static const MessageMapEntry kEntries[] = {
        {ID_APP_ABOUT, Member(&CQuarnel1App::OnHelpAbout)},
        {ID_LANGUAGE, Member(&CQuarnel1App::OnLanguage)},
        {ID_FILE_NEW, Member(&CWinApp::OnFileNew)},
        {ID_FILE_OPEN, Member(&CWinApp::OnFileOpen)},
        {ID_FILE_PRINT_SETUP, Member(&CWinApp::OnFilePrintSetup)},
    };
    static const MessageMap map = MakeMap(CWinApp::GetMessageMap(), kEntries);
    return &map;
}

bool CQuarnel1App::InitInstance()
{
    // The desktop finds the window's menu entry, icon and task-bar group by this name (Wayland's
    // app id); on X by the window's class, which the entry names as StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUARNEL_APP_ID));
    {
        CCommandLineInfo splashInfo;
        ParseCommandLine(splashInfo);
        CSplashWnd::SetEnabled(splashInfo.m_bShowSplash);
    }

    LoadStdProfileSettings(kRecentFiles);
    // Before the first window, the splash included, so that none shows in daylight colours.
    StartNightVision(CommandLineWords(GetCommandLine()).Given(kNightOption));

    AddDocTemplate(std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, &CQuarnel1Doc::classCQuarnel1Doc,
                                                        &CMainFrame::classCMainFrame, &kViewClass));

    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (!ProcessShellCommand(commandLine))
        return false;
    if (const std::optional<QString> path = StartupParameterFile(GetCommandLine()))
        ApplyParameterFile(*path);
    return true;
}

// The file's values go where the parameters dialog's fields would hold them, over the
// dialog's defaults, and are confirmed as its OK confirms them: the same checks and messages,
// and a completed run shown.
void CQuarnel1App::ApplyParameterFile(const QString& path)
{
    QString reason;
    const std::optional<ParameterSet> set = ReadParameterFile(path, &reason);
    if (!set) {
        AfxFileErrorBox(LoadResString(IDP_RETICLE_READ_FAILED), path, reason);
        return;
    }
    ReticleFields fields = DefaultReticleFields(CurrentLocalYear());
    ApplyParameterSet(*set, fields);
    if (!ApplyReticleOutcome(ComputeReticleFromFields(ScopeSettings, fields), m_pMainWnd))
        return;
    ScopeSettings.reticleReady = 1;
    if (auto* view = dynamic_cast<CScrollView*>(m_pMainWnd->GetActiveViewWidget()))
        view->InvalidateRect(nullptr, true);
    m_pMainWnd->UpdateCommandUI();
}

// Night vision's key works in every window of the program, the modal dialogs and the help
// window included, not only where its menu item is: the key goes to the command before any
// window's own shortcut can take it.
bool CQuarnel1App::PreTranslateMessage(QObject* receiver, QEvent* event)
{
    CSplashWnd::FilterMessage(event);
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        QAction* night = m_pMainWnd != nullptr ? m_pMainWnd->FindCommandAction(ID_NIGHT_VISION) : nullptr;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (night != nullptr && night->isEnabled()
            && QKeySequence(key->keyCombination()).matches(night->shortcut()) == QKeySequence::ExactMatch) {
            // The override keeps the key from the shortcuts; the press that follows runs it once.
            event->accept();
            if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
                night->trigger();
            return true;
        }
    }
    return CWinApp::PreTranslateMessage(receiver, event);
}

void CQuarnel1App::OnHelpAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

// Every menu, bar, dialog and window of this run is already made in its language, and a
// window half in one language and half in the other helps nobody: the other language takes
// over at the next start, which the message says. Until then the item offers to keep the
// running language, so that a choice made by mistake is undone in the same session.
void CQuarnel1App::OnLanguage()
{
    // The item keeps, with the window, what it wrote in this session and its own text.
    static constexpr char kOtherChosen[] = "quarnelOtherLanguageChosen";
    static constexpr char kOwnText[] = "quarnelLanguageItemText";
    QAction* item = AfxGetMainWnd() != nullptr ? AfxGetMainWnd()->FindCommandAction(ID_LANGUAGE) : nullptr;
    const bool otherChosen = item != nullptr && item->property(kOtherChosen).toBool();
    const Language running = InstalledLanguage();
    const Language other = running == Language::French ? Language::English : Language::French;
    if (QString reason; !RememberLanguage(otherChosen ? running : other, &reason)) {
        AfxMessageBox(LoadResString(IDP_LANGUAGE_NOT_SAVED).arg(reason));
        return;
    }
    if (item != nullptr) {
        if (!otherChosen)
            item->setProperty(kOwnText, item->text());
        item->setProperty(kOtherChosen, !otherChosen);
        item->setText(otherChosen ? item->property(kOwnText).toString() : LoadResString(IDS_LANGUAGE_KEEP));
    }
    AfxMessageBox(LoadResString(otherChosen ? IDP_LANGUAGE_KEPT : IDP_LANGUAGE_NEXT_START), MessageIcon::Information);
}
