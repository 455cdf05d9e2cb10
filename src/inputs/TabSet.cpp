#include "inputs/TabSet.h"

#include <QWheelEvent>

void TTabSet::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}
