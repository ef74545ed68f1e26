#include "OffscreenApplication.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

QtMessageHandler s_qtHandler = nullptr;

void KeepSeriousMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    if (s_qtHandler != nullptr)
        s_qtHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

int s_argc = 3;
char s_arg0[] = "quarnel1", s_arg1[] = "-platform", s_arg2[] = "offscreen";
char* s_argv[] = {s_arg0, s_arg1, s_arg2, nullptr};

}  // namespace

// Only the object that made the application installs the handler, and it puts the one it
// replaced back when it goes: the handler never passes a message on to itself.
OffscreenApplication::OffscreenApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    s_qtHandler = qInstallMessageHandler(KeepSeriousMessages);
    if (s_qtHandler == KeepSeriousMessages)
        s_qtHandler = nullptr;
    m_application = std::make_unique<QGuiApplication>(s_argc, s_argv);
}

OffscreenApplication::~OffscreenApplication()
{
    if (m_application == nullptr)
        return;
    m_application.reset();
    qInstallMessageHandler(s_qtHandler);
    s_qtHandler = nullptr;
}
