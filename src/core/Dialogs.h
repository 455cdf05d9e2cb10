#pragma once

#include <QString>

#include <optional>

// Every message, question and text prompt of the program goes through this seam,
// so that the whole program runs in tests against a scripted fake.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal error box with one OK button.
    virtual void showError(const QString &message) = 0;
    // A modal confirmation with Yes and No; true for Yes.
    virtual bool askYesNo(const QString &question) = 0;
    // A modal single-line text prompt with OK and Cancel; nothing on Cancel.
    virtual std::optional<QString> askText(const QString &title, const QString &prompt,
                                           const QString &initialText, int maxLength) = 0;
};
