#pragma once

#include "app/ModalRunner.h"

#include <QDialog>

class QtModalRunner : public ModalRunner {
public:
    int run(QDialog &dialog) override { return dialog.exec(); }
};
