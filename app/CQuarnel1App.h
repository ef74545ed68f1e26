#pragma once

#include "CWinApp.h"

// The application: its start-up, the splash screen's message filter, and the About command.
class CQuarnel1App : public CWinApp {
public:
    CQuarnel1App();

    bool InitInstance() override;
    bool PreTranslateMessage(QObject* receiver, QEvent* event) override;

    void OnHelpAbout();

protected:
    const MessageMap* GetMessageMap() const override;
};

// The one application object.
extern CQuarnel1App theApp;
