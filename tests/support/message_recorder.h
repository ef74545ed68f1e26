#pragma once

// Message boxes recorded instead of shown, while a recorder lives.

#include <QString>
#include <QStringList>

#include <vector>

#include "MessageBox.h"

struct RecordedBox {
    QWidget* owner;
    QString text;
    QString caption;
    MessageIcon icon;
};

// Records every box instead of showing it, while it lives.
class MessageRecorder {
public:
    MessageRecorder()
        : m_previous(SetMessagePresenter([this](QWidget* owner, const QString& text, const QString& caption,
                                                MessageIcon icon) { boxes.push_back({owner, text, caption, icon}); }))
    {
    }
    ~MessageRecorder() { SetMessagePresenter(m_previous); }

    QStringList Texts() const
    {
        QStringList texts;
        for (const RecordedBox& box : boxes)
            texts << box.text;
        return texts;
    }

    std::vector<RecordedBox> boxes;

private:
    MessagePresenter m_previous;
};
