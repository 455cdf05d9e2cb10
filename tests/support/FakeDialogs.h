#pragma once

#include "core/Dialogs.h"

#include <QStringList>

#include <deque>

// Records every message and answers questions and prompts from a script, so that no test
// ever blocks on a modal dialog. An unscripted question is answered No, an unscripted
// prompt Cancel, and both are recorded so that a test can see it asked.
class FakeDialogs : public Dialogs {
public:
    void showError(const QString &message) override { errors << message; }

    bool askYesNo(const QString &question) override
    {
        questions << question;
        if (yesNoAnswers.empty())
            return false;
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }

    std::optional<QString> askText(const QString &title, const QString &, const QString &,
                                   int) override
    {
        prompts << title;
        if (textAnswers.empty())
            return std::nullopt;
        const QString answer = textAnswers.front();
        textAnswers.pop_front();
        if (answer.isNull())
            return std::nullopt;
        return answer;
    }

    QStringList errors;
    QStringList questions;
    QStringList prompts;
    std::deque<bool> yesNoAnswers;
    std::deque<QString> textAnswers; // a null string answers Cancel
};
