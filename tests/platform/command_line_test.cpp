// How the window's command line is read: the switches that turn the splash screen off, and
// the argument that names the file opened as the document.

#include <gtest/gtest.h>

#include "CCommandLineInfo.h"

namespace {

TEST(CommandLineTest, SwitchesAndFileName)
{
    const struct {
        QStringList arguments;
        bool showSplash;
        CCommandLineInfo::Shell shell;
        const char* fileName;
    } cases[] = {
        {{}, true, CCommandLineInfo::FileNew, ""},
        {{"-Embedding"}, false, CCommandLineInfo::FileNew, ""},
        {{"/Embedding"}, false, CCommandLineInfo::FileNew, ""},
        {{"-embedding"}, false, CCommandLineInfo::FileNew, ""},
        {{"/AUTOMATION"}, false, CCommandLineInfo::FileNew, ""},
        {{"-Automation", "a.qnl"}, false, CCommandLineInfo::FileOpen, "a.qnl"},
        {{"-Embeddingx"}, true, CCommandLineInfo::FileNew, ""},
        {{"-p"}, true, CCommandLineInfo::FileNew, ""},
        {{"a.qnl", "b.qnl"}, true, CCommandLineInfo::FileOpen, "a.qnl"},
        // On Linux a leading slash starts a path, unless the rest is one of the two switches.
        {{"/home/user/polaris.qnl"}, true, CCommandLineInfo::FileOpen, "/home/user/polaris.qnl"},
        {{"/tmp/Embedding"}, true, CCommandLineInfo::FileOpen, "/tmp/Embedding"},
        {{"/p"}, true, CCommandLineInfo::FileOpen, "/p"},
        // After "--" every argument is plain, a leading dash or slash too.
        {{"--", "-h"}, true, CCommandLineInfo::FileOpen, "-h"},
        {{"-Embedding", "--", "-Automation"}, false, CCommandLineInfo::FileOpen, "-Automation"},
        {{"--", "/Embedding"}, true, CCommandLineInfo::FileOpen, "/Embedding"},
        {{"--", "--", "a.qnl"}, true, CCommandLineInfo::FileOpen, "--"},
        // The parameter file the command line passes on is a switch, not the document's name.
        {{"--params=a.qnl"}, true, CCommandLineInfo::FileNew, ""},
        // The language, and its code, are the application's; after "--" they are file names.
        {{"--lang", "en"}, true, CCommandLineInfo::FileNew, ""},
        {{"--lang", "fr", "a.qnl"}, true, CCommandLineInfo::FileOpen, "a.qnl"},
        {{"--lang=en", "a.qnl"}, true, CCommandLineInfo::FileOpen, "a.qnl"},
        {{"--", "--lang", "en"}, true, CCommandLineInfo::FileOpen, "--lang"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        CCommandLineInfo info;
        info.ParseCommandLine(c.arguments);
        EXPECT_EQ(info.m_bShowSplash, c.showSplash);
        EXPECT_EQ(info.m_nShellCommand, c.shell);
        EXPECT_EQ(info.m_strFileName.toStdString(), c.fileName);
    }
}

}  // namespace
