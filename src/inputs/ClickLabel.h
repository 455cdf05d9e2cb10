#pragma once

#include <QLabel>

// A label (or picture) that reports a click of the left mouse button.
class TClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void OnClick(QObject *sender);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
