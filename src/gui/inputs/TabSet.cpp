#include "gui/inputs/TabSet.h"

#include <QWheelEvent>

void TTabSet::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}
