// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tuning/SweepRule.h"

#include <QFrame>

class QLabel;
class QPushButton;
class QToolButton;
class ClickLabel;
class TEnterComboBox;
class TEnterEdit;
class TKeySpeedButton;
class ScrollBar;

// The first page: both frequencies, the band box and slider, stepping and sweep, and the
// button that stores Freq1. It shows what it is given and reports what the user does; the
// handlers live with their jobs.
class DdsControlPage : public QFrame {
    Q_OBJECT
public:
    // The decimal mark is the one the frequencies are shown with.
    explicit DdsControlPage(QChar decimalSeparator, QWidget *parent = nullptr);

    // The frequencies as typed.
    QString freq1Text() const;
    QString freq0Text() const;
    // A frequency the chip took, the caret at the start. A sweep's step leaves a text the user
    // has typed alone, and a text selected whole stays selected, so that what he types replaces
    // it however often the steps come.
    void showFreq1(const QString &text, bool sweepStep);
    void showFreq0(const QString &text);
    // The field holding the focus is coloured.
    void showFreq1Focused(bool focused);
    void showFreq0Focused(bool focused);
    // The field takes the focus with its whole text selected.
    void selectFreq1();
    void selectFreq0();
    // Freq1 takes the focus with the caret at its start and nothing selected.
    void focusFreq1AtStart();

    // The band box offers these bands, the first of them shown.
    void showBands(const QStringList &bands);
    // The band box shows the band text with that item of its list current (-1: none).
    void showBand(int item, const QString &text);
    void showBandLimits(const QString &lower, const QString &upper);
    // A band refused is shown in red until a band is applied.
    void showBandRefused(bool refused);
    QString bandText() const;
    int bandItem() const;

    // The slider spans the band anew, its thumb at the start.
    void resetSliderScale();
    // The thumb moves without reporting a move.
    void showSliderPosition(int position);
    // What a screen reader is told the slider stands at: Freq1 in the band, in kHz.
    void showSliderFrequency(long double frequency, long double lower, long double upper);

    QString stepText() const;
    // The step box's item whose text it shows, -1 for a typed step.
    int stepItem() const;
    int stepItemCount() const;
    void showStepItem(int item);
    void showStepText(const QString &text);

    void releaseSweepButton(SweepDirection direction);

    // "TX" beside Freq0 while the chip transmits, nothing while it receives.
    void showTransmitting(bool transmitting);

signals:
    void freq1EnterPressed();
    void freq1Entered();
    void freq1Left();
    void freq1Clicked();
    void freq0EnterPressed();
    void freq0Entered();
    void freq0Left();
    void freq1CaptionClicked();
    void freq0CaptionClicked();
    // The wheel turned over a field by so many steps (up positive).
    void freq1Wheeled(int steps);
    void freq0Wheeled(int steps);
    void swapClicked();
    void copyClicked();

    void bandPicked();
    void bandBoxLeft();
    void bandBoxKeyDown(int key);
    // Every move the user gives the slider (arrows, pages, ends, dragging) and the end of a drag.
    void sliderMoved(int position);

    // A step was picked, typed with Enter or left.
    void stepEntered();
    void stepDownClicked();
    void stepUpClicked();
    // A sweep button was clicked; down is its state after the click.
    void sweepButtonClicked(SweepDirection direction, bool down);
    void storeClicked();

private:
    void buildFrequencyFields();
    void buildBandControls();
    void buildStepControls(QChar decimalSeparator);
    void connectFrequencyFields();

    TEnterEdit *m_freq1Field;
    TEnterEdit *m_freq0Field;
    ClickLabel *m_freq1Caption;
    ClickLabel *m_freq0Caption;
    QPushButton *m_swapButton;
    QFrame *m_copyPanel;
    ClickLabel *m_copyPicture;

    TEnterComboBox *m_bandBox;
    ScrollBar *m_slider;
    QLabel *m_transmitSign;
    QLabel *m_lowerLimit;
    QLabel *m_upperLimit;

    QToolButton *m_stepDownButton;
    QToolButton *m_stepUpButton;
    QFrame *m_sweepPanel;
    TKeySpeedButton *m_sweepDownButton;
    TKeySpeedButton *m_sweepUpButton;
    TEnterComboBox *m_stepBox;

    QPushButton *m_storeButton;
};
