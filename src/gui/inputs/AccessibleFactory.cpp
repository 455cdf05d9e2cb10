// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/inputs/AccessibleFactory.h"

#include "gui/inputs/ScrollBar.h"
#include "gui/inputs/SpokenNote.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// A slider whose value is the one its scroll bar is told to speak.
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // Gives Qt's accessibility layer interfaces for some widget classes, chosen by class name.
    // quilmoAccessible is the factory, and installAccessibleFactory registers it once.
    // SliderAccessible shows a ScrollBar through a value interface using the bar's spoken values,
    // not its scroll positions. LineEditAccessible rebuilds the text and editable-text interfaces
    // on public QLineEdit calls and reports attributes as one run over the whole text. SpokenNote
    // and SpokenText get a plain widget interface with a status-bar or notification role. Each
    // interface reads its widget on every call and keeps no state of its own.
    explicit SliderAccessible(ScrollBar *bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The explicit cast is needed because of multiple inheritance: it returns the address of
        // the value-interface base, not of the whole object.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return bar()->spokenValue(); }
    void setCurrentValue(const QVariant &value) override
    {
        // The value arrives as a variant; one that is not a number converts to 0.
        bar()->moveToSpokenValue(value.toDouble());
    }
    QVariant maximumValue() const override { return bar()->spokenMaximum(); }
    QVariant minimumValue() const override { return bar()->spokenMinimum(); }
    QVariant minimumStepSize() const override { return bar()->spokenIncrement(); }

private:
    ScrollBar *bar() const { return static_cast<ScrollBar *>(widget()); }
};

// A line edit as Qt tells it, but with one run of text attributes over the whole text where Qt
// tells an empty run at each offset: Orca 43 then leaves the last character unread, and a
// frequency shown as 3703,125 is spoken 3703,12.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The same pattern as the slider: each text interface gets its own base address, and any
        // other type goes to QAccessibleWidget.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        QString text;
        // Normal echo gives the text. Password modes give one asterisk per character ("abc"
        // becomes "***"), and NoEcho gives nothing, which then falls back to the widget's own
        // text.
        if (type == QAccessible::Value && edit()->echoMode() == QLineEdit::Normal)
            text = edit()->text();
        else if (type == QAccessible::Value && edit()->echoMode() != QLineEdit::NoEcho)
            text = QString(edit()->text().size(), QLatin1Char('*'));
        if (text.isEmpty())
            text = QAccessibleWidget::text(type);
        // The placeholder is used only when no description was found before it.
        if (text.isEmpty() && type == QAccessible::Description)
            text = edit()->placeholderText();
        return text;
    }

    void setText(QAccessible::Text type, const QString &text) override
    {
        if (type != QAccessible::Value) {
            QAccessibleWidget::setText(type, text);
            return;
        }
        // validate may rewrite accepted. Anything not Acceptable, Intermediate included, is
        // dropped silently; with no validator the text is set as given.
        QString accepted = text;
        int position = 0;
        if (edit()->validator() &&
            edit()->validator()->validate(accepted, position) != QValidator::Acceptable)
            return;
        edit()->setText(accepted);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = edit()->isReadOnly();
        // True for every mode other than Normal, NoEcho included.
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = *startOffset + int(edit()->selectedText().size());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        // A line edit has one selection only, so adding one replaces it.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        // Hidden text and reversed offsets give an empty string; mid clamps offsets past the end.
        if (startOffset > endOffset || edit()->echoMode() != QLineEdit::Normal)
            return QString();
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        // For hidden text, -1, -1 and an empty string stand for no boundary at all.
        if (hidden(startOffset, endOffset))
            return QString();
        // The interface's own boundary search runs with -2 replaced by the caret.
        return QAccessibleTextInterface::textBeforeOffset(caretFor(offset), boundary, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        if (hidden(startOffset, endOffset))
            return QString();
        return QAccessibleTextInterface::textAfterOffset(caretFor(offset), boundary, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        if (hidden(startOffset, endOffset))
            return QString();
        return QAccessibleTextInterface::textAtOffset(caretFor(offset), boundary, startOffset,
                                                      endOffset);
    }
    // Counts the real text even when it is shown masked.
    int characterCount() const override { return int(edit()->text().size()); }

    // Where the character stands on the screen, as far as the public interface tells: the text
    // as drawn from the start of the field's contents.
    QRect characterRect(int offset) const override
    {
        QStyleOptionFrame frame;
        frame.initFrom(edit());
        const QRect contents =
            edit()->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit());
        const QFontMetrics metrics(edit()->font());
        const QString shown = edit()->displayText();
        // x is the width of the first offset characters as displayed (asterisks when masked). Past
        // the end, the width is 0.
        const int x = contents.left() + metrics.horizontalAdvance(shown.left(offset));
        const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 0;
        // Accessibility asks for screen coordinates, hence mapToGlobal, and mapFromGlobal in
        // offsetAtPoint.
        return QRect(edit()->mapToGlobal(QPoint(x, contents.top())),
                     QSize(width, contents.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Moving to the end and then to the start scrolls so the range is shown, and leaves the
        // caret at its start.
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }
    // A line edit has no attributes: one run covers its text.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    void deleteText(int startOffset, int endOffset) override
    {
        // remove takes a position and a count, so the end is turned into a length.
        edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        edit()->setText(edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }
    // -2 asks for the caret's offset.
    int caretFor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
    // A hidden text has no words or lines to tell.
    bool hidden(int *startOffset, int *endOffset) const
    {
        if (edit()->echoMode() == QLineEdit::Normal)
            return false;
        *startOffset = *endOffset = -1;
        return true;
    }
};

QAccessibleInterface *quilmoAccessible(const QString &className, QObject *object)
{
    // Null for non-widgets and for unnamed classes lets Qt fall back to its own interfaces.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("QLineEdit"))
        return new LineEditAccessible(static_cast<QLineEdit *>(widget));
    if (className == QLatin1String("ScrollBar"))
        return new SliderAccessible(static_cast<ScrollBar *>(widget));
    if (className == QLatin1String("SpokenNote"))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (className == QLatin1String("SpokenText"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
    // Static for the process, so installFactory is never called twice.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(quilmoAccessible);
}
