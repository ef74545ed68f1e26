#pragma once

#include <QString>

#include <functional>

#include "CCmdTarget.h"

class CArchive;

// A document of the single-document framework: a title and, once opened or saved, a path.
// Its content is whatever Serialize reads and writes. Nothing here marks a document as
// modified, so the framework never asks to save one.
class CDocument : public CCmdTarget {
public:
    ~CDocument() override = default;

    virtual void Serialize(CArchive& ar);

    // A fresh, untitled document with no path.
    virtual bool OnNewDocument();
    // Reads path through Serialize; false, after the framework's message, when it cannot.
    virtual bool OnOpenDocument(const QString& path);
    // Writes path through Serialize, atomically; false, after the framework's message, when
    // it cannot (the file that was there is left as it was).
    virtual bool OnSaveDocument(const QString& path);

    void SetTitle(const QString& title);
    QString GetTitle() const { return m_title; }

    // Sets the path and, as title, the file's name; the path joins the recent-file list.
    void SetPathName(const QString& path, bool addToRecentFiles = true);
    QString GetPathName() const { return m_pathName; }

    // The frame shows the title in its caption: it is told of every change.
    void SetTitleChangedHandler(std::function<void()> handler) { m_titleChanged = std::move(handler); }

    // The framework's save command.
    void OnFileSave();

protected:
    const MessageMap* GetMessageMap() const override;

private:
    // The save dialog for a new name, then the save; false when cancelled or failed.
    bool DoSave();

    QString m_title;
    QString m_pathName;
    std::function<void()> m_titleChanged;
};
