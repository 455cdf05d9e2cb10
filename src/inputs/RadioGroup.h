#pragma once

#include <QGroupBox>

class QButtonGroup;
class QVBoxLayout;

// A captioned group of radio buttons with one item index (-1: none selected). Selecting an
// item, by the user or by the program, raises OnClick when the selection changes.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(const QString &caption, QWidget *parent = nullptr);

    void addItem(const QString &text);
    int count() const;
    QString itemText(int index) const;

    int ItemIndex() const { return itemIndex; }
    // An index below -1 selects none, one beyond the last item selects the last.
    void SetItemIndex(int index);

signals:
    void OnClick(QObject *sender);

private:
    QButtonGroup *buttons;
    QVBoxLayout *layout;
    int itemIndex = -1;
};
